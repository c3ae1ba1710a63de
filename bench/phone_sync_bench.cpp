// Publishing one routing type's data over the phone sync: the message is
// built and compared with the stored one every time; only a change sends.
#include <benchmark/benchmark.h>

#include <sstream>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

#include "demo_host.h"

namespace {

// Fills the business-unanswered block that both benchmarks publish, so the message built on every
// sync carries texts, an extension id and a list of three voices.
void PrepareRoutingBlock(CPhoneSettingDataModel& model) {
    RoutingTypeData& block = model.routingBusinessUnanswered;
    block.forwardText = std::string("Alice Ext. 7");
    block.extensionId = Vek::CStringT<char>("ext-7");
    std::vector<halvo_sipcall_app::VekCallHandlingVoice> voices(3);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        voices[i].label = Vek::CStringT<char>("Greeting " + std::to_string(i));
        voices[i].fileId = Vek::CStringT<char>("file-" + std::to_string(i));
        // Exactly one voice is current: index 0 is, 1 and 2 are not.
        voices[i].current = i == 0;
    }
    block.voicemailGreeting.voiceDtos = voices;
}

void BM_SyncRoutingTypeDataUnchanged(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    CPhoneSettingDataModel* model = CPhoneSettingDataModel::GetInstance();
    model->InitPhoneSyncService();
    PrepareRoutingBlock(*model);
    // This untimed sync stores the message that the timed calls are compared with. What it sent is
    // then cleared, so that the check after the loop sees only messages from the loop.
    model->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    demo.Host().SettingTransfer().ClearSentMessages();
    for (auto _ : state) model->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
    // Checked once after the loop, so it adds nothing to the measured time; a single send in any
    // iteration is enough to fail the run.
    if (!demo.Host().SettingTransfer().SentMessages().empty()) state.SkipWithError("an unchanged block was sent");
}
BENCHMARK(BM_SyncRoutingTypeDataUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SyncRoutingTypeDataOneMemberChanged(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost demo(sink);
    demo.Start();
    CPhoneSettingDataModel* model = CPhoneSettingDataModel::GetInstance();
    model->InitPhoneSyncService();
    PrepareRoutingBlock(*model);
    int level = 0;
    for (auto _ : state) {
        // The level runs 1, 2, 3 and so on, so no iteration repeats the value of the one before
        // and the comparison finds a difference.
        model->routingBusinessUnanswered.extensionLevel = ++level;
        model->SyncRoutingTypeData(halvo_sipcall_app::kRoutingTypeBusinessUnanswered);
        // The sent message is dropped and posted work is run off the clock, so neither piles up
        // over the iterations.
        state.PauseTiming();
        demo.Host().SettingTransfer().ClearSentMessages();
        demo.Host().RunPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SyncRoutingTypeDataOneMemberChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
