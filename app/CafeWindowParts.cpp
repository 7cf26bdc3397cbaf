#include "app/CafeWindowParts.h"

#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tazzaroll::app::WindowParts
{
namespace
{
namespace Parts = VTCore::PopupTemplateParts;
using engine::Vector2;

const Vector2 REFERENCE_RESOLUTION{1080.f, 1920.f};

class DestroyHooks : public engine::Behaviour
{
    ENGINE_COMPONENT(DestroyHooks, "Tazzaroll.App.DestroyHooks")
public:
    std::vector<std::function<void()>> removals;

protected:
    void OnDestroy() override
    {
        for (auto& remove : removals)
            remove();
        removals.clear();
    }
};
} // namespace

engine::Canvas* WindowCanvas(const char* name, engine::Transform* parent, int sortingOrder)
{
    auto* canvas = engine::RectTransform::Create(name, parent)->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(REFERENCE_RESOLUTION);
    // The whole phone layout shows on every screen shape.
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return canvas;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position,
                    int fontSize, const std::string& text, engine::Color colour)
{
    auto* label =
        Parts::Box(name.c_str(), parent, size, position)->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(colour);
    label->SetText(text);
    return label;
}

engine::Button* UIButton(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position,
                         const std::string& label, std::function<void()> onClick, engine::Color colour)
{
    engine::Button* button =
        Parts::Button(name.c_str(), parent, size, position, nullptr, SceneUi::TapsUI, colour);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    Label("Label", button->transform(), Vector2(size.x - 20.f, size.y - 20.f), Vector2(0.f, 0.f), 44, label);
    return button;
}

std::shared_ptr<const engine::Sprite> ColourSprite(const std::string& name, engine::Color colour)
{
    constexpr int SIZE = 4;
    auto texture = std::make_shared<engine::Texture2D>(SIZE, SIZE);
    texture->SetPixels(std::vector<engine::Color>(SIZE * SIZE, colour));
    texture->Apply();
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0.f, 0.f, static_cast<float>(SIZE), static_cast<float>(SIZE)));
    if (sprite) sprite->SetName(name);
    return sprite;
}

engine::Transform* Window(const char* name, engine::Transform* parent, Vector2 panelSize,
                          engine::GameObject*& window)
{
    window = Parts::Stretch(engine::RectTransform::Create(name, parent))->gameObject();
    window->AddComponent<engine::Image>()->SetColor(kDimColour);
    window->SetActive(false);
    return SceneUi::Panel("Panel", window->transform(), panelSize, Vector2(0.f, 0.f), kPanelColour)
        ->transform();
}

void OnDestroyed(engine::GameObject& owner, std::function<void()> removal)
{
    auto* hooks = owner.GetComponent<DestroyHooks>();
    if (!hooks) hooks = owner.AddComponent<DestroyHooks>();
    hooks->removals.push_back(std::move(removal));
}

} // namespace tazzaroll::app::WindowParts
