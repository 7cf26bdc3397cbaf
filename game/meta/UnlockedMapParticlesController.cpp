/*
 * Each enabling starts a routine that waits, stops the glow and shows the confetti; disabling
 * hides the confetti, so the next enabling begins without it.
 */
#include "game/meta/UnlockedMapParticlesController.h"

#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void UnlockedMapParticlesController::OnEnable()
{
    StartCoroutine(ShowConfetti());
}

void UnlockedMapParticlesController::OnDisable()
{
    if (confetti) confetti->SetActive(false);
}

engine::Routine UnlockedMapParticlesController::ShowConfetti()
{
    co_yield engine::WaitForSeconds{timeTillConfetti};
    if (energySpread) energySpread->Stop();
    if (confetti) confetti->SetActive(true);
}

} // namespace Tazzaroll
