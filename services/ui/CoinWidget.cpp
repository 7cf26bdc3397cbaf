/*
 * Shows the balance of one currency and counts visibly towards a new one. m_value is the target
 * and m_followValue the number on screen: money events and SetValue set both, and Update moves the
 * second towards the first with sound and haptics. Enabling the widget or changing its currency
 * jumps straight to the bank's balance. The event subscription made in Awake has to be removed
 * before the object dies, because its handler captures this.
 */
#include "services/ui/CoinWidget.h"

#include "core/bank/BaseBank.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Time.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioChannels.h"
#include "services/haptics/HapticsAccess.h"
#include "services/ui/UISounds.h"
#include "services/ui/UIText.h"

#include <cstdio>

namespace VTUI
{

using VTCore::Zirodadu;
using VTGameCore::Events::GameCoreEvents;

namespace
{
// The last segment of a dotted type name.
std::string_view ShortName(std::string_view typeName)
{
    const std::size_t dot = typeName.rfind('.');
    return dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
}

} // namespace

// Copies the settings only. The event token and m_subscribed are left out because that
// subscription belongs to the source; a copy makes its own in Awake.
CoinWidget::CoinWidget(const CoinWidget& other)
    : BaseBehaviour(other), m_currencyID(other.m_currencyID), m_currentMoney(other.m_currentMoney),
      m_currencyPrefix(other.m_currencyPrefix), m_currencySuffix(other.m_currencySuffix),
      m_localised(other.m_localised), m_valueInterpSpeed(other.m_valueInterpSpeed),
      m_valueDelay(other.m_valueDelay), m_hapticsEnabled(other.m_hapticsEnabled),
      m_timeBetweenHaptics(other.m_timeBetweenHaptics), m_hapticType(other.m_hapticType)
{
}

CoinWidget::~CoinWidget()
{
    Unsubscribe();
}

void CoinWidget::Awake()
{
    SetTextReference();
    m_moneyToken = GameCoreEvents::MoneyValueChanged.Add(
        [this](std::int64_t amount, const std::string& id, std::int64_t diff)
        { HandleMoneyEarned(amount, id, diff); },
        this);
    m_subscribed = true;
}

void CoinWidget::Unsubscribe()
{
    // Called from both OnDestroy and the destructor; the flag makes the second call do nothing.
    if (!m_subscribed) return;
    m_subscribed = false;
    GameCoreEvents::MoneyValueChanged.Remove(m_moneyToken);
}

void CoinWidget::OnDestroy()
{
    Unsubscribe();
    BaseBehaviour::OnDestroy();
}

std::int64_t CoinWidget::FetchBalance(const std::string& currencyID)
{
    Zirodadu::GameCoreAccess* gameCore = Zirodadu::GameCore();
    VTGameCore::BaseBank* bank = gameCore ? gameCore->Bank()->BaseBank() : nullptr;
    // Without a game core or a bank the balance reads as 0.
    return bank ? bank->FetchCurrentMoney(currencyID) : 0;
}

void CoinWidget::OnEnable()
{
    SetMoneyText();
    // Speeds below 2 become 1, which makes UpdateVisuals cover the whole difference in one step.
    if (m_valueInterpSpeed < 2) m_valueInterpSpeed = 1;
}

void CoinWidget::OnDisable()
{
    StopAllCoroutines();
}

void CoinWidget::SetMoneyText()
{
    m_value = m_followValue = FetchBalance(m_currencyID);
    SetMoney();
}

void CoinWidget::SetCurrencyID(const std::string& currencyID)
{
    m_currencyID = currencyID;
    SetMoneyText();
}

void CoinWidget::SetTextReference()
{
    m_textComponent = nullptr;
    engine::GameObject* target = m_currentMoney.Get();
    if (!target) return;
    // The name list is the outer loop, so its order decides which text wins when the object has
    // several, not the order of the components.
    for (std::string_view supported : SUPPORTED_TEXT_COMPONENTS)
        for (engine::Text* text : target->GetComponents<engine::Text>())
            if (ShortName(text->TypeName()) == supported)
            {
                m_textComponent = text;
                return;
            }
}

void CoinWidget::StartCountFrom(std::int64_t from, std::int64_t to)
{
    m_followValue = from;
    m_value = to;
    SetMoney();
}

void CoinWidget::HandleMoneyEarned(std::int64_t newAmount, const std::string& currencyID, std::int64_t)
{
    if (currencyID != m_currencyID) return;
    // Compared with the target, not the shown number, so a repeated amount does not restart a
    // running count.
    if (newAmount == m_value) return;
    // A count still running ends at once at its old target; the new count starts there.
    StartCountFrom(m_value, newAmount);
}

void CoinWidget::SetValue(std::int64_t newValue, bool animate)
{
    if (!animate)
    {
        StartCountFrom(newValue, newValue);
        return;
    }
    if (newValue != m_value) StartCountFrom(m_value, newValue);
}

void CoinWidget::Update()
{
    UpdateVisuals();
}

void CoinWidget::UpdateVisuals()
{
    if (m_followValue == m_value)
    {
        // m_audioPlayed stays set for the length of a count, so the sound is stopped once, on the
        // first update that finds the target reached.
        if (m_audioPlayed)
        {
            m_audioPlayed = false;
            if (Zirodadu::AudioAccess* audio = Zirodadu::Audio()) audio->Stop(VTAudio::AudioChannels::SFX);
        }
        return;
    }
    m_delayTimer += engine::Time::deltaTime();
    if (m_delayTimer < m_valueDelay) return;
    m_delayTimer = 0.f;

    const bool up = m_value > m_followValue;
    if (!m_audioPlayed)
    {
        m_audioPlayed = true;
        PlayUISound(up ? &VTAudio::AudioSoundList::CoinWidgetTallyUp
                       : &VTAudio::AudioSoundList::CoinWidgetTallyDown);
    }
    // A step covers a fraction of what is left, so the count slows down as it nears the target: 0
    // to 100 at speed 10 goes 10, 19, 27.
    std::int64_t step = (m_value - m_followValue) / (m_valueInterpSpeed == 0 ? 1 : m_valueInterpSpeed);
    // Integer division gives 0 once less than m_valueInterpSpeed is left; a step of one keeps the
    // count moving until it lands exactly on the target.
    if (step == 0) step = up ? 1 : -1;
    m_followValue += step;
    if (m_hapticsEnabled) DoHaptics();
    SetMoney();
}

void CoinWidget::DoHaptics()
{
    m_hapticTimer += engine::Time::deltaTime();
    if (m_hapticTimer < m_timeBetweenHaptics) return;
    if (Zirodadu::HapticsAccess* haptics = Zirodadu::Haptics()) haptics->Trigger(m_hapticType);
    // Subtracting instead of resetting keeps the surplus: at an interval of 0.1, a timer of 0.12
    // goes on from 0.02.
    m_hapticTimer -= m_timeBetweenHaptics;
}

std::string CoinWidget::GetFormattedMoneyText()
{
    if (m_localised)
    {
        const std::string format = Localised(MONEY_FORMAT);
        // Without its localised text the key comes back: the plain number then.
        if (format.find('{') == std::string::npos) return std::to_string(m_followValue);
        return engine::NumberFormat::Composite(format, {static_cast<long long>(m_followValue)});
    }
    return m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix;
}

void CoinWidget::SetMoney()
{
    if (engine::Text* text = m_textComponent.Get()) text->SetText(GetFormattedMoneyText());
}

} // namespace VTUI
