#pragma once
// The notifications and sounds settings on the in-memory host: a signed-in
// account by default, the host's outputs as texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>
#include <test_support/test_support.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/noti_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"

namespace notifications_tests {

using Model = CNotifSoundsSettingDataModel;
using Helper = CNotiPanelViewHelper;
using Texts = std::vector<std::string>;
using test_support::Events;
using test_support::PolicyWrites;

class NotificationsTest : public ::testing::Test {
public:
    fake_host::FakeHost host;

    NotificationsTest() {
        host.PTApp().ConnectStandardModules();
        SignIn(true);
        Context().SetFlag(352, true);
    }

    fake_host::FakeConfContext& Context() { return host.ConfApp().DefaultInst().Context(); }
    fake_host::FakeAudioSettingAPI& Audio() { return host.ConfApp().DefaultInst().Audio(); }
    fake_host::FakeShareOptionAPI& Share() { return host.ConfApp().DefaultInst().Share().Options(); }
    fake_host::FakeConfRecordingAPI& Recording() { return host.ConfApp().DefaultInst().Recording(); }
    fake_host::FakeRingtoneAPI& Ringtones() { return host.PTApp().Ringtone(); }
    fake_host::FakePTUserProfile& Profile() { return host.PTApp().UserProfile(); }
    fake_host::FakeNotesUniversalUiApi& Notes() { return host.UniversalUi().Notes(); }

    // Signed in: the conference-context gate and an account of the conference manager.
    void SignIn(bool in) {
        Context().SetFlag(251, in);
        host.ConfApp().SetAccountInfo(in ? fake_host::FakeConfApp::AccountInfo{"user@example.com", "", "", 0}
                                         : fake_host::FakeConfApp::AccountInfo{});
    }

    // The model read from the host, with the outputs of reading forgotten.
    Model& Initialized() {
        Model* m = Model::GetInstance();
        m->Initialize();
        host.RunPending();
        Clear();
        return *m;
    }
    void Clear() {
        test_support::ClearOutputs(host);
        Ringtones().ClearCalls();
        Audio().ClearSetterCalls();
    }
    PolicyWrites Writes() { return host.PolicyWriteTexts(); }
    Events Sent() { return host.SettingEvents().EventTexts(); }
    Helper& H() { return *Helper::GetInstance(); }
    // Found and shown (finding also reaches hidden nodes).
    static bool Shown(const hui::Node* n) { return n && n->IsShown(); }
};

}  // namespace notifications_tests
