/*
 * Plays the conference's part for the user-action dialogs and the remote audio control. Dialog
 * first loads the matching fake logic with the answers a request needs, then asks the library's
 * dialog sink to show the dialog, keyed by the node that NodeOf gives the named user. PrintNew
 * finishes the exchange: it prints new calls, then walks the confirmed and canceled calls past its
 * counters and hides the dialogs they belong to. The remote audio control goes another way,
 * through a shared view model and a window kept in audioWindow_, which must exist before its
 * controls can be driven.
 */
#include "demo_user_actions.h"
#include "demo_input.h"

#include <cstdlib>
#include <sstream>

#include <fake_host/universal_ui_fakes.h>
#include <hUI/mount.h>
#include <hUI/print_escape.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/FarEndControl/far_end_audio_control.h>

namespace hui_demo {

namespace {

namespace uui = ns_hv_conf_universal_ui;

// Lies well above the nodes NodeOf hands out from 101 up; the two would meet only at the 800th
// distinct name.
constexpr std::uint32_t kRemoteNode = 900;

// The search starts at index 1 because words[0] holds the user's name. With the single word
// "grant" no flag is found, and the user is called grant.
bool Has(const std::vector<std::string>& words, const char* flag) {
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i] == flag) return true;
    return false;
}

// Requests about one user keep the default key type 1. The hide-all command passes kNone with node
// 0 instead, since it is about no single user.
uui::UuiConfUserKey KeyOf(std::uint32_t node, std::int32_t keyType = 1) {
    uui::UuiConfUserKey key;
    key.keyType = keyType;
    key.confInst.instType = 1;
    key.nodeID = node;
    return key;
}

// Asks the registered sinks in turn and returns the first dialog sink offered. Null means that
// none of them has one, so callers check the result before use.
uui::IUuiConfUserActionDialogSink* DialogSink(fake_host::FakeHost& host) {
    for (auto* sink : host.UniversalUi().ConfUserAction().SinkList().Sinks())
        if (auto* dialog = sink->GetConfUserActionDialogSink()) return dialog;
    return nullptr;
}

// Returns a shared pointer so that one device object can stand both in a device list and in the
// current-device field.
std::shared_ptr<theRemoteAudioDevice> Device(const std::string& id, const std::string& name, std::uint8_t volume,
                                             std::uint32_t adjustable) {
    auto d = std::make_shared<theRemoteAudioDevice>();
    d->deviceId = id;
    d->deviceName = name;
    d->volume = volume;
    d->volumeAdjustable = adjustable;
    return d;
}

// Lets hide-all take a dialog's name or its number. A word that is neither gives 0, because atoi
// returns 0 when it finds no digits.
int TypeOf(const std::string& word) {
    if (word == "make-host") return uui::kUserActionMakeHost;
    if (word == "make-cohost") return uui::kUserActionMakeCoHost;
    if (word == "modify-cohost") return uui::kUserActionModifyCoHost;
    return std::atoi(word.c_str());
}

}  // namespace

DemoUserActions::DemoUserActions(DemoHost& host, std::ostream& out) : host_(host), out_(out) {
    auto& api = host_.Host().UniversalUi().ConfUserAction();
    host_.NameRecorder(api.MakeHostLogic(), "make-host logic");
    host_.NameRecorder(api.MakeCoHostLogic(), "make-cohost logic");
    host_.NameRecorder(api.ModifyCoHostLogic(), "modify-cohost logic");
    host_.NameRecorder(audioSink_, "control sink");
    remote_.SetScreenName("Remote Guest");
    host_.Host().ConfApp().SetWebDomain("https://web.example.test");
}

// The view model is reached through a static Get and is not owned here, so its pointer to
// audioSink_ has to be cleared before that member is destroyed. The window closes first, while the
// sink is still in place.
DemoUserActions::~DemoUserActions() {
    if (audioWindow_) audioWindow_->Close();
    FarEndAudioControlViewModel::Get().sink = nullptr;
}

bool DemoUserActions::Handles(const std::string& name) {
    return name == "make-host" || name == "make-cohost" || name == "modify-cohost" || name == "hide-all" ||
           name == "remote-audio";
}

// Returns the same node for a name each time and registers a fake user on first use. Nodes are 101
// plus the number of users so far: the first name gets 101, the second 102, and asking for the
// first again gives 101. Entries are not erased here, which keeps the numbers unique.
std::uint32_t DemoUserActions::NodeOf(const std::string& name) {
    auto it = users_.find(name);
    if (it == users_.end()) {
        const auto node = static_cast<std::uint32_t>(101 + users_.size());
        auto user = std::make_unique<fake_host::FakeConfUser>();
        user->SetScreenName(name);
        // The conference gets a raw pointer while users_ takes the ownership two lines on. Moving
        // the unique_ptr leaves the object's address unchanged, so the pointer stays good.
        host_.Host().ConfApp().DefaultInst().Users().SetUser(node, user.get());
        names_[node] = name;
        it = users_.emplace(name, std::move(user)).first;
    }
    for (const auto& [node, n] : names_)
        if (n == name) return node;
    return 0;
}

void DemoUserActions::Dialog(const std::string& name, const std::string& args) {
    const std::vector<std::string> words = Words(args);
    // Handled before the checks below because it needs no dialog sink, and because an empty word
    // list is a valid request here: it opens the control.
    if (name == "remote-audio") {
        RemoteAudio(words);
        PrintNew();
        return;
    }
    auto* sink = DialogSink(host_.Host());
    if (!sink || words.empty()) {
        out_ << "  dialog make-host NAME [immersive] [apps] [psl] [grant] | make-cohost NAME [grant]"
                " | modify-cohost NAME | hide-all TYPE\n";
        return;
    }
    auto& api = host_.Host().UniversalUi().ConfUserAction();
    if (name == "hide-all") {
        out_ << "  hide every " << hui::EscapeForPrint(words[0]) << " dialog\n";
        sink->HideDialog(TypeOf(words[0]), KeyOf(0, uui::kNone));
        return;
    }
    const int type = TypeOf(name);
    const bool grant = Has(words, "grant") || type == uui::kUserActionModifyCoHost;
    // Generic because the three logics are separate objects. The data is set even without grant,
    // so an empty value replaces whatever an earlier request left behind.
    auto prepare = [&](auto& logic) {
        logic.SetFlag(uui::kGrantCoOwner, grant ? 1 : 0);
        uui::UuiGrantCoOwnerData data;
        if (grant) {
            data.canModifyCoOwner = 1;
            data.webSettingUrl = "settings/co-owner";
            data.checkboxes[uui::kGrantFeatureSummary] = {1, 1, 0};
            data.checkboxes[uui::kGrantFeatureRecording] = {1, 1, 0};
        }
        logic.Provider().SetData(data);
    };
    if (type == uui::kUserActionMakeHost) {
        auto& logic = api.MakeHostLogic();
        prepare(logic);
        // Each flag is written as 1 or 0 on every request, so leaving out a word turns off what a
        // previous make-host turned on.
        logic.SetFlag(uui::kStopImmersive, Has(words, "immersive") ? 1 : 0);
        logic.SetFlag(uui::kStopHapp, Has(words, "apps") ? 1 : 0);
        logic.SetStopHappType(uui::kStopHappCollaboration);
        logic.SetFlag(uui::kPsl, Has(words, "psl") ? 1 : 0);
    } else if (type == uui::kUserActionMakeCoHost) {
        prepare(api.MakeCoHostLogic());
    } else {
        prepare(api.ModifyCoHostLogic());
    }
    const std::uint32_t node = NodeOf(words[0]);
    out_ << "  the conference asks for " << name << " of \"" << hui::EscapeForPrint(words[0]) << "\" (node " << node
         << ")\n";
    // Comes last: the flags and data set above must be in place when the library queries the logic
    // for the dialog.
    sink->ShowDialog(type, KeyOf(node));
}

// Without words it fills the view model and opens the window; with words it drives the mounted
// controls as a user would and reports when a control did not react.
void DemoUserActions::RemoteAudio(const std::vector<std::string>& words) {
    auto& vm = FarEndAudioControlViewModel::Get();
    if (words.empty()) {
        host_.Host().ConfApp().DefaultInst().Users().SetUser(kRemoteNode, &remote_);
        vm.sink = &audioSink_;
        vm.unmutedText = "Mute";
        vm.mutedText = "Unmute";
        vm.unmutedIcon = "_VelumIcon_Mic";
        vm.mutedIcon = "_VelumIcon_MicOff";
        theRemoteAudioDeviceInfo info;
        info.userId = kRemoteNode;
        info.mics = {Device("mic-usb", "USB microphone", 128, 1), Device("mic-built-in", "Built-in microphone", 64, 1)};
        // Shares the list's own object rather than a copy, so the current microphone and the list
        // entry at index 1 cannot drift apart.
        info.currentMic = info.mics[1];
        info.speakers = {Device("spk-hdmi", "HDMI speaker", 255, 0), Device("spk-built-in", "Built-in speaker", 200, 1)};
        info.currentSpeaker = info.speakers[1];
        out_ << "  the host opens the remote audio control of \"Remote Guest\" (node " << kRemoteNode << ")\n";
        vm.OnRemoteAudioDeviceUpdate(info, kDeviceUpdateInit, 0);
        // The window is built once and shown again on later calls. If creation fails the pointer
        // stays null, and the next call tries again.
        if (!audioWindow_) {
            hui::HUIWindow::WindowData data;
            data.styleFlags = 0x10100;
            audioWindow_ = hui::HUIWindow::Create(data);
            if (!audioWindow_) return;
            audioWindow_->SetTitle("Remote audio control");
            audioWindow_->SetContent(hui::View(FarEndAudioControlView()));
        }
        audioWindow_->Show();
        return;
    }
    hui::MountedTree* tree = audioWindow_ ? audioWindow_->Content() : nullptr;
    if (!tree) {
        out_ << "  open it first: dialog remote-audio\n";
        return;
    }
    auto kinds = [&](const char* kind) {
        return tree->FindAll([kind](const hui::Node& n) { return n.Kind() == kind; });
    };
    const std::string& action = words[0];
    // A missing number counts as 0, so "pick-mic" alone selects entry 0.
    const std::string arg = words.size() > 1 ? words[1] : "0";
    bool acted = false;
    if (action == "pick-mic" || action == "pick-speaker") {
        auto dropdowns = kinds("Dropdown");
        // Controls of one kind are told apart by position: the microphone's is taken to be first
        // in the tree and the speaker's second. A layout change that swaps them would swap these
        // commands.
        std::size_t which = action == "pick-mic" ? 0 : 1;
        acted = which < dropdowns.size() && dropdowns[which]->Select(std::atoi(arg.c_str()));
    } else if (action == "slide-mic" || action == "slide-speaker") {
        auto sliders = kinds("Slider");
        std::size_t which = action == "slide-mic" ? 0 : 1;
        // A slide ends with the release, which sends the volume.
        acted = which < sliders.size() && sliders[which]->Slide(std::strtof(arg.c_str(), nullptr)) &&
                sliders[which]->Click();
    } else if (action == "mute") {
        // Looks the button up by the label the view model holds at this moment, so "mute" finds it
        // under either text.
        hui::Node* button = tree->FindByText(vm.muteButtonText.Get());
        acted = button && button->Click();
    } else if (action == "give-up") {
        hui::Node* button = tree->FindByText(hResString::LoadResString("LN_Remote_Audio_Give_Up_Control_442441"));
        acted = button && button->Click();
    } else {
        out_ << "  dialog remote-audio [pick-mic N | pick-speaker N | slide-mic V | slide-speaker V | mute | give-up]\n";
        return;
    }
    if (!acted) out_ << "  did not react (hidden, disabled or out of range)\n";
}

void DemoUserActions::PrintNew() {
    auto& api = host_.Host().UniversalUi().ConfUserAction();
    // Like the conference, the demo hides a dialog once its logic heard the
    // answer (the demo host prints the logic's calls).
    auto hide = [&](int type, const uui::UuiConfUserKey& key) {
        if (auto* sink = DialogSink(host_.Host())) sink->HideDialog(type, key);
    };
    // The counters remember how many answers were already handled. With three confirmed calls and
    // a counter of 2, only the call at index 2 is hidden and the counter becomes 3. The dialog
    // type passed on is index + 1, so the indexes 0, 1 and 2 below must keep matching the type
    // numbers.
    auto hideAnswered = [&](auto& logic, int index) {
        const auto& confirmed = logic.ConfirmedCalls();
        for (; answeredConfirms_[index] < confirmed.size(); ++answeredConfirms_[index])
            hide(index + 1, confirmed[answeredConfirms_[index]].key);
        const auto& canceled = logic.CanceledCalls();
        for (; answeredCancels_[index] < canceled.size(); ++answeredCancels_[index])
            hide(index + 1, canceled[answeredCancels_[index]]);
    };
    // Printing goes first so that the user's answer appears in the transcript before anything the
    // hiding causes.
    host_.PrintNew();
    hideAnswered(api.MakeHostLogic(), 0);
    hideAnswered(api.MakeCoHostLogic(), 1);
    hideAnswered(api.ModifyCoHostLogic(), 2);
}

}  // namespace hui_demo
