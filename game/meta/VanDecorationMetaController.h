#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"
#include "game/ui/VanScreen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
template <typename T> class SharedValue;
} // namespace engine

namespace Tazzaroll
{

class UpgradeVanOption;

// The van decoration screen: one step after another, each offering a cheap and an expensive
// choice for coffee coins and an exclusive one for a video (or coins when the video is off).
// Bought choices are stored and put back on the van at every start.
class VanDecorationMetaController : public engine::Behaviour,
                                    public IVanScreen,
                                    public RVManager::IRewardReceiver
{
    ENGINE_COMPONENT(VanDecorationMetaController, "Tazzaroll.VanDecorationMetaController")
public:
    static constexpr const char* KEY_CURRENT_OPTION = "Current Decoration Option Num";
    static constexpr const char* KEY_CHOICE_PREFIX = "Decoration Choice ";
    static constexpr const char* ANIM_ENOUGH_CASH = "EnoughCash";
    static constexpr int CHEAP = 0;
    static constexpr int EXPENSIVE = 1;
    static constexpr int EXCLUSIVE = 2;

    // Per step, what puts each choice on the van.
    struct DecorationSettingEvents
    {
        std::function<void()> cheapOptionSetUp;
        std::function<void()> expensiveOptionSetUp;
        std::function<void()> rvOptionSetUp;
    };

    static engine::Ref<VanDecorationMetaController> instance;

    engine::Ref<engine::Image> cheapOptionButtonImage;
    engine::Ref<engine::Image> expensiveOptionButtonImage;
    engine::Ref<engine::Image> rvOptionButtonImage;
    int cheapOptionPrice = 0;
    int expensiveOptionPrice = 0;
    int exclusiveOptionPrice = 0;
    engine::Ref<engine::Text> cheapOptionPriceText;
    engine::Ref<engine::Text> expensiveOptionPriceText;
    engine::Ref<engine::Text> exclusiveOptionPriceText;
    std::vector<std::shared_ptr<const UpgradeVanOption>> _upgradeVanOptions;
    std::shared_ptr<engine::SharedValue<int>> coffeeCoins;
    std::vector<DecorationSettingEvents> _decorationSettingEvents;
    engine::Ref<engine::GameObject> decorationChoices;
    engine::Ref<engine::GameObject> metaUI;
    std::vector<engine::Ref<engine::Transform>> unlockedDecorConfettiSpawnPos;
    engine::Ref<engine::GameObject> defaultCam;
    std::vector<engine::Ref<engine::GameObject>> unlockedDecorCameras;
    std::array<engine::Ref<engine::Animator>, 3> buttonAnims;
    engine::Ref<engine::GameObject> exlusiveItemRVButton;
    engine::Ref<engine::GameObject> exlusiveItemPaymentButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> m_vanCamera;
    bool initialized = false;

    VanDecorationMetaController() = default;
    VanDecorationMetaController(const VanDecorationMetaController&) = delete;

    engine::GameObject* VanCamera() const { return m_vanCamera.Get(); }

    void Initialize();
    void LoadPreviousDecorations();
    void ShowNextDecorationOptions();
    void SetPrices();
    void CheckEnoughCoins();
    int GetCurrentOption() const;
    bool GetOptionAvailable();
    void TryPurchaseOption(int optionNo);
    void TryPurchaseRVOption();
    void PurchaseRVOptionSuccess();
    void RVRewarded(RVManager::RVType) override { PurchaseRVOptionSuccess(); }
    void PurchasedOptionSuccessful(int optionNo);
    void PurchaseOptionSequence(int currentOption, int optionNo);
    void SetChoiceDecoration(int decorationNum, int choiceNo);
    void CloseMetaUI() override;
    void OpenMetaUI() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The end of a purchase's sequence: the step's camera gives way and the next choices show.
    void EndPurchaseSequence(int currentOption);

    engine::Routine PurchaseSequence(int currentOption, int optionNo);
    int StepCount() const { return static_cast<int>(_upgradeVanOptions.size()); }
    int Coins() const;
    bool TakeCoins(int price);

    // The purchase whose sequence is playing, -1 for none.
    int m_sequenceStep = -1;
    int m_sequenceChoice = -1;
};

} // namespace Tazzaroll
