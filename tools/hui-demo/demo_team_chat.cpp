/*
 * Plays the host's side of the team chat settings: it switches team chat, answers chat-storage
 * requests and fills the blocked users page. ExecuteTeamChatCommand picks the handler, and file
 * contents pass through ReadFile and a parser before any of them reach the messenger fake or the
 * page. The blocked users and the log of the page's button calls live in one static object, which
 * the commands and the page builder share.
 */
#include "demo_team_chat.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/print_escape.h>
#include <hUI/state.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_blocked_users.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h>

#include "demo_input.h"
#include "demo_team_chat_files.h"

namespace hui_demo {

namespace {

// What the demo host keeps for the blocked users page it builds.
struct BlockedUsersHost {
    hui::State<std::vector<hui::any>> users;
    fake_host::CallLog calls;  // what the page's buttons told the host
};

// Created on first use and kept until the program ends, so the page's callbacks can reach it
// without capturing anything.
BlockedUsersHost& BlockedUsers() {
    static BlockedUsersHost host;
    return host;
}

bool ReadFile(const std::string& path, std::string* text, std::ostream& out) {
    std::string error;
    // The size bound is the one the parsers use too. On failure the reason is printed here, so
    // callers just return.
    if (ReadBoundedFile(path, kMaxTeamChatFileBytes, text, &error) != FileRead::kOk) {
        out << "  " << hui::EscapeForPrint(error) << "\n";
        return false;
    }
    return true;
}

// A whole number of 0 up to the largest 64-bit count.
bool Count(const std::string& word, std::uint64_t* value) {
    // The digit test comes first because stoull would accept a sign: "-1" would wrap to
    // 18446744073709551615. A number one above that value passes this test but makes stoull throw,
    // which also gives false.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        *value = std::stoull(word);
        return true;
    } catch (...) {
        return false;
    }
}

void ChatStorage(DemoHost& host, const std::vector<std::string>& w, std::ostream& out) {
    fake_host::FakeChatStorageAPI& storage = host.PTApp().Messenger().ChatStorage();
    if (w.size() == 2 && w[1] == "fail") {
        // A waiting list request is failed first; the delete is tried only when no query took the
        // answer. One "fail" therefore ends at most one of the two.
        if (!storage.AnswerQuery(false, {}) && !storage.FinishDelete(false))
            out << "  no chat-storage request waits\n";
        return;
    }
    if (w.size() == 3 && w[1] == "done" && (w[2] == "ok" || w[2] == "fail")) {
        if (!storage.FinishDelete(w[2] == "ok")) out << "  no delete request waits\n";
        return;
    }
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    if (w.size() == 4 && w[1] == "progress") {
        if (!Count(w[2], &done) || !Count(w[3], &total)) {
            out << "  progress takes two whole numbers\n";
        } else if (!storage.ReportDeleteProgress(done, total)) {
            out << "  no delete request waits\n";
        }
        return;
    }
    // From here a two-word command names a file. "fail" was taken above, so a file of that name
    // needs a path such as "./fail".
    if (w.size() != 2) {
        out << "  host chat-storage FILE|progress N M|done ok|fail|fail\n";
        return;
    }
    std::string text;
    // The file is read and parsed before the messenger is touched, so a bad file leaves a waiting
    // request unanswered and a corrected one can still answer it.
    if (!ReadFile(w[1], &text, out)) return;
    std::vector<ns_halvo_messager::ChatSessionStorageData> records;
    std::string error;
    if (!ParseChatStorageRecords(text, &records, &error)) {
        out << "  " << hui::EscapeForPrint(error) << "\n";
        return;
    }
    // The host's list is read on request: ask for it when nobody has yet.
    if (storage.PendingQueries() == 0) CTeamChatSettingDataModel::GetInstance()->RefreshChatStorageData();
    if (!storage.AnswerQuery(true, std::move(records))) out << "  the messenger's chat store is not offered\n";
}

void FillBlockedUsers(const std::string& path, std::ostream& out) {
    std::string text;
    if (!ReadFile(path, &text, out)) return;
    std::vector<BlockedUserSeed> users;
    std::string error;
    if (!ParseBlockedUsers(text, &users, &error)) {
        out << "  " << hui::EscapeForPrint(error) << "\n";
        return;
    }
    std::vector<hui::any> rows;
    rows.reserve(users.size());
    // Names are moved out of the parsed list, which is not used again; each row is wrapped in
    // hui::any because the page's state holds its rows that way.
    for (auto& user : users) rows.emplace_back(BlockedUserEntity{std::move(user.name), user.userId});
    out << "  blocked users: " << rows.size() << "\n";
    // Replaces the whole list and does not add to it. A file that fails above leaves the earlier
    // rows in place.
    BlockedUsers().users.Set(std::move(rows));
}

}  // namespace

hui::View BuildBlockedUsersPage() {
    SettingPanelBlockedUsers page;
    page.blockedUsers = BlockedUsers().users;
    page.onClose = [] { BlockedUsers().calls.Add("close"); };
    // The button only records a call, such as "unblock 17"; the row stays until another file is
    // loaded.
    page.onUnblock = [](std::int32_t userId) { BlockedUsers().calls.Add("unblock " + std::to_string(userId)); };
    return page;
}

const fake_host::CallLog& BlockedUsersPageCalls() { return BlockedUsers().calls; }

// False means the words were not recognised, which includes "teamchat" with anything but on or
// off. "chat-storage" is always taken, since its handler prints its own usage line.
bool ExecuteTeamChatCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out) {
    const std::vector<std::string> w = Words(rest);
    if (command != "host" || w.empty()) return false;
    if (w[0] == "teamchat" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        CTeamChatSettingDataModel::GetInstance()->teamChatEnabled.Set(w[1] == "on");
    } else if (w[0] == "chat-storage") {
        ChatStorage(host, w, out);
    } else if (w[0] == "blocked-users" && w.size() == 2) {
        FillBlockedUsers(w[1], out);
    } else {
        return false;
    }
    // Reached by the recognised commands, including those whose file or request failed.
    host.RunPending();
    return true;
}

void PrintTeamChatHelp(std::ostream& out) {
    out << "  host teamchat on|off   team chat is offered or not (page teamchat switches its page)\n"
           "  host chat-storage FILE   the messenger lists the chats kept on this computer (JSON list of\n"
           "                  {name, sessionId, sessionIds, size})\n"
           "  host chat-storage progress N M | done ok|fail | fail\n"
           "                  the messenger reports on the waiting delete (or fails the waiting request)\n"
           "  host blocked-users FILE   the host fills the blocked users page (JSON list of {name, userId})\n";
}

}  // namespace hui_demo
