#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class Canvas;
class CanvasScaler;
class GameObject;
} // namespace engine

namespace VTUserInterface
{

class Screen;

// The stack of full-screen pages on one root canvas. Every push or replace copies a screen
// template under the canvas, and a swap loads the new top while the screens taken off play
// their outros and are destroyed. Main thread only.
class ScreenManager : public VTCore::MonoSingleton<ScreenManager>
{
    ENGINE_COMPONENT(ScreenManager, "VTUserInterface.ScreenManager")
public:
    void SetRootCanvas(engine::Canvas* canvas);
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    engine::Vector2 GetCanvasRefResolution() const;
    engine::Vector2 GetCanvasResolution() const;

    // Bottom first; the last entry is the current screen. Destroyed entries read null.
    const std::vector<engine::Ref<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    Screen* GetCurrentScreen() const;

    // The screen template packaged at that path, built once and kept inactive; null with an
    // error when the path names no prefab or the prefab has no Screen.
    Screen* GetScreenModel(const std::string& path);

    // disablePreviousScreen is accepted for the callers' sake: the screen below stays active.
    Screen* PushScreen(const std::string& screenDir, bool pushBehind, bool disablePreviousScreen);
    Screen* PushScreen(Screen* model, bool pushBehind, bool disablePreviousScreen);
    Screen* ReplaceScreen(const std::string& screenDir, bool pushBehind);
    Screen* ReplaceScreen(Screen* model, bool pushBehind);
    Screen* ReplaceAllScreens(const std::string& screenDir);
    Screen* ReplaceAllScreens(Screen* model);
    void ReplaceScreenAtStackLevel(const std::string& screenDir, int stackLevel);
    Screen* ReplaceScreenAtStackLevel(Screen* model, int stackLevel);
    // The new top, or null; an empty stack logs an error and changes nothing.
    Screen* PopScreen();

protected:
    void Init() override {}

private:
    Screen* MakeCopy(Screen* model);
    Screen* PopTop();
    void Swap(Screen* prevScreen, Screen* newScreen);

    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    std::vector<engine::Ref<Screen>> m_screenStack;
    std::vector<engine::Ref<Screen>> m_screensToDestory;
    engine::Ref<engine::GameObject> m_templateHolder;
    std::map<std::string, engine::Ref<Screen>> m_templates;
};

} // namespace VTUserInterface
