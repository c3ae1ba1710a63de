/*
 * Gives the settings page tests a common path: set up the fake host through the accessors, mount a
 * page, act on its nodes, then read back what the host received as short texts that are easy to
 * compare. Mount replaces the previous page, while outputs collect until ClearOutputs is called.
 */
#pragma once
// A fresh host with a conference whose recording settings record every
// setter call, and helpers to mount a settings page and read what the host
// received.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <test_support/test_support.h>
#include <vekbase/vek_string.h>

namespace settings_pages_tests {

using test_support::Res;

class SettingsPagesTest : public ::testing::Test {
public:
    void SetUp() override { CSettingComponentString::GetInstance()->backText = "Back"; }
    void TearDown() override { tree.reset(); }

    void Mount(hui::View page) {
        // The old page goes first, so two pages are never bound to the same model at once.
        tree.reset();
        tree = hui::Mount(std::move(page));
        host.RunPending();
    }

    hui::Node* ControlOf(const std::string& key, const std::string& kind) {
        return test_support::ControlNear(*tree, Res(key), kind);
    }

    fake_host::FakeRecordingSettingAPI& Recording() { return host.ConfApp().RecordingSettings(); }
    fake_host::FakeConfContext& Context() { return host.ConfApp().DefaultInst().Context(); }
    fake_host::FakePTUserProfile& Profile() { return host.PTApp().UserProfile(); }

    // Settings events as "number" or "number:value[:extra]" (texts and bools).
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        auto text = [](const hui::any& a) -> std::string {
            // Texts are quoted, so an empty text reads as "" and differs from a missing value.
            // Other types give "?".
            if (const auto* s = a.get_if<Vek::CStringT<char>>()) return "\"" + s->str() + "\"";
            if (const auto* b = a.get_if<bool>()) return *b ? "true" : "false";
            return a.has_value() ? "?" : "";
        };
        for (const auto& e : host.SettingEvents().Events()) {
            std::string line = std::to_string(e.event);
            // The value's place is kept when only the extra is set, for example "5::true".
            if (e.value.has_value() || e.extra.has_value()) line += ":" + text(e.value);
            if (e.extra.has_value()) line += ":" + text(e.extra);
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> PolicyWrites() const {
        std::vector<std::string> out;
        for (const auto& [id, value] : host.PolicyWriteTexts()) out.push_back(std::to_string(id) + "=" + value);
        return out;
    }
    void ClearOutputs() {
        test_support::ClearOutputs(host);
        // Setter calls are kept by the recording fake and need their own reset.
        Recording().ClearSetterCalls();
    }

    fake_host::FakeHost host;
    // Declared after host, so it is destroyed before it.
    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace settings_pages_tests
