/*
 * Checks the phone settings page: how it shows the details the host puts into the model, and which
 * numbered events it sends back. Tests write to the model as the host would, mount the page or let
 * the pending work run, and then compare the visible texts and the collected events. Some events
 * are sent by a mounted page watching the model, so a change made without a click can also produce
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hUI/environment.h>
#include <hUIModule/hUIModule/hui_help_links.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_sip_phone/new_setting_panel_sip_phone.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_sip_phone/sip_phone_setting_data_model.h>

#include "settings_pages_fixture.h"

namespace settings_pages_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Info = CSIPPhoneSettingDataModel::CallPreferenceInfo;

class SipPhoneTest : public SettingsPagesTest {
public:
    static CSIPPhoneSettingDataModel& Model() { return *CSIPPhoneSettingDataModel::GetInstance(); }
    void MountPage() { Mount(NewSettingPanelSIPPhone()); }
    // Takes the last text in the label's parent as the value. If the label stood alone there, the
    // label itself would be returned.
    hui::Node* ValueOf(const std::string& labelKey) {
        hui::Node* label = tree->FindByText(Res(labelKey));
        if (!label || !label->Parent()) return nullptr;
        auto texts = test_support::OfKind(label->Parent(), "Text");
        return texts.empty() ? nullptr : texts.back();
    }
    hui::Node* Choices() { return ControlOf("LN_Setting_Phone_DefaultCalls_Txt_74991", "Dropdown"); }
    // The model's list holds hui::any elements, so each record is wrapped. That is also why an
    // element of a foreign type can occur in it.
    static std::vector<hui::any> List(std::vector<Info> infos) {
        std::vector<hui::any> out;
        for (auto& i : infos) out.push_back(hui::any(i));
        return out;
    }
};

TEST_F(SipPhoneTest, EmptyDetailsReadDashesButTheAlertStaysEmpty) {
    Model().identity = std::string("me@sip");
    MountPage();
    EXPECT_EQ(ValueOf("LN_Sip_softPhone_Setting_Halvo_identity_74433")->Text(), "me@sip");
    EXPECT_EQ(ValueOf("LN_Sip_softPhone_Setting_Doamin_74433")->Text(), "--");
    EXPECT_EQ(ValueOf("LN_Sip_softPhone_Setting_Voicemail_74433")->Text(), "--");

    // The dashes are put into the model itself, not only into the page: reading identity back
    // gives "--" and no longer the empty text.
    Model().identity = std::string();  // the host empties it
    host.RunPending();
    EXPECT_EQ(Model().identity.Get(), "--");
    EXPECT_EQ(ValueOf("LN_Sip_softPhone_Setting_Halvo_identity_74433")->Text(), "--");

    Model().alertVisible = true;
    host.RunPending();
    // The alert text has no such replacement, since dashes would look like a message.
    EXPECT_EQ(Model().alertText.Get(), "");
    Model().alertText = std::string("Registration failed");
    EXPECT_NE(tree->FindByText("Registration failed"), nullptr);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(SipPhoneTest, TheDefaultCallsChoiceFollowsTheHostAndReportsTheUsersPick) {
    // In each record the first text is shown, the second is the id that is reported, and the flag
    // at the end marks the current default, here "Video".
    Model().callPreferences = List({{"Phone", "p1", "", false}, {"Video", "v1", "", true}, {"Ask", "a1", "", false}});
    MountPage();
    hui::Node* choices = Choices();
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->Text(), "Video");
    EXPECT_THAT(Events(), IsEmpty()) << "the first build sends nothing";

    ASSERT_TRUE(choices->Select(2));
    // Index 2 is "Ask", and event 83 carries its id, not its title.
    EXPECT_THAT(Events(), ElementsAre("83:\"a1\""));
    ClearOutputs();

    // A new list that moves the default reports it too.
    Model().callPreferences = List({{"Phone", "p1", "", true}, {"Video", "v1", "", false}});
    host.RunPending();
    EXPECT_EQ(Choices()->Text(), "Phone");
    EXPECT_THAT(Events(), ElementsAre("83:\"p1\""));
    ClearOutputs();

    // An element of another type shows empty and reports an empty id.
    std::vector<hui::any> mixed = List({{"Phone", "p1", "", true}});
    mixed.push_back(hui::any(std::string("not a record")));
    // The default is still "p1", so this list alone sends nothing. The one event expected below
    // comes from selecting the foreign element.
    Model().callPreferences = mixed;
    host.RunPending();
    ASSERT_TRUE(Choices()->Select(1));
    EXPECT_EQ(Choices()->Text(), "");
    EXPECT_THAT(Events(), ElementsAre("83:\"\""));
}

TEST_F(SipPhoneTest, LocationPermissionSendsEvent82ForAnyChangeWithNotification) {
    MountPage();
    hui::Node* toggle = ControlOf("LN_HUIST_Location_Permission_819462", "Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
    ASSERT_TRUE(toggle->Click());
    // The click has already made the value false. Setting an equal value does not notify, so there
    // is no second "82:false".
    Model().locationPermissionItem.value.Set(false);  // equal: nothing
    // Here a write by the host is reported just like a click, because the event hangs on the
    // value's change and not on the toggle.
    Model().locationPermissionItem.value.Set(true);   // the host's write
    EXPECT_THAT(Events(), ElementsAre("82:false", "82:true"));
}

TEST_F(SipPhoneTest, RingtonesReportAndTheHelpLink) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // Policy 119 hides the report button. The help text below it stays on the page either way.
        host.SeedBool(119, hidden);
        MountPage();
        auto buttons = test_support::OfKind(tree->Root(), "BasicButton");
        hui::Node* report = nullptr;
        // The button is looked up by kind and text, and it is found even while hidden, so its
        // visibility can be checked in both rounds.
        for (hui::Node* b : buttons)
            if (b->Text() == Res("LN_ReportAProblem_150701")) report = b;
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->IsShown(), !hidden);
        EXPECT_NE(tree->FindByText(Res("LN_HUIST_If_You_Are_Having_819462")), nullptr);
        if (!hidden) {
            ASSERT_TRUE(report->Click());
        }
    }
    ASSERT_TRUE(tree->FindByText(Res("LN_HUIST_Set_Up_819462"))->Click());
    // 107 comes from the report button, clicked only in the first round, and 110 from the ringtone
    // button on the page mounted last.
    EXPECT_THAT(Events(), ElementsAre("107", "110"));

    hui::Node* link = tree->FindByText(Res("LN_HUIST_If_You_Are_Having_819462"));
    EXPECT_TRUE(link->ClickLink()) << "without an opener nothing happens";
    std::vector<std::string> opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl,
                                              [&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(link->ClickLink());
    // The opener refers to the local list of opened addresses, while the environment is shared. It
    // is taken out before that list goes out of scope.
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, nullptr);
    EXPECT_THAT(opened, ElementsAre(kSupportCenterUrl));
}

TEST_F(SipPhoneTest, RebuildingThePageAddsNoFunctionsToTheModel) {
    MountPage();
    tree.reset();
    host.RunPending();
    // Counted after one mount and drop, so functions that stay registered once do not look like
    // growth.
    const auto before = std::vector<std::size_t>{Model().callPreferences.WatcherCount(),
                                                 Model().identity.ViewUpdateCount(), Model().identity.WatcherCount(),
                                                 Model().locationPermissionItem.value.UpdateCount()};
    for (int i = 0; i < 100; ++i) {
        MountPage();
        tree.reset();
        host.RunPending();
    }
    EXPECT_EQ(before, (std::vector<std::size_t>{Model().callPreferences.WatcherCount(),
                                                Model().identity.ViewUpdateCount(), Model().identity.WatcherCount(),
                                                Model().locationPermissionItem.value.UpdateCount()}));
    // This changes the default, which a mounted page would report with event 83. With no page left
    // the list must stay empty, which shows that no watcher survived.
    Model().callPreferences = List({{"Phone", "p1", "", true}});
    EXPECT_THAT(Events(), IsEmpty()) << "no page left to report";
}

}  // namespace
}  // namespace settings_pages_tests
