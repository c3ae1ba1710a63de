// The meeting window's settings manager: page switching, the update
// functions writing back to the conference, and the quiet refreshes.
#include <algorithm>
#include <functional>

#include <fake_host/conf_app_fakes.h>

#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_audio/audio_panel_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "meeting_settings_fixture.h"

namespace meeting_settings_test {
namespace {

using Calls = std::vector<std::string>;
namespace uui = ns_hv_conf_universal_ui;

TEST_F(MeetingSettingsTest, PageSwitchesTellTheDelegateAndSetTheNavigationFlags) {
    // One switch and the state it must leave behind. In these cases backArrow is true on arrival
    // at the list or a sub-page and false on arrival at a first-level page; forward is true on the
    // way down, false on the way up or sideways.
    struct Case {
        int from, to;
        int focusSet;  // the page whose return-focus state goes on, 0 for none
        bool forward, backArrow;
    };
    // The cases form a chain, each starting on the page where the one before ended: 0, 2, 0, 3, 9,
    // 3, 0, 15, 16, 15, 8, 0. A new case should be fitted into that walk, since the check after
    // the loop expects to be on page 0.
    const Case cases[] = {
        {0, 2, 0, true, false},    // into a first-level page
        {2, 0, 2, false, true},    // back to the list: the audio row gets focus
        {0, 3, 0, true, false},
        {3, 9, 0, true, true},     // into a sub-page: the experience row keeps none
        {9, 3, 9, false, false},   // back from it: the display row gets focus
        {3, 0, 3, false, true},    // the experience row only when going to the list
        {0, 15, 0, true, false},
        {15, 16, 15, true, true},  // the advanced language page
        {16, 15, 16, false, false},
        {15, 8, 15, false, false}, // the host's jump to the rooms page
        {8, 0, 8, false, true},
    };
    for (const Case& c : cases) {
        // Does nothing while the chain holds. If a case is moved, this extra switch puts the
        // manager on the right page, and the two resets below wipe the focus flags and delegate
        // calls it produced.
        if (Mgr().currentPage != c.from) Mgr().SetCurrentPage(MeetingSettingType(c.from));
        for (auto& s : Mgr().returnFocusStates) s.Set(false);
        delegate.Clear();
        Mgr().SetCurrentPage(MeetingSettingType(c.to));
        const std::string from = std::to_string(c.from), to = std::to_string(c.to);
        const std::string name = from + " -> " + to;
        // The whole list is compared, so the order is fixed: the old page is told first, then the
        // change is reported, then the new page is entered.
        EXPECT_EQ(delegate.Calls(), (Calls{"OnPageLeaving(" + from + ")", "OnPageChanged(" + to + ")",
                                           "OnPageEntered(" + to + ")"}))
            << name;
        // All sixteen states are read each time, so a focus flag set for a second page would fail
        // as well as a missing one.
        for (int page = 1; page <= 16; ++page)
            EXPECT_EQ(Mgr().ReturnFocusState(page)->Get(), page == c.focusSet) << name << " page " << page;
        EXPECT_EQ(Mgr().forwardNavigationState.Get(), c.forward) << name;
        EXPECT_EQ(Mgr().backArrowState.Get(), c.backArrow) << name;
        EXPECT_EQ(Mgr().currentPageState.Get(), c.to) << name;
        EXPECT_EQ(Mgr().GetCurrentPage(), c.to) << name;
        EXPECT_EQ(Mgr().pageTitleState.Get(), CMeetingSettingMgr::GetPageTitle(c.to)) << name;
        EXPECT_EQ(Mgr().footerVisibleState.Get(), c.to == 0) << name;
        EXPECT_EQ(Mgr().backHiddenState.Get(), c.to == 0) << name;
    }
    // The current page again: nothing at all.
    delegate.Clear();
    // The last case ended on the main list, so this asks for the page that is already current.
    Mgr().SetCurrentPage(kMeetingSettingMain);
    EXPECT_TRUE(delegate.Calls().empty());
    // Return-focus states exist for pages 1 to 16. The main list, 0, and the first number past the
    // end, 17, give null, so callers have to check before using the result.
    EXPECT_EQ(Mgr().ReturnFocusState(0), nullptr);
    EXPECT_EQ(Mgr().ReturnFocusState(17), nullptr);
}

TEST_F(MeetingSettingsTest, PageTitlesCoverExactlyTheSeventeenPages) {
    EXPECT_EQ(CMeetingSettingMgr::GetPageTitle(0), Res("Settings"));
    EXPECT_EQ(CMeetingSettingMgr::GetPageTitle(6), Res("Statistics"));
    EXPECT_EQ(CMeetingSettingMgr::GetPageTitle(16), Res("LN_Advanced_114898"));
    // Numbers just outside 0 to 16 give an empty title instead of reading past either end.
    EXPECT_EQ(CMeetingSettingMgr::GetPageTitle(-1), "");
    EXPECT_EQ(CMeetingSettingMgr::GetPageTitle(17), "");
}

TEST_F(MeetingSettingsTest, EnteringAndLeavingPagesStartsAndReleasesTheirModels) {
    CStatisticsDataModel* stats = CStatisticsDataModel::GetInstance();
    // A tab other than the default is chosen before entering, which separates the two directions:
    // entering must keep the 2, and leaving must put it back to 0.
    stats->selectedTab.Set(2);
    Mgr().SetCurrentPage(kMeetingSettingStatistics);
    EXPECT_TRUE(SettingStatisticsController::EnsureInstance()->IsRunning());
    EXPECT_EQ(stats->selectedTab.Get(), 2);
    Mgr().SetCurrentPage(kMeetingSettingMain);
    EXPECT_FALSE(SettingStatisticsController::EnsureInstance()->IsRunning());
    EXPECT_EQ(CStatisticsDataModel::GetInstance()->selectedTab.Get(), 0) << "left: the model is reset";

    // The panels' advanced flags are cleared when their page is left.
    struct Flag {
        MeetingSettingType page;
        hui::State<bool>* flag;
    };
    for (const Flag& f : {Flag{kMeetingSettingAudio, &Mgr().audioAdvancedPage},
                          Flag{kMeetingSettingRecordings, &Mgr().recordingsPanelFlagState},
                          Flag{kMeetingSettingShareScreen, &Mgr().sharePanelFlagState}}) {
        Mgr().SetCurrentPage(f.page);
        // Set after the page was entered, so that leaving is the step that has to clear it.
        f.flag->Set(true);
        Mgr().SetCurrentPage(kMeetingSettingMain);
        EXPECT_FALSE(f.flag->Get()) << f.page;
    }
    // Entering the audio page gives it back its live tests; leaving ends them.
    Mgr().SetCurrentPage(kMeetingSettingAudio);
    // The running timer stands for the live tests as a whole: it must start with the page and stop
    // with it.
    EXPECT_TRUE(CAudioPanelDataModel::GetInstance()->IsLevelTimerRunning());
    Mgr().SetCurrentPage(kMeetingSettingMain);
    EXPECT_FALSE(CAudioPanelDataModel::GetInstance()->IsLevelTimerRunning());
}

// The meeting ends while a page is current: that page is left as a switch
// away from it would leave it, so nothing it started keeps running.
TEST_F(MeetingSettingsTest, TheMeetingWindowGoingLeavesItsCurrentPage) {
    // The event raised once when the statistics page is entered. The tests count it to see whether
    // the page is still asking the host for figures.
    constexpr int kPhoneFigures = 142;
    CStatisticsDataModel* stats = CStatisticsDataModel::GetInstance();
    stats->selectedTab.Set(4);
    Mgr().SetCurrentPage(kMeetingSettingStatistics);
    ASSERT_EQ(EventCount(kPhoneFigures), 1u);
    ASSERT_EQ(host.ProcessInfo().Registrations().size(), 1u);
    // These values and tab 4 differ from the reset state, false, "--" and 0, so the checks after
    // the stop can tell a reset model from an untouched one.
    stats->phoneTabVisible.Set(true);
    stats->audioSendLatency.Set("5 ms");
    host.StopLibrary();
    // Compares the full lists, not their lengths: each registration made by the page must be taken
    // back, in the same order.
    EXPECT_EQ(host.ProcessInfo().Unregistrations(), host.ProcessInfo().Registrations());
    EXPECT_FALSE(SettingStatisticsController::EnsureInstance()->IsRunning());
    EXPECT_EQ(stats->selectedTab.Get(), 0);
    EXPECT_FALSE(stats->phoneTabVisible.Get());
    EXPECT_EQ(stats->audioSendLatency.Get(), "--");
    // The host hears nothing asked for by the last window's page.
    host.StartLibrary();
    // Gives any timer left over from the first window time to fire. The event log spans both
    // windows, so a count of 1 is still the one from the first entry.
    host.Advance(3000);
    EXPECT_EQ(EventCount(kPhoneFigures), 1u);

    fake_host::FakeAudioSettingAPI& audio = host.ConfApp().DefaultInst().Audio();
    // A microphone has to be present before the audio page opens, so that there is a capture test
    // for the stop to end.
    audio.Device().SetMicDevices({{"m1", "Mic 1", 1, 0}});
    Mgr().SetCurrentPage(kMeetingSettingAudio);
    CAudioPanelDataModel* model = CAudioPanelDataModel::GetInstance();
    ASSERT_TRUE(model->IsLevelTimerRunning());
    // Forgets the calls made on entering the page; those counted below come from stopping the
    // library.
    audio.ClearSetterCalls();
    host.StopLibrary();
    const Calls& calls = audio.SetterCalls();
    // rfind with position 0 is a test for the beginning of the text, so the call counts whatever
    // its arguments are. Exactly one is expected: a second stop would fail too.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("StopMicTest(", 0) == 0; }),
              1)
        << "the host's capture test ends with the window";
    EXPECT_FALSE(model->IsLevelTimerRunning());
    EXPECT_FALSE(model->IsRingVolumeTimerRunning());
    // The level is read after the stop and compared with itself later, because the test is about
    // the meter no longer moving and not about a particular value.
    const float level = model->micLevel.Get();
    audio.RaiseMicLevel(7);
    host.Advance(1000);
    EXPECT_FLOAT_EQ(model->micLevel.Get(), level) << "no meter tick";
}

TEST_F(MeetingSettingsTest, UserChangesAreWrittenBackToTheConference) {
    Mgr().InitStates();
    hui::ThemeMgr* theme = hui::ThemeMgr::GetInstance();
    // The three references are taken while the logics are still installed; the end of the test
    // removes those logics and reads the logs through them.
    fake_host::CallLog& display = Options();
    fake_host::CallLog& chat = Window().Chat();
    fake_host::CallLog& reactions = Window().Reactions();
    // One change to a state, the log that must receive it and the exact calls expected there. An
    // event of 0 means that events are not checked for that case, not that none may be sent.
    struct Case {
        const char* name;
        std::function<void()> change;
        fake_host::CallLog* log;
        Calls calls;
        int event;
    };
    CMeetingSettingMgr& m = Mgr();
    // Reaction intensity is written as index plus 1: index 1 gives level 2 and index 2 gives level
    // 3. An index it does not know, here 7, falls back to level 1.
    const Case cases[] = {
        {"accent theme", [&] { m.themeIndexState.Set(2); }, &display, {"SetThemeIndex(2)"}, 0},
        {"always dark", [&] { m.alwaysDarkMeetingItem.value.Set(true); }, &display, {"SetOption(4, true)"}, 0},
        {"dark right panel", [&] { m.darkRightPanelItem.value.Set(true); }, &display, {"SetOption(1, true)"}, 0},
        {"local time", [&] { m.participantLocalTimeItem.value.Set(true); }, &display, {"SetOption(3, true)"}, 0},
        {"chat bullets", [&] { m.chatBulletsItem.value.Set(true); }, &chat, {"SetOption(2, true)"}, 0},
        {"chat previews", [&] { m.chatPreviewItem.value.Set(true); }, &chat, {"SetOption(1, true)"}, 0},
        {"intensity medium", [&] { m.reactionIntensityState.Set(1); }, &reactions, {"SetIntensityLevel(2)"}, 0},
        {"intensity hidden", [&] { m.reactionIntensityState.Set(2); }, &reactions, {"SetIntensityLevel(3)"}, 0},
        {"intensity unknown", [&] { m.reactionIntensityState.Set(7); }, &reactions, {"SetIntensityLevel(1)"}, 0},
        {"above the toolbar", [&] { m.reactionsAboveToolbarItem.value.Set(true); }, &reactions, {"SetOption(1, true)"},
         38},
        {"animated emojis", [&] { m.animateEmojisItem.value.Set(true); }, &reactions, {"SetOption(2, true)"}, 39},
        {"hand chime", [&] { m.raiseHandChimeItem.value.Set(true); }, &reactions, {"SetOption(4, true)"}, 0},
    };
    for (const Case& c : cases) {
        // All three logs are emptied, but just the one named by the case is compared afterwards.
        for (fake_host::CallLog* log : {&display, &chat, &reactions}) log->Clear();
        // Events are not cleared between cases, so the count before the change serves as the
        // baseline.
        const std::size_t before = c.event ? EventCount(c.event) : 0;
        c.change();
        EXPECT_EQ(c.log->Calls(), c.calls) << c.name;
        if (c.event) {
            EXPECT_EQ(EventCount(c.event), before + 1) << c.name;
        }
    }

    // Colour mode: index + 1 into the theme manager and event 4; any index outside 0..2 is light.
    struct Mode {
        int index, mode;
    };
    // The indices 3 and -1 end in mode 1 just as index 0 does, and the closing {2, 3} shows that a
    // valid index still works after them.
    for (const Mode& c : {Mode{1, 2}, Mode{2, 3}, Mode{0, 1}, Mode{3, 1}, Mode{-1, 1}, Mode{2, 3}}) {
        const std::size_t before = EventCount(4);
        m.colorModeState.Set(c.index);
        EXPECT_EQ(theme->GetRequestedAppColorMode(), c.mode) << c.index;
        // An ASSERT, because the next line calls back() on the list of these events and needs at
        // least one entry.
        ASSERT_EQ(EventCount(4), before + 1) << c.index;
        // An event without a value would read as 0, which is not among the expected modes, so it
        // fails.
        EXPECT_EQ(host.SettingEvents().EventsNumbered(4).back().value.value_or(0), c.mode) << c.index;
    }

    // A missing logic skips only the conference call.
    Window().SetReactionLogic(nullptr);
    Window().SetChatLogic(nullptr);
    reactions.Clear();
    const std::size_t before = EventCount(39);
    // Event 39 is sent even though the reaction logic is gone: telling the host and calling the
    // conference are separate steps, and the missing logic stops the second one only.
    m.animateEmojisItem.value.Set(false);
    m.chatPreviewItem.value.Set(false);
    EXPECT_TRUE(reactions.Calls().empty());
    EXPECT_EQ(EventCount(39), before + 1);
    Uui().RemoveOptionStore();
    // Here the option store itself has been removed, so the change has to pass without a call.
    // Index 1 differs from the 2 set earlier, so the state really changes.
    m.themeIndexState.Set(1);
    EXPECT_EQ(display.CallsOf("SetThemeIndex(1)").size(), 0u);
}

TEST_F(MeetingSettingsTest, RefreshesMoveTheStatesAndWriteNothingBack) {
    Mgr().InitStates();
    // The fields act as visible, enabled and value. Option 4 at {1, 0, 1} must come out as on but
    // disabled.
    Options().SetOptionState(4, {1, 0, 1});
    Options().SetOptionState(1, {1, 1, 1});
    Options().SetOptionState(3, {2, 2, 2});  // local time: any non-zero field counts
    Options().SetStoredThemeIndex(3);
    Options().SetThemeBlockedByBackground(5);
    Window().Chat().SetOptionState(1, {1, 1, 1});
    // Hidden but on: the checks below expect the value to be taken over even when the row is not
    // visible, and 3 counts as on for the chat options.
    Window().Chat().SetOptionState(2, {0, 3, 3});
    Window().Reactions().SetOptionState(1, {1, 1, 1});
    Window().Reactions().SetOptionState(2, {2, 2, 2});  // reactions count only 1
    Window().Reactions().SetOptionState(3, {1, 0, 0});
    // The third field is the level. Level 3 must arrive as index 2, the reverse of the index plus
    // 1 used when writing.
    Window().Reactions().SetIntensity({1, 0, 3, {}});
    // Taken before the refreshes, so the comparison at the end covers both notifications and both
    // page switches.
    const std::size_t events = host.SettingEvents().Events().size();

    // The display and chat options are read on these notifications, whereas the reactions are read
    // on entering their page.
    Control().RaiseDisplayPanelChanged();
    Control().RaiseChatPanelChanged();
    Mgr().SetCurrentPage(kMeetingSettingMeetingExperience);
    Mgr().SetCurrentPage(kMeetingSettingReactions);  // entering refreshes the reactions

    CMeetingSettingMgr& m = Mgr();
    EXPECT_TRUE(m.alwaysDarkMeetingItem.value.Get());
    EXPECT_FALSE(m.alwaysDarkMeetingItem.enabled.Get());
    EXPECT_TRUE(m.darkRightPanelItem.value.Get());
    EXPECT_TRUE(m.participantLocalTimeItem.value.Get() && m.participantLocalTimeItem.visible.Get());
    EXPECT_EQ(m.themeIndexState.Get(), 3);
    // The block was stored as 5 and arrives as 1, so the hint state does not simply repeat the
    // stored number.
    EXPECT_EQ(m.themeHintState.Get(), 1);
    EXPECT_TRUE(m.chatPreviewItem.value.Get());
    EXPECT_FALSE(m.chatBulletsItem.visible.Get());
    EXPECT_TRUE(m.chatBulletsItem.value.Get());
    EXPECT_TRUE(m.reactionsAboveToolbarItem.value.Get());
    EXPECT_FALSE(m.animateEmojisItem.value.Get());
    EXPECT_FALSE(m.animateEmojisItem.visible.Get());
    EXPECT_TRUE(m.handGestureVisibleState.Get());
    EXPECT_FALSE(m.handGestureEnabledState.Get());
    EXPECT_EQ(m.reactionIntensityState.Get(), 2);
    EXPECT_TRUE(m.reactionIntensityVisibleState.Get());
    // The list type is written out because the three pointers have different types, which a plain
    // braced list could not deduce. Calling front() in the message is fine: it is evaluated only
    // when the check fails, and then the log has an entry.
    for (fake_host::CallLog* log :
         std::initializer_list<fake_host::CallLog*>{&Options(), &Window().Chat(), &Window().Reactions()})
        EXPECT_TRUE(log->Calls().empty()) << log->Calls().front();
    EXPECT_EQ(host.SettingEvents().Events().size(), events) << "no events";
}

TEST_F(MeetingSettingsTest, TheUsersAppearanceSetsTheColourModeAndDarkHidesTheAppearanceRows) {
    struct Case {
        int appearance, mode;
        bool rowsShown;
    };
    // Appearance 1 gives index 0 and 2 gives index 1; both 0 and the unknown 7 give index 2. Index
    // 1 is the one that hides the rows, and the third case checks that they come back after it.
    for (const Case& c : {Case{1, 0, true}, Case{2, 1, false}, Case{0, 2, true}, Case{7, 2, true}}) {
        host.Application().SetUserAppearance(c.appearance);
        Control().RaiseDisplayPanelChanged();
        CMeetingSettingMgr& m = Mgr();
        EXPECT_EQ(m.colorModeState.Get(), c.mode) << c.appearance;
        // The casts bring the items to their common base, which gives the braced list a single
        // element type.
        for (BoolSettingItemState* item : {static_cast<BoolSettingItemState*>(&m.themeItem),
                                           static_cast<BoolSettingItemState*>(&m.alwaysDarkMeetingItem),
                                           static_cast<BoolSettingItemState*>(&m.darkRightPanelItem)})
            EXPECT_EQ(item->visible.Get(), c.rowsShown) << c.appearance;
        EXPECT_EQ(m.appearanceDividerVisibleState.Get(), c.rowsShown) << c.appearance;
    }
    // The colour mode moved four times without a write to the option store: a change that came
    // from the host must not be sent back to it.
    EXPECT_TRUE(Options().Calls().empty());
}

TEST_F(MeetingSettingsTest, PanelAvailabilityDecidesTheRows) {
    // The panel numbers match the rows checked below: 1 is display, 5 chat, 6 reactions and 7
    // recordings. The value 2 shows the display row but not the reactions row.
    Window().Availability().SetAvailable(1, 2);  // non-zero: shown
    Window().Availability().SetAvailable(5, 0);
    Window().Availability().SetAvailable(6, 2);  // reactions: only 1 shows the row
    Window().Availability().SetAvailable(7, 0);
    Mgr().RefreshPageAvailability();
    CMeetingSettingMgr& m = Mgr();
    EXPECT_TRUE(m.displayRowVisibleState.Get());
    EXPECT_FALSE(m.chatRowVisibleState.Get());
    EXPECT_FALSE(m.reactionsRowVisibleState.Get());
    EXPECT_FALSE(m.recordingRowVisibleState.Get());
    EXPECT_TRUE(m.languageRowVisibleState.Get());
    EXPECT_TRUE(m.statisticsRowVisibleState.Get());
    // Without the logic only video and share screen are set.
    Window().SetAvailabilityLogic(nullptr);
    // Switched off by hand first, so that a true afterwards proves the refresh set it. The chat
    // row keeps the false it already had.
    m.videoRowVisibleState.Set(false);
    Mgr().RefreshPageAvailability();
    EXPECT_TRUE(m.videoRowVisibleState.Get());
    EXPECT_FALSE(m.chatRowVisibleState.Get());
}

TEST_F(MeetingSettingsTest, WithdrawnReactionsLeaveTheReactionsPage) {
    Mgr().InitStates();
    Mgr().SetCurrentPage(kMeetingSettingMeetingExperience);
    Mgr().SetCurrentPage(kMeetingSettingReactions);
    Window().Availability().SetAvailable(6, 0);
    // The reactions are already withdrawn at this point, yet the row and the page stay: the
    // manager looks at availability again when option 18 is announced.
    Control().RaiseHostControlOptionChanged(5);
    EXPECT_EQ(Mgr().GetCurrentPage(), kMeetingSettingReactions) << "other options change nothing";
    EXPECT_TRUE(Mgr().reactionsRowVisibleState.Get());
    Control().RaiseHostControlOptionChanged(18);
    EXPECT_FALSE(Mgr().reactionsRowVisibleState.Get());
    // The way out leads to the parent page, not to the main list.
    EXPECT_EQ(Mgr().GetCurrentPage(), kMeetingSettingMeetingExperience);
    // Withdrawn while another page shows: only the row goes.
    Window().Availability().SetAvailable(6, 1);
    // Brings the row back first, so that the next withdrawal has something to take away while the
    // meeting-experience page is current.
    Control().RaiseHostControlOptionChanged(18);
    Window().Availability().SetAvailable(6, 0);
    Control().RaiseHostControlOptionChanged(18);
    EXPECT_EQ(Mgr().GetCurrentPage(), kMeetingSettingMeetingExperience);
}

TEST_F(MeetingSettingsTest, LanguageNotificationsReachTheLanguageModel) {
    auto& logic = Uui().LanguagePanel();
    CLanguageSettingDataModel* language = CLanguageSettingDataModel::GetInstance();
    // The third field is the chosen language and the last one the list on offer. The model stores
    // a position: 1036 is second in {1031, 1036}, hence index 1.
    logic.SetSpeakingInfo({1, 1, 1036, {1031, 1036}});
    Control().RaiseLanguage(fake_host::FakeMeetingControlLogic::LanguageNote::speaking);
    EXPECT_EQ(language->speakingLanguageNames.Get().size(), 2u);
    EXPECT_EQ(language->speakingLanguageIndex.Get(), 1);
    logic.SetTranslationInfo({1, 1, 1031, {1031, 1036, 1041}});
    Control().RaiseLanguage(fake_host::FakeMeetingControlLogic::LanguageNote::translatedList);
    EXPECT_EQ(language->translationLanguageNames.Get().size(), 3u);
    // The list shrinks from two entries to one, so the refresh note has to replace the old names
    // and not add to them.
    logic.SetSpeakingInfo({1, 1, 1031, {1031}});
    Control().RaiseLanguage(fake_host::FakeMeetingControlLogic::LanguageNote::refresh);
    EXPECT_EQ(language->speakingLanguageNames.Get().size(), 1u);
    EXPECT_TRUE(logic.CallsOf("Set").empty()) << "nothing written back";
}

}  // namespace
}  // namespace meeting_settings_test
