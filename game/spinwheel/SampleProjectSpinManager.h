#pragma once

#include "game/spinwheel/SpinWheelManager.h"

#include <memory>

namespace engine
{
template <typename T> class SharedValue;
template <typename... Args> class SharedEvent;
} // namespace engine

namespace Tazzaroll
{

class ConvertToGoldVariation;

// The tip screen's wheel: it pays the prize, then offers one more spin for a rewarded video with
// every prize multiplied (the wheel turns gold), and closes the screen after it or when declined.
class SampleProjectSpinManager : public SpinWheelManager
{
    ENGINE_COMPONENT(SampleProjectSpinManager, "Tazzaroll.SampleProjectSpinManager")
public:
    static constexpr const char* KEY_COIN = "coin";

    engine::Ref<engine::Text> txtCoinCount;
    engine::Ref<engine::Text> txtHeartCount;
    std::shared_ptr<engine::SharedValue<float>> moneyAdded;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> priceTextGO;
    engine::Ref<engine::GameObject> spinAgainContainer;
    engine::Ref<engine::Image> moneyIcon;
    std::shared_ptr<const engine::Sprite> coinIconSprite;
    std::shared_ptr<const engine::Sprite> cashIconSprite;
    std::shared_ptr<engine::SharedEvent<>> closeTipScreenEvent;
    engine::Ref<Tazzaroll::ConvertToGoldVariation> _convertToGoldVariation;
    std::int32_t timesWatchedRVForSpinScreen = 0;

    SampleProjectSpinManager() = default;

    void OnSpinButtonClick() override;
    void OnFinishedSpin() override;
    void AddCoffeeCoin();
    void AddMoney();
    void ClickedRVSpinAgain();
    void RVSpinAgainSuccess();
    void ConvertToGoldVariation();
    void CloseTipScreen();

    // The template's coin counter; the game does not use it.
    int GetCoins() const;
    void AddCoin(int value);
    bool UseCoin(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitAndCloseTipScreen();
    engine::Routine AnimateCountText(int from, int to);
    bool WinnerPaysCoffeeCoin() const;
    int Prize() const;
};

} // namespace Tazzaroll
