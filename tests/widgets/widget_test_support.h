#pragma once
// Shared fixture of the setting-widget tests: a fresh fake host and known
// shared widget texts (the host puts the texts back after each test).
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <test_support/test_support.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

namespace widget_tests {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* texts = CSettingComponentString::GetInstance();
        texts->learnMoreAboutText = "Learn more about %@";
        texts->backText = "Back";
    }

    fake_host::FakeHost host;
};

}  // namespace widget_tests
