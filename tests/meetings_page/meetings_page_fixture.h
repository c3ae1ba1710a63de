/*
 * Shared test fixture that mounts the meetings page on a fake host, finds rows by their title and
 * gathers the setter calls the conference recorded. The model and the view helper are singletons
 * reached through accessors, so a test can prepare the model before or after calling MountPage.
 */
#pragma once
// A fresh host with a conference whose settings record every setter call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_component_string.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_panel_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h>
#include <test_support/test_support.h>

namespace meetings_tests {

using test_support::Res;

class MeetingsPageTest : public ::testing::Test {
protected:
    void SetUp() override { CSettingComponentString::GetInstance()->backText = "Back"; }
    // The page is taken down while the host and the model it is bound to still exist.
    void TearDown() override { tree.reset(); }

    CMeetingSettingDataModel& Model() { return *CMeetingSettingDataModel::GetInstance(); }
    CMeetingPanelViewHelper& Helper() { return *CMeetingPanelViewHelper::GetInstance(); }

    void MountPage() {
        // The old page goes first. Otherwise the new one would be built while the old one still
        // had its functions on the same model states.
        tree.reset();
        tree = hui::Mount(SettingPanelMeetings());
    }

    // Every setter call the conference's settings received, in order per interface.
    std::vector<std::string> SetterCalls() {
        std::vector<std::string> all;
        auto add = [&](const std::vector<std::string>& calls) { all.insert(all.end(), calls.begin(), calls.end()); };
        auto& inst = confApp.DefaultInst();
        add(inst.Context().SetterCalls());
        add(inst.Audio().SetterCalls());
        add(inst.Video().SetterCalls());
        add(inst.Video().Device().SetterCalls());
        add(inst.Options().SetterCalls());
        add(confApp.DefaultHolder().SetterCalls());
        return all;
    }

    void ClearSetterCalls() {
        // Has to cover the same six sources as SetterCalls; a source left out here would carry old
        // calls into the next check.
        auto& inst = confApp.DefaultInst();
        inst.Context().ClearSetterCalls();
        inst.Audio().ClearSetterCalls();
        inst.Video().ClearSetterCalls();
        inst.Video().Device().ClearSetterCalls();
        inst.Options().ClearSetterCalls();
        confApp.DefaultHolder().ClearSetterCalls();
    }

    // The row of a title: the nearest ancestor of the title text with a row id.
    hui::Node* RowOfTitle(const std::string& title) {
        // rfind with position 0 tests whether the id starts with the prefix. The result is null if
        // the title is not in the tree or no ancestor has such an id.
        hui::Node* n = tree->FindByText(title);
        while (n && n->Id().rfind("setting.item.", 0) != 0) n = n->Parent();
        return n;
    }
    hui::Node* ToggleOfTitle(const std::string& title) {
        hui::Node* row = RowOfTitle(title);
        return row ? row->FindByKind("Toggle") : nullptr;
    }

    static std::vector<hui::Environment::Call> FocusCalls() {
        return hui::Environment::Instance().CallsNamed("FocusToView");
    }

    // Order matters: confApp refers into host, and members are destroyed in reverse, so tree goes
    // before both.
    fake_host::FakeHost host;
    fake_host::FakeConfApp& confApp = host.ConfApp();
    std::unique_ptr<hui::MountedTree> tree;
};

}  // namespace meetings_tests
