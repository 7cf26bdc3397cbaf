/*
 * Runs a popup's life after its template has been copied onto the core canvas. Initialisation
 * counts the popup and subscribes it to the back button; closing goes through the outro, if there
 * is one, to the callback and the destruction of the object. The count and the subscription are
 * undone in OnDestroy, so a popup destroyed without Close is still counted down. The analytics key
 * ties together the event opened, marked and closed for one popup.
 */
#include "core/ui/PopUpBase.h"

#include "analytics/AnalyticsAccess.h"
#include "core/events/UIEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/ui/PopUpServices.h"
#include "core/ui/UIAnimator.h"
#include "engine/ui/Canvas.h"
#include "services/audio/AudioAccess.h"

namespace VTCore
{

void PopUpBase::EnsureStatics()
{
    static const bool registered = (engine::Engine::AddResetHook([] { s_popupsActive = 0; }), true);
    (void)registered;
}

// Copies just the base part: the new popup starts uninitialised, with no callback, back-button
// token or analytics key of its source.
PopUpBase::PopUpBase(const PopUpBase& other) : BaseBehaviour(other) {}

engine::Transform* PopUpBase::CoreCanvasTransform()
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    engine::Canvas* canvas = core ? core->GetCanvas() : nullptr;
    return canvas ? canvas->transform() : nullptr;
}

// Call it once per popup: a second call would count the popup twice, while OnDestroy counts it
// down once.
void PopUpBase::InitialiseBase(Callback closedCallback)
{
    EnsureStatics();
    m_closedcallback = std::move(closedCallback);
    m_initialised = true;
    // Raised before the event is sent, so the first popup reports 1.
    ++s_popupsActive;
    m_uiAnimator = GetComponent<UIAnimator>();
    Events::UIEvents::SendPopUpShownEvent(s_popupsActive);
    engine::Ref<PopUpBase> self(this);
    m_backPressedToken = Events::CoreEvents::SystemBackPressed.Add(
        [self]
        {
            if (PopUpBase* popup = self.Get()) popup->HandleBackPressed();
        });
}

void PopUpBase::Close(bool playAudio)
{
    if (playAudio && Zirodadu::Audio()) PopUpServices::Current().PlayCloseSound();

    UIAnimator* animator = m_uiAnimator.Get();
    if (animator && animator->HasAnimationStateWithName(ANIM_OUTRO))
    {
        // The popup may be destroyed before the outro ends; the tracked reference then makes this
        // callback do nothing.
        engine::Ref<PopUpBase> self(this);
        animator->PlayAnimation(
            ANIM_OUTRO,
            [self]
            {
                if (PopUpBase* popup = self.Get()) popup->FinishClosing();
            },
            0.f, false, 0.f, 0);
    }
    else
    {
        FinishClosing();
    }

    // Sent when the outro starts, not when it ends.
    if (GetSchema()) PopUpServices::Current().CloseEventWithKey(m_analyticSchemaKey);
}

void PopUpBase::FinishClosing()
{
    // The callback sees the popup still counted; it runs once.
    if (Callback callback = std::exchange(m_closedcallback, nullptr)) callback();
    engine::Destroy(gameObject());
}

void PopUpBase::OnClosedPopUpPressed()
{
    // A close type set earlier, such as "accept", is kept.
    if (IPlayerPopupSchema* schema = GetSchema(); schema && !schema->HasSetCloseType())
        schema->SetCloseType(CLOSE_TYPE_CLOSE);
    Close(true);
}

void PopUpBase::HandleBackPressed()
{
    // Each initialised popup listens to the back button, so with two open neither closes.
    if (s_popupsActive == 1 && AllowHardBackButtonPress()) Close(true);
}

void PopUpBase::CreateSchema()
{
    // A key of 0 or more means the event is already open. A refused event leaves -1, so a later
    // call tries again.
    if (m_analyticSchemaKey >= 0 || !Zirodadu::Analytics()) return;
    m_analyticSchemaKey = PopUpServices::Current().AddEventWithKey(FullTypeName());
}

IPlayerPopupSchema* PopUpBase::GetSchema()
{
    if (m_analyticSchemaKey < 0 || !Zirodadu::Analytics()) return nullptr;
    IPlayerPopupSchema* schema = PopUpServices::Current().GetOrJoinEventWithKey(m_analyticSchemaKey);
    if (schema) schema->SetPopupType(FullTypeName());
    return schema;
}

void PopUpBase::OnDestroy()
{
    BaseBehaviour::OnDestroy();
    // Only what initialisation did is undone: a copy that never reached the canvas was never
    // counted.
    if (!m_initialised) return;
    // Cleared first, so the count cannot be lowered twice for one popup.
    m_initialised = false;
    // This event goes out while the popup is still counted; the UI event below carries the lowered
    // count, 1 when one of two popups goes.
    Events::CoreEvents::SendPopupClosedEvent(this);
    --s_popupsActive;
    Events::UIEvents::SendPopUpClosedEvent(s_popupsActive);
    Events::CoreEvents::SystemBackPressed.Remove(m_backPressedToken);
}

} // namespace VTCore
