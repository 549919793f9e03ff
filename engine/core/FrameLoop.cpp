#include "engine/core/FrameLoop.h"

#include "engine/core/Context.h"

namespace engine {

void RunFrame(Context& ctx, double unscaledSeconds) {
    // 1. Time: the scale is latched for this frame's frame time and fixed steps.
    ctx.time.BeginFrame(unscaledSeconds);

    // 2. Input first, so the interface sees this frame's presses and typed text.
    for (EngineSystem* s : ctx.systems) s->PollInput();
    for (EngineSystem* s : ctx.systems) s->InterfaceStage();

    // 3. Fixed steps: FixedUpdate, then physics (which sends trigger callbacks), then the
    // routines waiting for the step. None run while time stands still.
    const int steps = ctx.time.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        ctx.time.SetInFixedStep(true);
        ctx.world.RunFixedUpdate();
        for (EngineSystem* s : ctx.systems) s->PhysicsStep(Time::kFixedDeltaTime);
        ctx.routines.ResumeFixedUpdate();
        ctx.time.SetInFixedStep(false);
    }

    // 4. Agents move once, on scaled time, so they stand still at time scale 0.
    for (EngineSystem* s : ctx.systems) s->NavigationStep(ctx.time.deltaTime());

    // 5. Update, then the delayed stage: Starts of components that came alive before Update,
    // routines due this frame, delayed calls.
    ctx.world.MarkUpdateBegun();
    ctx.world.RunUpdate();
    ctx.world.RunPendingStarts(true);
    ctx.routines.ResumeDelayed();

    // 6. LateUpdate sees every Update's result; components added meanwhile start now, so
    // their first Update comes next frame.
    ctx.world.RunLateUpdate();
    ctx.world.RunPendingStarts(false);

    // 7. Render.
    for (EngineSystem* s : ctx.systems) s->Render();

    // 8. End-of-frame routines see the rendered frame.
    ctx.routines.ResumeEndOfFrame();

    // 9. Destruction last, so everything stayed usable all frame; then a pending scene load.
    ctx.world.ProcessDestroyed();
    ctx.scenes.ProcessPendingLoad();
    for (EngineSystem* s : ctx.systems) s->EndFrame();
}

}  // namespace engine
