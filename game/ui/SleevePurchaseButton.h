#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"

#include <memory>

namespace engine
{
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

class SleevePurchaseManager;

// One cup sleeve of the sleeve shop: bought with cash or claimed by rewarded videos, and selected
// by a tap once owned. Ownership ("Purchased Sleeve" + id) and the videos still needed ("Sleeve
// RVs Left" + id) persist.
class SleevePurchaseButton : public engine::Behaviour, public RVManager::IRewardReceiver
{
    ENGINE_COMPONENT(SleevePurchaseButton, "Tazzaroll.SleevePurchaseButton")
public:
    static constexpr const char* KEY_PURCHASED = "Purchased Sleeve";
    static constexpr const char* KEY_RVS_LEFT = "Sleeve RVs Left";
    static constexpr const char* ANIM_ENOUGH_CASH = "EnoughCash";
    static constexpr const char* ANIM_OWNED = "Owned";
    static constexpr const char* ANIM_SELECTED = "Selected";
    static constexpr const char* ANIM_FREE = "Free";

    int sleeveID = 0;
    int priceOfSleeve = 0;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> priceGO;
    std::shared_ptr<engine::SharedFloat> money;
    bool owned = false;
    bool selected = false;
    bool overridePurchase = false;
    engine::Ref<SleevePurchaseManager> _sleevePurchaseManager;
    engine::Ref<engine::Image> spriteImage;
    engine::Ref<engine::GameObject> claimViaRV;
    engine::Ref<engine::Text> rvsLeftToClaimText;
    int rvsLeftToClaim = 2;
    int totalRVsToClaim = 2;
    bool disableClaimRVButton = false;
    engine::Ref<engine::Animator> buttonAnim;
    engine::Ref<engine::Image> m_rvIconImage;
    std::shared_ptr<const engine::Sprite> m_rvSprite;
    std::shared_ptr<const engine::Sprite> m_skipRvSprite;
    engine::Color m_rvIconColor = engine::Color::white();

    SleevePurchaseButton() = default;
    SleevePurchaseButton(const SleevePurchaseButton&) = delete;

    void ClickedButton();
    void TryPurchase();
    // The video control's tap.
    void TryPurchaseViaRV();
    // A video for this sleeve was watched (or an ad pass spent on it).
    void RVSuccessful();
    void RVRewarded(RVManager::RVType) override { RVSuccessful(); }
    void UnlockedSleeve();
    void SetOwned();
    void SetSelected(bool setSelected);
    void SetFree();
    void CheckEnoughCash();
    void SetCostVisuals();
    void UpdateRVText();

    std::string PurchasedKey() const;
    std::string RVsLeftKey() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void SetAnimBool(const char* name, bool value);
};

} // namespace Tazzaroll
