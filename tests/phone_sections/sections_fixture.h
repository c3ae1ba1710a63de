#pragma once
// The phone page on the fake host with every section of its main screen
// shown, and ways to reach the controls of one section.
#include <string>

#include <fake_host/phone_application_fake.h>
#include <hUI/mount.h>

#include "../phone_page/phone_page_fixture.h"

namespace phone_tests {

class PhoneSectionsTest : public PhonePageTest {
public:
    // The tables of the tests act through these.
    using PhoneModelTest::Events;
    using PhoneModelTest::Helper;
    using PhoneModelTest::Model;
    using PhoneModelTest::Sip;
    using PhonePageTest::Screen;
    using Info = CPhoneSettingDataModel::CallPreferenceInfo;
    using CallOut = CPhoneSettingDataModel::CallOutInfo;

    // Every section shown, as a host with every phone feature reports it.
    void ShowEverySection() {
        Sip().SetFeatureOptions(Options({23}, {37}));  // call handling, the block list
        Sip().FaxCapability().SetOptions({0, std::uint64_t{1} << 45});
        auto& m = Model();
        m.showDirectNumbers = true;
        m.directNumbers = std::vector<hui::any>{hui::any(std::string("+1 555 0100"))};
        m.emergencyAddressTitle.flag = true;
        m.emergencyAddressTitle.text = std::string("Verified");
        m.locationFlag2 = true;
        m.locationText4 = std::string("Turn on location");
        m.autoAnswerVisible = true;
        m.defaultLanguages = std::list<std::string>{"English", "French"};
        m.translationLanguages = std::list<std::string>{"German", "Spanish"};
        m.clickToDialAppInfos = std::vector<hui::any>{hui::any(Info{"Phone", "app.phone", "", true}),
                                                      hui::any(Info{"Softphone", "app.soft", "", false})};
        m.callMeOnNumbers = std::vector<hui::any>{hui::any(CallOut{"Mobile", "+1 555 0111", "out-1"})};
        m.launchAppInputEnabled = true;
        m.showDelegation = true;
        m.showSmsDelegation = true;
        m.showVisualUpdate = true;
        m.showRestorePreviousVersion = true;
        m.showUpdateLatestVersion = true;
        m.phoneVersionAvailable = true;
        m.phoneVersionText = std::string("5.0.1");
        m.showTextMessaging = true;
        m.phoneAudioAvailable = true;
    }
    hui::Node* Section(const std::string& id) const { return tree->FindById(id); }
    // The first node under id of the kind (any kind when empty) with the text (any text when empty).
    hui::Node* In(const std::string& id, const std::string& kind, const std::string& text = "") const {
        hui::Node* root = Section(id);
        if (!root) return nullptr;
        return root->FindFirst([&](const hui::Node& n) {
            return (kind.empty() || n.Kind() == kind) && (text.empty() || n.Text() == text);
        });
    }
    bool ShownIn(const std::string& id, const std::string& kind, const std::string& text = "") const {
        hui::Node* n = In(id, kind, text);
        return n && n->IsShown();
    }
    void ClearEvents() { host.SettingEvents().Clear(); }

    bool Click(const std::string& id, const std::string& kind = "", const std::string& text = "") {
        hui::Node* n = kind.empty() && text.empty() ? Section(id) : In(id, kind, text);
        return n && n->Click();
    }
    bool Link(const std::string& id, const std::string& text = "") {
        hui::Node* n = In(id, "Link", text);
        return n && n->ClickLink(0);
    }
    bool Switch(const std::string& rowId, bool on) {
        hui::Node* n = In(rowId, "Toggle");
        return n && n->SetOn(on);
    }
    bool Choose(const std::string& id, int index) {
        hui::Node* n = In(id, "Dropdown");
        return n && n->Select(index);
    }
    bool Clear(const std::string& id) {
        hui::Node* n = Section(id);
        return n && n->PressKey("Clear");
    }
    // Back to the main screen after a control left it.
    void BackToMainScreen() {
        Model().showBlocklistManage = false;
        Helper().smsAutoReplyPageOpen = false;
        Model().ExitPhoneAudioSettingsPage();
        host.RunPending();
    }
};

}  // namespace phone_tests
