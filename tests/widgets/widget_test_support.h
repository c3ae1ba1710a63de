#pragma once
// Shared fixture of the setting-widget tests: a fresh fake host and known
// shared widget texts (the host puts the texts back after each test).
#include <gtest/gtest.h>

#include <string>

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

    // A click on a control with no callback: the control takes it and
    // nothing follows, neither in the tree nor at the host.
    void ExpectClickChangesNothing(hui::MountedTree& tree, hui::Node* control) {
        ASSERT_NE(control, nullptr);
        const std::string before = tree.Print();
        host.ClearPolicyWrites();
        host.SettingEvents().Clear();
        EXPECT_TRUE(control->Click());
        host.RunPending();
        EXPECT_EQ(tree.Print(), before);
        EXPECT_TRUE(host.PolicyWrites().empty());
        EXPECT_TRUE(host.SettingEvents().Events().empty());
    }

    fake_host::FakeHost host;
};

}  // namespace widget_tests
