// The lower-third panel: a full publication of a long item list with the
// panel mounting its rows, an unchanged publication, and host pushes that
// reach the rows on screen without a publication.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <hUI/mount.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hui_video_mgr_hub.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_view.h>

#include "demo_host.h"

namespace {

const char* const kTypes[] = {"toggle", "input", "sliderWithStepper", "number", "select"};

// n items of the plain types, every fifth depending on the one before it.
std::string Items(int n) {
    std::string items = "{\"items\":[";
    for (int i = 0; i < n; ++i) {
        items += (i ? "," : "") + std::string("{\"key\":\"k") + std::to_string(i) + "\",\"type\":\"" + kTypes[i % 5] +
                 "\",\"label\":\"Item " + std::to_string(i) + "\",\"options\":[{\"value\":1,\"label\":\"One\"}]";
        if (i % 5 == 4) items += ",\"showWhen\":{\"key\":\"k" + std::to_string(i - 1) + "\"}";
        items += "}";
    }
    return items + "]}";
}

std::string Values(int n, int salt) {
    std::string values = "{";
    for (int i = 0; i < n; ++i) values += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":" + std::to_string(i + salt));
    return values + "}";
}

CLowerThirdSettingsMgr* Start(hui_demo::DemoHost& host) {
    host.Start();
    return dynamic_cast<CLowerThirdSettingsMgr*>(HUIClientMgr::getInstance()->GetVideoMgrHub()->GetLowerThirdSettingsMgr());
}

// A publication of 100 items whose values all changed: every row of the
// mounted panel is built again.
void BM_LowerThirdPublish100WithPanel(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    CLowerThirdSettingsMgr* mgr = Start(host);
    auto panel = hui::Mount(CLowerThirdSettingsView());
    mgr->SetItemsJson(Items(100));
    const std::string values[2] = {Values(100, 0), Values(100, 1)};
    int i = 0;
    for (auto _ : state) mgr->SetValues(values[++i % 2], "");
    benchmark::DoNotOptimize(mgr->items.Get().size());
}
BENCHMARK(BM_LowerThirdPublish100WithPanel)->Unit(benchmark::kMicrosecond);

// The same documents again: the list is equal, no row is rebuilt.
void BM_LowerThirdUnchangedPublication(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    CLowerThirdSettingsMgr* mgr = Start(host);
    auto panel = hui::Mount(CLowerThirdSettingsView());
    mgr->SetItemsJson(Items(100));
    const std::string values = Values(100, 0);
    for (auto _ : state) mgr->SetValues(values, "");
    benchmark::DoNotOptimize(mgr->items.Get().size());
}
BENCHMARK(BM_LowerThirdUnchangedPublication)->Unit(benchmark::kMicrosecond);

// One host position pushed into the X field on screen.
void BM_LowerThirdPositionPush(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    CLowerThirdSettingsMgr* mgr = Start(host);
    auto panel = hui::Mount(CLowerThirdSettingsView());
    mgr->SetItemsJson(R"({"items":[{"key":"posDisplayX","type":"number"},{"key":"posDisplayY","type":"number"}]})");
    mgr->SetValues("{}", R"({"posDisplayX":10,"posDisplayY":20})");
    int x = 0;
    for (auto _ : state) mgr->UpdateHostState("posDisplayX", std::to_string(++x % 1920));
    benchmark::DoNotOptimize(mgr->items.Get().size());
}
BENCHMARK(BM_LowerThirdPositionPush)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One thumbnail path of the current template pushed into the mounted
// selector row: an unchanged structure, so no publication.
void BM_LowerThirdThumbnailPush(benchmark::State& state) {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    CLowerThirdSettingsMgr* mgr = Start(host);
    auto panel = hui::Mount(CLowerThirdSettingsView());
    mgr->SetItemsJson(R"({"items":[{"key":"lowerThirdSelector","type":"lowerThirdSelector","pinTop":true}]})");
    const std::string templates = R"("templates":[{"identifier":"a"},{"identifier":"b"}])";
    mgr->SetValues("{}", R"({"lowerThirdSelector":{"visible":true,"current":{"identifier":"a","thumbnailPath":"/0"},)" +
                             templates + "}}");
    const std::string paths[2] = {
        R"({"visible":true,"current":{"identifier":"a","thumbnailPath":"/1"},)" + templates + "}",
        R"({"visible":true,"current":{"identifier":"a","thumbnailPath":"/2"},)" + templates + "}"};
    int i = 0;
    for (auto _ : state) mgr->UpdateHostState("lowerThirdSelector", paths[++i % 2]);
    benchmark::DoNotOptimize(mgr->items.Get().size());
}
BENCHMARK(BM_LowerThirdThumbnailPush)->Unit(benchmark::kMicrosecond);

}  // namespace
