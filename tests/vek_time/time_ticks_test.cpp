// Time points follow the main loop's virtual clock.
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <vekbase/time_ticks.h>

namespace {

TEST(TimeTicksTest, FollowTheVirtualClock) {
    fake_host::FakeHost host;
    // A default time point is null, which differs from any point taken with Now.
    EXPECT_TRUE(Vek::TimeTicks().is_null());
    // Moving the clock first gives the start a value other than zero.
    host.Advance(1500);
    const Vek::TimeTicks start = Vek::TimeTicks::Now();
    EXPECT_FALSE(start.is_null());
    EXPECT_EQ(start.InMilliseconds(), 1500);
    host.Advance(250);
    const Vek::TimeTicks later = Vek::TimeTicks::Now();
    // The second point lies at 1750, and 1750 - 1500 = 250.
    EXPECT_EQ((later - start).InMilliseconds(), 250);
    EXPECT_LT(start, later);
    EXPECT_EQ(start + Vek::TimeDelta::FromMilliseconds(250), later);
    EXPECT_GT(later - start, Vek::TimeDelta::FromMilliseconds(249));
    EXPECT_EQ(Vek::TimeDelta::FromSeconds(2).InMilliseconds(), 2000);
}

}  // namespace
