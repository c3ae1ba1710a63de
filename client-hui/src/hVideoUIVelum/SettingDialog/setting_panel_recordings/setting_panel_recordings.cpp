/*
 * Builds the recordings settings page as trees of views bound to one shared data model. A single
 * flag chooses between the main view and the advanced sub-page, and both get the same binding, so
 * the Advanced button and the back button switch pages just by writing it. The pages also share a
 * set of id states: each publishes the ids of its own views there, and the other page's handler
 * reads them to move the focus after a switch. Folder actions are not carried out here but sent to
 * the host as events.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/setting_panel_recordings.h"

#include <functional>
#include <string>
#include <vector>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/SettingDialog/meeting_setting_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_recordings/recordings_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_back_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_toggle_view.h"

namespace {

constexpr int kEventOpenFolder = 178;
constexpr int kEventChangeFolder = 179;

using hres::Res;

// Telemetry ids are the same in both windows, so this module is what tells a click in a meeting
// from one in the settings window.
hui::TelemetryModule Module(bool inMeeting) { return (inMeeting ? hui::meetingWindowModule : hui::settingsWindowModule); }

// All three titled sections of the main view use this title, so a change here moves them together.
// Only the typography depends on the window: body size in a meeting, page-title size otherwise.
hui::Text SectionTitle(const std::string& title, bool inMeeting) {
    return hui::Text(title)
        .typography(inMeeting ? hui::Text::body : hui::Text::pageTitle)
        .color(hui::textStrongerNeutral)
        .borderRadius(4)
        .id("setting.item.");
}

// Callers pass the section's title as the group name, so assistive technology announces the frame
// under the same words as the heading above it.
hui::VerticalStack Box(hui::VerticalStack box, const std::string& groupName) {
    box.accessibilityGroupName(groupName)
        .padding(8)
        .border(hui::borderSubtleNeutral)
        .borderWidth(1)
        .borderRadius(10)
        .percentWidth(1.f);
    return box;
}

// For rows that need nothing beyond a title and a binding. A row that also has a description or an
// enabled state is set up separately, as on the advanced page.
SettingToggleView Toggle(const std::string& titleKey, hui::Bind<bool> on, const std::string& rowName,
                         const std::string& telemetryId, bool inMeeting) {
    SettingToggleView toggle(Res(titleKey));
    toggle.on = std::move(on);
    toggle.id = rowName;
    toggle.telemetryId = telemetryId;
    toggle.telemetryModule = Module(inMeeting);
    return toggle;
}

// Events 178 and 179: the folder as the value, the in-meeting flag as the extra.
void SendFolderEvent(int event, bool inMeeting) {
    HUIClientSettingEventParam param;
    param.event = HUINewSettingEvent(event);
    // The path is read at the moment of the click, not when the page was built, so a folder
    // changed in between is the one sent. It is wrapped as a Vek string rather than a std::string;
    // the held type is part of the agreement with the receiver, so changing it here needs a
    // matching change there.
    param.value = hui::any(Vek::CStringT<char>(CSettingRecordingsDataModel::GetInstance()->localStoragePath.Get()));
    param.extra = hui::any(inMeeting);
    HUIClientMgr::NotifyEvent(param);
}

void OpenCloudManagement() {
    // Without a conference manager API the click does nothing.
    if (IVekConfMgrAPI* api = GetConfMgrAPI()) api->OpenManagementPage(2);
}

// Builds the section in two layouts and lets cloudStorageDetailVisible choose one. Both carry the
// same cloudStorageVisible binding, so the section disappears whichever layout is chosen.
hui::View CloudSection(CSettingRecordingsDataModel* m, bool inMeeting) {
    const std::string title = Res("LN_HUIST_Cloud_Recording_Storage_819462");
    const std::string linkHelp = Res("LN_Disclaimer_Link_Accessibility_133456");
    const std::string manageText = Res("LN_Manage_467888");
    // Called once per layout, so that each gets a button of its own which it can then adjust.
    // Capturing by reference works because the lambda is used only inside this function, and the
    // click handler is a free function that holds none of these locals.
    auto manage = [&] {
        return hui::BasicButton(manageText)
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::dialogButton)
            .accessibilityDescription(title)
            .telemetryId("j4ma3cr7")
            .telemetryModule(Module(inMeeting))
            .onClick(OpenCloudManagement);
    };
    // Detail layout: the bar has no upper width limit and can take the room the button leaves,
    // with the usage text on a line below.
    auto detail =
        hui::VerticalStack{
            SectionTitle(title, inMeeting),
            Box(hui::VerticalStack{
                    hui::HorizontalStack{
                        hui::Progress(m->cloudStorageUsedRatio).scale(hui::Progress::ratio).maxWidth(hui::kUnbounded),
                        manage().accessibilityHelp(linkHelp).accessibilityCustomRole(hui::customRoleLink),
                    }
                        .spacing(16)
                        .alignItems(Layout::Alignment::centred)
                        .justifyContent(Layout::JustifyContent::spaceBetween)
                        .percentWidth(1.f)
                        .padding(8, 8, 8, 0),
                    hui::Text(m->cloudStorageUsageText)
                        .typography(hui::Text::caption)
                        .color(hui::textNeutral)
                        .padding(8, 0, 8, 8),
                },
                title)
                .padding(0, 0, 0, 1),
        }
            .spacing(12)
            .visible(m->cloudStorageVisible);
    // Plain layout: title and button on one line, without bar or usage text. Here the button's
    // description joins the title, a comma and the link help, which the detail layout gives
    // separately as description and help.
    auto plain = hui::HorizontalStack{
        SectionTitle(title, inMeeting),
        manage().accessibilityDescription(title + ", " + linkHelp),
    }
                     .alignItems(Layout::Alignment::centred)
                     .justifyContent(Layout::JustifyContent::spaceBetween)
                     .percentWidth(1.f)
                     .visible(m->cloudStorageVisible);
    return hui::VerticalStack{hui::Conditional(m->cloudStorageDetailVisible, detail, plain)};
}

hui::View PreferencesSection(CSettingRecordingsDataModel* m, bool inMeeting) {
    const std::string title = Res("LN_HUIST_Recording_Preferences_819462");
    // The checkbox is tied to the same state as the toggle above it, so switching recording during
    // sharing on or off shows or hides it at once. Hiding does not clear showVideoAndSharedScreen,
    // so the earlier choice is still there when the checkbox comes back.
    auto sideBySide = hui::Checkbox(m->showVideoAndSharedScreen, Res("LN_HUIST_Show_Video_And_Screen_819462"))
                          .padding(8, 0, 8, 8)
                          .visible(m->recordVideoDuringShare)
                          .telemetryId("mbi8h6sf")
                          .telemetryModule(Module(inMeeting));
    // The sharing toggle and its dependent checkbox sit in an inner stack with a spacing of 2,
    // which keeps them together as one item among the rows.
    return hui::VerticalStack{
        SectionTitle(title, inMeeting),
        Box(hui::VerticalStack{
                hui::Text(Res("LN_HUIST_In_My_Recordings_819462"))
                    .typography(hui::Text::sectionTitle)
                    .color(hui::textStrongerNeutral)
                    .padding(8),
                Toggle("LN_HUIST_Show_Participants_Names_819462", m->showParticipantNames, "RecShowParticipantNames",
                       "ublewm04", inMeeting),
                Toggle("LN_HUIST_Include_Timestamp_819462", m->includeTimestamp, "RecIncludeTimestamp", "3t66herl",
                       inMeeting),
                hui::VerticalStack{
                    Toggle("LN_Setting_Record_During_Sharing_39256", m->recordVideoDuringShare, "RecVideoDuringShare",
                           "4fq7xcuf", inMeeting),
                    sideBySide,
                }
                    .spacing(2),
            },
            title)
            .padding(0, 0, 0, 1),
    }
        .spacing(12)
        .visible(m->preferencesSectionVisible);
}

}  // namespace

// The flag's owner depends on the window: the settings window uses the model's showAdvancedPage, a
// meeting uses the meeting setting manager's own state. If that manager is not available, the
// meeting page falls back to the model's flag. The binding must be the same one for the condition
// and for both pages, or a page's write would not switch the view.
hui::View SettingPanelRecordings::Build() {
    hui::Bind<bool> showAdvanced = CSettingRecordingsDataModel::GetInstance()->showAdvancedPage;
    if (inMeeting) {
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) showAdvanced = mgr->recordingsPanelFlagState;
    }
    return hui::Conditional(showAdvanced, SettingPanelRecordingsAdvanced(showAdvanced, inMeeting),
                            SettingPanelRecordingsBase(showAdvanced, inMeeting));
}

hui::View SettingPanelRecordingsBase::Build() {
    CSettingRecordingsDataModel* m = CSettingRecordingsDataModel::GetInstance();
    RecordingsPanelTextStates& ids = GetRecordingsPanelTextStates();
    const std::string locationTitle = Res("LN_HUIST_Storage_Location_819462");
    const std::string locationDescription = Res("LN_HUIST_Recordings_Will_Be_819462");
    const std::string localTitle = Res("LN_HUIST_Local_Recording_Storage_819462");

    SettingTitle2View location(locationTitle, locationDescription);
    location.idIsFull = true;
    // The title and description are used here only for accessibility: the title describes both
    // folder buttons and the description begins the Change button's help. The visible wording
    // comes from the location row above.
    SettingFilePathView folder;
    folder.title = locationTitle;
    folder.description = locationDescription;
    folder.path = m->localStoragePath;
    folder.remainingText = m->localStorageRemainingText;
    folder.inMeeting = inMeeting;
    SettingToggleView selectLocal(Res("LN_HUIST_Select_Local_Storage_819462"));
    selectLocal.on = m->shareRecordFile;
    // The Change button in the folder view watches the same state, so the switch and the button
    // appear and vanish together.
    selectLocal.visible = m->localStoragePathChangeable;
    selectLocal.telemetryId = "39noqpp4";
    selectLocal.telemetryModule = Module(inMeeting);
    auto local = hui::VerticalStack{
        SectionTitle(localTitle, inMeeting),
        Box(hui::VerticalStack{hui::VerticalStack{location, folder}.spacing(4).padding(8), selectLocal}, localTitle),
    }
                     .spacing(12)
                     .visible(m->localStorageSectionVisible);

    // The flag and id states are copied into locals so that the click handlers hold their own
    // copies and do not depend on this view object still being there.
    hui::Bind<bool> shown = showAdvanced;
    hui::State<std::string> rootId = ids.advancedRootId;
    hui::State<std::string> backId = ids.backButtonId;
    // The handlers are listed in the order they are needed: the flag is written first to bring in
    // the advanced page, then the focus moves to its root and back button. The ids are read inside
    // the second handler, at click time, because the advanced page publishes them through its own
    // observers.
    auto advanced = hui::BasicButton(Res("LN_Advanced_114898"))
                        .style(hui::BasicButton::secondary)
                        .visible(m->advancedButtonVisible)
                        .telemetryId("yvukw6cu")
                        .telemetryModule(Module(inMeeting))
                        .idObserver(ids.advancedButtonId)
                        .onClick(std::vector<std::function<void()>>{
                            [shown]() mutable { shown.Write(true); },
                            [rootId, backId] { hui::Environment::Instance().FocusToView(rootId.Get(), backId.Get()); },
                        });

    // Each of the four parts carries its own visibility binding, so the page is put together in
    // full without testing here what is available.
    auto page = hui::VerticalStack{local, CloudSection(m, inMeeting), PreferencesSection(m, inMeeting), advanced}
                    .spacing(24)
                    .percentWidth(1.f)
                    .background(std::string())
                    .padding(16, 16, 16, 40);
    auto scroll = hui::ScrollView(page)
                      .accessibilityName(Res("Recording"))
                      .accessibilityIntent(hui::intentScrollArea)
                      .idObserver(ids.scrollViewId)
                      .percentWidth(1.f)
                      .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting));
    // Only the settings window's page gets this fixed id. The back handler does not rely on it: it
    // uses the id published through idObserver, which is set in both windows.
    if (!inMeeting) scroll.id("recording.scrollView");
    return scroll;
}

hui::View SettingPanelRecordingsAdvanced::Build() {
    CSettingRecordingsDataModel* m = CSettingRecordingsDataModel::GetInstance();
    // Runs before the rows are made, so they show initialised values even if this is the first
    // page to need them. The main view makes no such call.
    m->Initialize();
    RecordingsPanelTextStates& ids = GetRecordingsPanelTextStates();

    SettingBackView back(Res("LN_Advanced_114898"));
    back.typography = inMeeting ? hui::Text::body : hui::Text::pageTitle;
    back.id = "setting.item.RecAdvanced";
    back.telemetryId = "ugkjsfaf";
    back.telemetryModule = Module(inMeeting);
    back.backButtonIdObserver = ids.backButtonId;
    // Mirrors the Advanced button: the flag goes to false first, then the focus returns to the
    // main view's scroll area and the button the user came from. The captures are copies, so the
    // handler does not use this view object, and it is mutable because Write acts on its own copy
    // of the binding.
    back.onBack = [shown = showAdvanced, scrollId = ids.scrollViewId, buttonId = ids.advancedButtonId]() mutable {
        shown.Write(false);
        hui::Environment::Instance().FocusToView(scrollId.Get(), buttonId.Get());
    };

    // Unlike Toggle, this gives the row a description that also serves as its help text. The
    // lambda reads inMeeting through this, which is fine as it is used only during the build and
    // never stored.
    auto option = [this](const char* titleKey, const char* descriptionKey, hui::Bind<bool> on, const char* rowName,
                         const char* telemetryId) {
        SettingToggleView toggle(Res(titleKey), Res(descriptionKey));
        toggle.on = std::move(on);
        toggle.descriptionAsHelp = true;
        toggle.id = rowName;
        toggle.telemetryId = telemetryId;
        toggle.telemetryModule = Module(inMeeting);
        return toggle;
    };
    // Kept in a variable because this row needs its enabled state bound as well as its value; the
    // other two options have only a value to bind.
    auto keep = option("LN_HUIST_Keep_Unconverted_Recording_819462", "LN_HUIST_Retain_Any_Unconverted_819462",
                       m->keepUnconvertedFiles.value, "RecKeepUnconverted", "p79psfef");
    keep.enabled = m->keepUnconvertedFiles.enabled;
    auto box = hui::VerticalStack{
        option("LN_HUIST_Record_Separate_Participant_819462", "LN_HUIST_Record_A_Separate_Audio_819462",
               m->separateAudioFiles, "RecSeparateAudioFiles", "gthakmka"),
        keep,
        option("LN_HUIST_Optimize_For_Third_819462", "LN_HUIST_Generate_recording_Files_819462",
               m->optimizeForVideoEditors, "RecOptimize3rdEditors", "c8cywjpv"),
    }
                   .padding(8)
                   .border(hui::borderSubtleNeutral)
                   .borderWidth(1)
                   .borderRadius(10)
                   .percentWidth(1.f);

    // When the page goes away, onDisappear resets the model's flag, so the settings window opens
    // on the main view next time instead of on the advanced page.
    auto root = hui::VerticalStack{hui::View(hui::VerticalStack{back, box}.spacing(12))}
                    .spacing(24)
                    .idObserver(ids.advancedRootId)
                    .percentWidth(1.f)
                    .background(std::string())
                    .padding(16, 16, 16, 40)
                    .darkMode(hui::ThemeMgr::GetInstance()->GetSettingDarkMode(inMeeting))
                    .onDisappear([shown = m->showAdvancedPage]() mutable { shown.Set(false); });
    if (!inMeeting) root.id("recording.advanced");
    return root;
}

hui::View SettingFilePathView::Build() {
    CSettingRecordingsDataModel* m = CSettingRecordingsDataModel::GetInstance();
    const std::string warningText = Res("LN_HUIST_The_Free_Disk_Space_819462");
    // The Change button's help: where the folder is and how much room it has.
    auto computeHelp = [help = changeHelp, description = description, path = path, remaining = remainingText,
                        low = m->localStorageLow, warningText]() mutable {
        // While space is sufficient, description "Saved in", path "/Recs" and remaining text "12
        // GB left" give "Saved in, /Recs 12 GB left". Once localStorageLow is true, the warning
        // takes the place of the remaining text, just as it does on screen.
        help.Set(description + ", " + path.Get() + " " + (low.Get() ? warningText : remaining.Get()));
    };
    // Run once directly so that the help is filled in from the start; the watches below take care
    // of later changes.
    computeHelp();
    // Build can run again on the same view. Clearing first keeps a rebuild from adding three more
    // watches to those already there.
    watches_.Clear();
    // Each of the three states that go into the help text needs a watch; a new part in computeHelp
    // needs one too, or the help goes stale.
    watches_.Follow(path, computeHelp);
    watches_.Follow(remainingText, computeHelp);
    watches_.Follow(hui::Bind<bool>(m->localStorageLow), computeHelp);

    // Copied so that the click handlers capture a plain bool instead of this.
    const bool meeting = inMeeting;
    // The box shows the model's path, while the help follows the path binding. The main page sets
    // that binding to the same model state, so the two agree.
    auto folderBox = hui::HorizontalStack{
        hui::Image("_VelumIcon_Folder").size(16, 16).padding(8, 8, 4, 8),
        hui::Text(m->localStoragePath)
            .wrapMode(hui::Text::noWrap)
            .typography(hui::Text::itemTitle)
            .color(hui::textNeutral)
            .padding(0, 0, 8, 0)
            .alignment(Layout::Alignment::centred),
    }
                         .borderRadius(8)
                         .borderWidth(1)
                         .border(hui::borderSubtleNeutral)
                         .maxWidth(hui::kUnbounded);
    auto open = hui::BasicButton(Res("LN_AU_Open_Saved_File_484710"))
                    .style(hui::BasicButton::secondary)
                    .accessibilityDescription(title)
                    .accessibilityHelp(GetRecordingsPanelTextStates().willBeText)
                    .onClick([meeting] { SendFolderEvent(kEventOpenFolder, meeting); });
    // The help is bound to the changeHelp state, so the text computed above reaches the button
    // without a rebuild. Open stays visible even when the folder may not be changed and this
    // button is hidden.
    auto change = hui::BasicButton(Res("Change"))
                      .style(hui::BasicButton::secondary)
                      .accessibilityDescription(title)
                      .accessibilityHelp(changeHelp)
                      .visible(m->localStoragePathChangeable)
                      .onClick([meeting] { SendFolderEvent(kEventChangeFolder, meeting); });
    auto row = hui::HorizontalStack{folderBox, open, change}.spacing(6).maxWidth(hui::kUnbounded);

    static const std::string kWarningIcon = "recordings_warning.svg";
    // The widths add up: 12 for the icon, 4 for the spacing and 484 for the text make the fixed
    // 500, so changing one means changing another. The text can take accessibility focus although
    // it is not a control, which lets a screen reader user reach the warning.
    auto warning = hui::VerticalStack{
        hui::HorizontalStack{
            hui::Image(kWarningIcon).size(12, 12).padding(0, 2, 0, 0),
            hui::Text(warningText)
                .typography(hui::Text::itemDescription)
                .color(hui::textError)
                .width(484.f)
                .accessibilityFocusable(true),
        }
            .spacing(4),
    }
                       .height(32.f)
                       .width(500.f)
                       .padding(0, 8, 0, 0);
    auto remaining =
        hui::Text(m->localStorageRemainingText).typography(hui::Text::itemDescription).color(hui::textNeutral);
    // The warning replaces the remaining space rather than joining it, following the same state
    // that computeHelp uses.
    return hui::VerticalStack{row, hui::Conditional(m->localStorageLow, warning, remaining)}.spacing(4);
}
