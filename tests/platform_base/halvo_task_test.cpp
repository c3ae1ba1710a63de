/*
 * Drives tasks through the main run loop on its virtual clock and checks posting, repeats,
 * cancelling by key and stopping. A test fills a TaskAttr, wraps it with a closure into a task and
 * posts it; the body runs only once the loop is pumped. The loop and the manager's availability
 * are shared by the whole process, so the fixture puts both back before and after each test. Owner
 * keys link the pieces: a key is made from a name, passes from a running task to tasks created
 * inside it, and lets a helper object drop its pending tasks when it is destroyed.
 */
#include <HalvoTask/halvo_task.h>
#include <vekbase/run_loop.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

class HalvoTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::RunLoop::Main().Reset();
        halvo_task::SetManagerAvailable(true);
    }
    void TearDown() override {
        halvo_task::SetManagerAvailable(true);
        // Tasks still queued hold closures over the fixture or over test locals, so they must not
        // survive into the next test.
        Vek::RunLoop::Main().Reset();
    }

    // Each run appends the name and the virtual time, so "r@15" means r ran with the clock at 15
    // ms. The name is copied into the closure because the task runs after this call has returned.
    std::shared_ptr<ITask> Recording(const std::string& name, TaskAttr attr = {}) {
        return CreateHalvoTask(std::move(attr), [this, name] {
            runs.push_back(name + "@" + std::to_string(Vek::RunLoop::Main().NowMs()));
        });
    }
    // Owner 0 means no owner, which suits tasks that carry only extra keys.
    static TaskAttr Owned(std::uint64_t owner, std::vector<std::uint64_t> keys = {}) {
        TaskAttr a;
        a.ownerKey = owner;
        a.keys = std::move(keys);
        return a;
    }

    std::vector<std::string> runs;
};

TEST_F(HalvoTaskTest, MainRunnerRunsTheTaskLaterOnTheMainLoop) {
    ASSERT_NE(GetHVTManager(), nullptr);
    EXPECT_TRUE(GetHVTManager()->PostTask(halvo_task::kMainThreadRunner, Recording("a")));
    EXPECT_TRUE(PostTaskToMainThread(Recording("b")));
    // Even with no delay, posting only queues the task.
    EXPECT_TRUE(runs.empty());
    Vek::RunLoop::Main().RunDue();
    EXPECT_THAT(runs, ElementsAre("a@0", "b@0"));
}

TEST_F(HalvoTaskTest, DelayRepeatAndIntervalComeFromTheAttributes) {
    TaskAttr a;
    a.delay = 10;
    // The repeat count excludes the first run: 10, then 10 + 5 and 15 + 5, three runs in all.
    a.repeat = 2;
    a.interval = 5;
    PostTaskToMainThread(Recording("r", std::move(a)));
    Vek::RunLoop::Main().AdvanceBy(100);
    EXPECT_THAT(runs, ElementsAre("r@10", "r@15", "r@20"));
}

TEST_F(HalvoTaskTest, UnknownRunnerOrNullTaskIsRefused) {
    EXPECT_FALSE(GetHVTManager()->PostTask("io.thread.runner", Recording("x")));
    EXPECT_FALSE(GetHVTManager()->PostTask(halvo_task::kMainThreadRunner, nullptr));
    // A refused post leaves nothing behind in the loop.
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(runs.empty());
}

TEST_F(HalvoTaskTest, CancelDropsTasksByOwnerKeyOrAnyExtraKey) {
    const std::uint64_t owner = GenerateUniqueKey("cancel-owner");
    const std::uint64_t extra = GenerateUniqueKey("cancel-extra");
    PostTaskToMainThread(Recording("owned", Owned(owner)));
    PostTaskToMainThread(Recording("extra", Owned(0, {extra})));
    PostTaskToMainThread(Recording("both", Owned(owner, {extra})));
    PostTaskToMainThread(Recording("free"));

    // This matches "extra" and "both" through their key lists. "owned" has the same owner as
    // "both" but does not carry this key, so it stays.
    GetHVTManager()->CancelTasks(extra);
    Vek::RunLoop::Main().RunDue();
    EXPECT_THAT(runs, ElementsAre("owned@0", "free@0"));
}

TEST_F(HalvoTaskTest, CancelFromInsideATaskDropsPendingOnesOfThatKey) {
    const std::uint64_t key = GenerateUniqueKey("cancel-inside");
    // Posted first, this task also runs first at time 0, so the victim is dropped before its first
    // run and its three repeats go with it.
    GetHVTManager()->PostTask(halvo_task::kMainThreadRunner, CreateHalvoTask(TaskAttr{}, [key] {
        GetHVTManager()->CancelTasks(key);
    }));
    TaskAttr repeating = Owned(0, {key});
    repeating.repeat = 3;
    repeating.interval = 1;
    PostTaskToMainThread(Recording("victim", std::move(repeating)));
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(runs.empty());
}

TEST_F(HalvoTaskTest, StopEndsATaskFromInsideOrOutsideAndReleasesItsBody) {
    // A clock that stops itself on its third tick, as a recording at its limit does.
    TaskAttr clock;
    clock.ownerKey = 7;
    // Left alone, the clock would tick at 0, 1000 and so on up to 10000 within the 10150 ms
    // advanced below, eleven times. A count of 3 can therefore only come from Stop.
    clock.repeat = 240;
    clock.interval = 1000;
    auto held = std::make_shared<int>(0);
    // Being weak, this adds no hold of its own on the task. The lock works inside the body because
    // the loop still holds the task while running it.
    std::weak_ptr<ITask> self;
    int ticks = 0;
    auto clockTask = CreateHalvoTask(std::move(clock), [&ticks, &self, held] {
        if (++ticks != 3) return;
        if (auto task = self.lock()) task->Stop("");
    });
    self = clockTask;
    ASSERT_TRUE(PostTaskToMainThread(clockTask));
    clockTask.reset();  // the loop's hold is all that keeps the clock now

    // A delayed task and a repeating one, stopped from outside before they are due.
    TaskAttr later;
    later.delay = 500;
    auto delayed = Recording("delayed", std::move(later));
    TaskAttr again;
    again.repeat = 5;
    again.interval = 100;
    auto repeating = Recording("repeating", std::move(again));
    PostTaskToMainThread(delayed);
    PostTaskToMainThread(repeating);
    // By 150 the repeating task has run at 0 and 100 with four repeats left, and the delayed one
    // is still 350 ms away.
    Vek::RunLoop::Main().AdvanceBy(150);
    delayed->Stop("");
    repeating->Stop("");

    Vek::RunLoop::Main().AdvanceBy(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(runs, ElementsAre("repeating@0", "repeating@100"));
    // The closure took its own copy of the pointer, so the count falls back to 1 only when that
    // closure is destroyed.
    EXPECT_EQ(held.use_count(), 1);  // the stopped clock's body is gone
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);

    // Stopped before it is posted: it never runs.
    auto early = Recording("early");
    early->Stop("");
    // The stop sticks to the task itself, so posting it afterwards adds no run to the list.
    PostTaskToMainThread(early);
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_THAT(runs, ElementsAre("repeating@0", "repeating@100"));
}

TEST_F(HalvoTaskTest, OwnerKeyTwoInheritsTheKeyOfTheRunningTask) {
    const std::uint64_t owner = GenerateUniqueKey("inherit-owner");
    // Starting at 1 instead of 0 keeps a body that never ran from looking like one that found no
    // current key.
    std::uint64_t seenInParent = 1, seenInChild = 1, childAttrKey = 1;
    EXPECT_EQ(GetCurrentUniqueKey(), 0u);

    PostTaskToMainThread(CreateHalvoTask(Owned(owner), [&] {
        seenInParent = GetCurrentUniqueKey();
        auto child = CreateHalvoTask(Owned(halvo_task::kInheritOwnerKey),
                                     [&] { seenInChild = GetCurrentUniqueKey(); });
        // Read before the child is posted: the inherit marker is replaced by the running task's
        // key at creation, not at posting or running.
        childAttrKey = child->Attr().ownerKey;
        PostTaskToMainThread(child);
        PostTaskToMainThread(Recording("doomed", Owned(halvo_task::kInheritOwnerKey)));
    }));
    // One call is enough for parent and children, since the children are due at time 0 too and
    // join the same batch.
    Vek::RunLoop::Main().RunDue();
    EXPECT_EQ(seenInParent, owner);
    EXPECT_EQ(childAttrKey, owner);
    EXPECT_EQ(seenInChild, owner);
    EXPECT_EQ(GetCurrentUniqueKey(), 0u) << "restored after the task";

    // A task inheriting outside any task has no owner at all.
    EXPECT_EQ(CreateHalvoTask(Owned(halvo_task::kInheritOwnerKey), [] {})->Attr().ownerKey, 0u);
}

TEST_F(HalvoTaskTest, InheritedKeyCancelsTogetherWithTheParentsOwner) {
    const std::uint64_t owner = GenerateUniqueKey("inherit-cancel");
    PostTaskToMainThread(CreateHalvoTask(Owned(owner), [this] {
        TaskAttr later = Owned(halvo_task::kInheritOwnerKey);
        // The delay keeps the child pending after RunDue, which leaves the clock at 0. By then the
        // parent has finished, so the cancel finds the child only through the key it inherited.
        later.delay = 10;
        PostTaskToMainThread(Recording("inherited", std::move(later)));
    }));
    Vek::RunLoop::Main().RunDue();
    GetHVTManager()->CancelTasks(owner);
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(runs.empty());
}

TEST(HalvoUniqueKeyTest, KeysAreStablePerNameDistinctAndNeverReserved) {
    std::set<std::uint64_t> seen;
    for (const char* name : {"", "a", "b", "_x_0x1", "a "}) {
        const std::uint64_t k = GenerateUniqueKey(name);
        // 0 and 2 are reserved as owner values, for no owner and for inheriting, so a generated
        // key must not collide with them.
        EXPECT_NE(k, 0u);
        EXPECT_NE(k, 2u);
        EXPECT_EQ(GenerateUniqueKey(name), k);
        // The insert reports false when an earlier name already produced this key.
        EXPECT_TRUE(seen.insert(k).second) << "duplicate key for '" << name << "'";
    }
}

// Passes itself to the base as template argument, which puts this type into the key name. Its
// tasks carry that key as owner, and this is how destroying the object can cancel them.
class Owner : public ISafeBaseUniKeyHelper<Owner> {
public:
    void PostLater(std::vector<std::string>* runs, std::int64_t delay) {
        TaskAttr a;
        a.ownerKey = GetUniqueKey();
        a.delay = delay;
        // The closure holds the vector, not this object, so the vector must outlive the pending
        // task.
        PostTaskToMainThread(CreateHalvoTask(std::move(a), [runs] { runs->push_back("owner-task"); }));
    }
};

TEST_F(HalvoTaskTest, HelperNamesItsKeyAfterTypeAndAddress) {
    Owner o;
    EXPECT_THAT(o.GetKeyName(), StartsWith("_"));
    EXPECT_THAT(o.GetKeyName(), HasSubstr(typeid(Owner).name()));
    // The key depends on the name alone, so it can be computed again from outside the object.
    EXPECT_EQ(o.GetUniqueKey(), GenerateUniqueKey(o.GetKeyName()));
    EXPECT_FALSE(o.IsReleased());
    Owner other;
    // Both objects are alive at once and so have different addresses, which gives them different
    // names.
    EXPECT_NE(o.GetUniqueKey(), other.GetUniqueKey());
}

TEST_F(HalvoTaskTest, DestroyingTheHelperCancelsItsPendingTasks) {
    auto owner = std::make_unique<Owner>();
    owner->PostLater(&runs, 0);
    owner->PostLater(&runs, 50);
    // Neither task has run yet, as the loop was not pumped, so both the due and the delayed one
    // must be dropped.
    owner.reset();
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(runs.empty());

    // A new object (maybe at the same address, so with the same key) still runs its tasks.
    auto next = std::make_unique<Owner>();
    // Cancelling removes what is pending at that moment and does not block the key for later
    // posts.
    next->PostLater(&runs, 0);
    Vek::RunLoop::Main().RunDue();
    EXPECT_THAT(runs, ElementsAre("owner-task"));
}

TEST_F(HalvoTaskTest, WithoutAManagerPostingFailsAndHelpersStillDestroyCleanly) {
    halvo_task::SetManagerAvailable(false);
    EXPECT_EQ(GetHVTManager(), nullptr);
    EXPECT_FALSE(PostTaskToMainThread(Recording("x")));
    {
        Owner o;
        // The inner scope destroys the helper while there is still no manager, so its destructor
        // has to cope with a null one.
        o.PostLater(&runs, 0);
    }
    Vek::RunLoop::Main().RunUntilIdle();
    EXPECT_TRUE(runs.empty());
}

}  // namespace
