#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <set>
#include <utility>
#include <vector>

namespace engine
{

class Collider2D;

// After each FixedUpdate pass: the pairs of enabled 2D colliders of active objects that
// overlap with at least one trigger among them; a pair that was not overlapping at the last
// step tells the ITrigger2DListener components of both objects.
class Physics2DSystem : public EngineSystem
{
public:
    int Order() const override { return -90; }
    void OnFixedStep() override;
    void Add(Collider2D* collider);

private:
    std::vector<Ref<Collider2D>> m_colliders;
    std::set<std::pair<int, int>> m_overlapping;
};

} // namespace engine
