#pragma once
// The messenger's store of chats kept on this computer: the host lists them
// with their sizes and deletes the ones it is given. Answers arrive later
// through the callbacks, on the UI thread.
#include <cstdint>
#include <functional>
#include <vector>

#include <vekbase/vek_string.h>

namespace ns_halvo_messager {

// One chat's local storage.
struct ChatSessionStorageData {
    Vek::CStringT<char> name;
    Vek::CStringT<char> sessionId;
    std::vector<Vek::CStringT<char>> sessionIds;
    std::uint64_t sizeBytes = 0;
};

}  // namespace ns_halvo_messager

class IChatStorageAPI {
public:
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;
    using Completion = std::function<void(bool ok, std::vector<ns_halvo_messager::ChatSessionStorageData>&&)>;

    virtual ~IChatStorageAPI() = default;
    // Lists the chats kept locally (2); the text and progress are unused by the library.
    virtual bool QueryChatStorage(const Vek::CStringT<char>& text, Progress progress, Completion completion) = 0;
    // Deletes the given chats' local data (3), reporting progress.
    virtual bool DeleteChatStorage(const std::vector<ns_halvo_messager::ChatSessionStorageData>& sessions,
                                   const Vek::CStringT<char>& text, Progress progress, Completion completion) = 0;
};
