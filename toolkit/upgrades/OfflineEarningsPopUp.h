#pragma once

#include "core/ui/PopUpBase.h"
#include "settings/sections/GameSettings.h"
#include "toolkit/earnings/VideoEarningsButtons.h"

#include <cstdint>
#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace DEZarudiza
{

// The earnings of the time away, paid at once on any button; a double or triple video pays
// the extra later, also when the pop-up has closed by then.
class OfflineEarningsPopUp : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(OfflineEarningsPopUp, "DEZarudiza.OfflineEarningsPopUp")
public:
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;
    using VideoRewardButtonSettings = VTGameSettings::GameSettings::VideoRewardButtonSettings;

    static constexpr const char* OFFLINE_EARNINGS_DESCRIPTION = "offline_earnings";
    static constexpr const char* PLAYER_INTERACTION_SCHEMA = "reward_offline_earnings";
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/OfflineEarningsPopUp";
    static constexpr const char* REWARD_TYPE = "collect";

    engine::Ref<engine::Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    engine::Ref<VideoEarningsButtons> m_earningsButtons;

    static bool IsShowing() { return s_isShowing; }

    // Whole minutes away times the earnings per minute rounded half to even.
    void Configure(int time, float earningsPerMinute,
                   const VideoRewardButtonSettings* videoRewardButtonSettings);
    void OnButtonSelection(ButtonTypePressed button);
    void OnVideoSuccess(ButtonTypePressed button, int multiplier);
    int Amount() const { return m_amount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The video part of a reward: the amount times (multiplier - 1) and its event. A collect
    // (multiplier 1) has been paid and reported by the button selection already.
    static void PayVideoReward(int amount, ButtonTypePressed button, int multiplier);
    static void SendEvent(ButtonTypePressed button, int value);
    static void EnsureStatics();

    static inline bool s_isShowing = false;
    int m_amount = 0;
};

} // namespace DEZarudiza
