/*
 * Checks the rooms settings page: which user options, policies and server features decide what it
 * shows, and which policy numbers its controls write. Inputs are seeded in the fake host, the page
 * is mounted in its desktop or in-meeting form, and PolicyWrites() then gives the writes as
 * "number=value" in the order they were made. Seeding a policy is not reported as a write, so an
 * empty list means the page itself wrote nothing. The model is a shared instance that outlives the
 * page; a test that needs fresh values calls Initialize or releases the instance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/rooms_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_rooms/setting_panel_rooms.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <fake_host/universal_ui_fakes.h>

#include "settings_pages_fixture.h"

namespace settings_pages_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint64_t kRoomIconAllowed = 1ull << 8;  // option word B

class RoomsTest : public SettingsPagesTest {
public:
    static CRoomsSettingDataModel& Model() { return *CRoomsSettingDataModel::GetInstance(); }
    void MountPage(bool inMeeting) { Mount(SettingPanelRooms(inMeeting)); }
    // Climbs from the title to the nearest ancestor that contains a toggle, which keeps it from
    // picking up the toggle of another row. Gives nullptr if the title is not on the page or no
    // ancestor has a toggle.
    hui::Node* IconToggle() {
        hui::Node* title = tree->FindByText(Res("LN_HUIST_Show_Halvo_Room_Icon_1057705"));
        while (title && !title->FindByKind("Toggle")) title = title->Parent();
        return title ? title->FindByKind("Toggle") : nullptr;
    }
    // Gives nullptr when the page has no display modes, so callers can tell a missing group from a
    // hidden one.
    hui::Node* Radios() { return tree->FindByKind("RadioButtonGroup"); }
};

// The option bit decides whether the toggle can be used, and without it the icon is off even if
// policy 497 is true. With the bit, 497 decides, and an absent 497 counts as on.
TEST_F(RoomsTest, TheRoomIconFollowsTheProfileAndPolicy497) {
    struct Case {
        std::uint64_t optionsB;
        bool seed497;
        bool value497;
        bool on, enabled;
    };
    // The order matters: only the first case finds 497 absent, because each round ends by seeding
    // it.
    for (const Case& c : std::vector<Case>{{kRoomIconAllowed, false, false, true, true},  // 497 absent: on
                                           {kRoomIconAllowed, true, false, false, true},
                                           {0, true, true, false, false},
                                           {0, false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.optionsB << " " << c.seed497 << c.value497);
        Profile().SetUserOptionsB(c.optionsB);
        if (c.seed497) host.SeedBool(497, c.value497);
        for (bool inMeeting : {false, true}) {
            MountPage(inMeeting);
            hui::Node* toggle = IconToggle();
            ASSERT_NE(toggle, nullptr);
            // The fallback is the opposite of the expected value, so a toggle that never had its
            // state set fails the check.
            EXPECT_EQ(toggle->PropOr(hui::props::kOn, !c.on), c.on);
            EXPECT_EQ(toggle->IsEnabled(), c.enabled);
        }
        EXPECT_THAT(PolicyWrites(), IsEmpty());
        // The next case needs a new instance, one that has not yet taken its values from this
        // case's profile and policy.
        CRoomsSettingDataModel::ReleaseInstance();
        // Also serves the last case, which seeds nothing itself: it runs with 497 true and must
        // still show the icon off, since the option bit is missing.
        host.SeedBool(497, true);
    }
}

TEST_F(RoomsTest, DisplayModeIsOneOnlyForOne) {
    Profile().SetUserOptionsB(kRoomIconAllowed);
    // 2 and -1 lie outside the two modes. Both read as 0, just like a stored 0.
    for (int stored : {0, 1, 2, -1}) {
        host.SeedInt(112, stored);
        Model().Initialize();
        EXPECT_EQ(Model().pairRoomMode.value.Get(), stored == 1 ? 1 : 0) << stored;
    }
}

TEST_F(RoomsTest, AutoDetectionShowsAndHidesTheDisplayModesAtOnce) {
    Profile().SetUserOptionsB(kRoomIconAllowed);
    MountPage(true);
    ASSERT_NE(Radios(), nullptr);
    // The group exists in the in-meeting page from the start but stays hidden until automatic
    // detection is on.
    EXPECT_FALSE(Radios()->IsShown());
    hui::Node* detection = ControlOf("LN_HUIST_HR_Use_Auto_Detection_Title_1057705", "Toggle");
    ASSERT_TRUE(detection->Click());
    host.RunPending();
    EXPECT_TRUE(Radios()->IsShown());
    ASSERT_TRUE(tree->FindByText(Res("LN_Main_Tab_HRC_Setting_Show_Pair_Room_Radio_Button_Only_Detected_775584"))
                    ->Click());
    ASSERT_TRUE(IconToggle()->Click());  // the icon off hides the modes too
    host.RunPending();
    EXPECT_FALSE(Radios()->IsShown());
    // One write for each of the three clicks, in click order: detection, display mode, icon.
    // Hiding the modes again must not reset 110 or 112.
    EXPECT_THAT(PolicyWrites(), ElementsAre("110=true", "112=1", "497=false"));

    // The desktop page has no display modes at all.
    MountPage(false);
    EXPECT_EQ(Radios(), nullptr);
}

TEST_F(RoomsTest, TheConnectionChoicesWriteTheirPoliciesAndFollowOtherProcesses) {
    MountPage(false);
    hui::Node* meeting = ControlOf("LN_HUIST_Rooms_When_Transfer_A_Meeting_1327764", "Dropdown");
    hui::Node* room = ControlOf("LN_HUIST_HR_Connection_Behavior_1135991", "Dropdown");
    ASSERT_NE(meeting, nullptr);
    ASSERT_NE(room, nullptr);
    // The index of the choice is the number that is stored, so picking entry 2 writes 113=2.
    ASSERT_TRUE(meeting->Select(2));
    ASSERT_TRUE(room->Select(1));
    EXPECT_THAT(PolicyWrites(), ElementsAre("113=2", "114=1"));
    ClearOutputs();

    // Another process changes 114; the open page follows without writing back.
    host.SeedInt(114, 2);
    host.SeedInt(113, 7);  // outside the choices: stored as it is, shown as none
    // The notice names the changed policies and carries no values, so the model has to fetch the
    // new ones, 7 and 2, from the host.
    HUIClientMgr::getInstance()->OnPolicyUpdated({{113, nullptr}, {114, nullptr}});
    host.RunPending();
    EXPECT_EQ(room->Text(), Res("LN_HUIST_Disconnect_From_Halvo_Room_1135991"));
    // The unknown 7 stays in the model. Replacing it with a valid choice would lose what the other
    // process stored.
    EXPECT_EQ(Model().meetingConnectionBehavior.value.Get(), 7);
    EXPECT_EQ(meeting->Text(), "");
    EXPECT_THAT(PolicyWrites(), IsEmpty());
}

TEST_F(RoomsTest, CompanionAudioOnlyForTheExactFeatureWord) {
    // The comparison is case sensitive: "True", "TRUE" and an empty word all leave the row hidden.
    for (const char* feature : {"true", "True", "", "TRUE"}) {
        SCOPED_TRACE(feature);
        Context().SetServerFeature("enable_hr_companion_audio", "web", feature);
        MountPage(false);
        const bool shown = std::string(feature) == "true";
        hui::Node* toggle = ControlOf("LN_HUIST_Automatically_Enable_819462", "Toggle");
        ASSERT_NE(toggle, nullptr);
        // The toggle is found in both cases, so a disabled feature hides the row and its divider
        // without removing them.
        EXPECT_EQ(toggle->IsShown(), shown);
        EXPECT_EQ(tree->FindByKind("Divider")->IsShown(), shown);
        if (shown) {
            ASSERT_TRUE(toggle->Click());
            EXPECT_THAT(PolicyWrites(), ElementsAre("115=true"));
        }
    }
    // Without a conference context no server feature can be read, and both the companion audio row
    // and the room systems must end up off.
    host.ConfApp().DefaultInst().SetConfContext(nullptr);
    Model().UpdateHalvoRoomSettings();
    EXPECT_FALSE(Model().companionAudioItem.visible.Get());
    EXPECT_FALSE(Model().hrEnabled.Get());
}

TEST_F(RoomsTest, RoomSystemsNeedTheGateAndBothProfileBits) {
    struct Case {
        bool gate;
        std::uint64_t a, c;
        bool enabled;
    };
    // The first case has all three conditions: flag 251, bit 11 of option word A and bit 26 of
    // option word C. Each following case takes away exactly one of them.
    for (const Case& c : std::vector<Case>{{true, 1ull << 11, 1ull << 26, true},
                                           {false, 1ull << 11, 1ull << 26, false},
                                           {true, 1ull << 11, 0, false},
                                           {true, 0, 1ull << 26, false}}) {
        Context().SetFlag(251, c.gate);
        Profile().SetUserOptionsA(c.a);
        Profile().SetUserOptionsC(c.c);
        // Combines the three inputs again. They were changed in the fake host, so the model is
        // told to look.
        Model().UpdateHREnabled();
        EXPECT_EQ(Model().hrEnabled.Get(), c.enabled) << c.gate << " " << c.a << " " << c.c;
    }
}

TEST_F(RoomsTest, TheHoverRuleAndTheInformationButtonsName) {
    MountPage(false);
    hui::Node* row = tree->FindById("setting.item.PairWithRoomIcon");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Hover(true));
    EXPECT_EQ(row->Get(hui::props::kBackground), "state/state-subtle-neutral-hover");
    ASSERT_TRUE(row->Hover(false));
    // After hovering the background is set to an empty text. The fallback "x" would show up if the
    // property were missing instead.
    EXPECT_EQ(row->PropOr(hui::props::kBackground, "x"), "");

    hui::Node* info = test_support::IconButton(*tree, hui::IconButton::kInformationIcon);
    ASSERT_NE(info, nullptr);
    const std::string title = Res("LN_HUIST_Rooms_Room_Connection_1327764");
    EXPECT_THAT(info->Get(hui::props::kAccessibilityName), ::testing::HasSubstr(title));
    // With the plain text "Learn more" the button gets an empty accessibility name. The name with
    // the title in it, checked above, depends on the text that was in place before.
    CSettingComponentString::GetInstance()->learnMoreAboutText = "Learn more";
    MountPage(false);
    info = test_support::IconButton(*tree, hui::IconButton::kInformationIcon);
    EXPECT_EQ(info->PropOr(hui::props::kAccessibilityName, "x"), "");
}

TEST_F(RoomsTest, Page8ReadsTheModelAndRebuildsAddNoFunctions) {
    fake_host::FakeUniversalUi uui;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    HUIClientMgr* client = HUIClientMgr::getInstance();
    client->DoInitAfterObjCreated(&meetingWindow);
    CMeetingSettingMgr* mgr = GetMeetingSettingMgr();
    ASSERT_NE(mgr, nullptr);
    // Seeded before the page change, so the 1 expected below shows that entering the rooms page
    // reads the policies into the model.
    host.SeedInt(113, 1);
    mgr->SetCurrentPage(CMeetingSettingMgr::kPageRooms);
    EXPECT_EQ(Model().meetingConnectionBehavior.value.Get(), 1);
    client->DoUninitBeforeObjDestroyed(&meetingWindow);

    auto counts = [] {
        CRoomsSettingDataModel& m = Model();
        return std::vector<std::size_t>{m.useAutoDetection.UpdateCount(), m.useAutoDetection.WatcherCount(),
                                        m.pairRoomIconItem.value.UpdateCount(), m.showPairRoomOptions.WatcherCount(),
                                        m.roomConnectionBehavior.value.WatcherCount()};
    };
    // One mount and drop comes first, so the baseline includes functions that are registered once
    // and stay.
    MountPage(true);
    tree.reset();
    host.RunPending();
    const auto first = counts();
    for (int i = 0; i < 100; ++i) {
        // Even rounds build the in-meeting page and odd rounds the desktop page, so both variants
        // have to give their functions back.
        MountPage(i % 2 == 0);
        tree.reset();
        host.RunPending();
    }
    EXPECT_EQ(counts(), first);
    EXPECT_THAT(PolicyWrites(), IsEmpty());
}

TEST_F(RoomsTest, TheSettingsSearchFindsThePagesRows) {
    MountPage(false);
    // Searches for a title in the loaded language. The row is recognised by its id, which does not
    // depend on the language.
    CSettingSearchDataModel::GetInstance()->Search(Res("LN_HUIST_Rooms_Room_Icon_1327764"));
    std::vector<std::string> ids;
    for (const auto& r : CSettingSearchDataModel::GetInstance()->Results()) ids.push_back(r.id);
    EXPECT_THAT(ids, ::testing::Contains("setting.item.RoomIcon"));
}

}  // namespace
}  // namespace settings_pages_tests
