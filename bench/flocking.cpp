// Cost of one frame of a flock: every follower walks the whole flock for its repulsion, so the
// work grows with the square of the flock's size.
#include "ScratchDir.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "toolkit/flocking/FlockAgent.h"
#include "toolkit/flocking/FlockLead.h"
#include "toolkit/flocking/IFlockLead.h"
#include "toolkit/flocking/IFlockableAgent.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{

struct Leader : DEZarudiza::IFlockLead
{
    engine::Transform* at = nullptr;
    engine::Vector3 GetVelocity() override { return {0.f, 0.f, 3.f}; }
    engine::Transform* GetTransform() override { return at; }
};

// Moves its follower at the velocity it is given, so the flock keeps changing.
struct Mover : DEZarudiza::IFlockableAgent
{
    engine::Transform* body = nullptr;
    engine::Vector3 velocity;
    void SetVelocity(engine::Vector3 v) override
    {
        velocity = v;
        body->SetPosition(body->position() + v * (1.f / 60.f));
    }
    engine::Vector3 GetCurrentVelocity() override { return velocity; }
};

void BM_FlockFrame(benchmark::State& state)
{
    bench::ScratchDir dir("tazzaroll-bench-flocking");
    engine::EngineOptions options;
    options.dataDirectory = dir.path();
    engine::Engine engine(options);

    Leader leader;
    auto* leadObject = engine::GameObject::Create("Leader");
    leader.at = leadObject->transform();
    auto* lead = leadObject->AddComponent<DEZarudiza::FlockLead>();
    lead->RegisterFlockable(&leader);

    const int count = static_cast<int>(state.range(0));
    std::vector<Mover> movers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        auto* go = engine::GameObject::Create("Follower");
        // A disc of followers about 4 units apart, so many lie within each other's reach.
        const float angle = 2.3999632f * static_cast<float>(i);
        const float radius = 2.f * std::sqrt(static_cast<float>(i));
        go->transform()->SetPosition({radius * std::cos(angle), 0.f, radius * std::sin(angle)});
        auto* agent = go->AddComponent<DEZarudiza::FlockAgent>();
        movers[static_cast<size_t>(i)].body = go->transform();
        agent->RegisterFlockableAgent(&movers[static_cast<size_t>(i)]);
        agent->SetFlockLead(lead);
    }
    engine.Tick(1.f / 60.f); // starts every agent

    for (auto _ : state)
        engine.Tick(1.f / 60.f);
    state.SetLabel(std::to_string(count) + " agents");
}
BENCHMARK(BM_FlockFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
