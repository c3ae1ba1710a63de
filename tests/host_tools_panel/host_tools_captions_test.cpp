/*
 * Checks the captions page of the panel: which rows and buttons it shows, how it follows the
 * manager's states, and what a click sends to the conference. The fixture fills the fake captions
 * logic first, then Open() and Go(kHostControlCaptions) build the page from that data. Tests read
 * the result from the shown controls or from the call log of Tools(). That log keeps growing, so
 * it is cleared just before the clicks under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace host_tools_panel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class HostToolsCaptions : public PanelTest {
protected:
    // Runs before the test body, so the data is in place by the time Open() is called. A test that
    // needs another start value overwrites it before Open(), as the one with State{0, 1, 0, 0}
    // does.
    HostToolsCaptions() {
        for (int id : {1, 2, 3}) Tools().Captions().SetOption(id, State{1, 1, 0, 0});
        ns_hv_conf_universal_ui::HostToolCaptionLanguages languages;
        languages.visible = 1;
        languages.enabled = 1;
        languages.current.name = "German";
        languages.languages = {{"English"}, {"German"}};
        Tools().Captions().SetLanguages(languages);
        Tools().Captions().SetGroupAvailable(1, 1);
        Tools().Captions().SetGroupAvailable(2, 1);
    }
    static test_support::NodeMatcher Button(const char* key) {
        return test_support::OfKind("BasicButton") && test_support::WithText(Res(key)) && test_support::IsShown();
    }
};

TEST_F(HostToolsCaptions, ShowsItsRowsAndActions) {
    Open();
    Go(kHostControlCaptions);
    EXPECT_EQ(ShownPage(), Res("LN_Captions_319811"));
    const std::vector<Control> controls = Controls();
    // Fatal on a mismatch, because the lines below index up to controls[3].
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], Toggle("LN_HUIST_Host_Tool_Closed_Captions_1402800", "7qmah8t4"));
    // The name of this row comes from the manager's title property, not from a resource key as
    // with the toggles.
    EXPECT_EQ(controls[1].telemetryId, "802mf0oi");
    EXPECT_EQ(controls[1].name, Mgr().languageUpdateOptionTitle.Get());
    EXPECT_EQ(controls[2], (Control{"Dropdown", Mgr().captionsLanguageChoiceTitle.Get(), "1ls86etl", 6}));
    EXPECT_EQ(controls[3], Toggle("LN_Manual_Captions_561362", "d8inr0dv"));
    EXPECT_TRUE(Panel().Contains(Text(Mgr().captionsLanguageChoiceTitle.Get())));
    // The language drop-down shows the conference's languages and the current one.
    auto dropdown = Panel().One(ControlOf(Mgr().captionsLanguageChoiceTitle.Get(), "Dropdown"));
    EXPECT_EQ(dropdown->Children().size(), 2u);
    // The current language is "German", the second of the two, so the index is 1. The fallback -1
    // makes a missing property fail.
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);

    struct Action {
        const char* key;
        const char* telemetryId;
        const char* sent;
    };
    // Each button sends its own action number. Clearing the log in each round leaves only the call
    // of that round's click.
    for (const Action& a : {Action{"LN_HUIST_Host_Tool_Assign_Participant_1402800", "sk7qerwc", "captions action 1"},
                            Action{"LN_HUIST_Host_Tool_Assign_Myself_1402800", "upfrjsud", "captions action 2"},
                            Action{"LN_72640_Copy the API token", "ixtlekeh", "captions action 3"}}) {
        SCOPED_TRACE(a.key);
        auto button = Panel().One(Button(a.key));
        EXPECT_EQ(button->Get(hui::props::kTelemetryId), a.telemetryId);
        EXPECT_EQ(button->PropOr(hui::props::kTelemetryModule, -1), 6);
        Tools().Clear();
        button.Click();
        EXPECT_THAT(Tools().Calls(), ElementsAre(a.sent));
    }
}

TEST_F(HostToolsCaptions, EveryBuildReadsTheConferenceAgain) {
    // Differs from the fixture's State{1, 1, 0, 0} only in the first number, and that alone keeps
    // the row off the page.
    Tools().Captions().SetOption(1, State{0, 1, 0, 0});
    Open();
    Go(kHostControlCaptions);
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_Closed_Captions_1402800"))));
    // No report from the conference: reopening the page reads it.
    Tools().Captions().SetOption(1, State{1, 1, 1, 0});
    // The trip over the main page has the captions page built again. The third number, now 1, then
    // shows up as a toggle that is on.
    Go(kHostControlMain);
    Go(kHostControlCaptions);
    auto toggle = Panel().One(ControlOf(Res("LN_HUIST_Host_Tool_Closed_Captions_1402800"), "Toggle"));
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
}

TEST_F(HostToolsCaptions, GroupsHeadingAndDividerFollowTheirStates) {
    Open();
    Go(kHostControlCaptions);
    const std::string assign = Res("Assign someone to type"), external = Res("Use a 3rd party CC service");
    // The states are written straight to the manager, so the test covers how the page follows
    // them, not how they are worked out.
    Mgr().captionsTitleShown = true;
    for (bool assignShown : {true, false})
        for (bool externalShown : {true, false}) {
            Mgr().captionsAssignShown = assignShown;
            Mgr().captionsThirdPartyShown = externalShown;
            Mgr().captionsDividerShown = assignShown || externalShown;
            EXPECT_EQ(Panel().Contains(Text(assign)), assignShown);
            EXPECT_EQ(Panel().Contains(Text(external)), externalShown);
            EXPECT_EQ(Panel().Contains(test_support::OfKind("Divider") && test_support::IsShown()),
                      assignShown || externalShown);
        }
    Mgr().captionsTitleShown = false;
    EXPECT_FALSE(Panel().Contains(Text(Res("LN_HUIST_Host_Tool_Participant_Permissions_1402800"))));
}

TEST_F(HostToolsCaptions, ActionsNeedTheManagerTheWindowLogicAndTheCaptionsLogic) {
    Open();
    Go(kHostControlCaptions);
    const char* copy = "LN_72640_Copy the API token";
    Tools().Clear();
    // Each click meets a different gap: first no captions logic, then no window logic either, last
    // no manager.
    Tools().RemoveCaptionsLogic();
    Panel().One(Button(copy)).Click();
    uui.MeetingControlLogic().SetHostToolWindowLogic(nullptr);
    Panel().One(Button(copy)).Click();
    uui.MeetingControlLogic().SetHostToolWindowLogic(&Tools());
    StopMeetingWindow();
    Panel().One(Button(copy)).Click();
    // The log was cleared once before the three clicks, so this one check covers them all.
    EXPECT_THAT(Tools().Calls(), IsEmpty());
}

}  // namespace
}  // namespace host_tools_panel
