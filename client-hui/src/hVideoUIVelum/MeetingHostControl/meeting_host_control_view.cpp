/*
 * Assembles the host-tools panel from the manager's states: a title bar, an area showing the page
 * whose number is current, and a link footer tied to one page. Navigation runs in a loop: a button
 * or the main page calls NavigateToPage on the manager, and the page area and footer follow its
 * currentPage. Closing and popping out are instead passed to the manager's delegate. The
 * web-settings button has its address checked before the browser is asked to open it.
 */
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_view.h"

#include <map>
#include <string>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/MeetingHostControl/advanced_host_control_view.h"
#include "hVideoUIVelum/MeetingHostControl/apps_host_control_view.h"
#include "hVideoUIVelum/MeetingHostControl/bva_host_control_view.h"
#include "hVideoUIVelum/MeetingHostControl/captions_host_control_view.h"
#include "hVideoUIVelum/MeetingHostControl/host_control_main_setting_view.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"
#include "hVideoUIVelum/MeetingHostControl/recording_host_control_view.h"
#include "hVideoUIVelum/MeetingHostControl/share_host_control_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/dockable_panel_title_bar.h"

namespace {


// Goes to the main page whatever page is shown; no trail of visited pages is kept.
void GoBack() {
    if (CMeetingHostControlMgr* m = GetMeetingHostControlMgr()) m->NavigateToPage(kHostControlMain);
}

// Only asks for the close. Two things may be absent, the manager or its delegate, and in either
// case the press does nothing.
void RequestClose() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (IHostToolPanelDelegate* d = m ? m->GetDelegate() : nullptr) d->RequestClose();
}

void RequestTogglePopOut() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (IHostToolPanelDelegate* d = m ? m->GetDelegate() : nullptr) d->RequestTogglePopOut();
}

// The address comes from the conference: only a sound web address is opened.
void OpenWebSettings() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    // No address is an ordinary case and returns silently, while a refused one below leaves a
    // warning. That warning leaves out the address itself.
    if (!m || m->webSettingsLinkAddress.empty()) return;
    if (!IsSafeWebLink(m->webSettingsLinkAddress)) {
        HUI_LOG(logging::LOG_WARNING) << "[CMeetingHostControlView] web-settings address refused";
        return;
    }
    hui::Environment::Instance().OpenUrlWithDefaultBrowser(m->webSettingsLinkAddress);
}

}  // namespace

hui::View CMeetingHostControlView::Build() {
    CMeetingHostControlMgr* m = GetMeetingHostControlMgr();
    if (!m) return hui::View();
    // Loaded while building, so the footer keeps this text until the next build.
    const std::string footerDescription = hResString::LoadResString("LN_Disclaimer_Link_Accessibility_133456");

    MeetingDockablePanelTitleBar bar;
    bar.title = m->pageTitle;
    bar.docked = m->poppedOut;
    bar.leftButtonHidden = m->backButtonHidden;
    bar.popButtonVisible = m->popButtonShown;
    bar.leftButtonFocused = m->backButtonFocused;
    bar.onLeftClick = GoBack;
    bar.onClose = RequestClose;
    bar.onPopInOrOut = RequestTogglePopOut;

    HostControlMainSettingView mainPage;
    // The main page does not call the manager itself; it reports the chosen page here, and the
    // manager is looked up at that moment.
    mainPage.onNavigate = [](HostControlSettingType page) {
        if (CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr()) mgr->NavigateToPage(page);
    };
    // Keys are the page numbers that currentPage takes, and MultiConditional picks the view by
    // them. A new page type needs an entry here, or there is no view for its number.
    std::map<int, hui::View> pages;
    pages[kHostControlMain] = hui::View(mainPage);
    pages[kHostControlAdvanced] = hui::View(AdvancedHostControlView());
    pages[kHostControlShare] = hui::View(ShareHostControlView());
    pages[kHostControlCaptions] = hui::View(CaptionsHostControlView());
    pages[kHostControlApps] = hui::View(AppsHostControlView());
    pages[kHostControlBva] = hui::View(BvaHostControlView());
    pages[kHostControlMyNotes] = hui::View(MyNotesHostControlView());
    pages[kHostControlRecording] = hui::View(RecordingHostControlView());
    hui::View pageArea = hui::VerticalStack{hui::MultiConditional(m->currentPage, std::move(pages))}
                             .maxWidth(hui::kUnbounded)
                             .maxHeight(hui::kUnbounded)
                             .padding(12, 12, 0, 12);

    // The page test keeps the footer off the other pages before the first page change.
    hui::State<bool> linkVisible = m->webSettingsLink.visible;
    // The visibility test below captures these states by value, so it does not go through the
    // manager pointer when it is evaluated later.
    hui::State<int> page = m->currentPage;
    // Stands outside the page area, so it needs its own page test. With the link visible but the
    // main page current, the footer stays hidden, divider included.
    hui::View footer =
        hui::VerticalStack{
            hui::Divider().accessibilityFocusable(false),
            hui::BasicButton(m->webSettingsLink.text)
                .style(hui::BasicButton::tertiary)
                .buttonSize(hui::BasicButton::inlineButton)
                .icon(m->webSettingsLink.icon)
                .onClick(OpenWebSettings)
                .enabled(m->webSettingsLink.enabled)
                .accessibilityDescription(footerDescription)
                .id("hostTools.webSettings")
                .padding(16, 12, 20, 12),
        }
            .percentWidth(1.f)
            .visible(hui::calc([linkVisible, page] { return linkVisible.Get() && page.Get() == kHostControlBva; }))
            .justifyContent(Layout::JustifyContent::end);

    // Dark mode is set on the outermost stack, around the bar, the page area and the footer, and
    // is read from the theme manager while building.
    return hui::VerticalStack{hui::View(bar), pageArea, footer}.maxWidth(hui::kUnbounded).darkMode(
        hui::ThemeMgr::GetInstance()->GetSettingDarkMode(true));
}
