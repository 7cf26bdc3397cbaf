#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/events/CoreEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <string>

namespace VTCore
{

class IPlayerPopupSchema;
class UIAnimator;

// The base of every popup window. A popup is copied from a template (an object, or a prefab by
// resource path), placed on top of the core canvas and counted while it lives; closing plays
// its "Outro" state when its UIAnimator has one, then runs the closed callback and destroys
// the popup. A popup may keep one "player_popup" analytics event open while it is shown.
class PopUpBase : public BaseBehaviour
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";
    // The close type a close button gives an event that has none yet.
    static constexpr const char* CLOSE_TYPE_CLOSE = "Close";

    // A copy of the template on the core canvas as a T; null without a core canvas, a
    // template or a T on it (a copy already made is left where it is).
    template <typename T> static T* ShowPopup(const engine::GameObject* model, Callback closedCallback);
    template <typename T> static T* ShowPopup(const std::string& path, Callback closedCallback);
    template <typename T> static T* InitialisePopup(engine::GameObject* model, Callback closedCallback);

    static bool IsTherePopupActive() { return s_popupsActive > 0; }
    static int NumPopupsActive() { return s_popupsActive; }

    void InitialiseBase(Callback closedCallback);
    void Close(bool playAudio);
    // The close button: marks an open analytics event without a close type as "Close".
    void OnClosedPopUpPressed();
    // Closes the only open popup unless it forbids the hard back button.
    void HandleBackPressed();
    // Opens the popup's "player_popup" event once.
    void CreateSchema();
    // The open event, its popup type set; null while none is open.
    IPlayerPopupSchema* GetSchema();
    virtual bool AllowHardBackButtonPress() { return true; }

    int analyticSchemaKey() const { return m_analyticSchemaKey; }
    bool initialised() const { return m_initialised; }

protected:
    PopUpBase() = default;
    PopUpBase(const PopUpBase& other);
    // Subclasses that override this call it.
    void OnDestroy() override;

private:
    // The core canvas's transform, or null.
    static engine::Transform* CoreCanvasTransform();
    void FinishClosing();
    std::string FullTypeName() const { return std::string(TypeName()); }
    static void EnsureStatics();

    static inline int s_popupsActive = 0;

    Callback m_closedcallback;
    engine::Ref<UIAnimator> m_uiAnimator;
    int m_analyticSchemaKey = -1;
    bool m_initialised = false;
    engine::EventToken m_backPressedToken;
};

template <typename T> T* PopUpBase::ShowPopup(const engine::GameObject* model, Callback closedCallback)
{
    if (!model) return nullptr;
    return InitialisePopup<T>(engine::Instantiate(model), std::move(closedCallback));
}

template <typename T> T* PopUpBase::ShowPopup(const std::string& path, Callback closedCallback)
{
    return InitialisePopup<T>(engine::Resources::Instantiate(path), std::move(closedCallback));
}

template <typename T> T* PopUpBase::InitialisePopup(engine::GameObject* model, Callback closedCallback)
{
    engine::Transform* canvas = CoreCanvasTransform();
    if (!canvas || !model) return nullptr;
    model->transform()->SetParent(canvas, false);
    model->transform()->SetAsLastSibling();
    T* popup = model->GetComponent<T>();
    if (popup)
    {
        Events::CoreEvents::SendPopupShownEvent(popup);
        popup->InitialiseBase(std::move(closedCallback));
    }
    return popup;
}

} // namespace VTCore
