// Every control of the phone sections as a user meets it: what a click,
// a switch or a choice sends to the host or writes into the model, and that
// hidden and disabled controls send nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <hUI/environment.h>

#include "sections_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of a table-driven test. The actions capture nothing and get the fixture as an argument,
// so one table can be built before the page is mounted and each action still works on the running
// test. The name goes into the failure trace, which is the only way to tell which row broke.
struct Control {
    std::string name;
    // The user's action; false when the control did not take it.
    std::function<bool(PhoneSectionsTest&)> act;
    // Compared whole and in order, so an extra event fails a row just as a missing one does. Left
    // empty, it demands that nothing is sent, which suits controls that only write state; those
    // prove their effect in check instead.
    std::vector<SentEvent> events = {};
    // What the model or the host holds afterwards.
    std::function<void(PhoneSectionsTest&)> check = nullptr;
};

using SectionControlsTest = PhoneSectionsTest;

// The section holds several links at once, so rows pass the link text along with this id. Without
// a text the fixture would take the first link it finds.
const std::string kEmergency = "setting.item.PhoneEmergencyAddress";

// All rows run against one mounted page and share its state, so their order matters: the rows that
// use the launch path come before the one that switches the external app off, because that hides
// the panel they need.
TEST_F(SectionControlsTest, EachControlSendsItsEventOrWritesItsState) {
    // An event is written as number, first argument, second argument. Texts arrive in quotes,
    // while numbers and booleans arrive bare, and a control with nothing to say sends an empty
    // argument. A dropdown reports either the chosen item's own value or its index: auto-answer
    // choice 3 sends 3, not a number of seconds.
    const std::vector<Control> controls = {
        {"calling information link", [](auto& t) { return t.Link("setting.item.PhoneReviewOfChange"); },
         {{77, "\"phone.reviewOfChange\"", ""}}},
        {"direct number copy", [](auto& t) { return t.Click("setting.item.PhoneCloudPbx", "IconButton"); },
         {{78, "\"+1 555 0100\"", ""}}},
        {"emergency add or update", [](auto& t) { return t.Link(kEmergency, "Add or update"); }, {{80, "", ""}}},
        {"emergency update", [](auto& t) { return t.Link(kEmergency, "Update"); }, {{99, "", ""}}},
        {"emergency confirm", [](auto& t) { return t.Link(kEmergency, "Confirm"); }, {{100, "", ""}}},
        {"emergency added", [](auto& t) { return t.Link(kEmergency, "Added"); }, {{101, "", ""}}},
        {"location permission off", [](auto& t) { return t.Switch("setting.item.PhoneLocationPermission", false); },
         {{81, "false", ""}}},
        {"location status link", [](auto& t) { return t.Link("setting.item.PhoneLocationStatus"); }, {{111, "", ""}}},
        {"ringtone set up", [](auto& t) { return t.Click("setting.item.PhoneRingtoneSetUp", "BasicButton"); },
         {{110, "", ""}}},
        {"fax tab off", [](auto& t) { return t.Switch("setting.item.PhoneFaxTabToggle", false); }, {},
         [](auto& t) {
             // The option has the opposite sense of the switch: turning the toolbar tab off means
             // fax moves into the phone tab, so off is written as true. It goes to the fax options
             // and not out as a setting event.
             EXPECT_THAT(t.Sip().Fax().Writes(), ElementsAre(std::pair<std::string, bool>("fax.movefaxinphone", true)));
         }},
        {"click-to-dial choice", [](auto& t) { return t.Choose("setting.item.PhoneDefaultClickToDial", 1); },
         {{83, "\"app.soft\"", ""}}},
        {"default language", [](auto& t) { return t.Choose("setting.item.PhoneDefaultLanguage", 1); },
         {{84, "\"French\"", ""}}},
        {"translation language", [](auto& t) { return t.Choose("setting.item.PhoneTranslationLanguage", 1); },
         {{85, "\"Spanish\"", ""}}},
        {"auto-answer delay", [](auto& t) { return t.Choose("setting.item.PhoneAutoAnswer", 3); }, {{86, "3", ""}}},
        {"call control manage", [](auto& t) { return t.Click("setting.item.PhoneCallControl", "BasicButton"); },
         {{87, "", ""}}},
        {"typed path", [](auto& t) { return t.Section("setting.item.PhoneLaunchAppPath")->Type("/opt/crm %C"); },
         {{89, "\"/opt/crm %C\"", ""}}},
        {"clear button", [](auto& t) { return t.Clear("setting.item.PhoneLaunchAppPath"); }, {{89, "\"\"", ""}}},
        {"browse", [](auto& t) { return t.Click("setting.item.PhoneLaunchAppBrowse"); }, {{90, "", ""}}},
        {"test with an empty path", [](auto& t) { return t.Click("setting.item.PhoneLaunchAppTest"); }, {{91, "", ""}}},
        {"external app off", [](auto& t) { return t.Switch("setting.item.PhoneLaunchExternalApp", false); },
         {{88, "false", ""}},
         [](auto& t) { EXPECT_FALSE(t.Section("setting.item.PhoneCallControlPanel")->IsShown()); }},
        {"call-me-on edit", [](auto& t) { return t.Click("setting.item.PhoneCallMeOnList", "IconButton"); },
         {{93, "\"out-1\"", ""}}},
        {"call-me-on delete",
         [](auto& t) {
             // Each entry has an edit button followed by a delete button, and the fixture seeds
             // one entry, so exactly two are expected. The size is tested first so that index 1 is
             // not read from a shorter list; any other count returns false and fails the row.
             auto buttons = t.Section("setting.item.PhoneCallMeOnList")->FindAll([](const hui::Node& n) {
                 return n.Kind() == "IconButton";
             });
             return buttons.size() == 2 && buttons[1]->Click();
         },
         {{94, "\"out-1\"", ""}}},
        {"hide outgoing calls off", [](auto& t) { return t.Switch("setting.item.PhoneHideOutgoingCalls", false); },
         {{92, "false", ""}}},
        {"automatic live off", [](auto& t) { return t.Switch("setting.item.PhoneAutoStartLive", false); },
         {{96, "false", ""}}},
        {"call-me-on off", [](auto& t) { return t.Switch("setting.item.PhoneCallMeOnSwitch", false); },
         {{95, "false", ""}}, [](auto& t) { t.Model().callMeOnItem.value = true; }},
        {"delegation description link", [](auto& t) { return t.Link("setting.item.PhoneDelegation"); },
         {{119, "", ""}}},
        {"delegation set up", [](auto& t) { return t.Click("setting.item.PhoneDelegationSetUp", "BasicButton"); },
         {{119, "", ""}}},
        {"restore previous version",
         [](auto& t) { return t.Click("setting.item.PhoneRestorePreviousVersion", "BasicButton"); }, {{120, "", ""}}},
        {"update to latest version",
         [](auto& t) { return t.Click("setting.item.PhoneUpdateLatestVersion", "BasicButton"); }, {{121, "", ""}}},
        {"report a problem", [](auto& t) { return t.Click("setting.item.PhoneReportProblemButton"); }, {{107, "", ""}}},
        {"WebRTC control", [](auto& t) { return t.Click("setting.item.PhoneWebRtcControl"); }, {{108, "", ""}}},
        {"version copy", [](auto& t) { return t.Click("setting.item.PhoneVersionCopy"); }, {{249, "\"5.0.1\"", ""}}},
        {"text messaging manage", [](auto& t) { return t.Click("setting.item.PhoneSmsAutoReplyManage"); }, {},
         [](auto& t) { EXPECT_EQ(t.Screen(), "phoneSmsAutoReplyView"); }},
        {"blocked numbers manage", [](auto& t) { return t.Click("setting.item.PhoneBlocklistManage", "BasicButton"); },
         {{129, "", ""}}, [](auto& t) { EXPECT_EQ(t.Screen(), "phone.blocklist"); }},
        {"phone audio edit", [](auto& t) { return t.Click("setting.item.PhoneAudioManage", "BasicButton"); }, {},
         [](auto& t) { EXPECT_EQ(t.Screen(), "phone.audio"); }},
    };
    // The model is filled before mounting, so the controls the rows look for are there from the
    // first build.
    ShowEverySection();
    MountPage();
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // Fatal on purpose: if the previous row did not get back to the main screen, the rest of
        // the table would act on the wrong page and report misleading failures.
        ASSERT_EQ(Screen(), "phone.scrollView");
        // Drops what mounting, the previous row's check and the return to the main screen may have
        // sent, so the comparison sees this row alone.
        ClearEvents();
        EXPECT_TRUE(c.act(*this));
        // Lets the work queued on the host finish before events and state are compared.
        host.RunPending();
        EXPECT_EQ(Events(), c.events);
        // Runs after the comparison, so it may also repair state: the call-me-on row uses it to
        // switch the value back on, and whatever that sends is cleared before the next row.
        if (c.check) c.check(*this);
        BackToMainScreen();
    }
}

// Each action first puts the model in the blocking state and then tries the control. A false
// result covers both a control that refused and one that was not found. Nothing is restored
// between rows, so the blocked states add up. The last row needs no state: two apps are seeded, at
// indexes 0 and 1, and it asks for index 2.
TEST_F(SectionControlsTest, HiddenAndDisabledControlsSendNothing) {
    const std::vector<Control> controls = {
        {"disabled emergency link",
         [](auto& t) {
             // The item numbers do not follow the order of the links: item 1 carries Update, and
             // item 3 carries Add or update.
             t.Model().emergencyAddressRow1Item.enabled = false;
             return t.Link(kEmergency, "Update");
         }},
        {"hidden emergency link",
         [](auto& t) {
             t.Model().emergencyAddressRow3Item.visible = false;
             return t.Link(kEmergency, "Add or update");
         }},
        {"hidden location link",
         [](auto& t) {
             t.Model().locationFlag2 = false;
             return t.Link("setting.item.PhoneLocationStatus");
         }},
        {"disabled browse",
         [](auto& t) {
             t.Model().launchAppBrowseEnabled = false;
             return t.Click("setting.item.PhoneLaunchAppBrowse");
         }},
        {"path field while not editable",
         [](auto& t) {
             // The fixture made the field editable, so it has to be locked again for this row.
             t.Model().launchAppInputEnabled = false;
             return t.Section("setting.item.PhoneLaunchAppPath")->Type("x");
         }},
        {"call-me-on edit while off",
         [](auto& t) {
             t.Model().callMeOnItem.value.SetWithoutNotify(false);
             // The lookup takes the first icon button, shown or not, which has to be the edit
             // button. The delete button stays usable while the switch is off, so reaching that
             // one would return true and fail the row.
             return t.Click("setting.item.PhoneCallMeOnList", "IconButton", "");
         }},
        {"disabled WebRTC control",
         [](auto& t) {
             t.Model().showWebRtcControlItem.enabled = false;
             return t.Click("setting.item.PhoneWebRtcControl");
         }},
        {"hidden restore",
         [](auto& t) {
             t.Model().showRestorePreviousVersion = false;
             return t.Click("setting.item.PhoneRestorePreviousVersion", "BasicButton");
         }},
        {"hidden call control",
         [](auto& t) {
             t.Model().callControlItem.visible = false;
             return t.Click("setting.item.PhoneCallControl", "BasicButton");
         }},
        {"click-to-dial past its items", [](auto& t) { return t.Choose("setting.item.PhoneDefaultClickToDial", 2); }},
    };
    ShowEverySection();
    MountPage();
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        // Cleared before the action and not inside it, so an event caused by the model change
        // alone fails the row too.
        ClearEvents();
        EXPECT_FALSE(c.act(*this));
        // Catches an event that would be sent late, after the action has already returned false.
        host.RunPending();
        EXPECT_THAT(Events(), IsEmpty());
    }
}

TEST_F(SectionControlsTest, CallMeOnGreysItsNumbersWhileOffAndReportsEntriesAsShown) {
    auto& m = Model();
    // Two entries share an identifier and the third is not a record at all, to show that the list
    // keeps one row per element and neither merges nor drops any.
    m.callMeOnNumbers = std::vector<hui::any>{hui::any(CallOut{"Desk", "+1 555 0112", "same"}),
                                              hui::any(CallOut{"Home", "+1 555 0113", "same"}),
                                              hui::any(std::string("not a record"))};
    MountPage();
    const std::string list = "setting.item.PhoneCallMeOnList";
    EXPECT_TRUE(Helper().callMeOnListFlag.Get());
    // Searches again on every call, so the result reflects what is shown at that moment. The order
    // is edit then delete for each entry, which puts the delete buttons at indexes 1, 3 and 5.
    auto buttons = [&] {
        return Section(list)->FindAll([](const hui::Node& n) { return n.Kind() == "IconButton" && n.IsShown(); });
    };
    // Three entries with two buttons each. Fatal because the lines below index up to 5.
    ASSERT_EQ(buttons().size(), 6u);
    // Name and number are joined with no space between them. For the entry that is not a record
    // both are empty, which leaves just the verb and its trailing space.
    EXPECT_EQ(buttons()[0]->Get(hui::props::kAccessibilityName), "Edit Desk+1 555 0112");
    EXPECT_EQ(buttons()[5]->Get(hui::props::kAccessibilityName), "Delete ");

    ClearEvents();
    // A click only reports the identifier; the list itself stays as it is until the model is given
    // a new one. That is why index 5 is still there after two deletes.
    buttons()[1]->Click();
    buttons()[3]->Click();
    buttons()[5]->Click();
    EXPECT_THAT(Events(), ElementsAre(SentEvent{94, "\"same\"", ""}, SentEvent{94, "\"same\"", ""},
                                      SentEvent{94, "\"\"", ""}))
        << "equal identifiers are not merged; a non-record entry sends an empty one";

    // With the switch off the edit buttons go and the entries turn grey, but numbers can still be
    // deleted, so three of the six buttons remain.
    In("setting.item.PhoneCallMeOnSwitch", "Toggle")->SetOn(false);
    EXPECT_EQ(buttons().size(), 3u) << "only the delete buttons stay";
    EXPECT_FALSE(In(list, "Text", "Desk")->IsEnabled());
    EXPECT_FALSE(In(list, "Text", "+1 555 0112")->IsEnabled());

    // An empty list hides only the list; the switch stays until the item itself is made invisible.
    m.callMeOnNumbers = std::vector<hui::any>{};
    EXPECT_FALSE(Helper().callMeOnListFlag.Get());
    EXPECT_FALSE(Section(list)->IsShown());
    EXPECT_TRUE(ShownIn("setting.item.PhoneCallMeOnSwitch", "Toggle"));
    m.callMeOnItem.visible = false;
    EXPECT_FALSE(Section("setting.item.PhoneCallMeOn")->IsShown());
}

TEST_F(SectionControlsTest, ThePathFieldFollowsOutsideChangesAndEachReachesTheHost) {
    MountPage();
    ClearEvents();
    // The pointer is kept for the whole test: hiding the field must not destroy it, or the later
    // checks would read a dead node.
    hui::Node* field = Section("setting.item.PhoneLaunchAppPath");
    EXPECT_FALSE(field->IsEnabled()) << "not editable until the host allows it";
    // Refused text reaches neither the field nor the host: the event list further down holds only
    // the change made through the model.
    EXPECT_FALSE(field->Type("/bin/sh -c 'rm -rf ~'"));
    // Being locked stops the user, not the model: the new command still appears in the field and
    // is reported as if it had been typed.
    Model().launchAppCommand = std::string("/Applications/CRM %C %N");  // a Browse result
    EXPECT_EQ(field->Get(hui::props::kText), "/Applications/CRM %C %N");
    EXPECT_THAT(Events(), ElementsAre(SentEvent{89, "\"/Applications/CRM %C %N\"", ""}));

    In("setting.item.PhoneLaunchExternalApp", "Toggle")->SetOn(false);
    EXPECT_FALSE(field->IsShown());
    In("setting.item.PhoneLaunchExternalApp", "Toggle")->SetOn(true);
    EXPECT_TRUE(field->IsShown());
    EXPECT_EQ(field->Get(hui::props::kText), "/Applications/CRM %C %N") << "the text it had";
    Model().launchAppItem.visible = false;
    EXPECT_FALSE(ShownIn("setting.item.PhoneLaunchExternalApp", "Toggle"));
    EXPECT_FALSE(field->IsShown());
}

TEST_F(SectionControlsTest, TheFaxSwitchFollowsTheHostWithoutEcho) {
    // The shift needs the 64-bit type; a plain int cannot be shifted by 45.
    Sip().FaxCapability().SetOptions({0, std::uint64_t{1} << 45});
    Sip().Fax().SeedOption("fax.movefaxinphone", true);
    MountPage();
    hui::Node* toggle = In("setting.item.PhoneFaxTabToggle", "Toggle");
    ASSERT_TRUE(toggle && toggle->IsShown());
    // The fallback is true, so a toggle without the property fails here and does not pass by
    // accident.
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true)) << "fax moved into the phone tab: no toolbar tab";
    toggle->SetOn(true);
    EXPECT_THAT(Sip().Fax().Writes(), ElementsAre(std::pair<std::string, bool>("fax.movefaxinphone", false)));

    // Host changes are posted, so the toggle follows only once the pending work has run.
    Sip().Fax().PostOptionChange("fax.movefaxinphone", true);
    host.RunPending();
    EXPECT_FALSE(toggle->PropOr(hui::props::kOn, true));
    Sip().Fax().PostOptionChange("fax.movefaxinphone", false);
    host.RunPending();
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
    // The single write is the user's own from above. The two host changes, to true and back to
    // false, moved the toggle without adding to it; an echo would have made the count three.
    EXPECT_EQ(Sip().Fax().Writes().size(), 1u) << "the host's changes are not written back";

    Model().faxTabItem.visible = false;
    EXPECT_FALSE(Section("setting.item.PhoneFaxTab")->IsShown());
}

TEST_F(SectionControlsTest, TheMyNotesSwitchFollowsThePhoneApplication) {
    auto& phone = host.Family<fake_host::FakePhoneApplication>();
    MountPage();
    const std::string row = "setting.item.PhoneAutoStartMyNotes";
    EXPECT_FALSE(Section(row)->IsShown()) << "hidden until the phone application shows it";
    // Visibility and value are published without the enable property, so the switch appears
    // already on but still refuses the user.
    phone.Publish("PhoneSettings._autoStartMyNotesVisible", true);
    phone.Publish("PhoneSettings._autoStartMyNotesValue", true);
    host.RunPending();
    EXPECT_TRUE(Section(row)->IsShown());
    EXPECT_TRUE(In(row, "Toggle")->Get(hui::props::kOn));
    EXPECT_FALSE(In(row, "Toggle")->SetOn(false)) << "disabled until the phone application enables it";
    phone.Publish("PhoneSettings._autoStartMyNotesEnable", true);
    host.RunPending();
    EXPECT_TRUE(In(row, "Toggle")->SetOn(false));
    host.RunPending();
    // Checks the name of the last property the phone application received, so the user's change
    // went back under the same name its value came from.
    EXPECT_EQ(phone.ReceivedNames().back(), "PhoneSettings._autoStartMyNotesValue");
}

}  // namespace
}  // namespace phone_tests
