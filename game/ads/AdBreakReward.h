#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{

// The café's side of an ad break's cash reward, owned here so that the interstitials know
// neither the café nor its interface: the in-game manager installs the cash the player holds,
// the interface the pop-up that pays the reward. Each reads null once its installer is gone.
class IAdBreakCash
{
public:
    virtual double CashHeld() const = 0;

    static const IAdBreakCash* Current();
    static void Install(const IAdBreakCash* cash, const engine::Object* owner);
    static void Uninstall(const IAdBreakCash* cash);

protected:
    ~IAdBreakCash() = default;
};

class IAdBreakRewardPopUp
{
public:
    virtual void ShowCashRewardPopUp(int amount) = 0;

    static IAdBreakRewardPopUp* Current();
    static void Install(IAdBreakRewardPopUp* popUp, const engine::Object* owner);
    static void Uninstall(const IAdBreakRewardPopUp* popUp);

protected:
    ~IAdBreakRewardPopUp() = default;
};

} // namespace Tazzaroll
