/*
 * Opens a keyed analytics event in Start and completes it in OnDestroy, so one report spans the
 * button's lifetime. Awake attaches the press listener that sets the accepted flag, and the key
 * kept from Start links both ends.
 */
#include "toolkit/helpers/InGameRVOfferedAnalyticsButton.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GenericEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace DEZarudiza
{

using VTAnalytics::Analytics::GenericEvent;

void InGameRVOfferedAnalyticsButton::Awake()
{
    BaseBehaviour::Awake();
    if (auto* button = GetComponent<engine::Button>())
    {
        // The listener tests the Ref on each press instead of using a raw pointer; passing this as
        // owner lets OnDestroy remove it.
        engine::Ref<InGameRVOfferedAnalyticsButton> self(this);
        button->onClick.AddListener(
            [self]
            {
                if (InGameRVOfferedAnalyticsButton* offer = self.Get()) offer->OnButtonClicked();
            },
            this);
    }
}

void InGameRVOfferedAnalyticsButton::Start()
{
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics) return;
    GenericEvent event;
    event.SetEventName(EVENT_NAME);
    m_evKey = analytics->AddEventWithKey(std::move(event));
}

void InGameRVOfferedAnalyticsButton::OnDestroy()
{
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    // The key is still -1 if Start did not run or found no analytics, and then there is nothing to
    // close.
    if (m_evKey >= 0 && analytics)
    {
        if (GenericEvent* event = analytics->GetOrJoinEventWithKey<GenericEvent>(m_evKey))
        {
            event->SetEventName(EVENT_NAME);
            // The parameters are filled in this late because m_accepted can change until the end.
            event->SetStringParam(0, m_offerReward);
            event->SetStringParam(1, m_adLocation);
            event->SetBoolParam(0, m_accepted);
        }
        analytics->CloseEventWithKey<GenericEvent>(m_evKey);
    }
    if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListeners(this);
    BaseBehaviour::OnDestroy();
}

} // namespace DEZarudiza
