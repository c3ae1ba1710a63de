#pragma once
// Puts the loop and every stand-in back to the start around each test.
#include <gtest/gtest.h>

#include <vekbase/run_loop.h>
#include <vekbiz/vekbiz_fake.h>
#include <veklib/veklib_fake.h>

class CleanState : public ::testing::Test {
protected:
    CleanState() { ResetAll(); }
    ~CleanState() override { ResetAll(); }

    static void ResetAll() {
        Vek::RunLoop::Main().Reset();
        vekbiz_fake::ResetAll();
        veklib_fake::Registry::Reset();
    }

    static std::size_t RunPending() { return Vek::RunLoop::Main().RunUntilIdle(); }
};
