#pragma once
// The meeting window's settings panel on the in-memory host: the library
// started (so the meeting-window hub holds the manager), the conference's
// settings logics reachable, a recording page delegate installed.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <fake_host/meeting_setting_delegate_fake.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/hui.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"

namespace meeting_settings_test {

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

class MeetingSettingsTest : public ::testing::Test {
public:
    fake_host::FakeHost host;
    fake_host::RecordingMeetingSettingDelegate delegate;
    std::unique_ptr<hui::MountedTree> tree;

    void SetUp() override {
        host.StartLibrary();
        ASSERT_NE(GetMeetingSettingMgr(), nullptr);
        Mgr().SetDelegate(&delegate);
        Mgr().InitStates();  // as the host does before it uses the panel
    }
    void TearDown() override { tree.reset(); }

    static CMeetingSettingMgr& Mgr() { return *GetMeetingSettingMgr(); }
    fake_host::FakeUniversalUi& Uui() { return host.UniversalUi(); }
    fake_host::FakeMeetingSettingWindowApi& Window() { return Uui().SettingWindow(); }
    fake_host::FakeMeetingSettingOptionApi& Options() { return Uui().OptionStore(); }
    fake_host::FakeMeetingControlLogic& Control() { return Uui().MeetingControlLogic(); }

    // The panel as the host shows it.
    void Show() {
        Mgr().InitStates();
        tree = hui::Mount(*Mgr().CreateSettingView());
        host.Advance(0);
    }
    hui::Node* ShownText(const std::string& text) {
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) { return !x.IsStructural() && x.Text() == text; }))
            if (n->IsShown()) return n;
        return nullptr;
    }
    // The clickable row or button that shows this text.
    hui::Node* Clickable(const std::string& text) {
        for (hui::Node* n = ShownText(text); n; n = n->Parent())
            if (n->HasHandler(hui::events::kClick)) return n;
        return nullptr;
    }
    hui::Node* ShownIconButton(const std::string& icon) {
        for (hui::Node* n : tree->FindAll([&](const hui::Node& x) {
                 return x.Kind() == "IconButton" && x.Get(hui::props::kIcon) == icon;
             }))
            if (n->IsShown()) return n;
        return nullptr;
    }
    std::size_t EventCount(int event) { return host.SettingEvents().EventsNumbered(event).size(); }
};

}  // namespace meeting_settings_test
