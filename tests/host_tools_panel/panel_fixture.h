#pragma once
// The host opens the host-tools panel of a started manager: the meeting
// window's hub is built, the conference offers every row, Init is called and
// the panel made by CreateView is mounted.
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>

#include <hUI/hui.h>
#include <hUI/print_escape.h>
#include <hUIModule/HUIClientMgr.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h>
#include <test_support/find.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host_tools_panel {

inline std::string Res(const char* key) { return hResString::LoadResString(key); }

// A switch or drop-down as the table of its page names it.
struct Control {
    std::string kind, name, telemetryId;
    int telemetryModule;
    friend bool operator==(const Control&, const Control&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Control& c) {
        return os << c.kind << " \"" << c.name << "\" " << c.telemetryId << "/" << c.telemetryModule;
    }
};
inline Control Toggle(const char* key, const char* telemetryId = "", int module = 6) {
    return {"Toggle", Res(key), telemetryId, module};
}
inline Control Dropdown(const char* key, const char* telemetryId = "", int module = 6) {
    return {"Dropdown", Res(key), telemetryId, module};
}

struct RecordingDelegate : IHostToolPanelDelegate {
    std::vector<std::string> calls;
    void OnPageChanged(int page) override { calls.push_back("OnPageChanged(" + std::to_string(page) + ")"); }
    void RequestClose() override { calls.push_back("RequestClose"); }
    void RequestTogglePopOut() override { calls.push_back("RequestTogglePopOut"); }
};

class PanelTest : public ::testing::Test {
protected:
    using State = ns_hv_conf_universal_ui::HostToolOptionState;

    PanelTest() {
        HUIClientMgr::getInstance()->DoInitAfterObjCreated(&meetingWindow);
        for (int id : {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 28}) Tools().HostControl().SetOption(id, State{1, 1, 0, 0});
        for (int id : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 29})
            Tools().Participant().SetOption(id, State{1, 1, 1, 0});
        for (int id : {2, 5, 6, 7, 8, 9, 10}) Tools().HostControl().SetEntry(id, {1, 1});
        // Every sub-page row is offered, enabled and on.
        const ns_hv_conf_universal_ui::HostToolChoiceState choice{1, 1, 1, {1, 2}, 0};
        const State option{1, 1, 1, 0};
        for (const char* name : {"viewers", "count", "override"}) Tools().Share().SetChoice(name, choice);
        Tools().Share().SetChoice("screen sharing", {1, 1, 2, {1, 2}, 0});
        for (const char* name : {"share", "facilitate"}) Tools().Whiteboard().SetOption(name, option);
        for (const char* name : {"override", "initiate", "share existing"}) Tools().Whiteboard().SetChoice(name, choice);
        Tools().Docs().SetOption("share", option);
        for (const char* name : {"override", "create"}) Tools().Docs().SetChoice(name, choice);
        for (const char* name : {"timers", "realtime"}) Tools().Apps().SetOption(name, option);
        for (const char* name : {"start collab", "override collab"}) Tools().Apps().SetChoice(name, choice);
        for (int id : {27, 30}) Tools().MyNotes().SetOption(id, option);
        Tools().MyNotes().SetAudience(choice);
        Mgr().SetDelegate(&delegate);
    }
    ~PanelTest() override {
        tree.reset();
        if (started) HUIClientMgr::getInstance()->DoUninitBeforeObjDestroyed(&meetingWindow);
    }
    // The meeting window goes: the hub deletes the manager.
    void StopMeetingWindow() {
        HUIClientMgr::getInstance()->DoUninitBeforeObjDestroyed(&meetingWindow);
        started = false;
    }
    CMeetingHostControlMgr& Mgr() { return *GetMeetingHostControlMgr(); }
    fake_host::FakeHostToolWindowLogic& Tools() { return uui.MeetingControlLogic().HostTools(); }
    void Open(bool webinar = false) {
        conf.DefaultInst().Context().SetWebinar(webinar);
        Mgr().Init();
        tree = hui::Mount(*Mgr().CreateView());
        host.RunPending();
    }
    // What the panel shows, found and acted on through the shared test layer.
    test_support::Tree Panel() const { return test_support::Tree(tree); }
    static test_support::NodeMatcher Text(const std::string& text) {
        return test_support::WithText(text) && test_support::IsShown();
    }
    static test_support::NodeMatcher Icon(const std::string& icon) {
        return test_support::OfKind("IconButton") && test_support::Has(hui::props::kIcon, icon) && test_support::IsShown();
    }
    // The first shown node that shows `text`.
    static hui::Node* FirstShown(hui::Node& root, const std::string& text) {
        return root.FindFirst([&](const hui::Node& t) { return !t.IsStructural() && t.IsShown() && t.Text() == text; });
    }
    // The row (or drop-down block) that shows `title`: the nearest ancestor
    // of the title that holds a switch, drop-down or check box.
    static test_support::NodeMatcher RowOf(const std::string& title) {
        return test_support::PickedBy("RowOf(" + hui::QuoteForPrint(title) + ")", [title](hui::Node& root) -> hui::Node* {
            for (hui::Node* a = FirstShown(root, title); a; a = a->Parent())
                if (a->FindByKind("Toggle") || a->FindByKind("Dropdown") || a->FindByKind("Checkbox")) return a;
            return nullptr;
        });
    }
    // The control of kind `kind` in the row that shows `text`: the first one
    // in the nearest ancestor of the text that holds one.
    static test_support::NodeMatcher ControlOf(const std::string& text, const std::string& kind) {
        return test_support::PickedBy("ControlOf(" + hui::QuoteForPrint(text) + ", " + hui::QuoteForPrint(kind) + ")",
                                    [text, kind](hui::Node& root) -> hui::Node* {
                                        for (hui::Node* a = FirstShown(root, text); a; a = a->Parent())
                                            if (hui::Node* c = a->Kind() == kind ? a : a->FindByKind(kind)) return c;
                                        return nullptr;
                                    });
    }
    // The switches and drop-downs shown, in page order.
    std::vector<Control> Controls() {
        std::vector<Control> out;
        using namespace test_support;
        for (hui::Node* n : Panel().All((OfKind("Toggle") || OfKind("Dropdown")) && IsShown()))
            out.push_back({n->Kind(), n->Get(hui::props::kAccessibilityName),
                           n->Get(hui::props::kTelemetryId), n->PropOr(hui::props::kTelemetryModule, -1)});
        return out;
    }
    // The information icon shown in the row of `title`.
    static test_support::NodeMatcher InfoIconOf(const std::string& title) {
        return Icon(hui::IconButton::kInformationIcon) && test_support::HasAncestor(RowOf(title));
    }
    void Go(int page) {
        Mgr().NavigateToPage(page);
        host.RunPending();
    }
    // The accessibility name of the shown page's frame.
    std::string ShownPage() {
        const auto frames = Panel().All(test_support::OfKind("ScrollView") && test_support::IsShown());
        return frames.empty() ? std::string() : frames[0]->PropOr(hui::props::kAccessibilityName, "?");
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    fake_host::FakeConfApp conf;
    veklib_fake::Module meetingWindow{"com.halvous.module.ConfUI"};
    RecordingDelegate delegate;
    std::unique_ptr<hui::MountedTree> tree;
    bool started = true;
};

}  // namespace host_tools_panel
