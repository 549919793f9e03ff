#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Time;

/// Identifies a started routine, for StopCoroutine. Zero means none.
using RoutineId = std::uint64_t;

/// Runs the routines and delayed calls of one game at the stages the frame loop calls it in.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait, then keeps it until it ends or is stopped.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    std::size_t RunningCount(const Component& owner) const;

    /// Calls `call` after `delay` seconds of game time, then every `repeat` seconds if > 0.
    void Invoke(Component& owner, std::function<void()> call, float delay, float repeat = -1.0f);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner) const;

    /// Ends everything the component owns (its object is being destroyed).
    void Forget(const Component& owner);

    void ResumeFixedUpdate();
    /// Frame step 5: waits for the next frame or for elapsed seconds, then due delayed calls.
    void ResumeDelayed();
    void ResumeEndOfFrame();

    // Called by the awaitables from inside a running routine.
    void BeginWait(Routine::Handle handle, RoutineWait wait);
    void AdoptChild(Routine::Handle parent, Routine::Handle child);

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        RoutineId id = 0;
        Entry* parent = nullptr;
        bool stopped = false;
    };
    struct DelayedCall {
        Component* owner = nullptr;
        std::function<void()> call;
        double due = 0.0;
        float repeat = -1.0f;
        long long frame = 0;
        bool cancelled = false;
    };

    template <class Ready>
    void ResumeWhere(Ready ready);
    void Resume(Entry& entry);
    void StopEntry(Entry& entry);
    void Sweep();
    void RunDueCalls();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<DelayedCall> calls_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
    bool runningCalls_ = false;
};

}  // namespace engine
