/*
 * Runs the team chat settings model against an in-memory host, so a test can play the host's part
 * step by step. A test seeds the host, calls Initialized or Listing, changes the model, answers
 * the waiting storage requests and then reads Sent. The model is a shared instance: initialising
 * again reads the host into the same object unless the test has released it. Both starting helpers
 * empty the event record, so Sent holds only what the test itself caused.
 */
#pragma once
// The team chat settings on the in-memory host: the messenger with its chat
// store, the host's events as they arrived.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <fake_host/pt_post_meeting_fakes.h>
#include <test_support/test_support.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

namespace team_chat_tests {

using Model = CTeamChatSettingDataModel;
using Event = fake_host::RecordingSettingEventHandler::Event;
using Records = fake_host::FakeChatStorageAPI::Records;

class TeamChatTest : public ::testing::Test {
public:
    fake_host::FakeHost host;

    TeamChatTest() { host.PTApp().ConnectStandardModules(); }

    fake_host::FakeConfContext& Context() { return host.ConfApp().DefaultInst().Context(); }
    fake_host::FakePTMessenger& Messenger() { return host.PTApp().Messenger(); }
    fake_host::FakeChatStorageAPI& Storage() { return Messenger().ChatStorage(); }

    // The model read from the host with its update functions, nothing sent yet.
    Model& Initialized() {
        // Pending work runs before the record is cleared, so events it may cause are dropped as
        // well.
        Model* m = Model::GetInstance();
        m->Initialize();
        host.RunPending();
        host.SettingEvents().Clear();
        return *m;
    }
    const std::vector<Event>& Sent() { return host.SettingEvents().Events(); }

    static ns_halvo_messager::ChatSessionStorageData Record(const std::string& name, std::uint64_t bytes,
                                                             const std::vector<std::string>& ids = {}) {
        ns_halvo_messager::ChatSessionStorageData r;
        r.name = Vek::CStringT<char>(name);
        // The id is derived from the name, "a" giving "s-a", so tests can recognise a record by
        // either.
        r.sessionId = Vek::CStringT<char>("s-" + name);
        for (const auto& id : ids) r.sessionIds.push_back(Vek::CStringT<char>(id));
        r.sizeBytes = bytes;
        return r;
    }
    // Refreshes and answers with the records.
    Model& Listing(Records records) {
        Model& m = Initialized();
        m.RefreshChatStorageData();
        EXPECT_TRUE(Storage().AnswerQuery(true, std::move(records)));
        host.SettingEvents().Clear();
        return m;
    }
    // The reference is to the shared entry, so it shows later ticks made in place; do not keep it
    // once the list may have been replaced.
    static const ChatChannelStorageData& At(const Model& m, std::size_t i) {
        return **m.chatStorageItems.Get().at(i).get_if<std::shared_ptr<ChatChannelStorageData>>();
    }
    static std::vector<std::string> Names(const Model& m) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < m.chatStorageItems.Get().size(); ++i) out.push_back(At(m, i).name);
        return out;
    }
};

}  // namespace team_chat_tests
