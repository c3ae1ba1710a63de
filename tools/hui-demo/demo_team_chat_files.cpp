/*
 * Parses the two JSON files behind the team chat commands into records. Both parsers run ReadList
 * for the limits and the outer list, then check each entry's member names before reading its
 * values. The first problem ends the parse with a one-line error that names the entry where there
 * is one. Results are collected in a local list and handed over at the end, so a failed parse
 * leaves the caller's list as it was.
 */
#include "demo_team_chat_files.h"

#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>

#include <hui_json_settings.h>
#include <json/json.h>

namespace hui_demo {

namespace {

// JsonCpp throws for some malformed input (nesting beyond its stack limit);
// that is one more text that is not valid JSON.
bool ReadList(const std::string& json, Json::Value* root, std::string* error) {
    // Checked before parsing, so the parser never works on an oversized text. Exactly 4194304
    // bytes still passes.
    if (json.size() > kMaxTeamChatFileBytes) {
        *error = "the file exceeds the maximum size";
        return false;
    }
    std::string parseError;
    bool ok = false;
    try {
        Json::CharReaderBuilder builder = hui_json::ReaderSettings();
        // Strict settings: text after the closing bracket is refused, and so is an entry that
        // names the same member twice, where one value would otherwise silently win.
        builder["failIfExtra"] = true;
        builder["rejectDupKeys"] = true;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        ok = reader->parse(json.data(), json.data() + json.size(), root, &parseError);
    } catch (...) {
        ok = false;
    }
    // The parser's own message is not passed on, as JsonCpp's can span several lines and callers
    // expect one.
    if (!ok) {
        *error = "not valid JSON";
        return false;
    }
    if (!root->isArray()) {
        *error = "expected a list of objects";
        return false;
    }
    // 20000 entries pass and 20001 do not, which also bounds the reserve calls in the parsers.
    if (root->size() > kMaxTeamChatFileEntries) {
        *error = "more than " + std::to_string(kMaxTeamChatFileEntries) + " entries";
        return false;
    }
    return true;
}

// Entries count from 0, so the first one is reported as "entry 0: ".
std::string At(Json::ArrayIndex i) { return "entry " + std::to_string(i) + ": "; }

// Only the named members, each of the kind asked for.
bool OnlyMembers(const Json::Value& v, std::initializer_list<const char*> names, Json::ArrayIndex i,
                 std::string* error) {
    // This must come before any member lookup: JsonCpp's isMember and getMemberNames fail on a
    // value such as a number or a text.
    if (!v.isObject()) {
        *error = At(i) + "not an object";
        return false;
    }
    for (const std::string& member : v.getMemberNames()) {
        bool known = false;
        // The comparison is by content and exact case, so "Name" is unknown where "name" is
        // allowed.
        for (const char* name : names) known = known || member == name;
        if (!known) {
            *error = At(i) + "unknown member";
            return false;
        }
    }
    return true;
}

bool MemberText(const Json::Value& v, const char* member, Json::ArrayIndex i, std::string* out, std::string* error) {
    // A missing member is fine and leaves the output untouched; callers pass an empty string, so
    // it stays empty. A member that is present but null is refused below.
    if (!v.isMember(member)) return true;
    if (!v[member].isString()) {
        *error = At(i) + "\"" + member + "\" must be a text";
        return false;
    }
    *out = v[member].asString();
    return true;
}

}  // namespace

bool ParseChatStorageRecords(const std::string& json, std::vector<ns_halvo_messager::ChatSessionStorageData>* records,
                             std::string* error) {
    Json::Value root;
    if (!ReadList(json, &root, error)) return false;
    std::vector<ns_halvo_messager::ChatSessionStorageData> parsed;
    parsed.reserve(root.size());
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& v = root[i];
        // Runs first for each entry, as the lookups that follow rely on v being an object.
        if (!OnlyMembers(v, {"name", "sessionId", "sessionIds", "size"}, i, error)) return false;
        std::string name;
        std::string sessionId;
        if (!MemberText(v, "name", i, &name, error) || !MemberText(v, "sessionId", i, &sessionId, error)) return false;
        // Negative sizes and fractions are refused: -1 and 3000.5 fail, while 3000.0 counts as
        // whole and gives 3000.
        if (!v.isMember("size") || !v["size"].isUInt64() || !v["size"].isIntegral()) {
            *error = At(i) + "\"size\" must be a whole number of bytes";
            return false;
        }
        ns_halvo_messager::ChatSessionStorageData record;
        record.name = Vek::CStringT<char>(name);
        record.sessionId = Vek::CStringT<char>(sessionId);
        record.sizeBytes = v["size"].asUInt64();
        // Optional, but when present it must be a list of texts; an empty list is accepted. One
        // wrong element refuses the whole file, not just this entry.
        if (v.isMember("sessionIds")) {
            const Json::Value& ids = v["sessionIds"];
            if (!ids.isArray()) {
                *error = At(i) + "\"sessionIds\" must be a list of texts";
                return false;
            }
            for (Json::ArrayIndex j = 0; j < ids.size(); ++j) {
                if (!ids[j].isString()) {
                    *error = At(i) + "\"sessionIds\" must be a list of texts";
                    return false;
                }
                record.sessionIds.push_back(Vek::CStringT<char>(ids[j].asString()));
            }
        }
        parsed.push_back(std::move(record));
    }
    *records = std::move(parsed);
    return true;
}

// Follows the same steps as the chat-storage parser, with a name that may be missing and a user id
// that may not.
bool ParseBlockedUsers(const std::string& json, std::vector<BlockedUserSeed>* users, std::string* error) {
    Json::Value root;
    if (!ReadList(json, &root, error)) return false;
    std::vector<BlockedUserSeed> parsed;
    parsed.reserve(root.size());
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& v = root[i];
        if (!OnlyMembers(v, {"name", "userId"}, i, error)) return false;
        BlockedUserSeed user;
        if (!MemberText(v, "name", i, &user.name, error)) return false;
        // The id must fit a signed 32-bit integer: 2147483647 passes, 2147483648 does not.
        // Negative ids are accepted.
        if (!v.isMember("userId") || !v["userId"].isInt() || !v["userId"].isIntegral()) {
            *error = At(i) + "\"userId\" must be a 32-bit whole number";
            return false;
        }
        user.userId = v["userId"].asInt();
        parsed.push_back(std::move(user));
    }
    *users = std::move(parsed);
    return true;
}

}  // namespace hui_demo
