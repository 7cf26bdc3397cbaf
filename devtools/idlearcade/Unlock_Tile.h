#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class BoxCollider;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Tundrabit::IdleArcadeTemplate
{

// A buy area on the ground that the player pays off from the shared cash, faster the longer
// they stay, until it unlocks for good.
class Unlock_Tile : public engine::Behaviour
{
    ENGINE_COMPONENT(Unlock_Tile, "Tundrabit.IdleArcadeTemplate.Unlock_Tile")
public:
    static constexpr const char* KEY_PURCHASED = "Buy_Area_Purchased";
    static constexpr const char* KEY_PRICE_REMAINING = "Buy_Price_Remaining";
    static constexpr const char* PURCHASED_VALUE = "true";
    static constexpr float TICK_SECONDS = 0.1f;
    static constexpr float TIME_STEP = 0.1f;
    static constexpr float FILL_SECONDS = 0.1f;
    static constexpr float PUNCH_STRENGTH = 1.5f;
    static constexpr float PUNCH_SECONDS = 0.3f;
    static constexpr int PUNCH_VIBRATO = 3;
    static constexpr float PUNCH_ELASTICITY = 0.5f;
    static constexpr float BUY_PARTICLE_SECONDS = 3.f;
    static constexpr float PAY_PARTICLE_SECONDS = 0.3f;

    engine::Ref<engine::GameObject> unlockCanvas;
    engine::Ref<engine::GameObject> unlockObject;
    std::vector<engine::Ref<engine::GameObject>> deactivateOnUnlock;
    bool overrideUnlock = false;
    bool overrideUnlockValue = false;
    int value = 0;
    int originalValue = 0;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::BoxCollider> coll;
    engine::Coroutine paymentCR;
    std::shared_ptr<engine::SharedValue<int>> cashCollected;
    bool alreadyPurchased = false;
    std::string ID;
    engine::Event<> eventOnUnlock;
    engine::Event<> eventOnOverrideUnlock;
    engine::Ref<engine::Transform> spawnParticlePos;
    engine::Ref<engine::GameObject> buyParticles;
    bool dontPerformScaleAnimation = false;
    engine::Ref<engine::Image> fillImage;
    float fillAmount = 0.f;
    engine::Ref<engine::GameObject> moneyTemplate;
    engine::Ref<engine::GameObject> payParticle;

    // The amount one tick pays after t seconds of paying: t * t / 2, rounded half to even.
    static int PaymentStep(float t);

    void StartPaying();
    void StopPaying();
    void Unlock();
    void UpdateFill();
    void SpawnPayParticle();
    // One payment tick at time t; true when it was the last one.
    bool PayTick(float t);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Payment();
    void ShowValue();
    void StoreRemaining() const;
    void HideOnUnlock();
};

} // namespace Tundrabit::IdleArcadeTemplate
