#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{
class Animator;
class Collider;
class GameObject;
class SpriteRenderer;
class Text;
template <typename T> class SharedValue;
using SharedFloat = SharedValue<float>;
} // namespace engine

namespace Tazzaroll
{

class TrackSystem;

// The in-world buy button of a locked machine or extra cup spawner: it shows its price, pulses
// while the cash covers it and, tapped, pays and unlocks it for good in this café.
class UnlockableMachineController : public engine::Behaviour
{
    ENGINE_COMPONENT(UnlockableMachineController, "Tazzaroll.UnlockableMachineController")
public:
    static constexpr const char* KEY_MACHINE = "Machine Unlocked";
    static constexpr const char* KEY_CUP_SPAWN = "Cup Spawn ";
    static constexpr const char* KEY_UNLOCK_FTUE_SHOWN = "Shown FTUEUnlockMachineFTUE";
    static constexpr int SOUND_CHANNEL = 2;
    static constexpr float CONFETTI_SECONDS = 3.f;

    engine::Ref<engine::GameObject> machineToUnlock;
    std::shared_ptr<engine::SharedFloat> money;
    int cost = 0;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::GameObject> buttonGO;
    engine::Ref<engine::GameObject> purchasedNewMachineConfetti;
    int machineID = 0;
    engine::Ref<engine::SpriteRenderer> buttonImage;
    engine::Color buttonWithCashColor = engine::Color::white();
    engine::Color buttonNotEnoughCashColor = engine::Color::gray();
    engine::Ref<engine::Collider> m_unlockButtonCollider;
    bool isUnlocked = false;
    std::string playerPrefsName;
    engine::Ref<engine::GameObject> pricePopUp;
    engine::Ref<engine::Animator> anim;
    engine::Ref<TrackSystem> trackSystem;
    bool isCupSpawn = false;

    // The unlock key of a button under the station named `stationName`.
    static std::string UnlockKey(const std::string& stationName, bool cupSpawn, int machineID, int levelNo);

    void SetPrice(float newCost);
    void CheckEnoughCash();
    void TryPurchaseMachine();
    void UnlockMachine();
    void ActivateUnlockButton();
    void CheckCreativeSettings();
    engine::GameObject* GetButtonGO() const { return buttonGO.Get(); }
    int GetCost() const { return cost; }
    // Whether the button can be tapped now: locked, shown, on a bought station and affordable.
    bool CanBeTapped() const;
    // Machines are bought only on a station the player owns.
    bool OnBoughtStation() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowCost();
};

} // namespace Tazzaroll
