// What the phone sections show for the model's states, followed without a
// page rebuild, and the update functions they leave on the model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_dropdown_view.h>

#include "sections_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kEmergencySection = "setting.item.PhoneEmergencyAddress";

// Checks the flags derived from the emergency records on one mounted page, so each row also proves
// that the section follows the model without being rebuilt.
TEST_F(PhoneSectionsTest, EmergencyFlagsFollowTheRecordsAndFlags) {
    struct Case {
        std::string name;
        // Rows fill these by position: eight inputs, then the four derived flags and the section.
        // They are all bool, so moving a field would shift the meaning of every row without a
        // compile error.
        bool loading, status, address, detail, addOrUpdate, update, confirm, added;
        // update-or-confirm, links, details, detail block, section
        bool r1, r2, r3, r4, section;
    };
    // The rows show how the flags build on one another. Confirm alone raises all of them; added
    // alone skips the first but raises the rest; address alone raises only the last two. The
    // section is not simply their sum: status raises the fourth flag yet leaves the section
    // hidden, while loading shows the section with all four down.
    const Case cases[] = {
        {"as constructed", true, false, true, true, true, true, true, true, true, true, true, true, true},
        {"nothing", false, false, false, false, false, false, false, false, false, false, false, false, false},
        {"status only", false, true, false, false, false, false, false, false, false, false, false, true, false},
        {"confirm only", false, false, false, false, false, false, true, false, true, true, true, true, true},
        {"added only", false, false, false, false, false, false, false, true, false, true, true, true, true},
        {"address only", false, false, true, false, false, false, false, false, false, false, true, true, true},
        {"loading only", true, false, false, false, false, false, false, false, false, false, false, false, true},
    };
    MountPage();
    auto& m = Model();
    auto& h = Helper();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets all eight inputs, so nothing carries over from the row before. The flags
        // are read only after the last one is set, and states in between do not count. Despite its
        // name, this state is the one that drives the loading column.
        m.showEmergencyAddress = c.loading;
        m.emergencyAddressTitle.flag = c.status;
        m.hasEmergencyAddress = c.address;
        m.emergencyAddressUpdate.flag = c.detail;
        m.emergencyAddressRow3Item.visible = c.addOrUpdate;
        m.emergencyAddressRow1Item.visible = c.update;
        m.emergencyAddressRow2Item.visible = c.confirm;
        m.emergencyAddressRow4Item.visible = c.added;
        // The numbers of the helper's flags and of the model's items are unrelated: the first flag
        // covers items 1 and 2, Update and Confirm, while items 3 and 4 are seen only from the
        // second flag on.
        EXPECT_EQ(h.emergencyRow1Flag.Get(), c.r1);
        EXPECT_EQ(h.emergencyRow2Flag.Get(), c.r2);
        EXPECT_EQ(h.emergencyRow3Flag.Get(), c.r3);
        EXPECT_EQ(h.emergencyRow4Flag.Get(), c.r4);
        EXPECT_EQ(h.emergencyAddressSectionFlag.Get(), c.section);
        EXPECT_EQ(Section(kEmergencySection)->IsShown(), c.section);
        // A link needs its own item and the section around it, so the expectation combines both
        // columns.
        EXPECT_EQ(ShownIn(kEmergencySection, "Link", "Confirm"), c.section && c.confirm);
        EXPECT_EQ(ShownIn(kEmergencySection, "Link", "Update"), c.section && c.update);
    }
}

// Pins the model's initial values as the user sees them: loading and all four links at once, but
// no badge.
TEST_F(PhoneSectionsTest, TheEmergencySectionAsBuiltAndAfterTheHostsLabelUpdate) {
    MountPage();
    EXPECT_TRUE(Section(kEmergencySection)->IsShown());
    EXPECT_TRUE(ShownIn(kEmergencySection, "Loading"));
    for (const char* link : {"Add or update", "Update", "Confirm", "Added"}) EXPECT_TRUE(ShownIn(kEmergencySection, "Link", link));
    EXPECT_FALSE(ShownIn(kEmergencySection, "Badge")) << "status shown is false at construction";
    EXPECT_TRUE(ShownIn(kEmergencySection, "Text", Model().emergencyAddressText.Get()));
    // The detail line has no text yet, so it can only be found by being empty. The pointer is kept
    // to look at the same node after the label update.
    hui::Node* detail =
        Section(kEmergencySection)->FindFirst([](const hui::Node& n) { return n.Kind() == "Text" && n.Text().empty(); });
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->IsShown()) << "the empty detail line";
    // The update hides the detail line because it is empty and leaves the address itself in place.
    NewSettingPanelPhone().UpdateEmergencyAddresssLabel();
    EXPECT_FALSE(detail->IsShown());
    EXPECT_TRUE(ShownIn(kEmergencySection, "Text", Model().emergencyAddressText.Get()));
}

TEST_F(PhoneSectionsTest, TheAddressNamesAndTheInformationButtonFollowTheModel) {
    auto& m = Model();
    m.emergencyAddressTitle.flag = true;
    m.emergencyAddressTitle.text = std::string("Pending");
    m.emergencyAddressUpdate.text = std::string("Suite 4");
    MountPage();
    // Both lines are looked up by their current text once, and the same nodes are read again after
    // the model changes.
    hui::Node* address = In(kEmergencySection, "Text", m.emergencyAddressText.Get());
    hui::Node* detail = In(kEmergencySection, "Text", "Suite 4");
    ASSERT_TRUE(address && detail);
    // The accessible name is the section title followed by the status, not the address that is
    // shown. The detail line gets the same name, so both have to change when the status does.
    EXPECT_EQ(address->Get(hui::props::kAccessibilityName), "Emergency address Pending");
    auto* info = In(kEmergencySection, "IconButton");
    EXPECT_FALSE(info->IsShown()) << "no information text";
    EXPECT_TRUE(ShownIn(kEmergencySection, "Badge", "Pending"));

    m.emergencyAddressTitle.text = std::string("Verified");
    EXPECT_EQ(address->Get(hui::props::kAccessibilityName), "Emergency address Verified");
    EXPECT_EQ(detail->Get(hui::props::kAccessibilityName), "Emergency address Verified");
    // The information button exists from the start and appears once there is a summary. Its name
    // appends that text after a comma with no space.
    m.emergencyAddressSummary = std::string("Sent to the dispatcher");
    EXPECT_TRUE(info->IsShown());
    EXPECT_EQ(info->Get(hui::props::kAccessibilityName),
              "Learn more about Emergency address,Sent to the dispatcher");
}

TEST_F(PhoneSectionsTest, TheLocationStatusRowShowsOnlyForAVisibleRecord) {
    auto& m = Model();
    // Set before mounting for the last check of the test, which expects no information button
    // beside the permission switch.
    m.locationNotice.flag = false;  // no information button
    m.locationFlag1 = true;
    m.locationText3 = std::string("Location is off");
    MountPage();
    const std::string row = "setting.item.PhoneLocationStatus";
    EXPECT_TRUE(Section(row)->IsShown());
    EXPECT_TRUE(ShownIn(row, "Text", "Location is off"));
    // The record's visibility overrides the flags: the first flag is still on, yet both the row
    // and the card around it disappear.
    m.locationItem.visible = false;
    EXPECT_FALSE(Section(row)->IsShown());
    EXPECT_FALSE(Section("setting.item.PhoneLocation")->IsShown()) << "the card goes with the record";

    m.locationItem.visible = true;
    // The first flag shows the text and the third the loading sign. The text is still in the model
    // here, so its absence proves that the flag decides and not the content.
    m.locationFlag1 = false;
    m.locationFlag3 = true;
    EXPECT_TRUE(Section(row)->IsShown());
    EXPECT_TRUE(ShownIn(row, "Loading"));
    EXPECT_FALSE(ShownIn(row, "Text", "Location is off"));
    EXPECT_FALSE(ShownIn(row, "Link"));
    // With the record visible but none of its flags on, the row has nothing to show and goes away.
    m.locationFlag3 = false;
    EXPECT_FALSE(Section(row)->IsShown());
    EXPECT_FALSE(ShownIn("setting.item.PhoneLocationPermission", "IconButton")) << "no information button";
}

TEST_F(PhoneSectionsTest, ADirectNumberThatHoldsNoTextShowsAnEmptyRow) {
    auto& m = Model();
    m.showDirectNumbers = true;
    // The second element holds an int. It must still get a row, so that the rows stay in step with
    // the list.
    m.directNumbers = std::vector<hui::any>{hui::any(std::string("+1 555 0100")), hui::any(42)};
    MountPage();
    auto copies = Section("setting.item.PhoneCloudPbx")->FindAll([](const hui::Node& n) {
        return n.Kind() == "IconButton" && n.IsShown();
    });
    // At least two, because index 1 is read next and reading past the end would be undefined.
    ASSERT_GE(copies.size(), 2u);
    EXPECT_EQ(copies[1]->Get(hui::props::kAccessibilityName), "Copy Direct numbers: ");
    ClearEvents();
    copies[1]->Click();
    // The argument is an empty text in quotes, which differs from the bare empty argument of
    // controls that send no value.
    EXPECT_THAT(Events(), ElementsAre(SentEvent{78, "\"\"", ""}));
}

// The default app is the one whose last field is true. The choice is reported when that app's
// index changes, not each time the list is replaced.
TEST_F(PhoneSectionsTest, ClickToDialFollowsItsListAndReportsAMovedChoiceOnce) {
    auto& m = Model();
    m.clickToDialAppInfos = std::vector<hui::any>{hui::any(Info{"Phone", "app.phone", "", true}),
                                                  hui::any(Info{"Softphone", "app.soft", "", false}),
                                                  hui::any(std::string("not a record"))};
    MountPage();
    hui::Node* dropdown = In("setting.item.PhoneDefaultClickToDial", "Dropdown");
    // The element that is no record becomes an empty option and is not skipped, so option indexes
    // keep matching the list.
    EXPECT_EQ(dropdown->Get(hui::props::kOptions),
              (std::vector<std::string>{"Phone", "Softphone", ""}));
    EXPECT_EQ(dropdown->Text(), "Phone");
    EXPECT_THAT(Events(), IsEmpty()) << "building reports nothing";

    // The flagged app moves from index 0 to index 2. That sends its identifier once, while the
    // user still sees the same name selected.
    m.clickToDialAppInfos = std::vector<hui::any>{hui::any(Info{"Softphone", "app.soft", "", false}),
                                                  hui::any(Info{"Desk", "app.desk", "", false}),
                                                  hui::any(Info{"Phone", "app.phone", "", true})};
    EXPECT_THAT(Events(), ElementsAre(SentEvent{83, "\"app.phone\"", ""}));
    EXPECT_EQ(dropdown->Text(), "Phone");
    // Only the third field of the flagged app differs now, and its index is still 2, so nothing
    // more is sent.
    m.clickToDialAppInfos = std::vector<hui::any>{hui::any(Info{"Softphone", "app.soft", "", false}),
                                                  hui::any(Info{"Desk", "app.desk", "", false}),
                                                  hui::any(Info{"Phone", "app.phone", "x", true})};
    EXPECT_EQ(Events().size(), 1u) << "the flagged item kept its place";

    // Emptying the list removes the options but is not reported as a choice, and index 0 can no
    // longer be selected.
    m.clickToDialAppInfos = std::vector<hui::any>{};
    EXPECT_THAT(dropdown->Get(hui::props::kOptions), IsEmpty());
    EXPECT_FALSE(dropdown->Select(0));
    EXPECT_EQ(Events().size(), 1u);
}

// The eight options are two fixed texts and six made from one template. From index 2 on the delay
// is (index - 1) * 5 seconds: index 2 gives 5, index 3 gives 10 and index 7 gives 30.
TEST_F(PhoneSectionsTest, AutoAnswerOptionsComeFromTheTemplateAsPlainText) {
    Model().autoAnswerVisible = true;
    MountPage();
    EXPECT_EQ(In("setting.item.PhoneAutoAnswer", "Dropdown")->Get(hui::props::kOptions),
              (std::vector<std::string>{"Off", "Immediately", "After 5 seconds", "After 10 seconds", "After 15 seconds",
                                        "After 20 seconds", "After 25 seconds", "After 30 seconds"}));
    using Row = SettingPhoneCQCallAutoAnswerDropDownView;
    // A template without a placeholder is used unchanged, so the same text comes six times and the
    // count of eight holds.
    EXPECT_EQ(Row::Options("Off", "Now", "Later"),
              (std::vector<std::string>{"Off", "Now", "Later", "Later", "Later", "Later", "Later", "Later"}));
    // Only the first %d is replaced; the %s, the second %d and the %% stay as they are. Handing
    // such a text to a printf-style function would read arguments that were never passed.
    EXPECT_EQ(Row::Options("", "", "%s after %d s (%d%%)")[2], "%s after 5 s (%d%%)") << "never a format";
}

TEST_F(PhoneSectionsTest, RowsOfFalseFlagsTakeNoSpace) {
    MountPage();
    auto& m = Model();
    const std::pair<std::string, hui::State<bool>*> rows[] = {
        {"setting.item.PhoneAutoAnswer", &m.autoAnswerVisible},
        {"setting.item.PhoneDefaultLanguage", &m.defaultLanguageVisible},
        {"setting.item.PhoneTranslationLanguage", &m.translationLanguageVisible},
    };
    for (const auto& [id, flag] : rows) {
        SCOPED_TRACE(id);
        flag->Set(false);
        // The dropdown is taken out of the tree and not merely hidden, with an empty stack left in
        // its place.
        EXPECT_FALSE(In(id, "Dropdown"));
        hui::Node* placeholder = In(id, "HorizontalStack");
        ASSERT_TRUE(placeholder);
        // The fallback of -1 tells a size set to zero from one that was never set.
        EXPECT_EQ(placeholder->PropOr(hui::props::kWidth, -1.f), 0.f);
        EXPECT_EQ(placeholder->PropOr(hui::props::kHeight, -1.f), 0.f);
        EXPECT_TRUE(placeholder->Children().empty());
        // Turning the flag on again has to bring the dropdown back on the same page.
        flag->Set(true);
        EXPECT_TRUE(ShownIn(id, "Dropdown"));
    }
}

TEST_F(PhoneSectionsTest, DelegationShowsSetUpOrTheSwitchWithTheNames) {
    auto& m = Model();
    m.showDelegation = true;
    m.showSmsDelegation = true;
    MountPage();
    const std::string card = "setting.item.PhoneSmsDelegationCard";
    const std::string names = "setting.item.PhoneDelegation";
    struct Case {
        std::vector<hui::any> delegates;
        std::string shownNames;  // empty: the names box is hidden
    };
    // Names are joined with a comma and no space. An element that is not text adds an empty name,
    // so Ann followed by a number gives a trailing comma.
    const Case cases[] = {
        {{}, ""},
        {{hui::any(std::string("Ann"))}, "Ann"},
        {{hui::any(std::string("Ann")), hui::any(std::string("Bo"))}, "Ann,Bo"},
        {{hui::any(std::string("Ann")), hui::any(7)}, "Ann,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownNames);
        m.delegates = c.delegates;
        // The number of elements decides between the set-up button and the switch, whatever the
        // elements hold.
        const bool any = !c.delegates.empty();
        EXPECT_EQ(ShownIn(card, "Toggle"), any);
        EXPECT_EQ(ShownIn("setting.item.PhoneDelegationSetUp", "BasicButton"), !any);
        EXPECT_EQ(ShownIn(names, "Text", "Delegates"), any);
        // An empty text matches any node in the fixture's lookup, so comparing the names without
        // delegates would prove nothing.
        if (any) {
            EXPECT_TRUE(ShownIn(names, "Text", c.shownNames));
        }
    }
    ClearEvents();
    // The last case left two delegates in the model, which is why the switch is there to use.
    In(card, "Toggle")->SetOn(true);
    EXPECT_THAT(Events(), ElementsAre(SentEvent{114, "true", ""}));
    // The two flags are separate: this one takes away just the card with the switch, the other the
    // whole section.
    m.showSmsDelegation = false;
    EXPECT_FALSE(Section(card)->IsShown());
    EXPECT_TRUE(ShownIn(names, "Link")) << "the title and its link stay";
    m.showDelegation = false;
    EXPECT_FALSE(Section(names)->IsShown());
}

TEST_F(PhoneSectionsTest, TheVersionCopyFollowsTheVersionWithoutARebuild) {
    auto& m = Model();
    m.phoneVersionAvailable = true;
    m.phoneVersionText = std::string("5.0.1");
    MountPage();
    // Looked up anew each time, because the button leaves the tree when the version becomes
    // unavailable and a kept pointer would dangle.
    auto copy = [&] { return Section("setting.item.PhoneVersionCopy"); };
    ASSERT_TRUE(copy());
    EXPECT_EQ(copy()->Get(hui::props::kAccessibilityName), "Copy phone version 5.0.1");
    // Name, tooltip, shown text and the copied value must all move together; a button that
    // remembered the version it was built with would still send 5.0.1.
    m.phoneVersionText = std::string("5.1.0");
    EXPECT_EQ(copy()->Get(hui::props::kAccessibilityName), "Copy phone version 5.1.0");
    EXPECT_EQ(copy()->Get(hui::props::kTooltip), "Copy phone version 5.1.0");
    EXPECT_TRUE(ShownIn("setting.item.PhoneWebVersion", "Text", "5.1.0"));
    ClearEvents();
    copy()->Click();
    EXPECT_THAT(Events(), ElementsAre(SentEvent{249, "\"5.1.0\"", ""}));

    // The version text is still in the model, so the availability flag alone switches the row to
    // its fallback text.
    m.phoneVersionAvailable = false;
    EXPECT_FALSE(copy());
    EXPECT_TRUE(ShownIn("setting.item.PhoneWebVersion", "Text", "Phone version unavailable"));
}

TEST_F(PhoneSectionsTest, PolicyHidesTheReportButtonForTheBuild) {
    // Seeded before mounting, because the value is read once while the section is built.
    host.SeedBool(119, true);
    MountPage();
    EXPECT_FALSE(Section("setting.item.PhoneReportProblemButton")->IsShown());
    EXPECT_TRUE(Section("setting.item.PhoneWebRtcControl")->IsShown());
    host.SeedBool(119, false);
    EXPECT_FALSE(Section("setting.item.PhoneReportProblemButton")->IsShown()) << "read when the section is built";
    // Changing the value does not touch a page that is already built, so the old tree has to go
    // before a new one can pick it up.
    tree.reset();
    MountPage();
    EXPECT_TRUE(Section("setting.item.PhoneReportProblemButton")->IsShown());
}

TEST_F(PhoneSectionsTest, EachSectionFollowsItsPageFlag) {
    // The host's feature options are set first so that the flags in the table are the only thing
    // that varies.
    Sip().SetFeatureOptions(Options({23}, {37}));
    Sip().FaxCapability().SetOptions({0, std::uint64_t{1} << 45});
    MountPage();
    auto& m = Model();
    const std::pair<std::string, hui::State<bool>*> sections[] = {
        {"setting.item.PhoneTextMessaging", &m.showTextMessaging},
        {"setting.item.PhoneBlocklist", &m.blocklistEnabled},
        {"setting.item.PhoneDelegation", &m.showDelegation},
        {"phone.visualUpdateView", &m.showVisualUpdate},
        {"setting.item.PhoneAudio", &m.phoneAudioAvailable},
        {"setting.item.PhoneFaxTab", &m.faxTabItem.visible},
        {"setting.item.PhoneLocation", &m.locationItem.visible},
    };
    for (const auto& [id, flag] : sections) {
        SCOPED_TRACE(id);
        // Set to true and then to false, so the check does not depend on the value a flag starts
        // with.
        flag->Set(true);
        ASSERT_TRUE(Section(id));
        EXPECT_TRUE(Section(id)->IsShown());
        flag->Set(false);
        // The section is hidden but stays in the tree, unlike the dropdown rows above, so it can
        // still be found by its id.
        EXPECT_FALSE(Section(id)->IsShown());
    }
}

TEST_F(PhoneSectionsTest, RebuildingThePageLeavesNoUpdateFunctionsBehind) {
    ShowEverySection();
    auto& m = Model();
    // A sample of states the sections listen to, including fields inside records. A section that
    // listens to a further state is covered only if that state is added here.
    const auto counts = [&] {
        return std::vector<std::size_t>{
            m.delegates.UpdateCount(),           m.phoneVersionText.UpdateCount(),
            m.clickToDialAppInfos.UpdateCount(), m.callMeOnNumbers.UpdateCount(),
            m.directNumbers.UpdateCount(),       m.companyNumberMode.UpdateCount(),
            m.showEmergencyAddress.UpdateCount(), m.emergencyAddressTitle.text.UpdateCount(),
            m.emergencyAddressTitle.flag.UpdateCount(), m.emergencyAddressRow1Item.visible.UpdateCount(),
            m.emergencyAddressRow4Item.visible.UpdateCount(), m.launchAppCommand.UpdateCount(),
            m.autoAnswerDelay.UpdateCount(),     m.faxTabItem.value.UpdateCount()};
    };
    MountPage();
    tree.reset();
    // The baseline is taken after one full build and teardown, not before, so functions registered
    // once and kept do not count as left behind. A leak of one per build would then show up as a
    // difference of 100.
    const auto afterFirst = counts();
    for (int i = 0; i < 100; ++i) {
        MountPage();
        tree.reset();
    }
    EXPECT_EQ(counts(), afterFirst);
    // Equal counts alone could also mean that too much was removed, so a last page is mounted to
    // show that it still follows the model and that these changes send nothing to the host.
    MountPage();
    ClearEvents();
    m.phoneVersionText = std::string("6.0");
    m.delegates = std::vector<hui::any>{hui::any(std::string("Ann"))};
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_TRUE(ShownIn("setting.item.PhoneDelegation", "Text", "Ann"));
}

}  // namespace
}  // namespace phone_tests
