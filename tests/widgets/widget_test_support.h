#pragma once
// Shared fixture of the setting-widget tests: a fresh fake host and known
// shared widget texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>

namespace widget_tests {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* texts = CSettingComponentString::GetInstance();
        savedLearnMore_ = texts->learnMoreAboutText;
        savedBack_ = texts->backText;
        texts->learnMoreAboutText = "Learn more about %@";
        texts->backText = "Back";
    }
    void TearDown() override {
        auto* texts = CSettingComponentString::GetInstance();
        texts->learnMoreAboutText = savedLearnMore_;
        texts->backText = savedBack_;
    }

    static std::string Str(const hui::Node* n, const std::string& prop) {
        return n ? n->PropOr<std::string>(prop, "<none>") : "<no node>";
    }
    static std::vector<hui::Node*> OfKind(hui::Node* root, const std::string& kind) {
        return root->FindAll([&](const hui::Node& n) { return n.Kind() == kind; });
    }

    fake_host::FakeHost host;

private:
    std::string savedLearnMore_;
    std::string savedBack_;
};

}  // namespace widget_tests
