/*
 * Fills the states that the meeting information card binds to from the host's records, and runs
 * the child window showing that card. Initialisation registers for host notices, reads every
 * record once and follows the meeting dark mode. Later notices refresh the states only while the
 * window is visible, so ShowWindow reads everything again before it builds a card. Window events
 * pass through this object to the host's sink, which decides about hiding and closing. A requested
 * position is kept apart from the window, because its vertical part must be worked out again
 * whenever the window's height changes.
 */
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h"

#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_int_range.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_card.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

// The same number queries the option and filters its change notices, so the two uses must stay in
// step.
constexpr int kLockMeetingOption = 1;

uui::IMeetingControlLogic* MeetingControlLogic() {
    uui::IHvConfUniversalUi* root = GetConfUniversalUi();
    uui::IMeetingControlUniversalUiApi* control = root ? root->GetMeetingControlApi() : nullptr;
    return control ? control->GetMeetingControlLogic() : nullptr;
}

// Text without the placeholder comes back unchanged; later occurrences are left alone.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Null also when the hub's object is of another type, since the dynamic cast then fails.
CMeetingInfoMgr* GetMeetingInfoMgr() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    if (!hub) return nullptr;
    return dynamic_cast<CMeetingInfoMgr*>(hub->GetInfoMgr());
}

// Host notices stop first, then the theme callback, which captures this object, and the window
// goes last. No callback can then arrive while the members are being destroyed.
CMeetingInfoMgr::~CMeetingInfoMgr() {
    if (uui::IMeetingControlLogic* logic = MeetingControlLogic()) logic->RemoveMeetingControlSink(this);
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi())
        api->RemoveSink(static_cast<uui::IMeetingInfoUniversalUiSink*>(this));
    darkMode.SetUpdate(nullptr);
    ReleaseWindow();
}

void CMeetingInfoMgr::ReleaseWindow() {
    if (!window_) return;
    // Dropping the last reference destroys a toolkit window; the stand-in
    // keeps its windows listed until they are closed, so close it here.
    auto window = std::move(window_);
    // The member is already empty here, so a call coming back during Close finds no window. Taking
    // the sink off first keeps the closing window from reporting to this object.
    window->SetEventSink(nullptr);
    window->Close();
}

void CMeetingInfoMgr::initializeState() {
    if (uui::IMeetingInfoUniversalUiApi* api = GetMeetingInfoUniversalUiApi())
        api->AddSink(static_cast<uui::IMeetingInfoUniversalUiSink*>(this));
    if (uui::IMeetingControlLogic* logic = MeetingControlLogic()) logic->AddMeetingControlSink(this);
    RefreshMeetingInfo();
    RefreshLockState();
    RefreshPoweredBy();
    // Bound once: binding the theme's state again would drop the update
    // function installed on the first binding.
    if (darkMode.IsState()) {
        hui::ThemeMgr::GetInstance()->Update();
    } else {
        darkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    }
}

// Needs the binding made by initializeState: a dark mode that is still a plain value has no
// changes to follow.
void CMeetingInfoMgr::initializeStateHandler() {
    if (!darkMode.IsState()) return;
    darkMode.SetUpdate([this](const bool& dark) {
        UpdateSensitivityTextColor();
        if (window_) window_->SetDarkMode(dark);
    });
}

// Keeps the digits only and groups them by count: 9 digits as 3-3-3, 10 as 3-3-4, 11 as 3-4-4.
// "12345678901" becomes "123 4567 8901", and the seven digits "1234567" become "123 4567".
std::string CMeetingInfoMgr::FormatMeetingNumber(const std::string& number) {
    if (number.empty()) return number;
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return number;
    // Both break positions count plain digits, so the later break is inserted first; the other
    // order would shift it by one.
    const std::size_t second = (digits.size() == 9 || digits.size() == 10) ? 6 : 7;
    // A space goes only before a digit that exists: short numbers keep
    // fewer groups instead of inserting past their end.
    if (digits.size() > second) digits.insert(second, " ");
    if (digits.size() > 3) digits.insert(3, " ");
    return digits;
}

void CMeetingInfoMgr::RefreshMeetingInfo() {
    const std::string you = hResString::LoadResString("You");
    const std::string meetingIdText = hResString::LoadResString("Meeting ID");
    const std::string webinarIdText = hResString::LoadResString("LN_Webinar_ID_568290");
    uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi();
    // Without the host's data the states keep their last values instead of going blank.
    if (!data) return;

    const uui::UuiMeetingInfo info = data->GetMeetingInfo();
    topicBlock.topic = info.topic.str();
    topicBlock.topicReadOnly = info.topicEditable == 0;
    idLabel = info.isWebinar ? webinarIdText : meetingIdText;

    meetingId.text = FormatMeetingNumber(info.meetingNumber.str());
    meetingId.visible = info.showMeetingId != 0;

    // The host's own row gets a suffix: with "You" as the loaded word, "Ann" becomes "Ann (You)".
    hostName.text = info.isHost ? info.hostName.str() + ReplaceFirst(" (@1)", "@1", you) : info.hostName.str();

    participantId.text = std::to_string(info.participantId);
    participantId.visible = info.showParticipantId != 0;

    const uui::UuiMeetingPasscodeInfo codes = data->GetMeetingPasscodeInfo();
    passcode.text = codes.passcode.str();
    passcode.visible = codes.showPasscode != 0;
    numericPasscode.text = codes.numericPasscode.str();
    numericPasscode.visible = codes.showNumericPasscode != 0;

    const uui::UuiMeetingLinkInfo links = data->GetMeetingLinkInfo(GetActiveConfInstParam());
    inviteLink.text = links.inviteLink.str();
    inviteLink.visible = links.showInviteLink != 0;
    eventPageLink.text = links.eventPageLink.str();
    eventPageLink.visible = links.showEventPage != 0;

    showEnhancedMedia = info.showEnhancedMedia != 0;
    showSensitivityLabel = info.showSensitivityLabel != 0;
    sensitivityLabelName = info.sensitivityLabelName.str();
    // Each icon colour falls back on its own to the shared label colour, so a record with only the
    // second one set still tints both parts.
    labelIconColor1 = info.labelColor1.str().empty() ? info.labelColor.str() : info.labelColor1.str();
    labelIconColor2 = info.labelColor2.str().empty() ? info.labelColor.str() : info.labelColor2.str();
    // Light and dark text colours are both kept, so a theme change can pick the other without
    // asking the host again.
    labelTextColorLight =
        info.labelTextColorLight.str().empty() ? std::string(hui::textStrongerNeutral) : info.labelTextColorLight.str();
    labelTextColorDark =
        info.labelTextColorDark.str().empty() ? std::string(hui::textStrongerNeutral) : info.labelTextColorDark.str();
    // The visible text colour is derived from the two strings above and must follow them.
    UpdateSensitivityTextColor();
}

void CMeetingInfoMgr::UpdateSensitivityTextColor() {
    labelTextColor = darkMode.Get() ? labelTextColorDark : labelTextColorLight;
}

// A gap anywhere in the chain of host interfaces leaves the last known lock state in place.
void CMeetingInfoMgr::RefreshLockState() {
    uui::IMeetingControlLogic* logic = MeetingControlLogic();
    uui::IUuiHostToolWindowLogic* tools = logic ? logic->GetHostToolWindowLogic() : nullptr;
    uui::IUuiHostControlLogic* control = tools ? tools->GetHostControlLogic() : nullptr;
    if (!control) return;
    meetingLocked = control->GetHostControlOption(kLockMeetingOption).checked != 0;
}

// Unlike the lock state, this turns false when the host's data is missing.
void CMeetingInfoMgr::RefreshPoweredBy() {
    uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi();
    showPoweredBy = data && data->GetMeetingInfo().showPoweredBy != 0;
}

void CMeetingInfoMgr::RevertTopic() {
    if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi()) topicBlock.topic = data->GetMeetingInfo().topic.str();
}

// Notices are ignored while no window is visible, so all three refreshes are needed here to catch
// up on changes missed meanwhile.
void CMeetingInfoMgr::ShowWindow(std::uint64_t parentNativeWindow) {
    hui::ThemeMgr::GetInstance()->Update();
    RefreshMeetingInfo();
    RefreshLockState();
    RefreshPoweredBy();
    const std::string title = hResString::LoadResString("LN_Meeting_Info_159420");

    MeetingInfoCard card;
    // The card gets the states themselves, not their present values, so later refreshes reach it.
    // Without a manager its two entries keep their default of false.
    if (GetMeetingInfoMgr()) {
        card.showViewDetails = showViewMeetingDetails;
        card.showHostTools = meetingLocked;
    }

    hui::HUIWindow::WindowData data;
    data.styleFlags = 0x10100;
    data.parentNativeWindow = reinterpret_cast<void*>(static_cast<std::uintptr_t>(parentNativeWindow));
    // A window made earlier is released, never reused.
    ReleaseWindow();
    window_ = hui::HUIWindow::Create(data);
    if (!window_) return;
    // A second reference keeps the window alive through the calls below, even if one of them leads
    // back to ReleaseWindow.
    auto window = window_;
    window->SetContent(card);
    window->SetTitle(title);
    window->SetFlag(1);
    // Set before Show, so that the events of the first showing are heard too.
    window->SetEventSink(this);
    window->SetDarkMode(darkMode.Get());
    window->Show();
}

void CMeetingInfoMgr::HideWindow() {
    if (window_) window_->Hide();
}

void CMeetingInfoMgr::CloseWindow() { ReleaseWindow(); }

// The position is stored even without a window; the first frame change of a later window applies
// it.
void CMeetingInfoMgr::SetPosition(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
    if (!window_) return;
    const hui::Rect frame = window_->GetFrame();
    window_->SetPosition(static_cast<float>(x), static_cast<float>(ClampedOffset(y, frame.bottom - frame.top)));
}

std::uintptr_t CMeetingInfoMgr::GetNativeWindowHandle() {
    return window_ ? reinterpret_cast<std::uintptr_t>(window_->GetNativeHandle()) : 0;
}

// Skipped while hidden, because ShowWindow refreshes anyway.
void CMeetingInfoMgr::OnMeetingInfoChanged() {
    if (WindowShown()) RefreshMeetingInfo();
}

void CMeetingInfoMgr::OnPoweredByChanged() {
    if (WindowShown()) RefreshPoweredBy();
}

void CMeetingInfoMgr::OnHostControlOptionChanged(int optionId) {
    if (optionId == kLockMeetingOption && WindowShown()) RefreshLockState();
}

void CMeetingInfoMgr::OnWndActiveChanged(unsigned long id, bool active) {
    (void)id;
    // Only a deactivation may hide the window: activating it must not.
    if (active) return;
    // An unsaved topic edit is dropped on losing activation, even when the host keeps the window
    // visible.
    RevertTopic();
    if (sink_ && sink_->ShouldHideOnDeactivate()) HideWindow();
}

// Refuses the close in every case and only tells the host, which may then call CloseWindow.
bool CMeetingInfoMgr::OnWndCloseRequested(unsigned long id) {
    (void)id;
    if (sink_) sink_->OnWindowCloseRequested(false);
    return false;
}

void CMeetingInfoMgr::OnWndFrameChanged(unsigned long id, const hui::Rect& frame) {
    (void)frame;
    // A new height moves the stored position's result, so it is applied again. The initial -1
    // values mean that no position was given.
    if (x_ >= 0 && y_ >= 0) SetPosition(x_, y_);
    if (sink_ && window_ && window_->GetNativeId() == id) {
        // Read afresh instead of taken from the argument, since the call above may have changed
        // the frame.
        const hui::Rect now = window_->GetFrame();
        sink_->OnWindowSizeChanged(static_cast<std::int32_t>(now.right - now.left),
                                   static_cast<std::int32_t>(now.bottom - now.top));
    }
}

void CMeetingInfoMgr::OnWndShownChanged(unsigned long id, bool shown) {
    // The id check drops late events from a window that has since been replaced.
    if (window_ && window_->GetNativeId() == id && sink_) sink_->OnWindowShownChanged(shown);
}
