// Feeds arbitrary host documents to the lower-third manager: the input is
// split at 0x1F bytes into the item list, the values text, the host-state
// text and then pairs of a host-state key and its text. With the panel
// mounted the manager publishes, and every published item commits its own
// value. Whatever the input, nothing may crash or leak, the published list
// holds only items the item list kept, and every value reaches the host as
// plain JSON.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fake_host/fake_host.h>
#include <fake_host/lower_third_sink.h>
#include <hUI/mount.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h>
#include <hVideoUIVelum/LowerThirdSettings/lower_third_settings_view.h>
#include <test_support/strict_json.h>

namespace {

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '\x1F') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

void Fail(const char* what, const std::string& key) {
    std::fprintf(stderr, "lower_third_fuzzer: %s: %.200s\n", what, key.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fake_host::FakeHost host;
    fake_host::RecordingLowerThirdSink sink;
    std::vector<std::string> parts = Split(std::string(reinterpret_cast<const char*>(data), size));
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    {
        CLowerThirdSettingsMgr mgr;
        mgr.SetSink(&sink);
        auto panel = hui::Mount(hui::View(CLowerThirdSettingsView()));
        mgr.SetItemsJson(parts[0]);
        mgr.SetValues(parts[1], parts[2]);
        for (std::size_t i = 3; i + 1 < parts.size(); i += 2) mgr.UpdateHostState(parts[i], parts[i + 1]);
        host.RunPending();

        const auto published = mgr.items.Get();
        for (const auto& item : published) {
            const lower_third_settings::ItemSpec* itemDef = mgr.schema.FindSpec(item.key);
            if (item.key.empty() || !itemDef || item.type < 1 || item.type > 9 || itemDef->type != item.type)
                Fail("a published item the item list did not keep", item.key);
            CLowerThirdSettingsMgr::CommitValue(item.key, item.value);
        }
        mgr.PublishItems();
        host.RunPending();
        mgr.SetSink(nullptr);
        // Each committed value reaches the host as plain JSON.
        for (const std::string& json : sink.ValueTexts())
            if (!test_support::ReadPlainJson(json)) Fail("a value sent to the host is no plain JSON", json);
    }
    return 0;
}
