/*
 * Schedules the object's destruction from one of two hooks; they test m_onAwake in opposite
 * senses, so the flag must not change between them.
 */
#include "toolkit/helpers/KillMePlease.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace DEZarudiza
{

void KillMePlease::Awake()
{
    BaseBehaviour::Awake();
    if (m_onAwake) engine::Destroy(gameObject(), m_killTime);
}

void KillMePlease::Start()
{
    if (!m_onAwake) engine::Destroy(gameObject(), m_killTime);
}

} // namespace DEZarudiza
