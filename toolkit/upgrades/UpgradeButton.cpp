/*
 * Drives one upgrade's button: it shows level, cost and value, sells the next level for money, or
 * grants it for a rewarded video. m_costType decides which of the two a press does, and UpdateUI
 * leaves a video offer's look alone. Two saved counters per upgrade type steer the extras: one
 * counts starts with the cost covered and feeds the hint arrow, the other counts starts without it
 * and leads to the video offer. UpdateUI also refreshes m_upgradeCost, which the purchase, the
 * animations and the shake then use, so it must run after each level change. Callbacks that can
 * outlive the button hold it through a Ref.
 */
#include "toolkit/upgrades/UpgradeButton.h"

#include "core/bank/BaseBank.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Vantoro.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/animation/AnimatorHelper.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "services/routines/CoroutineUtils.h"
#include "toolkit/helpers/InGameRVOfferedAnalyticsButton.h"
#include "toolkit/upgrades/UpgradeManager.h"

namespace DEZarudiza
{
namespace
{

using Keys = Tazzaroll::BucketGameplaySubmodule;
using VTCore::Vantoro;
using VTGameCore::Events::GameCoreEvents;
constexpr int kSfxChannel = 2;

VTGameCore::BaseBank* Bank()
{
    const VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

// Dereferences the instance directly, so an UpgradeManager must exist before any button wakes and
// for as long as buttons or their video callbacks run.
UpgradeManager& Manager()
{
    return *UpgradeManager::Instance();
}

// Fills the first {0} only: "Lv {0}" with "3" gives "Lv 3". A format without the placeholder comes
// back unchanged.
std::string ReplacePlaceholder(std::string format, const std::string& number)
{
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, number);
    return format;
}

// The default way to ask for a video: it passes the location and both outcomes on to the facade.
UpgradeButton::RewardAdRequest FacadeRewardAd()
{
    return [](const std::string& location, std::function<void()> success, std::function<void()> fail)
    { Vantoro::ShowRewardAd(location, std::move(success), std::move(fail)); };
}

} // namespace

UpgradeButton::UpgradeButton() : m_rewardAdRequest(FacadeRewardAd()) {}

// A copy subscribes anew in its own creation step.
UpgradeButton::UpgradeButton(const UpgradeButton& other)
    : BaseBehaviour(other), m_levelFormat(other.m_levelFormat), m_costText(other.m_costText),
      m_nameText(other.m_nameText), m_upgradeType(other.m_upgradeType), m_levelText(other.m_levelText),
      m_valueText(other.m_valueText), m_FTUEUpgradeArrow(other.m_FTUEUpgradeArrow),
      m_uiBlocker(other.m_uiBlocker), m_onPressVFX(other.m_onPressVFX),
      m_currencyDescription(other.m_currencyDescription), m_currencyID(other.m_currencyID),
      m_rewardAdRequest(other.m_rewardAdRequest)
{
}

// Subscribes to the events and finds the components. Both subscriptions last until OnDestroy, so a
// disabled button still hears them.
void UpgradeButton::Awake()
{
    BaseBehaviour::Awake();
    engine::Ref<UpgradeButton> self(this);
    m_moneyToken = GameCoreEvents::MoneyValueChanged.Add(
        [self](std::int64_t, const std::string&, std::int64_t)
        {
            // Money can change between Awake and Start; the refresh waits until Start has settled
            // the cost type and the counters.
            if (UpgradeButton* button = self.Get(); button && button->m_started) button->UpdateUI();
        });
    m_gameStartedToken = GameCoreEvents::GameStarted.Add(
        [self]
        {
            if (UpgradeButton* button = self.Get()) button->OnGameStarted();
        });
    m_animatorHelper = GetComponent<VTGameCore::AnimatorHelper>();
    m_button = gameObject()->GetComponentInChildren<engine::Button>(true);
    m_isLocalised = Manager().IsLocalised();
}

void UpgradeButton::OnDestroy()
{
    GameCoreEvents::MoneyValueChanged.Remove(m_moneyToken);
    GameCoreEvents::GameStarted.Remove(m_gameStartedToken);
    // The click listener was added with this object as its owner, which is how it is found again
    // here.
    if (engine::Button* button = m_button.Get()) button->onClick.RemoveListeners(this);
    BaseBehaviour::OnDestroy();
}

void UpgradeButton::OnEnable()
{
    BaseBehaviour::OnEnable();
    // The first enable comes before Start, which does its own refresh; this one serves later
    // enables.
    if (m_started) UpdateUI();
}

void UpgradeButton::Start()
{
    // Second try for components that were not there yet in Awake.
    if (!m_animatorHelper) m_animatorHelper = GetComponent<VTGameCore::AnimatorHelper>();
    if (!m_button) m_button = gameObject()->GetComponentInChildren<engine::Button>(true);
    if (engine::Button* button = m_button.Get())
    {
        engine::Ref<UpgradeButton> self(this);
        button->onClick.AddListener(
            [self]
            {
                if (UpgradeButton* upgrade = self.Get()) upgrade->OnPressed();
            },
            this);
    }
    UpgradeManager& manager = Manager();
    // Comes before UpdateUI, which must already know whether this is a video offer. An upgrade
    // without an ad location never gets one here.
    if (!manager.GetCostAdLocation(m_upgradeType).empty()) TrySetUpVideoReward();
    if (engine::Text* name = m_nameText.Get()) name->SetText(manager.GetName(m_upgradeType));
    // Counts one more start at which the upgrade could be bought; UpdateUI below compares the
    // count with the hint's threshold.
    if (BalanceCovers(manager.GetCost(m_upgradeType), ""))
        Vantoro::IncrementAndSetInt(Keys::UPGRADE_AFFORD_COST, 0, m_upgradeType, 1);
    SetOrder();
    UpdateUI();
    // Set last, so that money events and enables refresh the button only once it is complete.
    m_started = true;
}

// Without a bank nothing counts as affordable.
bool UpgradeButton::BalanceCovers(std::int64_t cost, const std::string& currencyId) const
{
    VTGameCore::BaseBank* bank = Bank();
    return bank && bank->CanAfford(cost, currencyId);
}

void UpgradeButton::SetOrder()
{
    const int order = Manager().GetOrder(m_upgradeType);
    // A negative order leaves the button where the layout put it.
    if (order >= 0) transform()->SetSiblingIndex(order);
}

// Decides at start whether the upgrade has been out of reach often enough to be offered for a
// video. Until enough games have been played this boot, it returns without touching the counter.
void UpgradeButton::TrySetUpVideoReward()
{
    UpgradeManager& manager = Manager();
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    const int played = stats ? stats->GetNumberOfPlaysThisBoot() : 0;
    if (played < manager.GetGamesPlayedThisBootForVideoReward(m_upgradeType)) return;
    m_upgradeCost = manager.GetCost(m_upgradeType);
    if (BalanceCovers(m_upgradeCost, ""))
    {
        // Being able to pay breaks the streak, so the count begins again from 0.
        Vantoro::SetInt(Keys::UPGRADE_UNAFFORD_COST, 0, m_upgradeType);
        return;
    }
    const int count = Vantoro::IncrementAndSetInt(Keys::UPGRADE_UNAFFORD_COST, 0, m_upgradeType, 1);
    const int target = manager.GetCantAffordVideoRewardTarget(m_upgradeType);
    // With a target of 3, counts of 1 and 2 keep the money price and 3 brings the offer. A
    // negative target turns the offer off, though the count has still gone up.
    if (target < 0 || count < target) return;
    SwitchToVideoOffer(true);
}

void UpgradeButton::SwitchToVideoOffer(bool playAnimation)
{
    if (playAnimation) Play(ANIM_RV);
    m_costType = CostType::VIDEO;
    // The button may have been disabled for lack of money, which does not matter for a video.
    SetInteractable(true);
    // Only one offer component is kept, however often the button switches; a watched video removes
    // it.
    if (!GetComponent<InGameRVOfferedAnalyticsButton>())
    {
        auto* offer = gameObject()->AddComponent<InGameRVOfferedAnalyticsButton>();
        offer->SetOfferReward(OFFER_PREFIX + m_upgradeType);
        offer->SetAdLocation(Manager().GetCostAdLocation(m_upgradeType));
    }
}

void UpgradeButton::UpdateUI()
{
    UpgradeManager& manager = Manager();
    const int level = manager.GetLevel(m_upgradeType);
    // CoinPurchase charges this stored price, so what the button shows and what it takes come from
    // the same refresh.
    m_upgradeCost = manager.GetCost(m_upgradeType, level);
    if (engine::Text* cost = m_costText.Get()) cost->SetText(manager.GetCostFormatted(m_upgradeType, level));
    if (engine::Text* value = m_valueText.Get())
        value->SetText(manager.GetValueFormatted(m_upgradeType, level));
    if (engine::Text* levelText = m_levelText.Get())
    {
        // Levels are stored from 0 and shown from 1: level 0 reads as 1.
        const std::string shown = std::to_string(level + 1);
        levelText->SetText(m_isLocalised ? Vantoro::GetLocalisedText(m_levelFormat, {shown})
                                         : ReplacePlaceholder(m_levelFormat, shown));
    }

    const bool atCap = IsAtLevelCap();
    if (m_FTUEUpgradeArrow)
    {
        // Picks the hint by the first case that fits: off at the cap, on once enough affordable
        // starts are counted, off when the cost is not covered, and otherwise on until the first
        // purchase. With a threshold of 3, a new player sees it as soon as the money is there;
        // after buying, the count is back at 0 and the hint waits for 3. A threshold of -1 skips
        // the counted case.
        const int attempts = manager.GetAttemptsWhilstAvailableBeforeUpgradeHint(m_upgradeType);
        const bool covers = BalanceCovers(m_upgradeCost, "");
        if (atCap)
            EnableUpgradeHint(false);
        else if (attempts != -1 && covers &&
                 Vantoro::GetInt(Keys::UPGRADE_AFFORD_COST, 0, m_upgradeType) >= attempts)
        {
            // During a video offer the hint stays as it was, neither switched on nor off.
            if (m_costType != CostType::VIDEO) EnableUpgradeHint(true);
        }
        else if (!covers)
            EnableUpgradeHint(false);
        else
            EnableUpgradeHint(!Vantoro::GetBool(Keys::UPGRADE_PURCHASED, false, m_upgradeType));
    }

    // Tested before the video case, so a maxed upgrade shows as maxed even with an offer open.
    if (atCap)
    {
        SetMaxLevelVisual();
        return;
    }
    // An offer is made just when money is short, so the affordability check below would disable
    // it.
    if (m_costType == CostType::VIDEO) return;
    const bool affordable = BalanceCovers(m_upgradeCost, m_currencyID);
    SetInteractable(affordable);
    Play(affordable ? ANIM_DEFAULT : ANIM_DISABLED);
}

bool UpgradeButton::IsAtLevelCap() const
{
    return Manager().IsAtLevelCap(m_upgradeType);
}

void UpgradeButton::EnableUpgradeHint(bool enable)
{
    UpgradeManager& manager = Manager();
    // Told to the manager first, so that the question about all hints below can take this button's
    // new state into account.
    manager.SetUpgradeHintActive(m_upgradeType, enable);
    if (engine::GameObject* arrow = m_FTUEUpgradeArrow.Get()) arrow->SetActive(enable);
    if (engine::GameObject* blocker = m_uiBlocker.Get();
        blocker && manager.GetForceUpdateOnHint(m_upgradeType))
        blocker->SetActive(manager.AreAllHintsActive());
}

// Without localisation the texts set by UpdateUI stay, and only the button state and animation
// show the cap.
void UpgradeButton::SetMaxLevelVisual()
{
    if (m_isLocalised)
    {
        const std::string max = Vantoro::GetLocalisedText(KEY_MAX);
        if (engine::Text* level = m_levelText.Get()) level->SetText(max);
        if (engine::Text* cost = m_costText.Get()) cost->SetText(max);
    }
    SetInteractable(false);
    Play(ANIM_MAXED);
}

// Chooses the animation alone and does not change whether the button can be pressed. It compares
// against m_upgradeCost, so UpdateUI has to run first after a level change. A missing bank counts
// as a balance of 0.
void UpgradeButton::SetToDefaultState()
{
    VTGameCore::BaseBank* bank = Bank();
    const std::int64_t balance = bank ? bank->FetchCurrentMoney("") : 0;
    Play(balance < m_upgradeCost ? ANIM_DISABLED : ANIM_DEFAULT);
}

void UpgradeButton::OnPressed()
{
    if (m_costType == CostType::VIDEO)
        VideoPurchase();
    else
        CoinPurchase();
    PlayPressAnim();
}

// Waits a frame because the purchase has just played a default or disabled state, which the
// pressed animation should follow. When it finishes, UpdateUI restores the state that fits the
// balance.
void UpgradeButton::PlayPressAnim()
{
    engine::Ref<UpgradeButton> self(this);
    StartCoroutine(VTGameCore::CoroutineUtils::WaitFrames(1,
                                                          [self]
                                                          {
                                                              UpgradeButton* button = self.Get();
                                                              if (!button) return;
                                                              button->Play(ANIM_PRESSED,
                                                                           [self]
                                                                           {
                                                                               if (UpgradeButton* b =
                                                                                       self.Get())
                                                                                   b->UpdateUI();
                                                                           });
                                                          }));
}

// Buys one level at the stored price, then settles the look for the next one and may turn the
// button into a video offer.
void UpgradeButton::CoinPurchase()
{
    VTGameCore::BaseBank* bank = Bank();
    // Purchase comes last in the condition because it takes the money: at the cap or without a
    // bank it is never reached. A refused purchase disables the button until a later refresh.
    if (IsAtLevelCap() || !bank || !bank->Purchase(m_upgradeCost, m_currencyDescription, m_currencyID))
    {
        SetInteractable(false);
        return;
    }
    if (VTCore::Zirodadu::AudioAccess* audio = VTCore::Zirodadu::Audio())
        if (VTAudio::AudioSoundList* sounds = audio->AudioSoundList())
            Vantoro::PlayOneShotSFX(&sounds->UpgradeButton, 1.f, kSfxChannel, 1.f);
    // Buying restarts the hint's count, and the other counter is cleared below once the level is
    // granted.
    Vantoro::SetInt(Keys::UPGRADE_AFFORD_COST, 0, m_upgradeType);
    SpawnPressVFX();
    UpgradeManager& manager = Manager();
    manager.Upgrade(m_upgradeType, false, m_currencyID, 1.f);
    Vantoro::SetInt(Keys::UPGRADE_UNAFFORD_COST, 0, m_upgradeType);
    if (!Vantoro::GetBool(Keys::UPGRADE_PURCHASED, false, m_upgradeType))
        Vantoro::SetBool(Keys::UPGRADE_PURCHASED, true, m_upgradeType);
    // From here on m_upgradeCost is the price of the next level, which both the animation and the
    // offer check below need.
    UpdateUI();
    if (IsAtLevelCap())
        SetMaxLevelVisual();
    else
        SetToDefaultState();

    // A video is offered only when the next level cannot be paid for. The type must allow it, the
    // draw must succeed and an ad location must exist.
    if (BalanceCovers(m_upgradeCost, "")) return;
    if (manager.GetFreeUpgradeAfterUpgrading(m_upgradeType) && RandomVideoRewardChance() &&
        !manager.GetCostAdLocation(m_upgradeType).empty())
        SwitchToVideoOffer(static_cast<bool>(m_animatorHelper));
}

// Succeeds when the draw is below the configured chance: a chance of 25 accepts draws from 0 to
// 24, and a chance of 0 accepts none.
bool UpgradeButton::RandomVideoRewardChance() const
{
    return engine::Random::Range(0, UpgradeManager::MAX_CHANCE_FREE_UPGRADE) <
           Manager().GetFreeUpgradeAfterUpgradingChance(m_upgradeType);
}

// Asks for a video and grants the level in its success callback. The type and currency are copied
// because that callback can run after the button is destroyed.
void UpgradeButton::VideoPurchase()
{
    engine::Ref<UpgradeButton> self(this);
    const std::string upgradeType = m_upgradeType, currencyId = m_currencyID;
    m_rewardAdRequest(
        Manager().GetCostAdLocation(m_upgradeType),
        [self, upgradeType, currencyId]
        {
            UpgradeButton* button = self.Get();
            if (button)
                if (auto* offer = button->GetComponent<InGameRVOfferedAnalyticsButton>())
                    engine::Destroy(offer);
            // The video was watched: the level is granted also when the button has gone meanwhile.
            Vantoro::SetInt(Keys::UPGRADE_UNAFFORD_COST, 0, upgradeType);
            Manager().Upgrade(upgradeType, true, currencyId, 1.f);
            if (!button) return;
            // Back to money before the refresh, since UpdateUI stops early for a video offer and
            // would leave the button's state unset.
            button->m_costType = CostType::MONEY;
            button->UpdateUI();
            button->SetToDefaultState();
            button->SpawnPressVFX();
        },
        [self]
        {
            // After a failed video the cost type is still VIDEO, so the player can try the offer
            // again.
            if (UpgradeButton* button = self.Get()) button->UpdateUI();
        });
}

void UpgradeButton::SpawnPressVFX()
{
    const engine::GameObject* effect = m_onPressVFX.Get();
    if (!effect) return;
    engine::GameObject* copy = engine::Instantiate(effect, transform());
    // The prefab or template stays untouched: each press gets its own copy under this button,
    // switched on explicitly and destroyed after a fixed time.
    copy->SetActive(true);
    engine::Destroy(copy, VFX_PRESS_SPAWN_TIME);
}

// Clears the count behind an offer that should not persist, so a later start has to build it up
// again. A persisting one keeps its count: at 3 with a target of 3, the next start without enough
// money reaches 4 and offers again.
void UpgradeButton::OnGameStarted()
{
    if (!Manager().GetAdPersists(m_upgradeType) && m_costType == CostType::VIDEO)
        Vantoro::SetInt(Keys::UPGRADE_UNAFFORD_COST, 0, m_upgradeType);
}

void UpgradeButton::SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay)
{
    // Stored before the coroutine starts, because ShakeAnimation works out its first delay from
    // it.
    m_index = index;
    StartCoroutine(ShakeAnimation(waveButtonDelay, waveDelay));
}

engine::Routine UpgradeButton::ShakeAnimation(float waveButtonDelay, float waveDelay)
{
    // Staggers the buttons into a wave: with a button delay of 0.25, index 0 starts at once and
    // index 2 after 0.5 seconds.
    co_yield engine::WaitForSeconds{waveButtonDelay * static_cast<float>(m_index)};
    engine::Ref<UpgradeButton> self(this);
    while (true)
    {
        co_yield engine::WaitForSeconds{waveDelay};
        // Checked anew each round, so the shaking pauses while the cost is out of reach and
        // resumes when it is covered.
        if (BalanceCovers(m_upgradeCost, ""))
            Play(ANIM_SHAKE,
                 [self]
                 {
                     if (UpgradeButton* button = self.Get()) button->Play(ANIM_DEFAULT);
                 });
    }
}

// Without an animator helper nothing plays and onFinished is not called, so work that must happen
// anyway does not belong in that callback.
void UpgradeButton::Play(const char* state, std::function<void()> onFinished)
{
    if (VTGameCore::AnimatorHelper* helper = m_animatorHelper.Get())
        helper->Play(state, std::move(onFinished));
}

void UpgradeButton::SetInteractable(bool interactable)
{
    if (engine::Button* button = m_button.Get()) button->SetInteractable(interactable);
}

} // namespace DEZarudiza
