#pragma once
// Opening a phone dialog through the model and acting in it as a user does:
// the live dialog, its controls, the searches it sends and the host's answers.
#include <string>
#include <vector>

#include <hUI/mount.h>
#include <vekbase/run_loop.h>

#include "phone_model_fixture.h"

namespace phone_tests {

class PhoneDialogTest : public PhoneModelTest {
protected:
    template <class T>
    static T* Live(hui::DialogType type) {
        auto window = Model().DialogWindow(type);
        if (!window || !window->Content() || !window->Content()->Root()) return nullptr;
        return dynamic_cast<T*>(window->Content()->Root()->Custom());
    }
    static hui::Node* Control(hui::DialogType type, const std::string& id) {
        auto window = Model().DialogWindow(type);
        return window && window->Content() ? window->Content()->FindById(id) : nullptr;
    }
    static void Advance(std::int64_t ms) { Vek::RunLoop::Main().AdvanceBy(ms); }

    // The searches sent so far, as "level:keyword:id" ("contact:keyword:id"
    // for external contacts), in order.
    std::vector<std::string> Searches() {
        std::vector<std::string> out;
        for (const auto& r : Api().Requests()) {
            if (const auto* p = r.args.get_if<halvo_sipcall_app::VekCallHandlingSearchExtensionParam>()) {
                out.push_back(std::to_string(p->level.value_or(-1)) + ":" + p->keyword.value_or(Text()).str() + ":" +
                              p->id.value_or(Text()).str());
            } else if (const auto* c =
                           r.args.get_if<halvo_sipcall_app::VekCallHandlingSearchExternalExtensionParam>()) {
                out.push_back("contact:" + c->keyword.value_or(Text()).str() + ":" + c->id.value_or(Text()).str());
            }
        }
        return out;
    }
    // The host answers the latest extension search with these (id, name, number).
    void AnswerExtensions(const std::vector<std::vector<std::string>>& rows) {
        halvo_sipcall_app::VekCallHandlingExtensionInfo info;
        for (const auto& r : rows) {
            halvo_sipcall_app::VekCallHandlingExtensionRecord rec;
            rec.id = Text(r[0]);
            rec.name = Text(r[1]);
            if (r.size() > 2) rec.extensionNumber = Text(r[2]);
            info.extensions.push_back(rec);
        }
        const auto requests = Api().RequestsNamed("SearchExtensionInfo");
        ASSERT_FALSE(requests.empty());
        Model().OnSearchExtensionInfoDone(requests.back().id, 0, Text(), info);
    }
    // The host answers the latest contact search with these (id, name).
    void AnswerContacts(const std::vector<std::vector<std::string>>& rows) {
        std::vector<halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx> contacts;
        for (const auto& r : rows) {
            halvo_sipcall_app::VekCallHandlingExternalExtensionInfoEx c;
            c.id = Text(r[0]);
            c.displayName = Text(r[1]);
            contacts.push_back(c);
        }
        const auto requests = Api().RequestsNamed("SearchExternalExtensionInfoEx");
        ASSERT_FALSE(requests.empty());
        Model().OnSearchExternalExtensionInfoExDone(requests.back().id, 0, Text(), contacts);
    }
    // The rows of a search drop-down as the user reads them; "|off" marks a
    // row that cannot be picked.
    static std::vector<std::string> Rows(hui::Node* dropdown) {
        std::vector<std::string> out;
        if (!dropdown) return out;
        for (hui::Node* row : dropdown->VisualChildren()) {
            const auto texts = row->VisualChildren();
            const bool off = !texts.empty() && !texts.front()->PropOr(hui::props::kEnabled, true);
            out.push_back(row->Text() + (off ? "|off" : ""));
        }
        return out;
    }

    // Starts the phone sync in the host's process; RoutingSyncs then counts
    // what it publishes.
    void StartSync() {
        host.SettingTransfer().SetCurrentProcess("main");
        Model().InitPhoneSyncService();
        host.SettingTransfer().SetCurrentProcess("");
        Vek::RunLoop::Main().RunDue();
        host.SettingTransfer().ClearSentMessages();
    }
    // The routing data messages published since the last call that hold text.
    std::size_t RoutingSyncsWith(const std::string& text) {
        std::size_t n = 0;
        for (const auto& m : host.SettingTransfer().SentMessages())
            if (m.type == 60 && m.payload.find(text) != std::string::npos) ++n;
        host.SettingTransfer().ClearSentMessages();
        return n;
    }
};

}  // namespace phone_tests
