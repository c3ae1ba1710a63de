/*
 * Builds the advanced page as a flat list of rows whose order in the vector is the order on
 * screen. Q&A comes first for both kinds of conference; a webinar then gets the avatar and
 * watermark rows, while a meeting first refreshes the manager's entry states and adds its longer
 * set. The rows bind to option states owned by the manager, so Build returns early without one.
 */
#include "hVideoUIVelum/MeetingHostControl/advanced_host_control_view.h"

#include <string>
#include <vector>

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/AlertDialog/deepfake_help.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace blocks = host_tool_blocks;

namespace {

// Passing no id leaves the row with an empty telemetry id, as the deepfake row does.
blocks::ToggleOptions Compact(const char* telemetryId = "") {
    blocks::ToggleOptions options;
    options.compact = true;
    options.telemetryId = telemetryId;
    return options;
}

// The detection row's popover holds only the link to the help article.
hui::View DeepfakeRow(CMeetingHostControlMgr& m) {
    // Kept as a SettingToggleView, not a hui::View, so that the popover fields can be filled in
    // through Extra() before the conversion at the end.
    SettingToggleView row = blocks::OptionToggle("LN_HUIST_Host_Tool_Deepfake_Risk_Detection_1343804",
                                                 m.deepfakeDetectionOption, Compact());
    row.Extra().infoIconVisible = m.deepfakeDetectionOption.lockTipShown;
    row.Extra().linkText = hResString::LoadResString("LN_Deepfake_Host_Tool_Tip_1161823");
    row.Extra().linkUrl = kDeepfakeHelpUrl;
    row.Extra().linkType = hui::Link::plainLink;
    return hui::View(row);
}

// Shared by both branches of Build, so the three watermark rows keep the same order and ids in
// webinars and meetings.
std::vector<hui::View> Watermarks(CMeetingHostControlMgr& m) {
    return {blocks::LockedToggleRow("LN_Show_Watermark_On_Video_985806", m.videoWatermarkOption, Compact("nhl7kom6")),
            blocks::LockedToggleRow("LN_HUIST_Host_Tool_Show_Watermark_On_Shared_Screens_1343804",
                                    m.screenWatermarkOption, Compact("0m6gxxgy")),
            blocks::LockedToggleRow("LN_Show_Watermark_460957", m.watermarkOption, Compact("46wo4quo"))};
}

}  // namespace

hui::View AdvancedHostControlView::Build() {
    const bool webinar = IsWebinarConference();
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::VerticalStack{};
    std::vector<hui::View> rows;
    rows.push_back(blocks::OptionToggleRow("LN_Meeting_Enable_QA_435510", m->qaOption, Compact("ov1t2set")));
    if (webinar) {
        rows.push_back(blocks::OptionToggleRow("LN_Hide_Avatar_200525", m->hideAvatarOption, Compact("dcii6nsj")));
        // The returned vector lives until the loop ends, so its views can be moved out instead of
        // copied.
        for (hui::View& row : Watermarks(*m)) rows.push_back(std::move(row));
    } else {
        // Runs before the meeting rows are made; the webinar branch does not ask for this refresh.
        m->UpdateHostControlEntryStates();
        rows.push_back(DeepfakeRow(*m));
        rows.push_back(blocks::OptionToggleRow("LN_Toolbar_Focus_Mode_1060393", m->focusModeOption, Compact("ob84ygaq")));
        rows.push_back(
            blocks::OptionToggleRow("LN_Toolbar_All_Screens_Mode_1060393", m->allScreensModeOption, Compact("3dqpqogv")));
        rows.push_back(blocks::OptionToggleRow("LN_Hide_Avatar_200525", m->hideAvatarOption, Compact("dcii6nsj")));
        for (hui::View& row : Watermarks(*m)) rows.push_back(std::move(row));
        rows.push_back(blocks::SectionDivider(m->advancedDividerShown));
        rows.push_back(blocks::OptionDropdown("LN_PBO_484927", m->breakoutChoice, "j5vee91z"));
    }
    return blocks::SubPanelFrame("LN_Advanced_114898", std::move(rows));
}
