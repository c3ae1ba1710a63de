/*
 * Drives the add-greeting flow from typed commands: one decides whether the fake recorder will
 * start, the other plays the service's answer to an add. The answer is posted to the call-handling
 * listeners and the pending work is run. After that the greeting state and the dialog state are
 * read back and printed, so the output shows what the answer led to.
 */
#include "demo_phone_greetings.h"

#include <charconv>

#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

namespace hui_demo {

namespace {

using Text = Vek::CStringT<char>;

// recorder ok|fail: whether the host's recorder starts the next recordings.
bool Recorder(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 2 || (w[1] != "ok" && w[1] != "fail")) return false;
    host.PTApp().AudioRecorder().SetStartFails(w[1] == "fail");
    out << "  the recorder " << (w[1] == "ok" ? "starts" : "refuses to start") << " recordings\n";
    return true;
}

// answer add ID|latest CODE [FILEID]: the phone service's answer to an add.
bool AnswerAdd(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 4 || w.size() > 5) return false;
    unsigned code = 0;
    const std::string& c = w[3];
    // The code is unsigned, so from_chars refuses "-1"; trailing characters, as in "5x", are
    // refused by the check on p.
    auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
    if (ec != std::errc() || p != c.data() + c.size()) return false;
    auto& api = host.PTApp().SIPCall().CallHandling();
    Text id(w[2]);
    if (w[2] == "latest") {
        // Both request kinds count as adds and the same callback answers either, so the two lists
        // are merged before the latest is picked.
        std::vector<fake_host::CallHandlingRequest> adds = api.RequestsNamed("AddTtsLibrary");
        for (const auto& r : api.RequestsNamed("UploadFileLibrary")) adds.push_back(r);
        if (adds.empty()) {
            out << "  no add to answer\n";
            return true;
        }
        // Ids count up, so the latest add has the highest.
        const auto number = [](const Text& t) { return std::atoll(t.str().c_str() + (t.str().rfind('-') + 1)); };
        // The number after the last dash is compared, so "a-10" beats "a-9", which plain text
        // order would not give. An id without a dash is read from its first character, since npos
        // + 1 wraps to 0.
        id = adds.front().id;
        for (const auto& r : adds)
            if (number(r.id) > number(id)) id = r.id;
    }
    const Text fileId(w.size() == 5 ? w[4] : std::string());
    const Text error(code == 0 ? std::string() : "The greeting could not be added.");
    api.PostToListeners([id, code, error, fileId](auto& l) { l.OnAddTtsLibraryDone(id, code, error, fileId); });
    // The posted answer has to be handled before the states below are read, or they would show the
    // situation before it.
    host.RunPending();
    out << "  answered " << hui::EscapeForPrint(id.str()) << " with " << code << "\n";
    auto* helper = CNewSettingPanelPhoneViewHelper::GetInstance();
    if (helper->ivrWelcomeAdded.Get())
        out << "  the voice menu's new greeting: " << hui::EscapeForPrint(helper->ivrWelcomeFileId.str()) << "\n";
    out << "  add-greeting dialog " << (CPhoneSettingDataModel::GetInstance()->DialogWindow(hui::kDialogAddGreeting) ? "open" : "closed")
        << "\n";
    return true;
}

}  // namespace

bool IsPhoneGreetingCommand(const std::vector<std::string>& w) {
    return !w.empty() && (w[0] == "recorder" || (w[0] == "answer" && w.size() > 1 && w[1] == "add"));
}

// Expects words that IsPhoneGreetingCommand accepted; anything but "recorder" is taken as "answer
// add".
bool RunPhoneGreetingCommand(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    if (w[0] == "recorder") return Recorder(host, w, out);
    return AnswerAdd(host, w, out);
}

void PrintPhoneGreetingHelp(std::ostream& out) {
    out << "  phone recorder ok|fail        whether the host's recorder starts the next recordings\n"
           "  phone answer add ID|latest CODE [FILEID]  the phone service's answer to a greeting add\n";
}

}  // namespace hui_demo
