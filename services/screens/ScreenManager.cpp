/*
 * Keeps a stack of screens on one canvas and moves between them. A push or replace copies a
 * template, edits m_screenStack and ends in Swap, which loads the new top and unloads the screens
 * queued in m_screensToDestory; a pop does the same without a copy. The copy is made before the
 * stack is changed, so a failed copy leaves the stack as it was. Copies are parented to the canvas
 * given to SetRootCanvas, or to nothing before that call.
 */
#include "services/screens/ScreenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "services/screens/Screen.h"

namespace VTUserInterface
{

void ScreenManager::SetRootCanvas(engine::Canvas* canvas)
{
    m_canvas = canvas;
    m_canvasScaler = canvas ? canvas->gameObject()->GetComponent<engine::CanvasScaler>() : nullptr;
}

engine::Vector2 ScreenManager::GetCanvasRefResolution() const
{
    engine::CanvasScaler* scaler = m_canvasScaler.Get();
    if (!scaler) return engine::Vector2{};
    const engine::Vector2 resolution = scaler->referenceResolution();
    return engine::Vector2(resolution.x, resolution.y);
}

engine::Vector2 ScreenManager::GetCanvasResolution() const
{
    engine::Canvas* canvas = m_canvas.Get();
    if (!canvas) return engine::Vector2{};
    auto* rect = canvas->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return engine::Vector2{};
    const engine::Rect r = rect->rect();
    return engine::Vector2(r.width, r.height);
}

Screen* ScreenManager::GetCurrentScreen() const
{
    return m_screenStack.empty() ? nullptr : m_screenStack.back().Get();
}

Screen* ScreenManager::GetScreenModel(const std::string& path)
{
    // A cached template that has since been destroyed reads null through its Ref, so it is built
    // again and its entry overwritten below.
    if (auto it = m_templates.find(path); it != m_templates.end() && it->second.Get())
        return it->second.Get();
    if (!engine::Resources::HasPrefab(path))
    {
        engine::Log::Error("ScreenManager: no screen template at \"", path, "\"");
        return nullptr;
    }
    // Templates are built under an inactive holder, so none of them wakes or shows.
    if (!m_templateHolder.Get())
    {
        engine::GameObject* holder = engine::GameObject::Create("ScreenTemplates");
        holder->SetActive(false);
        engine::DontDestroyOnLoad(holder);
        m_templateHolder = holder;
    }
    engine::GameObject* built = engine::Resources::Instantiate(path, m_templateHolder->transform());
    Screen* screen = built ? built->GetComponent<Screen>() : nullptr;
    if (!screen)
    {
        engine::Log::Error("ScreenManager: \"", path, "\" is not a screen");
        if (built) engine::DestroyImmediate(built);
        return nullptr;
    }
    built->SetActive(false);
    m_templates[path] = screen;
    return screen;
}

Screen* ScreenManager::MakeCopy(Screen* model)
{
    if (!model)
    {
        engine::Log::Error("ScreenManager: no screen template to copy");
        return nullptr;
    }
    engine::Canvas* canvas = m_canvas.Get();
    engine::GameObject* copy =
        engine::Instantiate(model->gameObject(), canvas ? canvas->transform() : nullptr, false);
    if (!copy) return nullptr;
    // The copy stays inactive until Swap has called PreLoad on it.
    copy->SetActive(false);
    return copy->GetComponent<Screen>();
}

Screen* ScreenManager::PopTop()
{
    // Entries whose screen was destroyed elsewhere are discarded on the way down, so the result is
    // a live screen or null.
    while (!m_screenStack.empty())
    {
        Screen* top = m_screenStack.back().Get();
        m_screenStack.pop_back();
        if (top) return top;
    }
    return nullptr;
}

Screen* ScreenManager::PushScreen(const std::string& screenDir, bool pushBehind, bool disablePreviousScreen)
{
    Screen* model = GetScreenModel(screenDir);
    return model ? PushScreen(model, pushBehind, disablePreviousScreen) : nullptr;
}

Screen* ScreenManager::PushScreen(Screen* model, bool pushBehind, bool)
{
    Screen* copy = MakeCopy(model);
    if (!copy) return nullptr;
    // Taken before the copy goes on the stack; afterwards GetCurrentScreen would return the copy
    // itself.
    Screen* prev = GetCurrentScreen();
    m_screenStack.emplace_back(copy);
    // pushBehind gives the copy the previous screen's place among the siblings instead of its own.
    if (pushBehind && prev) copy->transform()->SetSiblingIndex(prev->transform()->GetSiblingIndex());
    Swap(prev, copy);
    return copy;
}

Screen* ScreenManager::ReplaceScreen(const std::string& screenDir, bool pushBehind)
{
    Screen* model = GetScreenModel(screenDir);
    return model ? ReplaceScreen(model, pushBehind) : nullptr;
}

Screen* ScreenManager::ReplaceScreen(Screen* model, bool pushBehind)
{
    Screen* copy = MakeCopy(model);
    if (!copy) return nullptr;
    Screen* old = PopTop();
    if (pushBehind && old) copy->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    // old is null when the stack held no live screen; Swap skips such an entry.
    m_screensToDestory.emplace_back(old);
    m_screenStack.emplace_back(copy);
    Swap(old, copy);
    return copy;
}

Screen* ScreenManager::ReplaceAllScreens(const std::string& screenDir)
{
    Screen* model = GetScreenModel(screenDir);
    return model ? ReplaceScreenAtStackLevel(model, 0) : nullptr;
}

Screen* ScreenManager::ReplaceAllScreens(Screen* model)
{
    return ReplaceScreenAtStackLevel(model, 0);
}

void ScreenManager::ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel)
{
    if (Screen* model = GetScreenModel(screenDir)) ReplaceScreenAtStackLevel(model, stackLevel);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(Screen* model, int stackLevel)
{
    Screen* copy = MakeCopy(model);
    if (!copy) return nullptr;
    Screen* prev = GetCurrentScreen();
    // Removes from the top until stackLevel entries are left, so the copy lands at that index:
    // with four screens and level 1, three are queued and the copy becomes the second entry. Level
    // 0 clears the stack. A stack no taller than the level loses nothing and the copy just goes on
    // top.
    while (static_cast<int>(m_screenStack.size()) > stackLevel)
    {
        m_screensToDestory.push_back(m_screenStack.back());
        m_screenStack.pop_back();
    }
    m_screenStack.emplace_back(copy);
    Swap(prev, copy);
    return copy;
}

Screen* ScreenManager::PopScreen()
{
    if (m_screenStack.empty())
    {
        engine::Log::Error("ScreenManager: PopScreen on an empty screen stack");
        return nullptr;
    }
    Screen* popped = PopTop();
    // Read after the pop, and null when the last screen went; Swap then only unloads.
    Screen* newTop = GetCurrentScreen();
    m_screensToDestory.emplace_back(popped);
    Swap(popped, newTop);
    return newTop;
}

void ScreenManager::Swap(Screen* prevScreen, Screen* newScreen)
{
    if (newScreen)
    {
        // A fresh copy is still inactive during PreLoad and active by the time Load may play its
        // intro. A screen uncovered by a pop was never switched off here, but goes through the
        // same calls again.
        newScreen->PreLoad();
        newScreen->gameObject()->SetActive(true);
        newScreen->Load(prevScreen, {});
    }
    // Unload may call back at once, so walk a copy of the list.
    std::vector<engine::Ref<Screen>> toDestroy;
    // The member list is left empty before the loop, so a push or pop made from an unload callback
    // queues its own screens without disturbing this walk.
    toDestroy.swap(m_screensToDestory);
    // Each removed screen picks its outro by the same newScreen, even one that was not on top.
    for (const auto& entry : toDestroy)
        if (Screen* screen = entry.Get())
            screen->Unload(newScreen,
                           [](Screen* unloaded)
                           {
                               if (unloaded && unloaded->gameObject())
                                   engine::Destroy(unloaded->gameObject());
                           });
}

} // namespace VTUserInterface
