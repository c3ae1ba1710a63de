/*
 * Checks that a counted object is destroyed exactly once, at the last release, that destruction
 * can be overridden, and that counts from several threads add up. Two small subclasses make this
 * visible, one counting destructor runs and the other counting calls to the overridden step.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <vekbase/ref_counter.h>

namespace {

class Counted : public Vek::RefCounter<Vek::ThreadSafeCounter> {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    // The counter lives outside the object, so it can still be read once the object is gone.
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

// Keeps itself alive past the last release, as an owner that frees later would.
class Kept : public Vek::RefCounter<Vek::ThreadSafeCounter> {
public:
    int selfDestroyCalls = 0;

protected:
    void DestroySelf() override { ++selfDestroyCalls; }
};

TEST(RefCounterTest, TheLastReleaseDestroysTheObjectOnce) {
    int destroyed = 0;
    // The count starts at zero, so the creator holds nothing until AddRef. The object must come
    // from new because the last release deletes it.
    auto* object = new Counted(&destroyed);
    EXPECT_EQ(object->RefCount(), 0);
    EXPECT_EQ(object->AddRef(), 1);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(object->Release(), 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounterTest, DestructionGoesThroughTheOverridableSelfDestruction) {
    // It may live on the stack only because its override does not delete.
    Kept kept;
    kept.AddRef();
    kept.Release();
    EXPECT_EQ(kept.selfDestroyCalls, 1);
    // Releasing an object nobody holds neither destroys it again nor goes negative.
    EXPECT_EQ(kept.Release(), 0);
    EXPECT_EQ(kept.selfDestroyCalls, 1);
    EXPECT_EQ(kept.RefCount(), 0);
}

TEST(RefCounterTest, CountsFromManyThreadsAddUp) {
    int destroyed = 0;
    auto* object = new Counted(&destroyed);
    // Without it the count could reach zero between two threads' pairs and destroy the object
    // while they still use it.
    object->AddRef();  // the test's own hold
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([object] {
            for (int i = 0; i < 10000; ++i) {
                object->AddRef();
                object->Release();
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(object->RefCount(), 1);
    EXPECT_EQ(destroyed, 0);
    object->Release();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
