// The voicemail and forwarding section with four routing types of 50
// greetings each: building and mounting it, and one action change as the
// visible rows follow it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_sections.h>

#include "demo_host.h"

namespace {

using namespace halvo_sipcall_app;

// As the page's build does, then four routing types of 50 greetings.
void SeedRouting(CPhoneSettingDataModel& m) {
    // Both initialisations come first, so the values seeded below are the last ones written.
    m.Initialize();
    CNewSettingPanelPhoneViewHelper::GetInstance()->Initialize();
    // One list of 50 serves both greetings of all four types, which makes 400 entries in the
    // model.
    std::vector<VekCallHandlingVoice> voices;
    for (int i = 0; i < 50; ++i) {
        VekCallHandlingVoice v;
        v.label = Vek::CStringT<char>("Greeting " + std::to_string(i) + ".mp3");
        v.fileId = Vek::CStringT<char>("greeting-" + std::to_string(i));
        voices.push_back(v);
    }
    const std::vector<RoutingAction> busy = {kRoutingActionCallWaiting, kRoutingActionForwardToVoicemail,
                                             kRoutingActionPlayMessageThenDisconnect, kRoutingActionPlayBusySignal,
                                             kRoutingActionForwardToExtension};
    const std::vector<RoutingAction> unanswered = {kRoutingActionForwardToVoicemail,
                                                   kRoutingActionPlayMessageThenDisconnect, kRoutingActionDisconnect,
                                                   kRoutingActionForwardToExtension};
    // Odd types take the busy actions and even types the unanswered ones.
    for (int t = 1; t <= 4; ++t) {
        auto& b = m.GetRoutingTypeData(static_cast<RoutingType>(t));
        b.routingActions.Set(t % 2 == 1 ? busy : unanswered);
        // The index is a position in the list set just above: 1 in the busy list and 0 in the
        // unanswered list are both forward to voicemail, so all four types start on the same
        // action. Reordering either list means changing these numbers.
        b.actionIndex.Set(t % 2 == 1 ? 1 : 0);
        b.voicemailGreeting.voiceDtos.Set(voices);
        b.disconnectGreeting.voiceDtos.Set(voices);
        // Both chosen ids, 7 here and 9 below, are among the 50 seeded, so each selection has a
        // matching entry.
        b.voicemailGreeting.value.Set(Vek::CStringT<char>("greeting-7"));
        b.disconnectGreeting.value.Set(Vek::CStringT<char>("greeting-9"));
    }
    m.callHandlingEnabled.Set(true);
    m.businessHoursType.Set(0);
}

// Binds the section to the model's own states, so a change in the model reaches the mounted rows.
// The two false flags and the empty string are fresh states with no tie to the model. The bindings
// are filled by position, so their order must follow the struct, and the action indexes run busy
// then unanswered, first for business hours and then for closed hours.
SettingPhoneVoiceMailView Section(CPhoneSettingDataModel& m) {
    SettingPhoneVoiceMailView::Bindings b{m.showVoicemailSection,
                                          m.voicemailTopicsSwitchItem.visible,
                                          m.recordVideoGreetingItem.visible,
                                          m.manageVideoGreetingItem.visible,
                                          m.videoGreetingItem.value,
                                          m.callHandlingEnabled,
                                          hui::State<bool>(false),
                                          hui::State<bool>(false),
                                          m.businessHoursType,
                                          hui::State<std::string>(),
                                          {m.routingBusinessBusy.actionIndex, m.routingBusinessUnanswered.actionIndex,
                                           m.routingClosedBusy.actionIndex, m.routingClosedUnanswered.actionIndex}};
    return SettingPhoneVoiceMailView(std::move(b));
}

// The model is seeded once, outside the timing; each pass makes new bindings, builds the section,
// mounts it and tears it down.
void BM_VoicemailSectionBuildAndMount(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& m = *CPhoneSettingDataModel::GetInstance();
    SeedRouting(m);
    for (auto _ : state) {
        auto tree = hui::Mount(Section(m));
        benchmark::DoNotOptimize(tree.get());
    }
}
BENCHMARK(BM_VoicemailSectionBuildAndMount)->Unit(benchmark::kMicrosecond);

// Unanswered calls in business hours between forward to voicemail and play
// message then disconnect: the pickers and the phone menu row swap, and the
// model saves the action with the host.
void BM_VoicemailSectionActionChange(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    host.Start();
    auto& m = *CPhoneSettingDataModel::GetInstance();
    SeedRouting(m);
    auto tree = hui::Mount(Section(m));
    auto& index = m.routingBusinessUnanswered.actionIndex;
    // Seeding left this type on index 0, so starting with 1 makes the first pass a real change.
    // After that the index alternates between 0 and 1.
    int next = 1;
    for (auto _ : state) {
        index.Set(next);
        // Work queued by the change runs inside the timed pass and does not pile up for a later
        // one.
        host.RunPending();
        next = 1 - next;
    }
    benchmark::DoNotOptimize(tree.get());
    // Each change is saved with the host: one routing save per iteration.
    const auto saves = host.PTApp().SIPCall().CallHandling().RequestsNamed("UpdateRoutingEx").size();
    // A value of 1 means one save per change; repeated saves would push it above 1 and merged or
    // skipped ones below.
    state.counters["saves_per_change"] = static_cast<double>(saves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VoicemailSectionActionChange)->Unit(benchmark::kMicrosecond);

}  // namespace
