#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class AudioSource;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// A prize wheel: it picks the winning slice by weighted chance before it turns, turns at constant
// speed, slows down in proportion to the distance left over its last two rounds and stops on the
// middle of the chosen slice while a handle ticks at every slice. Prizes grow with each opening of
// the tip screen in the café and with the tip skill.
class SpinWheelManager : public engine::Behaviour
{
    ENGINE_COMPONENT(SpinWheelManager, "Tazzaroll.SpinWheelManager")
public:
    static constexpr const char* COFFEE_COIN_LABEL = "Coffee Coin";
    static constexpr const char* KEY_EARNED_COFFEE_COIN = "Earned Coffee Coin";

    // One slice of the wheel.
    class SpinItem
    {
    public:
        std::string text;
        std::shared_ptr<const engine::Sprite> icon;
        std::int32_t chance = 1;
        engine::Color color = engine::Color::white();
        // Cash, or coffee coins on a coffee-coin slice; 0 is no prize.
        std::int32_t moneyAdded = 0;
        engine::Ref<engine::Text> prizeText;

        bool IsCoffeeCoin() const { return text == COFFEE_COIN_LABEL; }

    private:
        friend class SpinWheelManager;
        // The prize as authored: every refresh starts from it, so prizes never compound.
        std::optional<std::int32_t> m_authoredPrize;
    };

    // Scene references.
    std::vector<SpinItem> items;
    engine::Ref<engine::Transform> wheel;
    engine::Ref<engine::Transform> handle;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::ParticleSystem> happyParticle;
    engine::Ref<engine::AudioSource> beepAudio;
    engine::Ref<engine::AudioSource> winAudio;
    std::string fontAsset;
    engine::Vector2 textSize{100.f, 50.f};
    engine::Vector2 localTextPos;

    bool reverseWheelRotation = false;
    bool reverseHandleRotation = false;

    float spinSpeed = 400.f;
    float minSpinSpeed = 40.f;
    std::int32_t spinRounds = 7;

    // Generation of the wheel's graphics by the editing tool.
    engine::Ref<engine::Transform> autoGenerateParent;
    std::shared_ptr<const engine::Sprite> circleSprite;
    std::shared_ptr<const engine::Sprite> pinSprite;
    bool randomColor = true;
    bool hasItemSpace = true;
    float spaceSize = 5.f;
    engine::Color spaceColor = engine::Color::white();
    bool generateItemsContent = true;
    bool generateItemsText = true;
    float itemsTextPosition = 100.f;
    engine::Color itemsTextColor = engine::Color::white();
    std::int32_t itemsTextSize = 35;
    engine::TextAnchor itemsTextAlignment = engine::TextAnchor::MiddleCenter;
    bool itemsHasOutline = true;
    engine::Color itemsOutlineColor = engine::Color::black();
    bool generateItemsIcon = true;
    float itemsIconPosition = 190.f;
    float itemsIconSize = 45.f;

    // Turning state.
    bool isSpinning = false;
    bool isSpinningFianl = false;
    float itemDegree = 0.f;
    std::int32_t mSpinCount = 0;
    float rotationSpin = 0.f;
    bool tickSFXPlayed = false;
    float finalRotation = 0.f;
    float mFinalSpinSpeed = 0.f;
    std::int32_t selectedItem = 0;

    std::string font;
    bool coffeeCoinsUnlocked = false;
    std::vector<std::int32_t> originalPrices;
    std::vector<engine::Ref<engine::GameObject>> coffeeCoinIcons;
    std::vector<engine::Ref<engine::Image>> coffeeCoinImages;
    std::vector<engine::Ref<engine::GameObject>> coffeeCoinPriceTexts;

    SpinWheelManager() = default;
    SpinWheelManager(const SpinWheelManager&) = delete;

    void Spin();
    virtual void OnSpinButtonClick();
    virtual void OnFinishedSpin();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    void UpdatePrices();
    void SetCoffeeCoinItems();
    void SetPricesToBonusPrices();
    void SetPricesBack();
    void AdjustHandleRotation();

    // The editing tool: it changes the slices and rebuilds the wheel's graphics from them.
    void AddSlice(const std::string& text, std::shared_ptr<const engine::Sprite> icon, int chance,
                  engine::Color color);
    void RemoveSlice(int index);
    void TestAddRandomSlice();
    void TestRemoveLastSlice();
    void AutoGenerateSpin();
    static void SetRectSize(engine::RectTransform* rect, float width, float height);

    // The winning slice for a draw r in 0..999 by the slices' chances; -1 without slices.
    int PickSlice(int r) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Bonus prices were set since creation, so a disabling has prices to restore.
    bool m_bonusPricesSet = false;

private:
    void SetWheelRotation();
    void ResetRotation();
};

} // namespace Tazzaroll
