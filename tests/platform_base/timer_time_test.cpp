/*
 * Tests timers, the wall clock and the special folders, with all times taken from the run loop's
 * virtual clock so that nothing sleeps. A timer queues its firing on the loop and calls a proc,
 * which records the time and then runs an optional hook; through the hook a test stops, restarts
 * or destroys the timer from inside its own callback. The wall clock adds the loop's time to a
 * settable base, and local time adds a zone offset. These settings outlast a test, so the fixtures
 * put them back.
 */
#include <vekbase/folders.h>
#include <vekbase/run_loop.h>
#include <vekbase/time.h>
#include <vekbase/timer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using ::testing::ElementsAre;

namespace {

class RecordingProc : public Vek::CTimerProc {
public:
    void OnTimer(unsigned int timerId) override {
        fired.push_back(Vek::RunLoop::Main().NowMs());
        lastId = timerId;
        // The hook runs after the firing is recorded, so it can tell the first firing by a list
        // size of 1.
        if (onFire) onFire();
    }
    std::vector<std::int64_t> fired;
    unsigned int lastId = 0;
    std::function<void()> onFire;
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Vek::RunLoop::Main().Reset(); }
    void TearDown() override { Vek::RunLoop::Main().Reset(); }
    // Timers get a plain pointer to this, and as a fixture member it outlives the timers local to
    // a test body.
    RecordingProc proc;
};

TEST_F(TimerTest, FirstFiresOneIntervalAfterStartThenRepeats) {
    Vek::CTimer timer(&proc, 42);
    ASSERT_TRUE(timer.Start(100));
    EXPECT_TRUE(timer.IsRunning());
    Vek::RunLoop::Main().AdvanceBy(99);
    EXPECT_TRUE(proc.fired.empty());
    // 99 + 251 gives 350, which covers the firings at 100, 200 and 300 but not the one at 400.
    Vek::RunLoop::Main().AdvanceBy(251);
    EXPECT_THAT(proc.fired, ElementsAre(100, 200, 300));
    EXPECT_EQ(proc.lastId, 42u);
}

TEST_F(TimerTest, StartingARunningTimerRestartsIt) {
    Vek::CTimer timer(&proc, 1);
    timer.Start(100);
    Vek::RunLoop::Main().AdvanceBy(60);
    // Restarting at 60 drops the firing due at 100 and counts anew: 60 + 100 = 160, then 260,
    // which is exactly where the clock stops.
    timer.Start(100);
    Vek::RunLoop::Main().AdvanceBy(200);
    EXPECT_THAT(proc.fired, ElementsAre(160, 260));
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 1u) << "only one schedule after a restart";
}

TEST_F(TimerTest, StopInsideOnTimerPreventsFurtherFirings) {
    Vek::CTimer timer(&proc, 1);
    proc.onFire = [&timer] { timer.Stop(); };
    timer.Start(10);
    Vek::RunLoop::Main().AdvanceBy(100);
    EXPECT_THAT(proc.fired, ElementsAre(10));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
}

TEST_F(TimerTest, RestartInsideOnTimerUsesTheNewInterval) {
    Vek::CTimer timer(&proc, 1);
    proc.onFire = [&timer, this] {
        // Restarts on the first firing only. The new interval gives 10 + 50 = 60, and the firing
        // at 110 comes from the timer's own repeat.
        if (proc.fired.size() == 1) timer.Start(50);
    };
    timer.Start(10);
    Vek::RunLoop::Main().AdvanceBy(110);
    EXPECT_THAT(proc.fired, ElementsAre(10, 60, 110));
}

TEST_F(TimerTest, DestroyingTheTimerInsideOnTimerIsSafe) {
    auto timer = std::make_unique<Vek::CTimer>(&proc, 1);
    // The timer goes away while its own firing is still in progress, so nothing after the callback
    // may touch it. The hook itself survives because it belongs to the proc.
    proc.onFire = [&timer] { timer.reset(); };
    timer->Start(10);
    Vek::RunLoop::Main().AdvanceBy(100);
    EXPECT_THAT(proc.fired, ElementsAre(10));
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
}

TEST_F(TimerTest, StopAndDestructionCancelThePendingFiring) {
    {
        Vek::CTimer timer(&proc, 1);
        timer.Start(10);
    }
    Vek::CTimer stopped(&proc, 2);
    stopped.Start(10);
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    Vek::RunLoop::Main().AdvanceBy(100);
    // Both timers share the proc, so one empty list covers the destroyed timer and the stopped
    // one.
    EXPECT_TRUE(proc.fired.empty());
}

TEST_F(TimerTest, RefusesAZeroIntervalOrMissingProc) {
    Vek::CTimer timer(&proc, 1);
    EXPECT_FALSE(timer.Start(0));
    EXPECT_FALSE(timer.IsRunning());
    Vek::CTimer orphan(nullptr, 2);
    EXPECT_FALSE(orphan.Start(10));
    // A refused start must not leave a firing queued.
    EXPECT_EQ(Vek::RunLoop::Main().PendingCount(), 0u);
}

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { Vek::RunLoop::Main().Reset(); }
    void TearDown() override {
        Vek::WallClock::SetBaseUnixMs(kDefaultBase);
        Vek::WallClock::SetTimeZoneOffsetMinutes(0);
        Vek::RunLoop::Main().Reset();
    }
    static constexpr std::int64_t kDefaultBase = 1767225600000;  // 2026-01-01T00:00:00Z
};

TEST_F(WallClockTest, TickCountAndWallClockFollowTheVirtualClock) {
    EXPECT_EQ(Vek::GetTickCount(), 0u);
    EXPECT_EQ(Vek::WallClock::NowUnixMs(), kDefaultBase);
    Vek::RunLoop::Main().AdvanceBy(1500);
    // Tick count and wall clock both read the loop, so 1500 ms moves them by the same amount.
    EXPECT_EQ(Vek::GetTickCount(), 1500u);
    EXPECT_EQ(Vek::WallClock::NowUnixMs(), kDefaultBase + 1500);
}

TEST_F(WallClockTest, LocalTimeConvertsWithTheOffset) {
    struct Case {
        std::int64_t unixMs;
        int offsetMinutes;
        // Weekdays count from Sunday as 0, so Thursday 1970-01-01 has 4.
        Vek::LocalDateTime expected;  // year, month, day, hour, minute, second, weekday
    };
    // An offset of -300 takes midnight back five hours, into the previous day, month and year.
    // With 330 the time becomes 05:30, and the extra 999 ms are cut off instead of rounding up to
    // a second.
    const Case cases[] = {
        {kDefaultBase, 0, {2026, 1, 1, 0, 0, 0, 4}},
        {kDefaultBase, -300, {2025, 12, 31, 19, 0, 0, 3}},
        {kDefaultBase + 999, 330, {2026, 1, 1, 5, 30, 0, 4}},
        {1709251199000, 60, {2024, 3, 1, 0, 59, 59, 5}},   // 2024-02-29T23:59:59Z
        {1709251199000, 0, {2024, 2, 29, 23, 59, 59, 4}},  // leap day
        {951782400000, 0, {2000, 2, 29, 0, 0, 0, 2}},      // 400-year leap day
        {4107542400000, 0, {2100, 3, 1, 0, 0, 0, 1}},      // 2100 is no leap year
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3}},            // before the epoch rounds down
        {0, 0, {1970, 1, 1, 0, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        // SetUp left the loop at 0, so the base alone is the current time.
        Vek::WallClock::SetBaseUnixMs(c.unixMs);
        Vek::WallClock::SetTimeZoneOffsetMinutes(c.offsetMinutes);
        EXPECT_EQ(Vek::WallClock::GetTimeZoneOffsetMinutes(), c.offsetMinutes);
        Vek::LocalDateTime t = Vek::WallClock::LocalTime();
        const Vek::LocalDateTime& e = c.expected;
        // Compared as vectors so that a mismatch prints all seven fields together.
        EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday}),
                  std::vector<int>({e.year, e.month, e.day, e.hour, e.minute, e.second, e.weekday}))
            << "unixMs " << c.unixMs << " offset " << c.offsetMinutes;
    }
}

TEST(SpecialFoldersTest, FoldersAreCreatedUnderTheRoot) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("hui-folders-test-" + std::to_string(::getpid()));
    // Leftovers are removed first, so finding the directories later proves that they were created
    // here.
    fs::remove_all(root);
    Vek::SpecialFolders::SetRoot(root.string());

    fs::path temp = Vek::SpecialFolders::GetTempFolder();
    fs::path appData = Vek::SpecialFolders::GetAppDataFolder();
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(fs::is_directory(appData));
    EXPECT_EQ(temp.parent_path(), root);
    EXPECT_EQ(appData.parent_path(), root);
    EXPECT_NE(temp, appData);

    Vek::SpecialFolders::SetRoot("");
    EXPECT_EQ(fs::path(Vek::SpecialFolders::GetAppDataFolder()).parent_path(),
              fs::temp_directory_path() / "hui-host");
    // Removes only the root set up by this test; the default folder is left in place.
    fs::remove_all(root);
}

}  // namespace
