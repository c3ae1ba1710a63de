// The add-greeting dialog with five text-to-speech messages of 3,000 bytes:
// one keystroke in the fifth, through its counter, the preview state and the
// Add rule.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h>

#include "demo_host.h"

namespace {

void BM_AddGreetingKeystrokeInFifthMessage(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& m = *CPhoneSettingDataModel::GetInstance();
    m.Initialize();
    CNewSettingPanelPhoneViewHelper::GetInstance()->Initialize();
    SetAddVoicemailSource(kAddVoicemailRoutingGreeting);
    m.NotifyPopupDialog(hui::kDialogAddGreeting, {true, 2});
    host.RunPending();
    auto window = m.DialogWindow(hui::kDialogAddGreeting);
    if (!window || !window->Content()) {
        state.SkipWithError("no add-greeting dialog");
        return;
    }
    hui::MountedTree& tree = *window->Content();
    tree.FindById("addVoicemailDialog.name")->Type("Front desk");
    for (int i = 0; i < 4; ++i) tree.FindById("addVoicemailDialog.addMessage")->Click();
    auto fields = tree.FindAll([](const hui::Node& n) { return n.Id() == "addVoicemailDialog.message"; });
    if (fields.size() != 5) {
        state.SkipWithError("the list does not hold five messages");
        return;
    }
    const std::string full(3000, 'a');
    for (hui::Node* f : fields) f->Type(full);
    const std::string shorter(2999, 'a');
    bool flip = false;
    // The rows stay while their messages are edited: the fifth field is one node.
    hui::Node* fifth = fields.back();
    for (auto _ : state) {
        // Alternating 2,999 and 3,000 bytes: every keystroke changes the counter.
        fifth->Type(flip ? full : shorter);
        flip = !flip;
        benchmark::DoNotOptimize(fifth);
    }
    m.CloseDialog(hui::kDialogAddGreeting);
}
BENCHMARK(BM_AddGreetingKeystrokeInFifthMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
