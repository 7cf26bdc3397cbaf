#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "services/haptics/HapticTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Text;
} // namespace engine

namespace VTUI
{

// Shows the bank balance of one currency and counts it to each new balance, a part of the
// remaining difference every m_valueDelay seconds of game time, with a tally sound and light
// haptic pulses while it counts.
class CoinWidget : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(CoinWidget, "VTUI.CoinWidget")
public:
    static constexpr const char* TEXT_PROPERTY = "text";
    static constexpr const char* MONEY_FORMAT = "Generic.MoneyFormat";
    // Type names of the text components the widget writes into, in order of preference.
    static constexpr std::array<std::string_view, 1> SUPPORTED_TEXT_COMPONENTS{"Text"};

    // Editor-set.
    std::string m_currencyID;
    engine::Ref<engine::GameObject> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    bool m_localised = false;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    VTHaptics::HapticType m_hapticType = VTHaptics::HapticType::LIGHT;

    CoinWidget() = default;
    CoinWidget(const CoinWidget& other);
    ~CoinWidget() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetValue(std::int64_t newValue, bool animate);
    void SetCurrencyID(const std::string& currencyID);
    // Re-reads the bank and shows the balance.
    void SetMoneyText();
    void SetTextReference();
    void HandleMoneyEarned(std::int64_t newAmount, const std::string& currencyID, std::int64_t difference);
    void UpdateVisuals();
    void DoHaptics();
    virtual std::string GetFormattedMoneyText();
    virtual void SetMoney();

    std::int64_t value() const { return m_value; }
    std::int64_t followValue() const { return m_followValue; }

private:
    static std::int64_t FetchBalance(const std::string& currencyID);
    void StartCountFrom(std::int64_t from, std::int64_t to);
    void Unsubscribe();

    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
    float m_delayTimer = 0.f;
    float m_hapticTimer = 0.f;
    bool m_audioPlayed = false;
    engine::Ref<engine::Text> m_textComponent;
    engine::EventToken m_moneyToken;
    bool m_subscribed = false;
};

} // namespace VTUI
