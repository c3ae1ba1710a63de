#pragma once
// The demo host's side of the conference user-action dialogs and the remote
// audio control: it asks the library for the dialogs as the conference does,
// answers the library's queries from its fakes and prints every call the
// conference's logics, the audio settings and the control sink receive.
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/conf_user_action_fakes.h>
#include <hUI/window.h>

#include "demo_host.h"

namespace hui_demo {

class DemoUserActions {
public:
    DemoUserActions(DemoHost& host, std::ostream& out);
    ~DemoUserActions();
    DemoUserActions(const DemoUserActions&) = delete;
    DemoUserActions& operator=(const DemoUserActions&) = delete;

    // Whether name is one of the dialogs below.
    static bool Handles(const std::string& name);
    // make-host NAME [immersive] [apps] [psl] [grant] | make-cohost NAME [grant]
    // | modify-cohost NAME | hide-all TYPE
    // | remote-audio [pick-mic N | pick-speaker N | slide-mic V | slide-speaker V | mute | give-up]
    void Dialog(const std::string& name, const std::string& args);
    // Prints the calls received since the last print; a dialog whose logic
    // heard the user's answer is then hidden, as the conference does.
    void PrintNew();

private:
    std::uint32_t NodeOf(const std::string& name);
    void RemoteAudio(const std::vector<std::string>& words);

    DemoHost& host_;
    std::ostream& out_;
    std::map<std::string, std::unique_ptr<fake_host::FakeConfUser>> users_;
    std::map<std::uint32_t, std::string> names_;
    fake_host::FakeConfUser remote_;
    fake_host::FakeFarEndAudioControlSink audioSink_;
    std::shared_ptr<hui::HUIWindow> audioWindow_;
    std::size_t answeredConfirms_[3] = {0, 0, 0};
    std::size_t answeredCancels_[3] = {0, 0, 0};
};

}  // namespace hui_demo
