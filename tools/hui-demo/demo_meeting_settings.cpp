/*
 * Translates "host" commands into writes on the fake conference and application, notices to the
 * library, and calls on the settings panel's manager. ExecuteMeetingSettingsCommand splits the
 * line and picks a helper by its first word; the helpers check the arguments and return false for
 * a malformed command, which the caller reports. Storing a value raises no notice, so a raise
 * command or settings-init has to follow for the panel to be told. One delegate is shared by the
 * whole process and is set again before commands that may make the manager call it.
 */
#include "demo_meeting_settings.h"

#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/meeting_setting_delegate_fake.h>
#include <fake_host/universal_ui_fakes.h>
#include <fake_host/video_setting_view_fake.h>
#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/meeting_setting_mgr.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

namespace uui = ns_hv_conf_universal_ui;

// A function-local static, so the address given to the manager stays valid between commands and
// the object named in NameMeetingSettingsRecorders is the very one that receives the calls.
fake_host::RecordingMeetingSettingDelegate& Delegate() {
    static fake_host::RecordingMeetingSettingDelegate delegate;
    return delegate;
}

// Reads the words from index from to the end, each within -1000 to 1000. With from 2, {"uui",
// "panel", "3", "1"} gives {3, 1}. No words at all is a success with an empty list, so callers
// must check the size. On failure out may hold the numbers read so far.
bool Ints(const std::vector<std::string>& w, std::size_t from, std::vector<int>& out) {
    out.clear();
    for (std::size_t i = from; i < w.size(); ++i) {
        int v = 0;
        if (!ParseInt(w[i], -1000, 1000, v)) return false;
        out.push_back(v);
    }
    return true;
}

// Needs four numbers: n[0] is the option's ID, which the caller passes on separately, and the
// other three become the state. A negative number wraps in the unsigned cast, so -1 becomes
// 4294967295.
uui::SettingOptionState Option(const std::vector<int>& n) {
    return {static_cast<std::uint32_t>(n[1]), static_cast<std::uint32_t>(n[2]), static_cast<std::uint32_t>(n[3])};
}

// The host's delegate, as the host sets it when it shows the panel.
void AttachDelegate() {
    // Setting the same delegate again is harmless, and repeating it per command covers a manager
    // that did not exist earlier.
    if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) mgr->SetDelegate(&Delegate());
}

// w[0] is "uui" and w[1] names the target. Each branch demands an exact count of numbers before it
// indexes them, so a missing or extra number falls through to the final false.
bool HostUui(DemoHost& host, const std::vector<std::string>& w) {
    if (w.size() < 2) return false;
    fake_host::FakeMeetingSettingWindowApi& window = host.Uui().SettingWindow();
    fake_host::FakeMeetingControlLogic& control = host.Uui().MeetingControlLogic();
    const std::string& what = w[1];
    std::vector<int> n;
    if (!Ints(w, 2, n)) {
        // "raise" is followed by a word, such as "chat", which is no number. Its failed parse is
        // let through, and the raise branch reads w directly instead of n.
        if (what != "raise" || w.size() < 3) return false;
    }
    if (what == "display" && n.size() == 4) {
        host.Uui().OptionStore().SetOptionState(n[0], Option(n));
        return true;
    }
    if (what == "chat" && n.size() == 4) {
        window.Chat().SetOptionState(n[0], Option(n));
        return true;
    }
    if (what == "reaction" && n.size() == 4) {
        window.Reactions().SetOptionState(n[0], Option(n));
        return true;
    }
    if (what == "panel" && n.size() == 2) {
        window.Availability().SetAvailable(n[0], static_cast<std::uint32_t>(n[1]));
        return true;
    }
    if (what == "intensity" && n.size() == 2) {
        // Just the first and third members come from the command: "intensity 1 2" stores {1, 0, 2,
        // {}}.
        window.Reactions().SetIntensity({static_cast<std::uint32_t>(n[0]), 0, static_cast<std::uint32_t>(n[1]), {}});
        return true;
    }
    if (what == "theme" && n.size() == 2) {
        host.Uui().OptionStore().SetStoredThemeIndex(n[0]);
        host.Uui().OptionStore().SetThemeBlockedByBackground(static_cast<std::uint32_t>(n[1]));
        return true;
    }
    if (what == "appearance" && n.size() == 1) {
        // Appearance belongs to the application, not to the meeting's option store.
        host.Host().Application().SetUserAppearance(n[0]);
        return true;
    }
    if (what == "raise" && w.size() >= 3) {
        using Note = fake_host::FakeMeetingControlLogic::LanguageNote;
        // The exact word counts reject trailing text, so "raise chat 5" is an error. hosttool
        // alone takes a fourth word, the option to announce, from 0 to 1000.
        const std::string& kind = w[2];
        int option = 0;
        if (kind == "display" && w.size() == 3) {
            control.RaiseDisplayPanelChanged();
        } else if (kind == "chat" && w.size() == 3) {
            control.RaiseChatPanelChanged();
        } else if (kind == "reaction" && w.size() == 3) {
            control.RaiseReactionPanelChanged();
        } else if (kind == "hosttool" && w.size() == 4 && ParseInt(w[3], 0, 1000, option)) {
            control.RaiseHostControlOptionChanged(option);
        } else if (kind == "speaking" && w.size() == 3) {
            control.RaiseLanguage(Note::speaking);
        } else if (kind == "translated" && w.size() == 3) {
            control.RaiseLanguage(Note::translated);
        } else if (kind == "language" && w.size() == 3) {
            control.RaiseLanguage(Note::refresh);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

// What the conference's video settings offer the my-video and
// participant-video pages; the meetings model reads it at the host's InitStates.
bool HostVideoSettings(DemoHost& host, const std::vector<std::string>& w) {
    std::vector<int> n;
    if (w.size() < 2 || !Ints(w, 2, n)) return false;
    fake_host::FakeConfInst& inst = host.Host().ConfApp().DefaultInst();
    if (w[1] == "selfview" && n.size() == 2) {
        // OFFERED is reduced to shown or hidden, any non-zero number meaning shown, while MODE is
        // stored as given: "selfview 1 2" shows the row with mode 2.
        inst.Context().SetMeetingSettingRowVisible(kMeetingRowSelfViewMode, n[0] != 0);
        inst.Video().SetSelfViewModeValue(n[1]);
        return true;
    }
    if (w[1] == "gallery" && n.size() == 1) {
        inst.Video().SetLargeGalleryAvailability(n[0]);
        return true;
    }
    return false;
}

// What the conference offers the display and controls pages; the panel reads
// it at the next settings-init.
bool HostSettingsOffer(DemoHost& host, const std::string& what, const std::string& value) {
    fake_host::FakeConfApp& conf = host.Conf();
    // Handled before the on/off test below, which would reject a number.
    if (what == "unmute-list") {
        int count = 0;
        if (!ParseInt(value, 0, 1000, count)) return false;
        conf.SetAllowedUnmuteCount(count);
        return true;
    }
    if (value != "on" && value != "off") return false;
    const bool on = value == "on";
    if (what == "window-view") {
        conf.DefaultInst().Context().SetWindowViewRowVisible(on);
    } else if (what == "window-mode") {
        // "on" passes (0, 1) and "off" passes (0, 0); the first argument is the same for both.
        conf.DefaultInst().Video().SetWindowModeOutputs(0, on ? 1 : 0);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// True means the command was claimed, even if its arguments were bad and a message was printed;
// false leaves it to other handlers. "uui" and "video-settings" are claimed with whatever follows,
// but the settings-* commands only with the right number of words, so a bare "settings-page"
// returns false.
bool ExecuteMeetingSettingsCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                   std::ostream& out) {
    if (command != "host") return false;
    const std::vector<std::string> w = Words(rest);
    if (w.empty()) return false;
    if (w[0] == "uui") {
        AttachDelegate();
        if (!HostUui(host, w)) out << "bad host uui command: " << hui::EscapeForPrint(rest) << "\n";
        return true;
    }
    if (w[0] == "settings-page" && w.size() == 2) {
        int page = 0;
        if (!ParseInt(w[1], 0, 16, page)) {
            out << "settings-page takes a page from 0 to 16\n";
            return true;
        }
        // Attached before the switch, so that delegate calls made during it are recorded.
        AttachDelegate();
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr())
            mgr->SetCurrentPage(MeetingSettingType(page));
        else
            out << "no meeting window\n";
        return true;
    }
    if (w[0] == "video-settings") {
        if (!HostVideoSettings(host, w)) out << "bad host video-settings command: " << hui::EscapeForPrint(rest) << "\n";
        return true;
    }
    if (w[0] == "settings-offer" && w.size() == 3) {
        if (!HostSettingsOffer(host, w[1], w[2]))
            out << "bad host settings-offer command: " << hui::EscapeForPrint(rest) << "\n";
        return true;
    }
    if (w[0] == "settings-init" && w.size() == 1) {
        AttachDelegate();
        // Without a meeting window this does nothing and prints nothing, unlike settings-page.
        if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) mgr->InitStates();
        return true;
    }
    return false;
}

// The names tell apart stores that take the same kind of call: an option state can go to display,
// chat or reaction.
void NameMeetingSettingsRecorders(DemoHost& host) {
    fake_host::FakeMeetingSettingWindowApi& window = host.Uui().SettingWindow();
    host.NameRecorder(host.Uui().OptionStore(), "display option");
    host.NameRecorder(window.Chat(), "chat option");
    host.NameRecorder(window.Reactions(), "reaction option");
    host.NameRecorder(Delegate(), "delegate");
}

// The view is static so that it still exists after this function returns. If there is no manager
// yet, nothing is handed over, so the call has to come once the meeting window is there.
void HandVideoSettingView() {
    static fake_host::FakeVideoSettingView view;
    if (CMeetingSettingMgr* mgr = GetMeetingSettingMgr()) view.HandTo(*mgr);
    AttachDelegate();
}

void PrintMeetingSettingsHelp(std::ostream& out) {
    out << "  host uui display|chat|reaction ID VISIBLE ENABLED VALUE   an option the conference reports\n"
           "  host uui panel ID ANSWER | intensity OFFERED LEVEL | theme INDEX BLOCKED | appearance N\n"
           "  host uui raise display|chat|reaction|speaking|translated|language | raise hosttool N\n"
           "  host video-settings selfview OFFERED MODE | gallery AVAILABLE   what the my-video and\n"
           "    participant-video pages read (at host settings-init)\n"
           "  host settings-offer window-view on|off | window-mode on|off | unmute-list N   what the display\n"
           "    and controls pages are offered (read at the next settings-init)\n"
           "  host settings-init   the host asks the settings panel to read everything again\n"
           "  host settings-page N   the host switches the meeting window's settings panel\n"
           "  (panel meeting-settings shows the panel)\n";
}

}  // namespace hui_demo
