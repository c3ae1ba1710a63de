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
    hui::Node* Button(const char* key) {
        return ShownWith([&](const hui::Node& n) { return n.Kind() == "BasicButton" && n.Text() == Res(key); });
    }
};

TEST_F(HostToolsCaptions, ShowsItsRowsAndActions) {
    Open();
    Go(kHostControlCaptions);
    EXPECT_EQ(ShownPage(), Res("LN_Captions_319811"));
    const std::vector<Control> controls = Controls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], Toggle("LN_HUIST_Host_Tool_Closed_Captions_1402800", "7qmah8t4"));
    EXPECT_EQ(controls[1].telemetryId, "802mf0oi");
    EXPECT_EQ(controls[1].name, Mgr().languageUpdateOptionTitle.Get());
    EXPECT_EQ(controls[2], (Control{"Dropdown", Mgr().captionsLanguageChoiceTitle.Get(), "1ls86etl", 6}));
    EXPECT_EQ(controls[3], Toggle("LN_Manual_Captions_561362", "d8inr0dv"));
    EXPECT_NE(Text(Mgr().captionsLanguageChoiceTitle.Get()), nullptr);
    // The language drop-down shows the conference's languages and the current one.
    hui::Node* dropdown = ControlOf(Mgr().captionsLanguageChoiceTitle.Get(), "Dropdown");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Children().size(), 2u);
    EXPECT_EQ(dropdown->PropOr(hui::props::kSelectedIndex, -1), 1);

    struct Action {
        const char* key;
        const char* telemetryId;
        const char* sent;
    };
    for (const Action& a : {Action{"LN_HUIST_Host_Tool_Assign_Participant_1402800", "sk7qerwc", "captions action 1"},
                            Action{"LN_HUIST_Host_Tool_Assign_Myself_1402800", "upfrjsud", "captions action 2"},
                            Action{"LN_72640_Copy the API token", "ixtlekeh", "captions action 3"}}) {
        SCOPED_TRACE(a.key);
        hui::Node* button = Button(a.key);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Get(hui::props::kTelemetryId), a.telemetryId);
        EXPECT_EQ(button->PropOr(hui::props::kTelemetryModule, -1), 6);
        Tools().Clear();
        ASSERT_TRUE(button->Click());
        EXPECT_THAT(Tools().Calls(), ElementsAre(a.sent));
    }
}

TEST_F(HostToolsCaptions, EveryBuildReadsTheConferenceAgain) {
    Tools().Captions().SetOption(1, State{0, 1, 0, 0});
    Open();
    Go(kHostControlCaptions);
    EXPECT_EQ(Text(Res("LN_HUIST_Host_Tool_Closed_Captions_1402800")), nullptr);
    // No report from the conference: reopening the page reads it.
    Tools().Captions().SetOption(1, State{1, 1, 1, 0});
    Go(kHostControlMain);
    Go(kHostControlCaptions);
    hui::Node* toggle = ControlOf(Res("LN_HUIST_Host_Tool_Closed_Captions_1402800"), "Toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->Get(hui::props::kOn));
}

TEST_F(HostToolsCaptions, GroupsHeadingAndDividerFollowTheirStates) {
    Open();
    Go(kHostControlCaptions);
    const std::string assign = Res("Assign someone to type"), external = Res("Use a 3rd party CC service");
    Mgr().captionsTitleShown = true;
    for (bool assignShown : {true, false})
        for (bool externalShown : {true, false}) {
            Mgr().captionsAssignShown = assignShown;
            Mgr().captionsThirdPartyShown = externalShown;
            Mgr().captionsDividerShown = assignShown || externalShown;
            EXPECT_EQ(Text(assign) != nullptr, assignShown);
            EXPECT_EQ(Text(external) != nullptr, externalShown);
            EXPECT_EQ(ShownWith([](const hui::Node& n) { return n.Kind() == "Divider"; }) != nullptr,
                      assignShown || externalShown);
        }
    Mgr().captionsTitleShown = false;
    EXPECT_EQ(Text(Res("LN_HUIST_Host_Tool_Participant_Permissions_1402800")), nullptr);
}

TEST_F(HostToolsCaptions, ActionsNeedTheManagerTheWindowLogicAndTheCaptionsLogic) {
    Open();
    Go(kHostControlCaptions);
    const char* copy = "LN_72640_Copy the API token";
    ASSERT_NE(Button(copy), nullptr);
    Tools().Clear();
    Tools().RemoveCaptionsLogic();
    EXPECT_TRUE(Button(copy)->Click());
    uui.MeetingControlLogic().SetHostToolWindowLogic(nullptr);
    EXPECT_TRUE(Button(copy)->Click());
    uui.MeetingControlLogic().SetHostToolWindowLogic(&Tools());
    StopMeetingWindow();
    EXPECT_TRUE(Button(copy)->Click());
    EXPECT_THAT(Tools().Calls(), IsEmpty());
}

}  // namespace
}  // namespace host_tools_panel
