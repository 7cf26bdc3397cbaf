#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{

// The capture switches that change the café itself while marketing footage is recorded. The
// creative manager (game/capture/) installs itself while it lives; without it the café plays
// normally.
class IFootageSwitches
{
public:
    virtual bool CloseUpCamera() const = 0;
    virtual bool RigidbodyPileUpMechanicsOn() const = 0;
    // The push a piled cup gets against the belt while it speeds up.
    virtual float ForceToAddOnSpeedUp() const = 0;
    virtual bool PurchaseMachineButtonsDisabled() const = 0;

    // The switches installed, null once they are gone.
    static const IFootageSwitches* Current();
    static void Install(const IFootageSwitches* switches, const engine::Object* owner);
    static void Uninstall(const IFootageSwitches* switches);

protected:
    ~IFootageSwitches() = default;
};

} // namespace Tazzaroll
