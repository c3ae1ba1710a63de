#include <hUI/state.h>

#include <algorithm>

namespace hui::detail {

namespace {
thread_local ReadTracker* currentTracker = nullptr;
thread_local int dispatchDepth = 0;
thread_local std::vector<std::shared_ptr<void>>* deferred = nullptr;
}  // namespace

std::pmr::memory_resource& SlotPool() {
    // Kept for the life of the process: states in static storage release
    // their slots after every other static is gone.
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

ReadTracker::ReadTracker() : previous_(currentTracker) { currentTracker = this; }

ReadTracker::~ReadTracker() { Stop(); }

void ReadTracker::Stop() {
    if (!recording_) return;
    recording_ = false;
    // Trackers nest on the stack: the one stopping is the innermost.
    HUI_DCHECK(currentTracker == this, "read trackers stopped out of order");
    currentTracker = previous_;
}

bool ReadTracker::Active() { return currentTracker != nullptr; }

void ReadTracker::Add(const std::shared_ptr<StateNode>& node) {
    if (std::find(begin(), end(), node) != end()) return;
    if (count_ < kInline) {
        inline_[count_++] = node;
        return;
    }
    if (more_.empty()) {
        more_.reserve(2 * kInline);
        for (auto& n : inline_) more_.push_back(std::move(n));
    }
    more_.push_back(node);
    ++count_;
}

void ReadTracker::Record(const std::shared_ptr<StateNode>& node) {
    // Enclosing computations depend on what an inner one read, too.
    for (ReadTracker* t = currentTracker; t; t = t->previous_) t->Add(node);
}

DispatchScope::DispatchScope() { ++dispatchDepth; }

DispatchScope::~DispatchScope() {
    if (--dispatchDepth > 0 || !deferred) return;
    // Release what was dropped during the dispatch. Destructors may drop more.
    while (deferred && !deferred->empty()) {
        std::vector<std::shared_ptr<void>> batch;
        batch.swap(*deferred);
        ++dispatchDepth;  // anything dropped now waits for the next round
        batch.clear();
        --dispatchDepth;
    }
    delete deferred;
    deferred = nullptr;
}

bool DispatchScope::Active() { return dispatchDepth > 0; }

void DispatchScope::Defer(std::shared_ptr<void> keepAlive) {
    if (!keepAlive) return;
    if (dispatchDepth == 0) return;  // released by the caller dropping it
    if (!deferred) deferred = new std::vector<std::shared_ptr<void>>();
    deferred->push_back(std::move(keepAlive));
}

}  // namespace hui::detail
