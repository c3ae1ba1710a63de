/*
 * Pins down the order in which the run loop runs tasks, how its virtual clock moves and what
 * cancelling drops. Tests queue closures with a delay, key, repeat count or idle flag and then
 * pump the loop. RunDue runs what is due without moving the clock, AdvanceBy walks the clock to a
 * target, and RunUntilIdle jumps between due times until the queue is empty or a bound is reached;
 * each returns how many runs it made. The loop is shared, so the fixture resets it around each
 * test.
 */
#include <vekbase/run_loop.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using Vek::RunLoop;

namespace {

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { loop.Reset(); }
    void TearDown() override {
        // The threading test's handler refers to a local counter, so it must be gone before a
        // later test posts anything.
        loop.SetWakeHandler(nullptr);
        loop.Reset();
    }

    // Posts a task that records its name and the clock at the moment it runs.
    RunLoop::TaskId Record(const std::string& name, RunLoop::Options o = {}) {
        return loop.Post(
            [this, name] { runs.push_back(name + "@" + std::to_string(loop.NowMs())); },
            std::move(o));
    }
    static RunLoop::Options Delay(std::int64_t ms) {
        RunLoop::Options o;
        o.delayMs = ms;
        return o;
    }
    static RunLoop::Options Idle(std::int64_t ms = 0) {
        RunLoop::Options o = Delay(ms);
        o.idle = true;
        return o;
    }
    // Key 0 means no key, so Cancel cannot reach a task posted with it.
    static RunLoop::Options Keyed(RunLoop::Key key, std::int64_t ms = 0) {
        RunLoop::Options o = Delay(ms);
        o.key = key;
        return o;
    }

    RunLoop& loop = RunLoop::Main();
    std::vector<std::string> runs;
};

TEST_F(RunLoopTest, RunsByDueTimeThenPostingOrderWithIdleLast) {
    Record("late1", Delay(10));
    Record("idle", Idle());
    Record("a");
    Record("b");
    Record("late2", Delay(10));
    EXPECT_TRUE(runs.empty()) << "nothing runs inside Post";
    EXPECT_EQ(loop.PendingCount(), 5u);

    // "idle" was posted before "a" and "b" but yields to both. The two late tasks share a due time
    // and later run in posting order.
    EXPECT_EQ(loop.RunDue(), 3u);
    EXPECT_THAT(runs, ElementsAre("a@0", "b@0", "idle@0"));

    EXPECT_EQ(loop.AdvanceBy(10), 2u);
    EXPECT_THAT(runs, ElementsAre("a@0", "b@0", "idle@0", "late1@10", "late2@10"));
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST_F(RunLoopTest, TaskPostedFromATaskRunsAfterItInTheSameBatch) {
    loop.Post([this] {
        EXPECT_TRUE(loop.IsRunningTask());
        Record("child");
        runs.push_back("parent-done");
    });
    Record("sibling");
    EXPECT_FALSE(loop.IsRunningTask());
    EXPECT_EQ(loop.RunDue(), 3u);
    // The child is queued during the parent's run, behind the sibling that was already waiting,
    // yet the same RunDue call still runs it.
    EXPECT_THAT(runs, ElementsAre("parent-done", "sibling@0", "child@0"));
}

TEST_F(RunLoopTest, OrdinaryTaskPostedByAnIdleTaskRunsBeforeTheNextIdleTask) {
    loop.Post([this] {
        runs.push_back("idle1");
        Record("ordinary");
    }, Idle());
    Record("idle2", Idle());
    loop.RunDue();
    // The loop looks for ordinary work again after each task, so the new one overtakes an idle
    // task that was queued earlier.
    EXPECT_THAT(runs, ElementsAre("idle1", "ordinary@0", "idle2@0"));
}

TEST_F(RunLoopTest, IdleTaskWaitsWhileAnOrdinaryTaskIsDueAtItsTime) {
    Record("ordinary5", Delay(5));
    Record("idle5", Idle(5));
    Record("idle3", Idle(3));
    // At 3 only idle3 is due, so it runs at once. At 5 both remaining tasks are due, and the
    // ordinary one goes first without pushing the idle one to a later time.
    loop.AdvanceBy(10);
    EXPECT_THAT(runs, ElementsAre("idle3@3", "ordinary5@5", "idle5@5"));
}

TEST_F(RunLoopTest, AdvanceBySetsTheClockToEachDueTimeAndEndsAtTheTarget) {
    Record("t20", Delay(20));
    Record("t5", Delay(5));
    Record("t15", Delay(15));
    Record("t31", Delay(31));

    // The clock moves even when nothing runs on the way.
    EXPECT_EQ(loop.AdvanceBy(4), 0u);
    EXPECT_EQ(loop.NowMs(), 4);
    // 4 + 26 gives 30, one short of t31, which stays pending.
    EXPECT_EQ(loop.AdvanceBy(26), 3u);
    EXPECT_THAT(runs, ElementsAre("t5@5", "t15@15", "t20@20"));
    EXPECT_EQ(loop.NowMs(), 30);
    EXPECT_EQ(loop.PendingCount(), 1u);
}

TEST_F(RunLoopTest, DelaysCountFromTheClockAtPostingTime) {
    loop.AdvanceBy(100);
    // The outer task runs at 100 + 3 = 103 and posts from there, so the inner one is due at 103 +
    // 7 = 110.
    loop.Post([this] { Record("inner", Delay(7)); }, Delay(3));
    loop.AdvanceBy(20);
    EXPECT_THAT(runs, ElementsAre("inner@110"));
}

TEST_F(RunLoopTest, RepeatsRunTheGivenNumberOfFurtherTimesAtTheInterval) {
    RunLoop::Options o = Delay(5);
    // Counts runs after the first, giving three runs at 5, 15 and 25.
    o.repeat = 2;
    o.intervalMs = 10;
    Record("r", o);
    loop.AdvanceBy(100);
    EXPECT_THAT(runs, ElementsAre("r@5", "r@15", "r@25"));
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST_F(RunLoopTest, CancelByKeyDropsEveryPendingTaskOfThatKeyIncludingRepeats) {
    RunLoop::Options repeating = Keyed(7, 5);
    repeating.repeat = 10;
    repeating.intervalMs = 5;
    Record("k7-repeat", repeating);
    Record("k7", Keyed(7));
    Record("k8", Keyed(8));
    Record("none");
    loop.AdvanceBy(5);  // the repeating one ran once and is pending again
    runs.clear();

    // Only the repeating task is left: "k7" already ran at time 0. Its nine remaining repeats
    // count as one pending task.
    EXPECT_EQ(loop.Cancel(7), 1u);
    EXPECT_EQ(loop.Cancel(7), 0u);
    EXPECT_EQ(loop.Cancel(0), 0u) << "key 0 owns nothing";
    loop.AdvanceBy(100);
    EXPECT_TRUE(runs.empty());
}

TEST_F(RunLoopTest, CancelByKeyBeforeRunning) {
    Record("k7", Keyed(7));
    Record("k7-later", Keyed(7, 50));
    Record("k8", Keyed(8));
    // The due and the delayed task both count, and key 8 is untouched.
    EXPECT_EQ(loop.Cancel(7), 2u);
    loop.RunUntilIdle();
    EXPECT_THAT(runs, ElementsAre("k8@0"));
}

TEST_F(RunLoopTest, CancelFromInsideATaskDropsTheRestOfTheBatch) {
    loop.Post([this] {
        runs.push_back("canceller");
        // The canceller itself has no key. One victim is already due in the batch being run, so
        // the loop must not work from a list fixed beforehand.
        EXPECT_EQ(loop.Cancel(7), 2u);
    });
    Record("victim-now", Keyed(7));
    Record("victim-later", Keyed(7, 10));
    Record("survivor");
    loop.RunUntilIdle();
    EXPECT_THAT(runs, ElementsAre("canceller", "survivor@0"));
}

TEST_F(RunLoopTest, RepeatingTaskCancellingItsOwnKeyOrIdDoesNotRunAgain) {
    RunLoop::Options byKey = Keyed(9);
    byKey.repeat = 5;
    byKey.intervalMs = 10;
    // While its body runs, a repeating task must still be reachable for cancelling, or its next
    // run would be queued once the body returns.
    loop.Post([this] {
        runs.push_back("by-key");
        loop.Cancel(9);
    }, byKey);

    RunLoop::Options byId;
    byId.repeat = 5;
    byId.intervalMs = 10;
    // Declared first and captured by reference, because Post returns the id only after the closure
    // is built. The body reads it later, when it has been assigned.
    RunLoop::TaskId id = 0;
    id = loop.Post([this, &id] {
        runs.push_back("by-id");
        EXPECT_TRUE(loop.CancelTask(id));
    }, byId);

    loop.RunUntilIdle();
    EXPECT_THAT(runs, ElementsAre("by-key", "by-id"));
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST_F(RunLoopTest, CancelTaskReportsWhetherAPendingTaskWasDropped) {
    RunLoop::TaskId a = Record("a");
    RunLoop::TaskId b = Record("b");
    EXPECT_TRUE(loop.CancelTask(a));
    EXPECT_FALSE(loop.CancelTask(a));
    loop.RunDue();
    EXPECT_FALSE(loop.CancelTask(b)) << "already ran";
    EXPECT_FALSE(loop.CancelTask(12345678));
    EXPECT_THAT(runs, ElementsAre("b@0"));
}

TEST_F(RunLoopTest, RunUntilIdleJumpsToTheNextDueTaskAndStopsAtTheBound) {
    Record("t100", Delay(100));
    Record("t40", Delay(40));
    EXPECT_EQ(loop.RunUntilIdle(), 2u);
    EXPECT_THAT(runs, ElementsAre("t40@40", "t100@100"));
    // The clock stays at the last due time and does not run on.
    EXPECT_EQ(loop.NowMs(), 100);

    RunLoop::Options endless;
    endless.repeat = std::numeric_limits<std::uint32_t>::max();
    endless.intervalMs = 1;
    loop.Post([] {}, endless);
    // The bound counts runs. The task is still queued afterwards and is dropped by the Reset in
    // TearDown.
    EXPECT_EQ(loop.RunUntilIdle(50), 50u);
    EXPECT_EQ(loop.PendingCount(), 1u);
}

TEST_F(RunLoopTest, ResetDropsTasksAndRewindsTheClock) {
    RunLoop::TaskId old = Record("dropped", Delay(10));
    // Stopping at 5 keeps the task pending, so Reset has something to drop and a moved clock to
    // rewind.
    loop.AdvanceBy(5);
    loop.Reset();
    EXPECT_EQ(loop.NowMs(), 0);
    EXPECT_EQ(loop.PendingCount(), 0u);
    RunLoop::TaskId fresh = Record("fresh");
    EXPECT_FALSE(loop.CancelTask(old)) << "an id from before Reset never names a new task";
    EXPECT_NE(old, fresh);
    loop.RunUntilIdle();
    EXPECT_THAT(runs, ElementsAre("fresh@0"));
}

TEST_F(RunLoopTest, NegativeDelayRunsNowInsteadOfInThePast) {
    loop.AdvanceBy(50);
    // Taken literally this would be due at 50 - 20 = 30. The due time is held at the current
    // clock, which must not go backwards.
    Record("neg", Delay(-20));
    loop.RunDue();
    EXPECT_THAT(runs, ElementsAre("neg@50"));
    EXPECT_EQ(loop.NowMs(), 50);
}

TEST_F(RunLoopTest, PostingFromOtherThreadsIsSafeAndRunsOnTheCallingThread) {
    // Atomic because the posts it counts come from several threads; the last check expects one
    // wake for each of the 2000 posts.
    std::atomic<int> wakes{0};
    loop.SetWakeHandler([&wakes] { ++wakes; });
    const std::thread::id mainThread = std::this_thread::get_id();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    int ran = 0;  // only touched by running tasks, so never concurrently
    bool offThread = false;

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i) {
                // The reference captures stay valid because the loop is drained before this test
                // returns.
                loop.Post([&] {
                    ++ran;
                    if (std::this_thread::get_id() != mainThread) offThread = true;
                }, Delay(i % 3));
            }
        });
    }
    // Runs concurrently with the posters.
    std::size_t total = 0;
    // How many tasks these calls catch depends on timing, so only the final sum is checked. The
    // clock stays at 0 here, and tasks with a delay of 1 or 2 wait for RunUntilIdle.
    for (int i = 0; i < 20; ++i) total += loop.RunDue();
    // Joining has to come before the final drain, or a thread could still post after the loop was
    // found empty.
    for (auto& th : threads) th.join();
    total += loop.RunUntilIdle();

    EXPECT_EQ(total, static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_EQ(ran, kThreads * kPerThread);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(wakes.load(), kThreads * kPerThread);
}

}  // namespace
