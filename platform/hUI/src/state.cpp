#include <hUI/state.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace hui::detail {

namespace {
thread_local ReadTracker* currentTracker = nullptr;
thread_local int dispatchDepth = 0;
thread_local std::vector<std::shared_ptr<void>>* deferred = nullptr;
}  // namespace

namespace {

// Slot blocks by size, in steps of 8 bytes: a watcher's or a function's slot
// (a std::function, its place and its flag) is 40.
constexpr std::size_t kSlotStep = 8;
constexpr std::size_t kSlotClasses = 16;
constexpr std::size_t kSlotChunkBytes = 4096;

struct FreeSlotBlock {
    FreeSlotBlock* next;
};

// Plain data, so a thread's cache needs no guard or destructor.
struct SlotCache {
    FreeSlotBlock* free[kSlotClasses];
    std::int64_t inUse;
};
// Static TLS: every slot taken or freed reads it, so it takes no look-up call
// per access. Its 136 bytes fit the static TLS room the C library keeps for a
// library loaded after start-up.
[[gnu::tls_model("initial-exec")]] thread_local SlotCache slotCache;

// Every chunk ever cut, kept for the life of the process: a slot may be
// freed after its thread ended, or by a static destroyed after all others.
std::mutex& SlotChunksMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
std::vector<void*>& SlotChunks() {
    static auto* chunks = new std::vector<void*>();
    return *chunks;
}

FreeSlotBlock* CutSlotChunk(std::size_t blockSize) {
    void* chunk = std::malloc(kSlotChunkBytes);
    if (!chunk) throw std::bad_alloc();
    {
        std::lock_guard<std::mutex> lock(SlotChunksMutex());
        SlotChunks().push_back(chunk);
    }
    auto* bytes = static_cast<char*>(chunk);
    FreeSlotBlock* head = nullptr;
    for (std::size_t at = kSlotChunkBytes / blockSize * blockSize; at >= blockSize; at -= blockSize) {
        auto* block = reinterpret_cast<FreeSlotBlock*>(bytes + at - blockSize);
        block->next = head;
        head = block;
    }
    return head;
}

}  // namespace

void* AllocateSlot(std::size_t size) {
    const std::size_t step = (size + kSlotStep - 1) / kSlotStep;
    if (step == 0 || step > kSlotClasses) return ::operator new(size);
    SlotCache& cache = slotCache;
    FreeSlotBlock*& head = cache.free[step - 1];
    if (!head) head = CutSlotChunk(step * kSlotStep);
    FreeSlotBlock* block = head;
    head = block->next;
    cache.inUse += static_cast<std::int64_t>(step * kSlotStep);
    return block;
}

void FreeSlot(void* slot, std::size_t size) noexcept {
    const std::size_t step = (size + kSlotStep - 1) / kSlotStep;
    if (step == 0 || step > kSlotClasses) {
        ::operator delete(slot);
        return;
    }
    SlotCache& cache = slotCache;
    auto* block = static_cast<FreeSlotBlock*>(slot);
    block->next = cache.free[step - 1];
    cache.free[step - 1] = block;
    cache.inUse -= static_cast<std::int64_t>(step * kSlotStep);
}

std::int64_t SlotBytesInUse() { return slotCache.inUse; }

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
