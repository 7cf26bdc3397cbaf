/*
 * Runs one ad-break pop-up from settings to payout. OnEnable copies the settings, then Initialize
 * stores the two callbacks, sizes the rewards and picks a course: collect button, rewarded video
 * with a delayed refusal, or autoplay. The collect, refusal and autoplay endings run the show
 * handler, pay and close; the video ending pays only for a finished video and runs the reward
 * callback instead. These endings pass through BeginEnding, so the first one wins. Settings must
 * be read before Initialize, because the layout and the amounts are worked out from them once.
 */
#include "ads/popups/AdBreakPopup.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "core/bank/BaseBank.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTAds
{

namespace
{
constexpr const char* KEY_NO_AD_TO_SHOW = "PopupNoConnection.NoAdToShow";

// Not owned: a keeper must stay alive until it is replaced or the engine reset clears this
// pointer.
AdBreakPopup::IRewardKeeper* s_rewardKeeper = nullptr;
// The comma expression registers the hook during static initialisation and then yields true, so a
// keeper from one engine does not carry over into the next.
const bool s_keeperReset = (engine::Engine::AddResetHook([] { s_rewardKeeper = nullptr; }), true);

// Null while the game core or its bank is missing, so callers check the result before use.
VTGameCore::BaseBank* Bank()
{
    auto* gameCore = VTCore::Zirodadu::GameCore();
    auto* bank = gameCore ? gameCore->Bank() : nullptr;
    return bank ? bank->BaseBank() : nullptr;
}

// Without a localisation service the key itself is returned, so a label still gets some text.
std::string Localised(const std::string& key)
{
    const auto* localisation = VTCore::Zirodadu::Localisation();
    return localisation ? localisation->GetLocalisedString(key) : key;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text)
{
    if (engine::Text* t = label.Get()) t->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void ShowInfoPopUp(const std::string& overrideBodyText)
{
    if (auto* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo({}, overrideBodyText);
}
} // namespace

void AdBreakPopup::OnEnable()
{
    SetAdBreakPopupSettingsValues();
}

// If any level of the settings is missing, the fields keep what they had. On a new pop-up that
// means both layouts off and a delay of 0, so Initialize goes straight to autoplay.
void AdBreakPopup::SetAdBreakPopupSettingsValues()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->adSettings || !settings->adSettings->adBreakPopupSettings) return;
    const VTGameSettings::AdBreakPopupSettings& values = *settings->adSettings->adBreakPopupSettings;
    m_minRewardAmountInt = values.minRewardAmountInt;
    m_minRewardAmountRV = values.minRewardAmountRV;
    m_backgroundTransparency = values.backgroundTransparency;
    m_rewardPercentageInt = values.rewardPercentageInt;
    m_rewardPercentageRV = values.rewardPercentageRV;
    m_enableRVOption = values.enableRVOption;
    m_noRewardOffered = values.noRewardOffered;
    m_isCollectButtonEnabled = values.enableCollectButton;
    m_autoplayIntAfterMs = values.autoplayIntAfterMs;
    m_delayUntilNoThanksMs = values.delayUntilNoThanksMs;
    m_backgroundColorHexCode = values.backgroundColorHexCode.value_or("");
}

void AdBreakPopup::Initialize(Callback interstitialAdShowHandler, Callback rewardAdCallback)
{
    m_interstitialAdShowHandler = std::move(interstitialAdShowHandler);
    m_rewardAdCallback = std::move(rewardAdCallback);
    SetupBackgroundColourAndTransparency();
    SetEarningsText();
    // The rewarded layout needs a reward to offer; without one it would leave the player no
    // button at all, so the pop-up then behaves as if the option were off.
    const bool rewardedLayout = m_enableRVOption && !m_noRewardOffered;
    if (m_isCollectButtonEnabled || rewardedLayout)
    {
        // The rewarded layout hides the collect button even when the settings enable it, because
        // there the player chooses between the video and the refusal.
        SetActive(m_collectButton, !rewardedLayout && m_isCollectButtonEnabled);
        SetCollectButtonText();
        SetPopupDataIfRVOptionEnabled();
    }
    else
    {
        TriggerInterstitialAd();
    }
}

void AdBreakPopup::SetupBackgroundColourAndTransparency()
{
    engine::Color colour;
    if (!engine::Color::TryParseHtmlString("#" + m_backgroundColorHexCode, colour)) return;
    // The setting is a percentage used as opacity: 80 gives an alpha of 0.8, and 100 is fully
    // opaque. A colour that does not parse returns above and leaves the image as the prefab has
    // it.
    colour.a = static_cast<float>(m_backgroundTransparency) / 100.f;
    if (engine::Image* image = m_adBreakPopUpBackgroundImage.Get()) image->SetColor(colour);
}

float AdBreakPopup::RewardAmount(float percentage, float balance, int minimum)
{
    const float raw = percentage * balance / 100.f / 10.f;
    const float amount = static_cast<float>(engine::Rounding::ToInt(raw)) * 10.f;
    return std::max(amount, static_cast<float>(minimum));
}

void AdBreakPopup::SetEarningsText()
{
    if (m_noRewardOffered)
    {
        SetActive(m_interstitialRewardCoinDisplayUI, false);
        return;
    }
    // The keeper's balance comes before the bank's. With neither, the balance is 0 and the rewards
    // fall to their minimums.
    VTGameCore::BaseBank* bank = Bank();
    const float balance = s_rewardKeeper ? static_cast<float>(s_rewardKeeper->RewardBalance())
                          : bank
                              ? static_cast<float>(bank->FetchCurrentMoney(bank->GetGameRewardCurrencyID()))
                              : 0.f;
    // Both amounts are fixed here and paid later from these fields, so a balance that changes
    // while the pop-up is open does not alter the offer shown.
    m_moneyEarnedInt = RewardAmount(m_rewardPercentageInt, balance, m_minRewardAmountInt);
    m_moneyEarnedRV = RewardAmount(m_rewardPercentageRV, balance, m_minRewardAmountRV);
    const std::string interstitialText = engine::NumberFormat::General(m_moneyEarnedInt);
    if (m_enableRVOption)
    {
        SetText(m_rvRewardText, engine::NumberFormat::General(m_moneyEarnedRV));
        SetText(m_noThanksRewardText, interstitialText);
    }
    SetText(m_interstitialRewardText, interstitialText);
}

void AdBreakPopup::SetCollectButtonText()
{
    SetText(m_collectButtonText, Localised(m_noRewardOffered ? TEXT_CONTINUE : TEXT_COLLECT));
}

void AdBreakPopup::SetPopupDataIfRVOptionEnabled()
{
    if (!m_enableRVOption || m_noRewardOffered) return;
    SetActive(m_interstitialRewardCoinDisplayUI, false);
    SetActive(m_rewardButton, true);
    // A timer already held is kept, so a repeated call does not start a second one.
    if (m_noThanksDelayCoroutine) return;
    m_noThanksDelayCoroutine = VTCore::CoroutineHelper::Instance()->Run(EnableNoThanksButtonAfterDelay(
        engine::Ref<AdBreakPopup>(this), static_cast<float>(m_delayUntilNoThanksMs) / 1000.f));
}

void AdBreakPopup::TriggerInterstitialAd()
{
    // Stops an earlier autoplay first, so that calling this again restarts the delay instead of
    // leaving two timers running.
    StopRoutine(m_showIntCoroutine);
    m_showIntCoroutine = VTCore::CoroutineHelper::Instance()->Run(TriggerInterstitialAdShowCallback(
        engine::Ref<AdBreakPopup>(this), static_cast<float>(m_autoplayIntAfterMs) / 1000.f));
}

// Static and given a Ref because the routine lives on the shared host and can outlast the pop-up;
// after the wait the Ref tells whether it still exists.
engine::Routine AdBreakPopup::TriggerInterstitialAdShowCallback(engine::Ref<AdBreakPopup> popup,
                                                                float seconds)
{
    co_yield engine::WaitForSecondsRealtime{seconds};
    AdBreakPopup* self = popup.Get();
    if (!self) co_return;
    // Forgets the handle before closing, so that OnDestroy does not try to stop the routine that
    // is running this very code.
    self->m_showIntCoroutine = {};
    if (!self->BeginEnding()) co_return;
    self->RunShowHandler();
    self->GiveAdWatchedReward();
    self->Close(true);
}

engine::Routine AdBreakPopup::EnableNoThanksButtonAfterDelay(engine::Ref<AdBreakPopup> popup, float seconds)
{
    co_yield engine::WaitForSecondsRealtime{seconds};
    if (AdBreakPopup* self = popup.Get()) SetActive(self->m_noThanksButton, true);
}

void AdBreakPopup::StopRoutine(engine::Coroutine& routine)
{
    // Asks whether the host exists before reaching for it, since pop-ups can also be destroyed
    // when it is gone. The handle is cleared either way.
    if (routine && VTCore::CoroutineHelper::Exist()) VTCore::CoroutineHelper::Instance()->Stop(routine);
    routine = {};
}

bool AdBreakPopup::BeginEnding()
{
    if (m_ending) return false;
    m_ending = true;
    return true;
}

void AdBreakPopup::RunShowHandler()
{
    if (m_interstitialAdShowHandler) m_interstitialAdShowHandler();
}

void AdBreakPopup::OnCollectButtonPressed()
{
    if (!BeginEnding()) return;
    StopRoutine(m_showIntCoroutine);
    RunShowHandler();
    GiveAdWatchedReward();
    Close(true);
}

void AdBreakPopup::OnRewardAdButtonPressed()
{
    // Only checks the flag and does not set it: the ending belongs to the video's result, which
    // arrives in OnRewardAdFinished.
    if (m_ending) return;
    engine::Ref<AdBreakPopup> self(this);
    auto finished = [self](VideoResult result)
    {
        if (AdBreakPopup* popup = self.Get()) popup->OnRewardAdFinished(result);
    };
    if (auto* ads = VTCore::Zirodadu::Ads())
        ads->ShowRewardAd(AD_BREAK_RV_LOCATION, finished);
    else
        finished(VideoResult::Failed);
}

void AdBreakPopup::OnNoThanksButtonPressed()
{
    if (!BeginEnding()) return;
    // The button belongs to the rewarded layout, where the option is on. Turning it off makes
    // GiveAdWatchedReward pay the smaller interstitial amount.
    m_enableRVOption = !m_enableRVOption;
    RunShowHandler();
    GiveAdWatchedReward();
    Close(true);
}

void AdBreakPopup::OnRewardAdFinished(VideoResult result)
{
    if (!BeginEnding()) return;
    switch (result)
    {
    case VideoResult::Failed:
        ShowInfoPopUp(Localised(KEY_NO_AD_TO_SHOW));
        break;
    case VideoResult::FailedNoInternet:
        ShowInfoPopUp("");
        break;
    case VideoResult::Finished:
        GiveAdWatchedReward();
        break;
    case VideoResult::Skipped:
        break;
    }
    // Runs for failed and skipped videos too, so the requester is not left waiting. The
    // interstitial's show handler is not run on this path.
    if (m_rewardAdCallback) m_rewardAdCallback();
    Close(true);
}

void AdBreakPopup::SetRewardKeeper(IRewardKeeper* keeper)
{
    (void)s_keeperReset;
    s_rewardKeeper = keeper;
}

AdBreakPopup::IRewardKeeper* AdBreakPopup::RewardKeeper()
{
    return s_rewardKeeper;
}

void AdBreakPopup::GiveAdWatchedReward()
{
    if (m_noRewardOffered) return;
    // The cast drops no fraction, since RewardAmount returns either a multiple of ten or a whole
    // minimum.
    const auto amount = static_cast<std::int64_t>(m_enableRVOption ? m_moneyEarnedRV : m_moneyEarnedInt);
    AdEvents::SendAdBreakFinished(amount);
    // The game that keeps the balance has paid it from the event.
    if (s_rewardKeeper) return;
    if (VTGameCore::BaseBank* bank = Bank())
        bank->AddMoney(amount, REWARD_EARNED_CONTEXT, REWARD_TYPE_COLLECT, bank->GetGameRewardCurrencyID());
}

void AdBreakPopup::OnDestroy()
{
    PopUpBase::OnDestroy();
    if (m_enableRVOption) StopRoutine(m_noThanksDelayCoroutine);
    // The autoplay must not fire for a pop-up that is gone.
    StopRoutine(m_showIntCoroutine);
}

} // namespace VTAds
