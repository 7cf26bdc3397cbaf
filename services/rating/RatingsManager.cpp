/*
 * Decides whether to ask for a rating and which prompt to use. TryShowRatingsPopUp runs through a
 * chain of checks, each of which can end the request silently, then starts the platform's review
 * flow as a coroutine or opens RatePopUp from the delegate's template. Both routes save the same
 * flag through MarkShown, which stops later requests.
 */
#include "services/rating/RatingsManager.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "platform/review/ReviewService.h"
#include "services/rating/RatePopUp.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTRating
{

using VTCore::Zirodadu;

void RatingsManager::Initialise(IDelegate* del)
{
    m_delegate = del;
    // The cast finds out whether the delegate is also a scene component. If so, the Ref can later
    // tell that it was destroyed, which the raw pointer cannot.
    auto* component = dynamic_cast<engine::Component*>(del);
    m_delegateComponent = component;
    m_delegateIsComponent = component != nullptr;
}

RatingsManager::IDelegate* RatingsManager::Delegate() const
{
    // A delegate that is not a component is not tracked, so it has to outlive its use here.
    if (m_delegateIsComponent && !m_delegateComponent) return nullptr;
    return m_delegate;
}

void RatingsManager::MarkShown()
{
    if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->SetBool(RATING_SHOWN, true);
}

void RatingsManager::TryShowRatingsPopUp()
{
    Zirodadu::CoreAccess* core = Zirodadu::Core();
    if (!core || core->GetBool(RATING_SHOWN, false)) return;
    Zirodadu::GameSettingsAccess* settingsAccess = Zirodadu::GameSettings();
    const auto document = settingsAccess ? settingsAccess->GetGameSettings() : nullptr;
    if (!document || !document->ratingsSettings || !document->ratingsSettings->enabled) return;
    const VTGameSettings::RatingsSettings& settings = *document->ratingsSettings;
    const VTCore::UseStatsManager* stats = core->GetUseStats();
    if (!stats || stats->GetHasBeenUpdated()) return;
    // With a limit of 3, the prompt can appear from the third play on.
    if (stats->GetTotalNumberOfPlays() < settings.showAfterXGames) return;

    if (settings.native)
    {
        VTCore::CoroutineHelper::Instance()->Run(ShowAndroidReviewPopUp());
        return;
    }
    // Marked only once something is on screen, so a missing template does not use up the
    // install's one prompt.
    IDelegate* del = Delegate();
    const std::string popupTemplate = del ? del->GetRatingPrefabObject() : std::string();
    if (popupTemplate.empty()) return;
    if (VTCore::PopUpBase::ShowPopup<RatePopUp>(popupTemplate, nullptr)) MarkShown();
}

engine::Routine RatingsManager::ShowAndroidReviewPopUp()
{
    // Lives in the coroutine's frame and so survives the waits below.
    platform::review::ReviewManager reviewManager;
    const auto request = reviewManager.RequestReviewFlow();
    while (!request.IsDone())
        co_yield nullptr;
    // A failed request leaves the flag unset, so a later call can try again.
    if (request.Error() != platform::review::ReviewErrorCode::NoError || !request.GetResult()) co_return;
    const auto launch = reviewManager.LaunchReviewFlow(*request.GetResult());
    MarkShown();
    while (!launch.IsDone())
        co_yield nullptr;
}

} // namespace VTRating
