/*
 * Builds the share page as three blocks, one above the other: screen sharing, whiteboards and
 * docs. The rows come from the shared blocks and are bound to states that the manager's share,
 * whiteboard and docs refreshes fill and whose handlers write changes back. Local helpers supply
 * the warning line, the options of lockable dropdowns and the docs heading. The whiteboard and
 * docs blocks each follow a section state, and the divider above each follows the same one.
 */
#include "hVideoUIVelum/MeetingHostControl/share_host_control_view.h"

#include <string>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/host_tool_blocks.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/warning_view.h"

namespace blocks = host_tool_blocks;

namespace {

// Passed in two forms: as a key to the screen share switch, and as loaded text in the dropdown
// options made by Locked.
constexpr const char* kAdminDisabledKey = "LN_Toolbar_Share_Disabled_By_Admin_1060393";

// Both parameters are bindings, so a caller may give a fixed text, as the whiteboard and docs
// blocks do, or a live state, as the screen block does. The text goes to the widget, while the
// visibility goes on the view around it.
hui::View Warning(hui::Bind<std::string> text, hui::Bind<bool> visible) {
    WarningView warning;
    warning.text = std::move(text);
    return hui::View(warning).visible(std::move(visible));
}

// For the count and override dropdowns of the screen block, the two choices whose lockShown is set
// in UpdateShareStates. Only the telemetry id differs between them.
blocks::DropdownOptions Locked(const char* telemetryId) {
    blocks::DropdownOptions options;
    options.telemetryId = telemetryId;
    options.hasLockTip = true;
    options.lockTip = hResString::LoadResString(kAdminDisabledKey);
    return options;
}

// The documents heading explains the suite in its information popover.
hui::View DocsHeading() {
    // Serves as the visible heading and also goes into the icon's accessible name, so a screen
    // reader hears what the icon tells more about.
    const std::string title = hResString::LoadResString("LN_HUIST_Host_Tool_AI_Pro_Suite_1402800");
    return hui::HorizontalStack{
        hui::Text(title).typography(hui::Text::itemTitle).color(std::string(hui::textNeutral)),
        blocks::InfoIcon(hResString::LoadResString("LN_HUIST_Host_Tool_AI_Pro_Suite_Tip_1402800"))
            .accessibilityName(
                setting_widgets::LearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, title)),
    }
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .padding(8);
}

}  // namespace

hui::View ShareHostControlView::Build() {
    // One fixed text for both the whiteboard and docs warnings. The screen block uses
    // shareWarningText instead, because its text changes with the lock reason.
    const std::string adminLocked = hResString::LoadResString("LN_Toolbar_Admin_Locked_1060393");
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();

    blocks::ToggleOptions screenShare;
    screenShare.telemetryId = "6tll5lrd";
    screenShare.infoTextKey = kAdminDisabledKey;
    // Unlike the two blocks below, this one has no visibility binding: the page shows it whatever
    // the section states are.
    hui::View screen = hui::VerticalStack{
        blocks::SectionHeading("LN_HUIST_Host_Tool_Screen_1402800"),
        Warning(m->shareWarningText, m->shareWarningShown),
        blocks::LockedToggleRow("LN_ShareScreen_124237", m->screenShareOption, screenShare),
        blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_View_Shared_Screens_1402800", m->viewSharedScreensChoice,
                               "huai0jp2"),
        blocks::OptionDropdownBlock(
            hResString::LoadResString(IsWebinarConference() ? "LN_HUIST_Host_Tool_How_Many_Panelists_Share_1402800"
                                                            : "LN_HUIST_Host_Tool_How_Many_Participants_Share_1402800"),
            m->shareCountChoice, Locked("jq4v2avp")),
        blocks::OptionDropdownBlock(hResString::LoadResString("LN_HUIST_Host_Tool_Who_Can_Override_Sharing_1402800"),
                                    m->shareOverrideChoice, Locked("0ro8t54d")),
    }
                           .maxWidth(hui::kUnbounded);

    // Shared by the whiteboard and docs switches through the lambda below, which holds it by
    // reference; both live only as long as this build.
    blocks::ToggleOptions toggle;
    blocks::DropdownOptions untracked;
    // Used for the one dropdown that has no telemetry id, the choice of who can share existing
    // whiteboards.
    untracked.telemetryModule = false;
    auto option = [&toggle](const char* key, SettingToggleItemStates& states, const char* telemetryId) {
        // Overwrites the id left by the row before, so it must be set before the row is built.
        // After the whiteboard switch has used "bwb1n6z3", the facilitate switch replaces it with
        // "q0rfggxv".
        toggle.telemetryId = telemetryId;
        return blocks::OptionToggleRow(key, states, toggle);
    };
    // Visibility is set on the whole stack, so the heading, warning and rows go together. The
    // warning has its own state within that: it shows only while the section is visible and the
    // lock is reported.
    hui::View whiteboards =
        hui::VerticalStack{
            blocks::SectionHeading("LN_Whiteboards_194175"),
            Warning(adminLocked, m->whiteboardLockedShown),
            option("LN_HUIST_Host_Tool_Share_Whiteboard_1402800", m->whiteboardShareOption, "bwb1n6z3"),
            option("LN_HUIST_Host_Tool_Allow_Facilitate_WB_1402800", m->whiteboardFacilitateOption, "q0rfggxv"),
            blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Override_Sharing_1402800", m->whiteboardOverrideChoice,
                                   "qd6m2vif"),
            blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Initiate_WB_1402800", m->whiteboardInitiateChoice,
                                   "0x1n0131"),
            blocks::OptionDropdownBlock(
                hResString::LoadResString("LN_HUIST_Host_Tool_Who_Can_Share_Existing_WB_1402800"),
                m->whiteboardShareExistingChoice, untracked),
        }
            .maxWidth(hui::kUnbounded)
            .visible(m->whiteboardSection.visible);

    // Same shape as the whiteboard block, but with its own heading, whose information icon the
    // shared section heading is not used for.
    hui::View docs =
        hui::VerticalStack{
            DocsHeading(),
            Warning(adminLocked, m->docsLockedShown),
            option("LN_HUIST_Host_Tool_Share_AI_Pro_Suite_1402800", m->docsOption, "83jltxsb"),
            blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Override_Sharing_1402800", m->docsOverrideChoice,
                                   "v9mznu1u"),
            blocks::OptionDropdown("LN_HUIST_Host_Tool_Who_Can_Create_Doc_1402800", m->docsCreateChoice, "aj6zdvwi"),
        }
            .maxWidth(hui::kUnbounded)
            .visible(m->docsSection.visible);

    // Each divider is bound to the section below it. With whiteboards hidden and docs visible,
    // only the second divider remains, so the screen block and docs are still parted by a single
    // line.
    return blocks::SubPanelFrame("LN_Share_21795",
                                 {screen, blocks::SectionDivider(m->whiteboardSection.visible), whiteboards,
                                  blocks::SectionDivider(m->docsSection.visible), docs});
}
