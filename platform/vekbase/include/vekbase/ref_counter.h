#pragma once
// Intrusive reference counts of the base library. An object counts the
// holders that took a reference; when the last one lets go it destroys
// itself through DestroySelf, which a class may override (to unregister
// first, or to free itself some other way).
#include <atomic>
#include <cstdint>

namespace Vek {

// A count that may be taken and released from any thread.
class ThreadSafeCounter {
public:
    // The count after the step.
    std::int32_t Increment() { return count_.fetch_add(1, std::memory_order_relaxed) + 1; }
    // Lowers a positive count; false, with the count left at 0, when it is 0.
    bool DecrementIfPositive(std::int32_t& left) {
        std::int32_t now = count_.load(std::memory_order_relaxed);
        do {
            if (now <= 0) return false;
        } while (!count_.compare_exchange_weak(now, now - 1, std::memory_order_acq_rel, std::memory_order_relaxed));
        left = now - 1;
        return true;
    }
    std::int32_t Get() const { return count_.load(std::memory_order_acquire); }

private:
    std::atomic<std::int32_t> count_{0};
};

template <class Counter>
class RefCounter {
public:
    RefCounter() = default;
    RefCounter(const RefCounter&) = delete;
    RefCounter& operator=(const RefCounter&) = delete;
    virtual ~RefCounter() = default;

    // The count after the step.
    std::int32_t AddRef() { return counter_.Increment(); }
    // The count after the step; the object is gone when it is 0. Releasing
    // an object nobody holds does nothing, so a stray release cannot free it
    // under its real owner.
    std::int32_t Release() {
        std::int32_t left = 0;
        if (!counter_.DecrementIfPositive(left)) return 0;
        if (left == 0) DestroySelf();
        return left;
    }
    std::int32_t RefCount() const { return counter_.Get(); }

protected:
    virtual void DestroySelf() { delete this; }

private:
    Counter counter_;
};

}  // namespace Vek
