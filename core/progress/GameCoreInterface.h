#pragma once

#include "core/bank/BaseBank.h"
#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <utility>
#include <vector>

namespace VTGameCore
{

// Which bank the boot sequence builds; persisted nowhere.
enum class BankType
{
    NONE = 0,
    LOCAL_BANK = 1,
    ORVEX_BANK = 2,
};

// The scene component through which the game configures the game core: the loading-screen
// template, the reward currency, the bank type and the currency list, all set in the scene.
// It answers the bank's delegate questions.
class GameCoreInterface : public VTCore::BaseBehaviour, public BaseBank::IDelegate
{
    ENGINE_COMPONENT(GameCoreInterface, "VTGameCore.GameCoreInterface")
public:
    engine::GameObject* LoadingScreenTemplate() const { return m_loadingScreenTemplate.Get(); }
    std::string GetGameRewardCurrencyID() const override { return m_gameRewardCurrencyID; }
    BankType GetBankType() const { return m_bankType; }
    std::vector<std::string> GetGameCurrenciesOrvex() const override { return m_currencies; }

    // Scene set-up.
    void SetLoadingScreenTemplate(engine::GameObject* loadingScreenTemplate)
    {
        m_loadingScreenTemplate = loadingScreenTemplate;
    }
    void SetGameRewardCurrencyID(std::string currencyId) { m_gameRewardCurrencyID = std::move(currencyId); }
    void SetBankType(BankType bankType) { m_bankType = bankType; }
    void SetGameCurrencies(std::vector<std::string> currencies) { m_currencies = std::move(currencies); }

private:
    engine::Ref<engine::GameObject> m_loadingScreenTemplate;
    std::string m_gameRewardCurrencyID;
    BankType m_bankType = BankType::LOCAL_BANK;
    std::vector<std::string> m_currencies;
};

} // namespace VTGameCore
