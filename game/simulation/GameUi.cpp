/*
 * Holds the process-wide slots through which game code reaches the reward effects, café effects
 * and interface without knowing their concrete classes. Implementers install and uninstall
 * themselves, and callers fetch the current one and must allow for null.
 */
#include "game/simulation/GameUi.h"

#include "game/glue/Installed.h"

namespace Tazzaroll
{

namespace
{
IRewardEffects* s_rewardEffects = nullptr;
Installed<ICafeEffects> s_effects;
Installed<IGameUi> s_ui;
} // namespace

void IRewardEffects::Install(IRewardEffects* effects)
{
    s_rewardEffects = effects;
}

void IRewardEffects::Uninstall(const IRewardEffects* effects)
{
    // Clears only its own registration: if B was installed over A, a late uninstall of A leaves B
    // in place.
    if (s_rewardEffects == effects) s_rewardEffects = nullptr;
}

IRewardEffects* IRewardEffects::Current()
{
    return s_rewardEffects;
}

ICafeEffects* ICafeEffects::Current()
{
    return s_effects.Get();
}

void ICafeEffects::Install(ICafeEffects* effects, const engine::Object* owner)
{
    s_effects.Install(effects, owner);
}

void ICafeEffects::Uninstall(const ICafeEffects* effects)
{
    s_effects.Uninstall(effects);
}

IGameUi* IGameUi::Current()
{
    return s_ui.Get();
}

void IGameUi::Install(IGameUi* ui, const engine::Object* owner)
{
    s_ui.Install(ui, owner);
}

void IGameUi::Uninstall(const IGameUi* ui)
{
    s_ui.Uninstall(ui);
}

} // namespace Tazzaroll
