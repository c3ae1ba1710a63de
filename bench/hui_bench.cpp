// What a host pays for the library's main paths, measured on the in-memory
// host the demo uses (virtual clock, no display).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifdef HUI_BENCH_SIGC
#include <sigc++/sigc++.h>
#endif

#include <json/json.h>

#include <hUI/hui.h>
#include <hUI/tree_memory.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/json_page/json_page_format.h>
#include <hVideoUIVelum/Disclaimer/consolidated_disclaimer.h>
#include <hVideoUIVelum/Disclaimer/disclaimer_util.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_meetings/setting_panel_meetings.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_blocklist_manage.h>

#include "allocation_sites.h"
#include "demo_host.h"
#include "demo_pages.h"

// Counts what is allocated while a measured step runs: the calls, the bytes
// handed out and the bytes still held when it ends.
namespace alloc_count {
std::atomic<bool> on{false};
std::atomic<std::int64_t> calls{0};
std::atomic<std::int64_t> allocated{0};
std::atomic<std::int64_t> held{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (on.load(std::memory_order_relaxed) && !alloc_sites::Inside()) {
        const auto usable = static_cast<std::int64_t>(malloc_usable_size(p));
        ++calls;
        if (alloc_sites::Enabled()) alloc_sites::Record(p, static_cast<std::size_t>(usable));
        allocated += usable;
        held += usable;
    }
    return p;
}
void Release(void* p) {
    if (!p) return;
    if (on.load(std::memory_order_relaxed)) held -= static_cast<std::int64_t>(malloc_usable_size(p));
    if (alloc_sites::Enabled()) alloc_sites::Forget(p);
    std::free(p);
}
}  // namespace alloc_count

void* operator new(std::size_t size) { return alloc_count::Allocate(size); }
void* operator new[](std::size_t size) { return alloc_count::Allocate(size); }
void operator delete(void* p) noexcept { alloc_count::Release(p); }
void operator delete[](void* p) noexcept { alloc_count::Release(p); }
void operator delete(void* p, std::size_t) noexcept { alloc_count::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { alloc_count::Release(p); }
// The library's nothrow allocations (sorting buffers among them) are freed by
// the plain delete above, so they must come from the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloc_count::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { alloc_count::Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { alloc_count::Release(p); }

namespace {

// A started library on a fresh host; nothing printed.
struct World {
    std::ostringstream sink;
    hui_demo::DemoHost host{sink};
    World() { host.Start(); }
};

// A page of exactly json_page::kMaxNodes nodes: a root with 15 rows of 16
// texts, buttons and dividers.
std::string LargestPage() {
    std::string rows;
    int n = 1;
    for (int r = 0; r < 15; ++r, ++n) {
        std::string cells;
        for (int c = 0; c < 16; ++c, ++n) {
            const std::string id = std::to_string(n);
            std::string cell;
            switch (c % 3) {
                case 0: cell = R"({"type":"text","id":"t)" + id + R"(","text":"Label )" + id + R"(","color":"text/secondary"})"; break;
                case 1: cell = R"({"type":"button","id":"b)" + id + R"(","text":"Go )" + id + R"(","action":"go.)" + id + R"(","style":"primary"})"; break;
                default: cell = R"({"type":"divider","padding":2})"; break;
            }
            cells += (c ? "," : "") + cell;
        }
        rows += (r ? "," : "") + std::string(R"({"type":"horizontal_stack","spacing":4,"children":[)") + cells + "]}";
    }
    return R"({"schemaVersion":1,"root":{"type":"vertical_stack","id":"page","padding":8,"children":[)" + rows + "]}}";
}

int CountNodes(const json_page::NodeSpec& node) {
    int n = 1;
    for (const auto& child : node.children) n += CountNodes(child);
    return n;
}

void BM_JsonPageParse256(benchmark::State& state) {
    const std::string text = LargestPage();
    json_page::PageSpec page;
    std::string error;
    if (!json_page::ParsePage(text, &page, &error) || CountNodes(page.root) != json_page::kMaxNodes) {
        state.SkipWithError(("page not accepted: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        json_page::PageSpec out;
        benchmark::DoNotOptimize(json_page::ParsePage(text, &out, &error));
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["nodes"] = json_page::kMaxNodes;
}
BENCHMARK(BM_JsonPageParse256);

// The same text through JsonCpp alone, read as the page parser reads it.
void BM_JsonCppParse256(benchmark::State& state) {
    const std::string text = LargestPage();
    for (auto _ : state) {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        std::string errors;
        benchmark::DoNotOptimize(reader->parse(text.data(), text.data() + text.size(), &root, &errors));
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonCppParse256);

// Where a mounted tree's arena bytes are, and how its descriptions are shaped.
void PrintTreeMemory(const char* title, const hui::MountedTree& tree) {
    const hui::TreeMemory m = hui::MeasureTree(tree);
    std::fprintf(stderr, "\n%s, tree arena: %zu bytes held (%zu in %zu chunks, %zu in large blocks)\n", title,
                 m.heldBytes, m.chunkBytes, m.chunks, m.largeBytes);
    std::fprintf(stderr, "  blocks    bytes  requested  live: what\n");
    std::size_t live = 0;
    for (std::size_t u = 0; u < static_cast<std::size_t>(hui::ArenaUse::count); ++u) {
        const auto& b = m.live[u];
        live += b.bytes;
        if (b.blocks)
            std::fprintf(stderr, "%8zu %8zu %10zu  %s\n", b.blocks, b.bytes, b.requested,
                         hui::ArenaUseName(static_cast<hui::ArenaUse>(u)));
    }
    std::fprintf(stderr, "  live %zu; free blocks %zu; chunk tail %zu; chunk headers %zu\n", live, m.freeBytes,
                 m.tailBytes, m.headerBytes);
    std::fprintf(stderr, "  %zu nodes (%zu with watchers, %zu with a side block, %zu with extra properties, %zu custom, "
                 "%zu loops, %zu conditionals); %zu descriptions (%zu with a side block, %zu selectors, %zu lists, "
                 "%zu custom, %zu popovers)\n",
                 m.nodes, m.nodesWithWatchers, m.nodesWithRare, m.nodesWithExtraProps, m.nodesWithCustom,
                 m.nodesWithLoop, m.nodesWithBranch, m.descriptions, m.descriptionsWithRare,
                 m.descriptionsWithSelector, m.descriptionsWithList, m.descriptionsWithCustom,
                 m.descriptionsWithPopover);
    auto histogram = [](const char* name, const std::map<std::size_t, std::size_t>& h) {
        std::fprintf(stderr, "  %s:", name);
        for (const auto& [n, count] : h) std::fprintf(stderr, " %zu:%zu", n, count);
        std::fprintf(stderr, "\n");
    };
    histogram("properties per description", m.propsPerDescription);
    histogram("constant properties per description", m.constantPropsPerDescription);
    histogram("handlers per description", m.handlersPerDescription);
    histogram("children per description", m.childrenPerDescription);
}

void BM_MeetingsPageBuildAndMount(benchmark::State& state) {
    World world;
    // One mount first, so that models made on first use are not counted.
    std::size_t nodes = hui::Mount(SettingPanelMeetings())->FindAll([](const hui::Node&) { return true; }).size();
    world.host.RunPending();
    alloc_count::calls = 0;
    alloc_count::allocated = 0;
    alloc_count::held = 0;
    // Watcher and function slots come from chunks cut once: what the page
    // holds of them is counted by the toolkit.
    const auto slotsBefore = hui::detail::SlotBytesInUse();
    alloc_count::on = true;
    auto counted = hui::Mount(SettingPanelMeetings());
    world.host.RunPending();
    alloc_count::on = false;
    alloc_sites::Report("meetings page build and mount", static_cast<double>(nodes));
    if (alloc_sites::Enabled()) PrintTreeMemory("meetings page", *counted);
    const double calls = static_cast<double>(alloc_count::calls.load());
    const double allocated = static_cast<double>(alloc_count::allocated.load());
    const double slots = static_cast<double>(hui::detail::SlotBytesInUse() - slotsBefore);
    const double held = static_cast<double>(alloc_count::held.load()) + slots;
    counted.reset();
    for (auto _ : state) {
        auto tree = hui::Mount(SettingPanelMeetings());
        world.host.RunPending();  // what mounting posted
        benchmark::DoNotOptimize(tree.get());
    }
    hui_demo::FindPage("meetings")->release();
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["mounted_bytes"] = held;
    state.counters["slot_bytes"] = slots;
    state.counters["allocated_bytes"] = allocated;
    // Building the page's descriptions and mounting them, per node mounted.
    state.counters["allocations_per_node"] = nodes ? calls / static_cast<double>(nodes) : 0;
}
BENCHMARK(BM_MeetingsPageBuildAndMount)->Unit(benchmark::kMicrosecond);

// The user flips "show meeting timer": the switch's state runs the model's
// write-back, which writes policy 219 and sends event 31; the loop then runs
// what that posted.
void BM_ToggleToPolicyWriteAndEvent(benchmark::State& state) {
    World world;
    auto& host = world.host.Host();
    auto tree = hui::Mount(SettingPanelMeetings());
    hui::Node* row = tree->FindById("setting.item.MeetShowTimer");
    hui::Node* toggle = row ? row->FindByKind("Toggle") : nullptr;
    if (!toggle) {
        state.SkipWithError("no show-timer switch on the meetings page");
        return;
    }
    host.RunPending();
    host.ClearPolicyWrites();
    host.SettingEvents().Clear();
    std::int64_t n = 0;
    for (auto _ : state) {
        toggle->Click();
        host.RunPending();
        if (++n % 1024 == 0) {
            // Keep the fake host's logs small; check every write and event arrived.
            if (host.PolicyWrites().size() != 1024 || host.SettingEvents().EventsNumbered(31).size() != 1024) {
                state.SkipWithError("a click did not write the policy and send the event");
                break;
            }
            host.ClearPolicyWrites();
            host.SettingEvents().Clear();
        }
    }
    tree.reset();
    hui_demo::FindPage("meetings")->release();
}
BENCHMARK(BM_ToggleToPolicyWriteAndEvent)->Unit(benchmark::kMicrosecond);

void BM_StateBoundTo1000Views(benchmark::State& state) {
    World world;
    hui::State<std::string> title(std::string("a"));
    std::vector<hui::View> rows;
    for (int i = 0; i < 1000; ++i) rows.push_back(hui::Text(title));
    auto tree = hui::Mount(hui::VerticalStack(std::move(rows)));
    bool flip = false;
    for (auto _ : state) {
        title = std::string(flip ? "a" : "b");
        flip = !flip;
    }
    const auto last = tree->Root()->VisualChildren().back()->Text();
    if (last != (flip ? "b" : "a")) state.SkipWithError("a bound view did not follow the state");
    state.counters["views"] = 1000;
}
BENCHMARK(BM_StateBoundTo1000Views)->Unit(benchmark::kMicrosecond);

// The accessibility text of a long disclaimer: paragraphs, links, entities.
void BM_DisclaimerHtmlToPlainText(benchmark::State& state) {
    std::string html;
    for (int i = 0; i < 2000; ++i) {
        html += "<p>Section " + std::to_string(i) +
                ": recordings are kept &amp; shared per <a href=\"https://example.com/p\">policy</a>.</p>\n";
    }
    std::size_t out = 0;
    for (auto _ : state) out = DisclaimerUtil::HtmlToPlainText(html).size();
    if (out == 0) state.SkipWithError("no text");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}
BENCHMARK(BM_DisclaimerHtmlToPlainText)->Unit(benchmark::kMicrosecond);

namespace uui_bench = ns_hv_conf_universal_ui;
using DisclaimerItems = std::map<uui_bench::UuiCustomDisclaimerId, uui_bench::UuiCustomDisclaimerUiInfo>;

DisclaimerItems ConsolidatedItems(int n) {
    DisclaimerItems items;
    for (int i = 0; i < n; ++i) {
        auto& info = items[uui_bench::UuiCustomDisclaimerId{1, "item-" + std::to_string(i)}];
        info.title = "Disclaimer " + std::to_string(i);
        info.content = "<p>Recordings are kept &amp; shared per <a href=\"https://example.com/p\">policy</a>.</p>";
        info.action = {i % 4 == 2 ? 2 : 0, "Accepted", 1};
    }
    return items;
}

// The consolidated disclaimer window's full-list update of N items, every
// item's title changed: each row refreshed, and the accessibility summary
// over all.
void BM_ConsolidatedDisclaimerFullUpdate(benchmark::State& state) {
    World world;
    const auto n = static_cast<int>(state.range(0));
    DisclaimerItems items[2] = {ConsolidatedItems(n), ConsolidatedItems(n)};
    for (auto& [id, info] : items[1]) info.title = info.title.str() + " (changed)";
    auto model = std::make_shared<ConsolidatedDisclaimerModel>();
    auto tree = hui::Mount(hui::View(ConsolidatedDisclaimerView(model)));
    model->UpdateAllDisclaimerItems(items[0]);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        model->UpdateAllDisclaimerItems(items[flip ? 1 : 0]);
    }
    if (model->items.Get().size() != items[0].size() || model->accessibilitySummary.Get().empty())
        state.SkipWithError("the list was not updated");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_ConsolidatedDisclaimerFullUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The host's full-list update of N items where one item changed (its title
// and its action): only that row refreshes; the summary is made again.
void BM_ConsolidatedDisclaimerOneItemChanged(benchmark::State& state) {
    World world;
    const auto n = static_cast<int>(state.range(0));
    DisclaimerItems items = ConsolidatedItems(n);
    auto& changed = items[uui_bench::UuiCustomDisclaimerId{1, "item-" + std::to_string(n / 2)}];
    auto model = std::make_shared<ConsolidatedDisclaimerModel>();
    auto tree = hui::Mount(hui::View(ConsolidatedDisclaimerView(model)));
    model->UpdateAllDisclaimerItems(items);
    const hui::Node* title = tree->FindByText(changed.title.str());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        changed.title = flip ? "Changed" : "Disclaimer";
        changed.action.code = flip ? 2 : 0;
        model->UpdateAllDisclaimerItems(items);
    }
    if (!title || tree->FindByText(changed.title.str()) != title) state.SkipWithError("the row was not kept");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_ConsolidatedDisclaimerOneItemChanged)->Arg(1000)->Unit(benchmark::kMicrosecond);

#ifdef HUI_BENCH_SIGC
// The floor for the benchmark above: a plain signal emitting to 1,000 slots,
// each copying the text into a node of its own.
void BM_SignalTo1000Slots(benchmark::State& state) {
    struct TextNode {
        std::string text;
    };
    std::vector<TextNode> nodes(1000, TextNode{"a"});
    sigc::signal<void(const std::string&)> changed;
    for (auto& n : nodes) changed.connect([&n](const std::string& t) { n.text = t; });
    bool flip = false;
    for (auto _ : state) {
        const std::string text(flip ? "a" : "b");
        changed.emit(text);
        flip = !flip;
    }
    if (nodes.back().text != (flip ? "b" : "a")) state.SkipWithError("a slot did not run");
    state.counters["slots"] = 1000;
}
BENCHMARK(BM_SignalTo1000Slots)->Unit(benchmark::kMicrosecond);
#endif

struct Row {
    int id;
    std::string title;
    bool operator==(const Row&) const = default;
};

// A keyed list of 1,000 rows that follow their elements, reversed each time.
void BM_KeyedLoopReverse1000(benchmark::State& state) {
    World world;
    std::vector<Row> list;
    for (int i = 0; i < 1000; ++i) list.push_back({i, "Row " + std::to_string(i)});
    hui::State<std::vector<Row>> rows(list);
    auto tree = hui::Mount(hui::VerticalStack{hui::Loop(
        hui::TypedListModel<Row>(rows), [](const Row& r) { return r.id; },
        [](const hui::Derived<Row>& row, const hui::Derived<std::size_t>& index) {
            return hui::HorizontalStack{
                hui::Text(hui::calc([row] { return row.Get().title; })),
                hui::Text(hui::calc([index] { return std::to_string(index.Get() + 1); })),
                hui::BasicButton("Open"),
            };
        })});
    hui::Node* first = tree->Root()->Children()[0]->Children()[0].get();
    for (auto _ : state) {
        std::reverse(list.begin(), list.end());
        rows = list;
    }
    if (tree->Root()->Children()[0]->Children().size() != 1000 || !first->IsMounted())
        state.SkipWithError("the rows were not kept");
    state.counters["rows"] = 1000;
}
BENCHMARK(BM_KeyedLoopReverse1000)->Unit(benchmark::kMicrosecond);

// Unmounting N nodes each bound to one state twice: linear teardown keeps
// 20,000 within 4x the time of 5,000. The page's view description is the
// caller's value and is kept, so the figure is the toolkit's own teardown.
void BM_UnmountBoundNodes(benchmark::State& state) {
    World world;
    hui::State<std::string> title(std::string("t"));
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<hui::View> views;
        views.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) views.push_back(hui::Text(title).accessibilityName(title));
        hui::View page = hui::VerticalStack(std::move(views));
        auto tree = hui::Mount(page);
        state.ResumeTiming();
        tree.reset();
        state.PauseTiming();
        page = hui::View();
        state.ResumeTiming();
    }
    if (title.WatcherCount() != 0) state.SkipWithError("watchers left behind");
    state.counters["nodes"] = n;
}
BENCHMARK(BM_UnmountBoundNodes)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The settings window's pages the search is measured over, a fixed set so
// that its figures stay comparable as pages join the demo's search.
constexpr std::string_view kMeasuredPages[] = {"general",      "meetings",   "account", "audio",   "accessibility",
                                               "share-screen", "recordings", "rooms",   "teamchat"};

// Those pages mounted, as the settings window holds them.
struct SettingsWindow {
    std::vector<std::unique_ptr<hui::MountedTree>> pages;
    SettingsWindow() {
        for (const auto& page : hui_demo::Pages())
            if (std::find(std::begin(kMeasuredPages), std::end(kMeasuredPages), page.name) != std::end(kMeasuredPages))
                pages.push_back(hui::Mount(page.build()));
    }
    ~SettingsWindow() {
        pages.clear();
        for (const auto& page : hui_demo::Pages())
            if (page.release) page.release();
    }
};

void SearchBenchmark(benchmark::State& state, bool harvestEachTime) {
    World world;
    SettingsWindow window;
    world.host.RunPending();
    CSettingSearchDataInterface* search = HUIClientMgr::getInstance()->GetSettingSearchInterface();
    search->ResetSearchIndex();
    search->Search("show");
    const std::size_t found = CSettingSearchDataModel::GetInstance()->Results().size();
    if (found == 0) {
        state.SkipWithError("the search found nothing");
        return;
    }
    auto& events = world.host.Host().SettingEvents();
    std::int64_t n = 0;
    for (auto _ : state) {
        if (harvestEachTime) search->ResetSearchIndex();
        search->Search("show");
        if (++n % 1024 == 0) events.Clear();  // each search sends its status event
    }
    state.counters["results"] = static_cast<double>(found);
    world.host.Host().SettingEvents().Clear();
}

void BM_SettingsSearch(benchmark::State& state) { SearchBenchmark(state, true); }
BENCHMARK(BM_SettingsSearch)->Unit(benchmark::kMicrosecond);

void BM_SettingsSearchIndexed(benchmark::State& state) { SearchBenchmark(state, false); }
BENCHMARK(BM_SettingsSearchIndexed)->Unit(benchmark::kMicrosecond);

// The conference reports a host-tool change: every host-control option and
// participant permission is read again and the section flags recomputed,
// with the main page mounted and following.
void BM_HostToolRefreshWithMainPage(benchmark::State& state) {
    World world;
    auto& tools = world.host.Uui().MeetingControlLogic().HostTools();
    for (int id : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 28}) tools.HostControl().SetOption(id, {1, 1, 0, 0});
    for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 29}) tools.Participant().SetOption(id, {1, 1, 1, 0});
    tools.MyNotes().SetOption(27, {1, 1, 1, 0});
    tools.MyNotes().SetOption(30, {1, 1, 0, 0});
    tools.MyNotes().SetAudience({1, 1, 1, {1, 2}, 0});
    CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
    if (!mgr) {
        state.SkipWithError("no host-tools manager");
        return;
    }
    mgr->Init();
    auto tree = hui::Mount(*mgr->CreateView());
    world.host.Host().RunPending();
    std::uint32_t checked = 0;
    for (auto _ : state) {
        // Alternate the host's answer so every refresh changes the rows.
        checked ^= 1;
        tools.HostControl().SetOption(2, {1, 1, checked, 0});
        mgr->OnHostToolRefresh();
    }
    if (!tools.Calls().empty()) state.SkipWithError("a refresh sent a value back to the conference");
    tree.reset();
}
BENCHMARK(BM_HostToolRefreshWithMainPage)->Unit(benchmark::kMicrosecond);
// A block-list change of 1,000 rules, from the block service's notification
// through the sort, the display texts and the model's list to the mounted rows.
void BM_BlockListChange1000(benchmark::State& state) {
    World world;
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->showBlocklistManage.Set(true);
    auto& service = world.host.PTApp().SIPCall().Block();
    std::vector<halvo_sipcall_app::VekBlockItem> rules[2];
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "rule-" + std::to_string(i);
        const bool country = i % 10 == 0;
        const std::string pattern = country ? std::to_string(i % 90 + 1) + "_us" : "+1555" + std::to_string(100000 + i);
        for (int k = 0; k < 2; ++k)
            rules[k].push_back({id, pattern, country ? 3 : i % 3, 0, k == 0 ? i : 1000 - i, 0});
    }
    service.SetItems(rules[0]);
    auto tree = hui::Mount(SettingPhoneBlocklistManage(
        hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>>(model->phoneNumberCountries),
        hui::Bind<bool>(model->showBlocklistManage)));
    world.host.Host().RunPending();
    int turn = 1;
    for (auto _ : state) {
        service.SetItems(rules[turn]);
        halvo_sipcall_app::VekBlockListChange change;
        change.reload = 1;
        service.PostChange(change);
        world.host.Host().RunPending();
        turn ^= 1;
    }
    benchmark::DoNotOptimize(model->blockedItems.Get().size());
    tree.reset();
    CPhoneSettingDataModel::ReleaseInstance();
}
BENCHMARK(BM_BlockListChange1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
