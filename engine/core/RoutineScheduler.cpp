/*
 * Drives coroutines and timed calls on behalf of components. Start wraps a routine in an entry and
 * runs it to its first suspension; the awaitables call back through BeginWait or AdoptChild, which
 * record in the promise what the routine is waiting for. The Resume passes test those records
 * against their own condition and continue the routines that are ready. Stopping only flags
 * entries while routine code is on the stack: depth_ counts that nesting, and Sweep destroys
 * frames at depth zero. Time must have begun the frame before ResumeDelayed runs, since waits and
 * calls are compared with its clocks and frame count.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Clocks accumulate in double precision; sixty frames of 1/60 s must count as one second.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

namespace detail {
void WaitAwaitable::await_suspend(Routine::Handle h) noexcept {
    h.promise().scheduler->BeginWait(h, wait);
}

// Control passes from parent to child without a call to Resume, so the child runs under the depth_
// its parent already holds. AdoptChild has to come first: the child may reach a wait at once, and
// BeginWait is found through the scheduler pointer in its promise.
coro::Transfer ChildAwaitable::await_suspend(Routine::Handle parent) noexcept {
    parent.promise().scheduler->AdoptChild(parent, child);
    return coro::TransferTo(child);
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
    }
}

// An invalid routine gives 0, which no entry can have because ids start at 1. Scheduler and owner
// go into the promise before the first resume, as an await inside the routine reads them.
RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    entry->owner = &owner;
    entry->id = nextId_++;
    entry->handle.promise().scheduler = this;
    entry->handle.promise().owner = &owner;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // Skipped when Start is called from inside a routine: that routine's frame is still executing,
    // and a pass may be walking entries_ by index.
    if (depth_ == 0) Sweep();
    return e.id;
}

// The parent gets a Child wait, which no pass accepts, so the passes leave it alone while the
// child runs. The child inherits the parent's owner, which lets StopAll catch both, and the parent
// link lets StopEntry reach it.
void RoutineScheduler::AdoptChild(Routine::Handle parent, Routine::Handle child) {
    Entry* parentEntry = nullptr;
    for (auto& e : entries_) {
        if (e->handle == parent) parentEntry = e.get();
    }
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0.0, 0.0, time_.frameCount()};
    auto entry = std::make_unique<Entry>();
    entry->handle = child;
    entry->owner = parent.promise().owner;
    entry->id = nextId_++;
    entry->parent = parentEntry;
    child.promise().scheduler = this;
    child.promise().owner = parent.promise().owner;
    child.promise().continuation = parent;
    entries_.push_back(std::move(entry));
}

// Stamps the wait with the frame and with the clock it is measured on. Both clocks move only when
// a frame begins, so the duration counts from the start of the current frame, not from the moment
// of the await.
void RoutineScheduler::BeginWait(Routine::Handle handle, RoutineWait wait) {
    wait.frame = time_.frameCount();
    if (wait.kind == RoutineWait::Kind::Seconds) wait.start = time_.time();
    if (wait.kind == RoutineWait::Kind::SecondsRealtime) wait.start = time_.unscaledTime();
    handle.promise().wait = wait;
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.stopped || !entry.handle || entry.handle.promise().done) return;
    entry.handle.promise().wait = RoutineWait{};
    // Holds off Sweep while routine code is on the stack. Without it, a routine that stops itself
    // would have its own frame destroyed while running.
    ++depth_;
    entry.handle.resume();
    --depth_;
}

void RoutineScheduler::StopEntry(Entry& entry) {
    entry.stopped = true;
    // A routine waiting on a child owns that child's remainder, so it stops too.
    for (auto& e : entries_) {
        if (e->parent == &entry && !e->stopped) StopEntry(*e);
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id) StopEntry(*e);
    }
    if (depth_ == 0) Sweep();
}

// No walk down to the children is needed, because AdoptChild gives a child the same owner as its
// parent.
void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->owner == &owner) e->stopped = true;
    }
    if (depth_ == 0) Sweep();
}

// A routine waiting on a child counts as two, since the child has an entry of its own under the
// same owner.
std::size_t RoutineScheduler::RunningCount(const Component& owner) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
            return e->owner == &owner && !e->stopped && !e->handle.promise().done;
        }));
}

void RoutineScheduler::Invoke(Component& owner, std::function<void()> call, float delay,
                              float repeat) {
    // The stored frame number keeps even a call with zero delay from running before a later frame.
    calls_.push_back(DelayedCall{&owner, std::move(call), time_.time() + delay, repeat,
                                 time_.frameCount(), false});
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& c : calls_) {
        if (c.owner == &owner) c.cancelled = true;
    }
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& c) { return c.owner == &owner && !c.cancelled; });
}

// Flagged entries can stay listed until a later Sweep, and cancelled calls until RunDueCalls
// erases them, so both kinds need their owner cleared here.
void RoutineScheduler::Forget(const Component& owner) {
    StopAll(owner);
    CancelInvokes(owner);
    // A destroyed owner must not be reachable even by a stopped entry's pointer.
    for (auto& e : entries_) {
        if (e->owner == &owner) e->owner = nullptr;
    }
    for (auto& c : calls_) {
        if (c.owner == &owner) c.owner = nullptr;
    }
}

// During a pass entries_ can grow but not shrink, because a Stop made by a running routine sees
// depth_ above zero and only sets flags. That keeps the index valid, and the Entry reference
// survives a reallocation because the vector holds pointers.
template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while this pass runs wait for the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.handle || e.handle.promise().done) continue;
        if (ready(e.handle.promise().wait)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::ResumeFixedUpdate() {
    ResumeWhere([](const RoutineWait& w) { return w.kind == RoutineWait::Kind::FixedUpdate; });
}

void RoutineScheduler::ResumeDelayed() {
    const long long frame = time_.frameCount();
    const bool timeMoves = time_.frameTimeScale() > 0.0f;
    const double now = time_.time();
    const double realNow = time_.unscaledTime();
    ResumeWhere([&](const RoutineWait& w) {
        // A wait begun in frame 7 is first considered in frame 8, even with a duration of 0.
        if (w.frame >= frame) return false;
        switch (w.kind) {
            case RoutineWait::Kind::NextFrame:
                return true;
            case RoutineWait::Kind::Seconds:
                // A frame with scale 0 ends no such wait, not even one of duration 0. A 1 s wait
                // begun at 2.0 ends at 3.0; if sixty summed steps come out a hair below that, the
                // tolerance still lets it through.
                return timeMoves && now - w.start + kTimeTolerance >= w.duration;
            case RoutineWait::Kind::SecondsRealtime:
                return realNow - w.start + kTimeTolerance >= w.duration;
            default:
                return false;
        }
    });
    RunDueCalls();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineWait& w) { return w.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::RunDueCalls() {
    if (time_.frameTimeScale() <= 0.0f || runningCalls_) return;
    runningCalls_ = true;
    const long long frame = time_.frameCount();
    const double now = time_.time();
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].owner == nullptr || calls_[i].frame >= frame) continue;
        if (now + kTimeTolerance < calls_[i].due) continue;
        // The call may add delayed calls (and so reallocate): copy it out first.
        std::function<void()> call = calls_[i].call;
        if (calls_[i].repeat > 0.0f) {
            // Counted from the previous due time rather than from now, so lateness does not add
            // up: delay 1 and repeat 0.5 from time 0 give 1.0, 1.5 and 2.0, even if the first runs
            // at 1.02. A pass makes one call per entry, so after a long frame the missed repeats
            // follow one per frame.
            calls_[i].due += calls_[i].repeat;
        } else {
            // Set before the call runs, so IsInvoking no longer counts this entry inside it. The
            // erase waits until after the loop, as removing it here would shift the indexes.
            calls_[i].cancelled = true;
        }
        call();
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled || c.owner == nullptr; });
    runningCalls_ = false;
}

void RoutineScheduler::Sweep() {
    if (depth_ != 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        const bool finished = !e->handle || e->handle.promise().done;
        if (!finished && !e->stopped) return false;
        // Destroying a suspended frame runs the destructors of its locals but none of the
        // routine's remaining code.
        if (e->handle) e->handle.destroy();
        return true;
    });
    // Children that outlive a swept parent lose the link, never dangle.
    for (auto& e : entries_) {
        if (e->parent != nullptr &&
            std::none_of(entries_.begin(), entries_.end(),
                         [&](const auto& other) { return other.get() == e->parent; })) {
            e->parent = nullptr;
        }
    }
}

}  // namespace engine
