// benchmarks: how long the game's heavy frames take. Figures and how to read them are in docs/performance.md.
#include <benchmark/benchmark.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/OpenField.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFieldSize = 80;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 7;

// The floor every crowd frame stands on: DetourCrowd with avoidance and separation, and Bullet's collision
// detection over one trigger sphere an agent, for agents converging on the middle of an open field.
void BareCrowd(benchmark::State& state) {
    engine::Scene& scene = engine::Scenes::CreateEmpty("BareCrowd");
    engine::Scenes::SetActive(scene);
    engine::BuildOpenField(kFieldSize);
    for (engine::NavAgent* agent :
         engine::AddConvergingAgents(static_cast<int>(state.range(0)), kFieldSize, engine::Vec3(0), kSeed)) {
        auto& body = agent->GetObject().Add<engine::SphereCollider>();
        body.SetTrigger(true);
        body.SetRadius(0.4f);
    }
    engine::Loop::Frame(kFrameSeconds);
    for (auto _ : state) engine::Loop::Frame(kFrameSeconds);
    engine::Scenes::Shutdown();
}

} // namespace

BENCHMARK(BareCrowd)->Arg(60)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
