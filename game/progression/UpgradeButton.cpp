/*
 * Runs one purchasable line of the station upgrade panel, and the badge that sums up several such
 * lines. SetUpgradeButtonData builds the storage key from the selected page and level number,
 * reads the owned level back and derives the price; CheckHasEnoughMoney then picks the greyed,
 * normal or maxed look. A tap goes through TryToUpgrade, which takes the cash, stores the new
 * level, reloads the line from the store and only then tells the event manager, the listeners and
 * the ad gate. currentLevel doubles as the index of the next price in pricePerLevel, so a level
 * equal to the table length means maxed.
 */
#include "game/progression/UpgradeButton.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/events/GameEventManager.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"
#include "services/animation/AnimatorHelper.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <charconv>
#include <cmath>

namespace Tazzaroll::UI::Upgrades
{

namespace
{
constexpr int SOUND_CHANNEL = 2;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

int PageNo(const GameManagerInGame* manager)
{
    return manager && manager->pageNo ? manager->pageNo->Value() : 0;
}

int LevelNo(const GameManagerInGame* manager)
{
    return manager ? manager->levelNo : 0;
}

// The lines upgrade the station in view, which must be the player's.
bool OnLockedStation(const GameManagerInGame* manager)
{
    const TrackSystem* station = manager ? manager->GetSelectedTrack() : nullptr;
    // With no manager or no selected station the answer is false, so a missing station does not
    // block a purchase.
    return station && station->isLocked;
}

// The coffee coin of a maxed line flies to the HUD, which credits it; without the effects it is
// credited at once.
void GrantCoffeeCoin()
{
    if (IRewardEffects* effects = IRewardEffects::Current())
    {
        effects->SpawnCoffeeCoinUIFX(1);
        // Leaving here keeps the coin from being paid twice, once by the effect and once by the
        // direct credit below.
        return;
    }
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get(); manager && manager->coffeeCoins)
        manager->coffeeCoins->SetValue(manager->coffeeCoins->Value() + 1);
}
} // namespace

std::string UpgradeButton::KeyFor(const std::string& baseKeyName, int pageNo, int levelNo)
{
    // Base name "Income" on page 0 and level 0 gives "Income0 Level 0", the very text
    // FIRST_PURCHASE_KEY is compared with. Changing the format would orphan the stored levels and
    // switch off the first-purchase price.
    return baseKeyName + std::to_string(pageNo) + LEVEL_KEY_INFIX + std::to_string(levelNo);
}

std::string UpgradeButton::PriceText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

void UpgradeButton::Awake()
{
    m_button = GetComponent<engine::Button>();
}

void UpgradeButton::Start()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    fullKey = KeyFor(baseKeyName, PageNo(manager), LevelNo(manager));
    SetUpgradeButtonData();
    // SetUpgradeButtonData leaves maxedOut alone; it is CheckHasEnoughMoney that sets the flag
    // from the level just loaded.
    if (!maxedOut) CheckHasEnoughMoney();
    if (manager && manager->IsEventLevelLoaded) SetCurrencyIconBasedOnLevelType();
    initialized = true;
}

void UpgradeButton::OnEnable()
{
    // Before Start has run, currentLevel does not yet hold the stored level, so there is nothing
    // valid to compare. Later enables matter because Play drops animations while the object is
    // hidden.
    if (initialized) CheckHasEnoughMoney();
}

void UpgradeButton::SetUpgradeButtonData()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // The key is built anew on each call because the selected page can change after Start, and
    // each page keeps its own level.
    fullKey = KeyFor(baseKeyName, PageNo(manager), LevelNo(manager));
    currentLevel = Prefs().GetInt(fullKey, 0);
    // Stored levels count from 0 and the label from 1: a stored 0 reads "Lv1".
    if (levelText) levelText->SetText("Lv" + std::to_string(currentLevel + 1));
    // This return also protects the table accesses below: with an empty table level 0 already
    // counts as maxed, so neither the price lookup nor the write to pricePerLevel[0] is reached.
    if (currentLevel >= TableLength())
    {
        SetMax();
        return;
    }
    const float p = static_cast<float>(pricePerLevel[static_cast<std::size_t>(currentLevel)]);
    float a = 0.f;
    float L = 1.f;
    if (const SkillsManager* skills = SkillsManager::instance.Get(); skills && skills->upgradeDiscounts)
    {
        a = skills->upgradeDiscounts->amountAddedPerLevel;
        L = static_cast<float>(skills->upgradeDiscounts->currentLevel);
    }
    // The discount starts at skill level 2. With p = 100, a = 0.05 and L = 3 the price is 100 -
    // 0.05 * 2 * 100 = 90; with L = 1, or without the skill data, it stays 100.
    price = p - a * (L - 1.f) * p;
    // A discount of the whole price or more makes the level free, never a payment to the player.
    if (price < 0.f) price = 0.f;
    if (priceText) priceText->SetText(price <= 0.f ? "0" : PriceText(price));
    if (fullKey == FIRST_PURCHASE_KEY && currentLevel == 0)
    {
        price = static_cast<float>(FIRST_PURCHASE_PRICE);
        // The table entry is changed along with price because CheckHasEnoughMoney and
        // CheckCanPurchase compare the cash with the table. This block comes after the discount,
        // so the first purchase is not discounted.
        pricePerLevel[0] = FIRST_PURCHASE_PRICE;
        if (priceText) priceText->SetText(std::to_string(FIRST_PURCHASE_PRICE));
    }
}

void UpgradeButton::CheckHasEnoughMoney()
{
    maxedOut = currentLevel == TableLength();
    // A locked line keeps the greyed look SetAsLocked gave it, even when maxed, but maxedOut has
    // been refreshed by then.
    if (m_isLockedForCurrentTrack) return;
    if (maxedOut)
        SetMax();
    else if (currentLevel >= 0 && currentLevel < TableLength() && cash &&
             cash->Value() >= static_cast<float>(pricePerLevel[static_cast<std::size_t>(currentLevel)]))
        SetNotGreyedOut();
    else
        SetGreyedOut();
}

bool UpgradeButton::CheckCanPurchase() const
{
    if (maxedOut || m_isLockedForCurrentTrack || OnLockedStation(GameManagerInGame::instance.Get()))
        return false;
    if (currentLevel < 0 || currentLevel >= TableLength() || !cash) return false;
    return cash->Value() >= static_cast<float>(pricePerLevel[static_cast<std::size_t>(currentLevel)]);
}

void UpgradeButton::TryToUpgrade()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (manager) manager->tappingUIButtons = true;
    if (maxedOut || m_isLockedForCurrentTrack || OnLockedStation(manager) || !cash) return;
    if (cash->Value() < price) return;
    Prefs().SetInt(KEY_UPGRADE_STATION_FTUE_SHOWN, 1);
    // SetUpgradeButtonData below overwrites price with that of the next level, so the amount paid
    // is kept for the log and the event.
    const float paid = price;
    cash->SetValue(cash->Value() - paid);
    ++currentLevel;
    // The level must be stored before SetUpgradeButtonData, which reads currentLevel back from the
    // store and would otherwise undo the increment.
    Prefs().SetInt(fullKey, currentLevel);
    SetUpgradeButtonData();
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->upgrade3, 1.f, SOUND_CHANNEL, 1.f);
    if (currentLevel == TableLength())
    {
        SetMax();
        GrantCoffeeCoin();
    }
    engine::Log::Info("Upgraded ", baseKeyName, " on station ", PageNo(manager), " to level ", currentLevel,
                      " for ", Recipe::PriceText(paid), ", cash ", Recipe::PriceText(cash->Value()));
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get(); events && manager)
        if (const TrackSystem* station = manager->GetSelectedTrack())
            events->SendPlayerUpgradedTrackEvent(*station, static_cast<int>(std::nearbyint(paid)),
                                                 "button_type", upgradeType, currentLevel);
    upgradeEvent.Raise();
    if (IGameUi* ui = IGameUi::Current()) ui->CloseUpgradeStationFTUE();
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(INTERSTITIAL_LOCATION);
    // Brings maxedOut and the look in line with the new level and the reduced cash.
    CheckHasEnoughMoney();
}

void UpgradeButton::SetCanPurchase()
{
    if (m_button) m_button->SetInteractable(true);
    // The lock flag has to fall before CheckHasEnoughMoney, which returns without choosing a look
    // while it is set.
    m_isLockedForCurrentTrack = false;
    maxedOut = currentLevel == TableLength();
    CheckHasEnoughMoney();
}

void UpgradeButton::SetAsLocked()
{
    if (m_button) m_button->SetInteractable(false);
    m_isLockedForCurrentTrack = true;
    maxedOut = currentLevel == TableLength();
    SetGreyedOut();
}

void UpgradeButton::Play(const char* animation)
{
    // An animation asked for while the object is inactive is dropped, not queued; OnEnable chooses
    // the look again once the line is shown.
    if (m_animator && m_animator->gameObject()->activeInHierarchy()) m_animator->Play(animation);
}

void UpgradeButton::SetGreyedOut()
{
    Play(ANIM_DISABLED);
}

void UpgradeButton::SetNotGreyedOut()
{
    Play(ANIM_DEFAULT);
}

void UpgradeButton::SetMax()
{
    Play(ANIM_MAXED);
}

void UpgradeButton::SetCurrencyIconBasedOnLevelType()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (manager && manager->IsEventLevelLoaded && m_cashIcon && m_eventCurrencySprite)
        m_cashIcon->SetSprite(m_eventCurrencySprite);
}

void CheckUpgradeAvailable::CheckUpgradesAvailable()
{
    // An empty list, or one with only null entries, leaves this false and hides the icon.
    bool any = false;
    for (const auto& line : _upgradeButtons)
        if (line && line->CheckCanPurchase()) any = true;
    if (enoughCashIcon) enoughCashIcon->SetActive(any);
}

} // namespace Tazzaroll::UI::Upgrades
