/*
 * Works out what was earned while the player was away, shows it and pays it into the bank.
 * Configure fixes the amount and wires the buttons; any selection then pays that amount, resets
 * the offline time and closes the pop-up. Video rewards take a separate static path that depends
 * on no pop-up instance. Analytics gets one event per path: a collect reports on selection, a
 * double or triple once its video pays.
 */
#include "toolkit/upgrades/OfflineEarningsPopUp.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerInteractionSchema.h"
#include "core/bank/BaseBank.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Engine.h"
#include "engine/packages/formats/NumberCulture.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/ui/Text.h"
#include "toolkit/upgrades/UpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DEZarudiza
{
namespace
{

using Action = VTAnalytics::Analytics::PlayerInteractionSchema::InteractionAction;

// Null when any link of the chain is missing; callers then skip the payment but carry on with the
// rest.
VTGameCore::BaseBank* Bank()
{
    const VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void OfflineEarningsPopUp::EnsureStatics()
{
    // The local static makes the hook register once, however many pop-ups wake. The hook is needed
    // because the showing flag belongs to the class and outlives each instance.
    static const bool registered = (engine::Engine::AddResetHook([] { s_isShowing = false; }), true);
    (void)registered;
}

void OfflineEarningsPopUp::Awake()
{
    EnsureStatics();
    PopUpBase::Awake();
    s_isShowing = true;
}

void OfflineEarningsPopUp::OnDestroy()
{
    PopUpBase::OnDestroy();
}

// Sets the amount first, since the label, the buttons and the video handler all take it from here.
// With no buttons attached, only the label and the showing flag are set.
void OfflineEarningsPopUp::Configure(int time, float earningsPerMinute,
                                     const VideoRewardButtonSettings* videoRewardButtonSettings)
{
    // With a time of 150 and 2.5 per minute, 150 / 60 gives 2 whole minutes and 2.5 rounds to 2,
    // so 4 is earned; a time of 59 earns nothing.
    const double perMinute = std::nearbyint(static_cast<double>(earningsPerMinute));
    // Clamped while still a double, because converting a double outside the integer's range is
    // undefined.
    m_amount = ClampToInt(static_cast<std::int64_t>(
        std::clamp(static_cast<double>(time / 60) * perMinute, -2147483648.0, 2147483647.0)));
    if (engine::Text* label = m_amountUI.Get())
        label->SetText(m_symbol + engine::NumberFormat::Format(static_cast<std::int64_t>(m_amount),
                                                               m_earnedAmountFormat,
                                                               engine::NumberCulture::Invariant()));
    s_isShowing = true;
    VideoEarningsButtons* buttons = m_earningsButtons.Get();
    if (!buttons) return;
    // The buttons hold this callback, so it goes through a Ref and does nothing once the pop-up is
    // gone.
    engine::Ref<OfflineEarningsPopUp> self(this);
    auto onSelection = [self](ButtonTypePressed button)
    {
        if (OfflineEarningsPopUp* popup = self.Get()) popup->OnButtonSelection(button);
    };
    if (videoRewardButtonSettings)
    {
        // The video's outcome may come once this pop-up is gone: the handler keeps the amount.
        const int amount = m_amount;
        buttons->Config(
            m_amount, *videoRewardButtonSettings, onSelection,
            [amount](ButtonTypePressed button, int multiplier)
            { PayVideoReward(amount, button, multiplier); },
            false, {}, -1.f);
    }
    else
    {
        buttons->Config(m_amount, onSelection);
    }
}

// Pays the plain amount for every button, double and triple included; their video adds only the
// difference later.
void OfflineEarningsPopUp::OnButtonSelection(ButtonTypePressed button)
{
    UpgradeManager::Instance()->ResetOfflineTime();
    if (VTGameCore::BaseBank* bank = Bank())
        bank->AddMoney(m_amount, OFFLINE_EARNINGS_DESCRIPTION, REWARD_TYPE, "");
    Close(true);
    s_isShowing = false;
    // Double and triple are left out here because PayVideoReward reports them with the multiplied
    // total.
    if (button == ButtonTypePressed::COLLECT) SendEvent(button, m_amount);
}

void OfflineEarningsPopUp::OnVideoSuccess(ButtonTypePressed button, int multiplier)
{
    PayVideoReward(m_amount, button, multiplier);
}

// For an amount of 100 and multiplier 3, this pays 200 on top of the 100 already paid and reports
// 300. The products are taken in 64 bits, and only the event value is cut to int.
void OfflineEarningsPopUp::PayVideoReward(int amount, ButtonTypePressed button, int multiplier)
{
    if (button == ButtonTypePressed::COLLECT) return;
    if (VTGameCore::BaseBank* bank = Bank())
        bank->AddMoney(static_cast<std::int64_t>(amount) * (multiplier - 1), OFFLINE_EARNINGS_DESCRIPTION,
                       REWARD_TYPE, "");
    SendEvent(button, ClampToInt(static_cast<std::int64_t>(amount) * multiplier));
}

void OfflineEarningsPopUp::SendEvent(ButtonTypePressed button, int value)
{
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics) return;
    // Any button other than double or triple counts as a collect.
    const Action action = button == ButtonTypePressed::DOUBLE   ? Action::DOUBLE
                          : button == ButtonTypePressed::TRIPLE ? Action::TRIPLE
                                                                : Action::COLLECT;
    analytics->AddEvent(
        VTAnalytics::Analytics::PlayerInteractionSchema(PLAYER_INTERACTION_SCHEMA, action, value));
}

} // namespace DEZarudiza
