// Cost of the frame loop itself: a scene of many small components, each with an Update, a
// FixedUpdate and a running routine, as a busy school scene has.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"

namespace {

class Ticker : public engine::Component {
public:
    std::string_view TypeName() const override { return "Ticker"; }
    void Start() override { StartCoroutine(Blink()); }
    void Update() override { timer -= context().time.deltaTime(); }
    void FixedUpdate() override { ++steps; }

    engine::Routine Blink() {
        for (;;) {
            // At 1/60 s a frame this wait lasts about 30 frames, so on most frames the routine is
            // waiting, not running.
            co_await engine::WaitForSeconds(0.5f);
            ++blinks;
        }
    }

    float timer = 0.0f;
    int steps = 0;
    int blinks = 0;
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Context ctx;
    const auto count = static_cast<int>(state.range(0));
    ctx.scenes.Register("Bench", [count](engine::Context& c) {
        for (int i = 0; i < count; ++i)
            c.world.CreateObject("T" + std::to_string(i)).AddComponent<Ticker>();
    });
    // The scene is built before the timing loop, so creating the components is no part of the
    // measured cost.
    ctx.scenes.LoadNow("Bench");
    for (auto _ : state) engine::RunFrame(ctx, 1.0 / 60.0);
    // Items are component-frames, which makes the rates for 100 and 1000 components comparable: 10
    // frames of 100 components count as 1000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    engine::Context ctx;
    ctx.scenes.Register("Bench", [](engine::Context&) {});
    ctx.scenes.LoadNow("Bench");
    const engine::Template spray = [](engine::Context& c) -> engine::GameObject& {
        engine::GameObject& o = c.world.CreateObject("Spray");
        o.AddComponent<Ticker>();
        return o;
    };
    // The scene is empty, so an iteration costs one object's creation and destruction plus a frame
    // with nothing else in it. The reference o is not used after Destroy, so it does not matter
    // how soon the object is freed.
    for (auto _ : state) {
        engine::GameObject& o = ctx.world.Instantiate(spray);
        ctx.world.Destroy(o);
        engine::RunFrame(ctx, 1.0 / 60.0);
    }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
