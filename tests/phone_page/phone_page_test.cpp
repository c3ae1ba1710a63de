// The phone page's screens and main page, as the host builds them and a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hUI/environment.h>

#include "phone_page_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Mounts the phone page on the test host and checks which screen and sections the tree shows as
// the model's flags change and controls are clicked. Most tests prepare the model, call MountPage
// to fill the tree, change state or click, then read the result back through Screen, Shown or
// Events. The mounted tree must follow later changes by itself, so tests seldom mount twice.
// HostOperationsOfThePanel needs no tree and calls the panel object directly.
TEST_F(PhonePageTest, FlagsChooseTheScreenByPrecedenceWithoutARebuild) {
    // Auto reply wins over the blocklist, which wins over audio, and audio needs both of its
    // flags. With 0,1,1,1 the blocklist shows although audio is ready too; 0,0,0,1 and 0,0,1,0
    // each miss one audio flag and fall back to the main page.
    const struct {
        bool autoReply, blocklist, audioAvailable, audioOpen;
        const char* screen;
    } cases[] = {
        {false, false, false, false, "phone.scrollView"}, {true, true, true, true, "phoneSmsAutoReplyView"},
        {false, true, true, true, "phone.blocklist"},     {false, false, true, true, "phone.audio"},
        {false, false, false, true, "phone.scrollView"},  {false, false, true, false, "phone.scrollView"},
        {true, false, false, false, "phoneSmsAutoReplyView"},
    };
    // Mounted once, ahead of the loop, so each row must be reached by state changes in the same
    // tree.
    MountPage();
    auto& m = Model();
    for (const auto& c : cases) {
        Helper().smsAutoReplyPageOpen = c.autoReply;
        m.showBlocklistManage = c.blocklist;
        m.phoneAudioPageOpen.SetWithoutNotify(c.audioOpen);  // as the page flag stands, not leaving it
        // A notifying false here would also clear the open flag, as the next test shows, and row
        // five, open but not available, could not be set up.
        m.phoneAudioAvailable.SetWithoutNotify(c.audioAvailable);
        host.RunPending();
        // The four flags are printed after a failure as digits, so 0011 points to the row with
        // only the two audio flags set.
        EXPECT_EQ(Screen(), c.screen) << c.autoReply << c.blocklist << c.audioAvailable << c.audioOpen;
    }
}

TEST_F(PhonePageTest, PhoneAudioSwitchedOffWhileOpenReturnsToTheMainPage) {
    auto& m = Model();
    m.phoneAudioAvailable = true;
    MountPage();
    // The click goes to the button inside the row, not to the row itself; the auto-reply row
    // further down takes the click directly.
    tree->FindById("setting.item.PhoneAudioManage")->FindByKind("BasicButton")->Click();
    EXPECT_EQ(Screen(), "phone.audio");
    // Taking the feature away while its page is open must also leave the page, without a click on
    // the back control.
    m.phoneAudioAvailable = false;
    EXPECT_EQ(Screen(), "phone.scrollView");
    EXPECT_FALSE(m.phoneAudioPageOpen.Get());
    // With both flags true the audio screen would show, so switching the feature on again brings
    // it back if the open flag had survived.
    m.phoneAudioAvailable = true;
    EXPECT_EQ(Screen(), "phone.scrollView");  // the page flag was cleared, not kept

    // Opens the page a second time from the same row, now to leave it by its back control instead
    // of by losing the feature.
    tree->FindById("setting.item.PhoneAudioManage")->FindByKind("BasicButton")->Click();
    tree->FindById("setting.item.PhoneAudioSettingsBack")->Click();
    EXPECT_EQ(Screen(), "phone.scrollView");
    m.ExitPhoneAudioSettingsPage();  // a second exit does nothing
    EXPECT_FALSE(m.phoneAudioPageOpen.Get());
}

TEST_F(PhonePageTest, EntryRowsOpenTheirPagesAndBackControlsLeave) {
    // The options and the text messaging flag are set before the mount, so the entry rows are
    // there to click when the tree is first built.
    Sip().SetFeatureOptions(Options({23}, {37}));
    Model().showTextMessaging = true;
    MountPage();
    ASSERT_TRUE(Shown("setting.item.PhoneBlocklistManage"));
    tree->FindById("setting.item.PhoneBlocklistManage")->FindByKind("BasicButton")->Click();
    EXPECT_EQ(Screen(), "phone.blocklist");
    // The match is exact: opening the blocklist leaves this one event in the list, and a second
    // one would fail the test.
    EXPECT_THAT(Events(), ElementsAre(SentEvent{129, "", ""}));
    tree->FindById("setting.item.PhoneBlocklistBack")->Click();
    EXPECT_EQ(Screen(), "phone.scrollView");

    tree->FindById("setting.item.PhoneSmsAutoReplyManage")->Click();
    EXPECT_EQ(Screen(), "phoneSmsAutoReplyView");
    auto* back = tree->FindById("setting.item.PhoneSmsAutoReplyBack");
    ASSERT_TRUE(back);
    // Opening the auto-reply page moves the focus to its back control. This has to be read before
    // the click below, which leaves the page.
    EXPECT_EQ(hui::Environment::Instance().FocusedRuntimeId(), back->RuntimeId());
    back->Click();
    EXPECT_EQ(Screen(), "phone.scrollView");
}

TEST_F(PhonePageTest, SecondBuildAsksAgainButInstallsNothingTwice) {
    Sip().SetFeatureOptions(Options({23}));
    auto& m = Model();
    MountPage();
    // The tree is dropped before both counts are taken, so the two are compared under the same
    // condition, with no page mounted.
    tree.reset();
    // Captures by reference and reads the counters anew at each call, so the later call sees what
    // the second build added.
    const auto counts = [&] {
        return std::vector<std::size_t>{m.launchAppItem.value.UpdateCount(), m.locationFlag1.UpdateCount(),
                                        m.emergencyAddressSummary.UpdateCount(), m.directNumbers.UpdateCount(),
                                        m.companyNumberMode.UpdateCount(), m.showBlocklistManage.UpdateCount(),
                                        m.phoneNumberCountries.UpdateCount()};
    };
    const auto afterFirst = counts();
    // Forgets the first build's requests; otherwise the counts of one below would include them.
    Api().ClearRequests();
    MountPage();
    // Exactly one of each: the second build must ask the host again, but not twice.
    EXPECT_EQ(Api().CountNamed("RequestRoutingEx"), 1u);
    EXPECT_EQ(Api().CountNamed("RequestBusinessHourEx"), 1u);
    tree.reset();
    EXPECT_EQ(counts(), afterFirst);
}

// The main page's sections from the top, as far as each is shown.
std::vector<std::string> ShownSections(hui::MountedTree& tree) {
    // Names come out in this list's order, so expectations must follow it, and a new section is
    // invisible to the tests until its id is added here.
    static const char* const ids[] = {
        "setting.item.PhoneCallingInfo",     "setting.item.PhoneCloudPbx",     "setting.item.PhoneEmergencyAddress",
        "setting.item.PhoneLocation",        "setting.item.PhoneBusinessHours", "setting.item.PhoneHolidayHours",
        "phone.ringtoneView",        "setting.item.PhoneFaxTab",       "setting.item.PhoneAudio",
        "setting.item.PhoneCallingPreferences", "setting.item.PhoneTextMessaging", "setting.item.PhoneBlocklist",
        "setting.item.PhoneVoicemail",       "setting.item.PhoneDelegation",   "phone.visualUpdateView",
        "setting.item.PhoneReportProblem",   "setting.item.PhoneWebVersion"};
    std::vector<std::string> out;
    for (const char* id : ids)
        if (auto* n = tree.FindById(id); n && n->IsShown()) {
            const std::string name = id;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The prefix has 13 characters: setting.item.PhoneAudio becomes PhoneAudio,
            // while phone.ringtoneView stays whole.
            out.push_back(name.rfind("setting.item.", 0) == 0 ? name.substr(13) : name);
        }
    return out;
}

TEST_F(PhonePageTest, MainPageRowsFollowTheirFlags) {
    auto& m = Model();
    Sip().SetFeatureOptions(Options({}));
    Sip().FaxCapability().SetOptions({0, 0});
    // Everything that could bring up the emergency section is cleared here, so that
    // hasEmergencyAddress alone can be seen to show it later.
    m.showEmergencyAddress = false;
    m.hasEmergencyAddress = false;
    m.emergencyAddressUpdate.flag = false;
    for (auto* row : {&m.emergencyAddressRow1Item, &m.emergencyAddressRow2Item, &m.emergencyAddressRow3Item,
                      &m.emergencyAddressRow4Item})
        row->SetVisible(false);
    m.locationItem.SetVisible(false);
    MountPage();
    // Every optional flag off.
    EXPECT_THAT(ShownSections(*tree), ElementsAre("PhoneCallingInfo", "PhoneCloudPbx", "phone.ringtoneView",
                                                  "PhoneCallingPreferences", "PhoneVoicemail", "PhoneReportProblem",
                                                  "PhoneWebVersion"));

    // Ten changes on the mounted tree, each adding one section: the seven above grow to seventeen
    // without a new mount.
    m.hasEmergencyAddress = true;
    m.locationItem.SetVisible(true);
    m.callHandlingEnabled = true;
    m.holidayHoursEnabled = true;
    m.faxTabItem.SetVisible(true);
    m.phoneAudioAvailable = true;
    m.showTextMessaging = true;
    m.blocklistEnabled = true;
    m.showDelegation = true;
    m.showVisualUpdate = true;
    EXPECT_THAT(ShownSections(*tree),
                ElementsAre("PhoneCallingInfo", "PhoneCloudPbx", "PhoneEmergencyAddress", "PhoneLocation",
                            "PhoneBusinessHours", "PhoneHolidayHours", "phone.ringtoneView", "PhoneFaxTab", "PhoneAudio",
                            "PhoneCallingPreferences", "PhoneTextMessaging", "PhoneBlocklist", "PhoneVoicemail",
                            "PhoneDelegation", "phone.visualUpdateView", "PhoneReportProblem", "PhoneWebVersion"));

    // The holiday card exists only with holiday hours and shows only with call handling.
    m.callHandlingEnabled = false;
    // FindById tells whether the node exists, Shown whether it is visible. Without call handling
    // the holiday card stays in the tree but hidden; without holiday hours the node itself goes.
    EXPECT_TRUE(tree->FindById("setting.item.PhoneHolidayHours"));
    EXPECT_FALSE(Shown("setting.item.PhoneHolidayHours"));
    EXPECT_FALSE(Shown("setting.item.PhoneBusinessHours"));
    m.holidayHoursEnabled = false;
    EXPECT_FALSE(tree->FindById("setting.item.PhoneHolidayHours"));
    m.hasEmergencyAddress = false;
    EXPECT_FALSE(Shown("setting.item.PhoneEmergencyAddress"));
    EXPECT_TRUE(Shown("setting.item.PhoneCloudPbx"));
    EXPECT_TRUE(tree->FindById("phone.scrollView"));
}

TEST_F(PhonePageTest, ReviewOfChangeLinkSendsItsDestination) {
    auto& m = Model();
    MountPage();
    auto* link = tree->FindById("setting.item.PhoneReviewOfChange");
    ASSERT_TRUE(link);
    // Drops what the mount may have sent, so the lists below hold only what the link clicks send.
    host.SettingEvents().Clear();
    // A disabled link refuses the click, returning false, and must send no event either.
    m.reviewOfChangeItem.SetEnabled(false);
    EXPECT_FALSE(link->ClickLink(0));
    EXPECT_THAT(Events(), IsEmpty());
    m.reviewOfChangeItem.SetEnabled(true);
    EXPECT_TRUE(link->ClickLink(0));
    // The destination travels as a quoted string, so the quotation marks are part of the expected
    // payload.
    EXPECT_THAT(Events(), ElementsAre(SentEvent{77, "\"phone.reviewOfChange\"", ""}));
    m.reviewOfChangeItem.SetVisible(false);
    // The node pointer taken at the start is still used here, so hiding the link must leave its
    // node in the tree.
    EXPECT_FALSE(link->IsShown());
}

TEST_F(PhonePageTest, HostOperationsOfThePanel) {
    NewSettingPanelPhone panel;
    EXPECT_TRUE(panel.showDirectNumberList.Get());
    // The list flag starts out true and is worked out from the model's direct numbers by this
    // call: none gives false, and the single number set below gives true.
    panel.UpdateShowDirectNumberList();
    EXPECT_FALSE(panel.showDirectNumberList.Get());
    Model().directNumbers = std::vector<hui::any>{hui::any(std::string("+1 555 0100"))};
    panel.UpdateShowDirectNumberList();
    EXPECT_TRUE(panel.showDirectNumberList.Get());

    // No current address but a waiting one: the two texts set separate flags, so
    // hasEmergencyAddress is false while the update flag is true.
    Model().emergencyAddressText = std::string();
    Model().emergencyAddressUpdate.text = std::string("2 Main St");
    panel.UpdateEmergencyAddresssLabel();
    EXPECT_FALSE(Model().hasEmergencyAddress.Get());
    EXPECT_TRUE(Model().emergencyAddressUpdate.flag.Get());

    // Has to stay ahead of the registration below; after it, this call would add a second entry to
    // the opened list.
    panel.OnClickHalvoTechnicalSupport();  // nothing registered: nothing opens
    std::vector<std::string> opened;
    hui::Environment::Instance().RegisterFunc(hui::Environment::openUrl, [&](const std::string& u) { opened.push_back(u); });
    panel.OnClickHalvoTechnicalSupport();
    EXPECT_THAT(opened, ElementsAre(panel.technicalSupportUrl));
}

}  // namespace
}  // namespace phone_tests

namespace phone_tests {
namespace {

TEST_F(PhonePageTest, BusinessHoursCardShowsTheSummaryLines) {
    MountPage();
    // The lines arrive after the mount, so the card has to pick them up in the tree that is
    // already built.
    Model().businessHoursLines = std::vector<hui::any>{hui::any(std::string("9:00 AM - 5:00 PM Mon")),
                                                       hui::any(std::string("10:00 AM - 2:00 PM Tue"))};
    auto* card = tree->FindById("setting.item.PhoneBusinessHours");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->FindByText("9:00 AM - 5:00 PM Mon"));
    EXPECT_TRUE(card->FindByText("10:00 AM - 2:00 PM Tue"));
    Model().businessHoursType = 1;
    // Type 1 replaces the day lines with one fixed sentence. The same card pointer is searched
    // again, so the old line must have left that card.
    Model().UpdateBusinessHoursText();
    EXPECT_TRUE(card->FindByText("Open 24 hours, 7 days a week"));
    EXPECT_FALSE(card->FindByText("9:00 AM - 5:00 PM Mon"));
}

}  // namespace
}  // namespace phone_tests
