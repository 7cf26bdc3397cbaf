#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine
{
class Canvas;
class Component;
} // namespace engine

namespace VTCore
{

// Owns the core canvas through its delegate (the scene's CoreUIInterface) and shows the
// generic information popup. Popup templates are named by their prefab paths; an empty path
// is no template.
class CoreUI
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetInfoPopUp() = 0;
        virtual std::string GetForceConnectionPopUp() = 0;
        virtual engine::Canvas* GetCanvas() = 0;
        virtual void SetCanvas(engine::Canvas* canvas) = 0;
        virtual void SetCanvasToDontDestroy() = 0;
        virtual std::string GetIDFAPopUp() = 0;
        virtual std::string GetVantoroIDFAPopUp() = 0;
    };

    CoreUI() = default;

    // A delegate that is a scene component counts as gone once it is destroyed.
    void Initialise(IDelegate* del);
    // Nothing without a delegate; an empty body text keeps the template's.
    void ShowInfoPopUp(std::function<void()> closedCallback, const std::string& overrideBodyText);
    // Null without a delegate.
    engine::Canvas* GetCanvas() const;
    void SetCanvas(engine::Canvas* canvas);
    void SetCanvasDontDestroy();

    IDelegate* Delegate() const;

private:
    IDelegate* m_delegate = nullptr;
    engine::Ref<engine::Component> m_delegateComponent;
    bool m_delegateIsComponent = false;
};

} // namespace VTCore
