#pragma once
// A meeting with the assistant, voice-notes and transcript interfaces of the
// fake host, one assistant manager registered with them and the host's
// recording outside sink installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/ai_features_sink.h>
#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/control_state.h>
#include <hUI/mount.h>
#include <hUI/print_escape.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_bva_dialog_views.h>
#include <hVideoUIVelum/meeting_component/bva_features/meeting_bva_features_manager.h>
#include <test_support/find.h>
#include <vekbase/logging.h>

namespace bva_test {

namespace uui = ns_hv_conf_universal_ui;
using Calls = std::vector<std::string>;

inline std::string T(const char* key) { return hResString::LoadResString(key); }

// A host who may start both features, assistant off, every row shown and enabled.
inline uui::BvaStatusInfo HostOff() {
    uui::BvaStatusInfo s;
    s.isHost = 1;
    s.summaryRowShown = s.summaryRowEnabled = 1;
    s.questionsRowShown = s.questionsRowEnabled = 1;
    s.transcriptOffered = s.transcriptAllowed = s.transcriptDefaultOn = 1;
    s.startShown = s.startEnabled = 1;
    s.askEnabled = s.askToStartEnabled = s.askHostToStopEnabled = 1;
    s.settingsShown = 1;
    s.canStartSummary = s.canStartQuestions = 1;
    return s;
}

// A participant who may start nothing, assistant off, asking the host.
inline uui::BvaStatusInfo ParticipantOff() {
    uui::BvaStatusInfo s = HostOff();
    s.isHost = 0;
    s.canStartSummary = s.canStartQuestions = 0;
    s.startShown = 0;
    s.askToStartShown = 1;
    return s;
}

// The assistant runs both features.
inline uui::BvaStatusInfo HostOn() {
    uui::BvaStatusInfo s = HostOff();
    s.summaryOn = s.questionsOn = 1;
    s.startShown = 0;
    s.stopQueriesShown = s.askShown = 1;
    return s;
}

class BvaWorld : public ::testing::Test {
protected:
    BvaWorld() {
        logging::SetTraceLogEnabled(true);
        logging::SetMinLogLevel(logging::LOG_INFO);
        mgr = std::make_unique<MeetingBvaFeaturesManager>();
        mgr->InitManager();
        mgr->SetSink(&outside);
    }
    ~BvaWorld() override {
        if (mgr) mgr->UninitManager();
        mgr.reset();
        hui::HUIWindow::CloseAll();
    }

    uui::BvaStatusInfo& Status() { return uui.Bva().Status(); }
    // Sets the host's status and shows the overview over parent 1.
    void ShowOverview(const uui::BvaStatusInfo& status, std::uint64_t parent = 1) {
        uui.Bva().SetStatus(status);
        mgr->ShowPanel(kOverviewPanel, parent);
    }
    hui::HUIWindow* PanelWindow(int panel = kOverviewPanel) {
        auto w = hui::HUIWindow::FindByNativeId(static_cast<unsigned long>(mgr->GetPanelNativeHandle(panel)));
        return w.get();
    }
    hui::Node* InPanel(const std::string& idOrText, int panel = kOverviewPanel) {
        hui::HUIWindow* w = PanelWindow(panel);
        if (!w || !w->Content() || !w->Content()->Root()) return nullptr;
        return Lookup(*w->Content()->Root(), idOrText);
    }
    // The panel's tree, to find in with the shared test layer; a panel that
    // is not open fails the test.
    test_support::Tree PanelTree(int panel = kOverviewPanel) {
        hui::HUIWindow* w = PanelWindow(panel);
        if (!w || !w->Content()) throw test_support::FindFailure("panel " + std::to_string(panel) + " is not open");
        return test_support::Tree(*w->Content());
    }
    // The node InPanel and InDialog find for idOrText, as a matcher.
    static test_support::NodeMatcher Named(const std::string& idOrText) {
        return test_support::PickedBy("Named(" + hui::QuoteForPrint(idOrText) + ")",
                                      [idOrText](hui::Node& root) { return Lookup(root, idOrText); });
    }
    // A node by id, an option row's check box by the row's text, or the
    // nearest clickable ancestor of a text.
    static hui::Node* Lookup(hui::Node& root, const std::string& idOrText) {
        using namespace test_support;
        for (const NodeMatcher& m : {WithId(idOrText), OfKind("Checkbox") && Has(hui::props::kAccessibilityName, idOrText)})
            if (hui::Node* n = root.FindFirst([&](const hui::Node& x) { return m.Matches(x); })) return n;
        hui::Node* text = root.FindByText(idOrText);
        for (hui::Node* p = text; p; p = p->Parent())
            if (p->HasHandler(hui::events::kClick) || p->Kind() == "Checkbox") return p;
        return text;
    }
    hui::HUIWindow* DialogWindow(int type) {
        auto* r = mgr->FindDialog(type);
        return r ? r->_window.get() : nullptr;
    }
    hui::Node* InDialog(int type, const std::string& idOrText) {
        hui::HUIWindow* w = DialogWindow(type);
        if (!w || !w->Content() || !w->Content()->Root()) return nullptr;
        return Lookup(*w->Content()->Root(), idOrText);
    }
    // The dialog types whose windows are open, in type order.
    std::vector<int> OpenDialogs() {
        std::vector<int> out;
        for (auto& [type, record] : mgr->_dialogWindows)
            if (record._window && !record._window->IsClosed()) out.push_back(type);
        return out;
    }
    void RaiseBva(const std::function<void(uui::IBvaUniversalUiSink&)>& f) { uui.Bva().Raise(f); }
    void StatusChanged(const uui::BvaStatusInfo& s) {
        uui.Bva().SetStatus(s);
        RaiseBva([](uui::IBvaUniversalUiSink& sink) { sink.OnBvaStatusChanged(); });
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi uui;
    std::unique_ptr<fake_host::FakeConfApp> conf = std::make_unique<fake_host::FakeConfApp>();
    fake_host::RecordingAiFeaturesSink outside;
    std::unique_ptr<MeetingBvaFeaturesManager> mgr;
};

}  // namespace bva_test
