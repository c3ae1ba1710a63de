// The forward-to-extension dialog: one search answer of 1,000 extensions
// through the dialog's options to the mounted drop-down rows, with the saved
// extension preselected.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_dialogs.h>

#include "demo_host.h"

namespace {

using namespace halvo_sipcall_app;
using Text = Vek::CStringT<char>;

// 1,000 extensions; the saved one ("ext-500") among them. Two answers differ
// in their names so that each one replaces the other.
VekCallHandlingExtensionInfo Answer(const std::string& tag) {
    // An extension's position matches its id: entry 500 is "ext-500" with number 1500. The final
    // check of the picked index relies on this.
    VekCallHandlingExtensionInfo info;
    for (int i = 0; i < 1000; ++i) {
        VekCallHandlingExtensionRecord r;
        r.id = Text("ext-" + std::to_string(i));
        r.name = Text(tag + " User " + std::to_string(i));
        r.extensionNumber = Text(std::to_string(1000 + i));
        info.extensions.push_back(r);
    }
    return info;
}

void BM_ForwardExtensionSearchAnswerToRows(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& m = *CPhoneSettingDataModel::GetInstance();
    // The saved extension is set before the dialog opens, so it is already in the model when the
    // first answer arrives.
    m.routingBusinessUnanswered.extensionId.Set(Text("ext-500"));
    m.NotifyPopupDialog(hui::kDialogForwardExtension, DialogData{1, 2});
    auto window = m.DialogWindow(hui::kDialogForwardExtension);
    // Null if the window, its content or the search field is missing. The dialog pointer below is
    // also null if the root's custom view has another type, so one check covers every case.
    hui::Node* search = window && window->Content() ? window->Content()->FindById("forwardExtension.search") : nullptr;
    auto* dialog = window && window->Content() ? dynamic_cast<SettingForwardExtensionDialog*>(
                                                     window->Content()->Root()->Custom())
                                               : nullptr;
    if (!search || !dialog) {
        state.SkipWithError("no dialog");
        return;
    }
    // Both answers are made before the loop, which keeps building 2,000 records out of the timing.
    const VekCallHandlingExtensionInfo answers[] = {Answer("A"), Answer("B")};
    const auto requests = host.PTApp().SIPCall().CallHandling().RequestsNamed("SearchExtensionInfo");
    if (requests.empty()) {
        state.SkipWithError("no search");
        return;
    }
    // The dialog's latest search is taken from the host's request log, and every answer is sent
    // under its id, as a reply to that search.
    const Text id = requests.back().id;
    int turn = 0;
    for (auto _ : state) {
        m.OnSearchExtensionInfoDone(id, 0, Text(), answers[turn]);
        turn ^= 1;
        benchmark::DoNotOptimize(search->VisualChildren().size());
    }
    // Exactly 1,000 rows shows that each answer replaced the one before and did not add to it;
    // index 500 shows that the saved extension was found.
    if (search->VisualChildren().size() != 1000 || dialog->pickedIndex.Get() != 500)
        state.SkipWithError("rows or preselection wrong");
    // Counts rows, so the reported rate is extensions per second and not answers per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ForwardExtensionSearchAnswerToRows)->Unit(benchmark::kMillisecond);

}  // namespace
