/*
 * Holds one slot for the cash source and one for the reward pop-up, with the static methods of
 * both interfaces forwarding to them. Current can return null, so callers check it before use.
 */
#include "game/ads/AdBreakReward.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
// Local to this file, so both slots are reached only through those static methods.
Installed<const IAdBreakCash> s_cash;
Installed<IAdBreakRewardPopUp> s_popUp;
} // namespace

const IAdBreakCash* IAdBreakCash::Current()
{
    return s_cash.Get();
}

void IAdBreakCash::Install(const IAdBreakCash* cash, const engine::Object* owner)
{
    s_cash.Install(cash, owner);
}

void IAdBreakCash::Uninstall(const IAdBreakCash* cash)
{
    s_cash.Uninstall(cash);
}

IAdBreakRewardPopUp* IAdBreakRewardPopUp::Current()
{
    return s_popUp.Get();
}

void IAdBreakRewardPopUp::Install(IAdBreakRewardPopUp* popUp, const engine::Object* owner)
{
    s_popUp.Install(popUp, owner);
}

void IAdBreakRewardPopUp::Uninstall(const IAdBreakRewardPopUp* popUp)
{
    s_popUp.Uninstall(popUp);
}

} // namespace Tazzaroll
