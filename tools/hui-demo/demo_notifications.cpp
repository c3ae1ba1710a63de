/*
 * Carries out the demo's "host ..." commands that change what the simulated host tells the
 * notifications page. ExecuteNotificationsCommand splits the words and acts either on the fake
 * host (sign-in, permission answers, policy) or directly on the page's model (the end of a sound),
 * then runs the pending work so the effects are in place when it returns. False means that the
 * words did not match a command; a matched command with a bad argument prints a message and still
 * returns true.
 */
#include "demo_notifications.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h>
#include <vekbiz/vekbiz_fake.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

// What a product list file may hold, as the policy it goes into.
constexpr std::size_t kMaxProductListBytes = 64 * 1024;
constexpr int kAuthorized = 2;
constexpr int kDenied = 1;

// The flag and the account record change together and before Initialize, so the model's new
// reading cannot see one without the other. Without a live model only the host side changes.
void SignIn(DemoHost& host, bool in) {
    host.Conf().DefaultInst().Context().SetFlag(251, in);
    host.Conf().SetAccountInfo(in ? fake_host::FakeConfApp::AccountInfo{"user@example.com", "", "", 0}
                                  : fake_host::FakeConfApp::AccountInfo{});
    // The page's face and rows follow the model's next reading, as on the host's next show.
    if (CNotifSoundsSettingDataModel* m = CNotifSoundsSettingDataModel::GetInstanceIfExists()) m->Initialize();
}

}  // namespace

bool ExecuteNotificationsCommand(DemoHost& host, const std::string& command, const std::string& rest,
                                 std::ostream& out) {
    const std::vector<std::string> w = Words(rest);
    if (command != "host" || w.empty() || w.size() > 2) return false;
    if (w[0] == "ringtone-ended") {
        // The host's end-of-sound report: of the playing preview, or of the sound id given.
        CNotifSoundsSettingDataModel* m = CNotifSoundsSettingDataModel::GetInstanceIfExists();
        // No model means that there is no preview to end. The command was still understood, so it
        // counts as done and prints nothing.
        if (!m) return true;
        unsigned long id = m->playingRingtoneId;
        if (w.size() == 2) {
            try {
                id = std::stoul(w[1]);
                // Where unsigned long has 64 bits, 4294967296 would pass stoul and then be cut to
                // 0 by the cast below, ending the wrong sound. Throwing here sends it to the same
                // message as text that is no number.
                if (id > std::numeric_limits<unsigned int>::max()) throw std::out_of_range("sound id");
            } catch (...) {
                out << "  not a sound id: " << hui::EscapeForPrint(w[1]) << "\n";
                return true;
            }
        }
        out << "  sound " << id << " ended\n";
        m->OnAudioDeviceStatusChanged(0, 0, static_cast<unsigned int>(id));
    } else if (w.size() != 2) {
        return false;
    } else if (w[0] == "signed-in" && (w[1] == "on" || w[1] == "off")) {
        SignIn(host, w[1] == "on");
    } else if (w[0] == "notifications-permission" && (w[1] == "allow" || w[1] == "deny")) {
        const std::size_t answered = host.Host().Notifications().CompleteAll(w[1] == "allow" ? kAuthorized : kDenied);
        out << "  notification settings requests answered: " << answered << "\n";
    } else if (w[0] == "recording-apps") {
        std::string text;
        std::string error;
        if (ReadBoundedFile(w[1], kMaxProductListBytes, &text, &error) != FileRead::kOk) {
            out << "  " << hui::EscapeForPrint(error) << "\n";
            return true;
        }
        // A text of exactly 65536 bytes passes this check. A longer one is refused before the
        // policy is touched, so the earlier list stays in force.
        if (text.size() > kMaxProductListBytes) {
            out << "  the list is longer than " << kMaxProductListBytes << " bytes: ignored\n";
            return true;
        }
        // A change of the host's policy: the client manager hears it and the list is rebuilt.
        vekbiz_fake::policy::SetFromHost(151, text);
    } else {
        return false;
    }
    host.RunPending();
    return true;
}

void PrintNotificationsHelp(std::ostream& out) {
    out << "  host signed-in on|off   the account signs in or out (page notifications shows its face)\n"
           "  host notifications-permission allow|deny   the system answers the waiting permission requests\n"
           "  host recording-apps FILE   the host's list of recording apps (JSON, policy 151)\n"
           "  host ringtone-ended [ID]   the host reports the end of a sound (the playing preview's by default)\n";
}

}  // namespace hui_demo
