#pragma once
// The main application's objects of the post-meeting popup, the chat
// promotion, the messenger that hands out avatars, and the telemetry
// business module.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <host/chat_storage.h>
#include <host/pt_leave_flow.h>
#include <vekbase/vek_string.h>

// The block the post-meeting popup fills from a confirm-leave event and the
// host completes (FillPostMeetingInfo).
struct PostMeetingInfo {
    bool isHost = false;     // the user ended the meeting as its host
    bool recurring = false;  // set by the host
    std::string topic;
    std::string timeText;  // set by the host
    std::int32_t participantCount = 0;
    MeetingItem meetingItem;
    std::vector<PostMeetingParticipant> participants;  // at most eight
    // Only the host's completion step sets it: a signed-in user sees the
    // popup only then.
    bool showWhenSignedIn = false;
};

// The host's receiver of the post-meeting popup's actions; not owned.
class IPostMeetingAssetSink {
public:
    virtual ~IPostMeetingAssetSink() = default;
    virtual bool IsSignedIn() = 0;
    virtual bool CanShowSignUp() = 0;
    virtual bool CanShowChat(const MeetingItem* item) = 0;
    virtual void OnViewRecap(const MeetingItem* item) = 0;
    virtual void OnSignIn() = 0;
    virtual void OnChat(const MeetingItem* item) = 0;
    virtual void OnSignUp() = 0;
    // The popup closed with its check box checked after a show with mode 1 or more.
    virtual void NotifyCheckboxChecked() = 0;
    // The same after a show with mode 0.
    virtual void NotifyDoNotShowAgain() = 0;
    virtual void FillPostMeetingInfo(const ConfirmConfLeaveParam& param, PostMeetingInfo* info) = 0;
};

// The host's receiver of the chat promotion's choice; not owned.
class IPromoteChatDialogSink {
public:
    virtual ~IPromoteChatDialogSink() = default;
    virtual void OnStartChat() = 0;
};

// A contact of the messenger.
class IPTBuddy {
public:
    virtual ~IPTBuddy() = default;
    virtual int HasLocalAvatar() = 0;
    virtual Vek::CStringT<char> GetLocalAvatarPath() = 0;
};

// The chat options of the messenger.
class IPTChatOptions {
public:
    virtual ~IPTChatOptions() = default;
    // The option that decides how a chat window opens (2 hides the choice).
    virtual int GetChatWindowOption() = 0;  // 3
};

// The messenger of the main application.
class IPTMessenger {
public:
    virtual ~IPTMessenger() = default;
    // The text after "@" of this account's JIDs.
    virtual Vek::CStringT<char> GetJidDomain() = 0;
    virtual IPTBuddy* GetBuddyByJid(const Vek::CStringT<char>& jid, int option1, int option2) = 0;
    // The host fetches the avatars and reports each one as downloaded.
    virtual void RequestBuddyAvatars(const std::vector<Vek::CStringT<char>>& jids, int option) = 0;
    // A chat flag of the host's (897) and the chat options (921, null when absent).
    virtual int QueryChatFlag897() = 0;
    virtual IPTChatOptions* GetChatOptions() = 0;
    // The store of chats kept on this computer (958); null when unavailable.
    virtual IChatStorageAPI* GetChatStorageAPI() = 0;
};

inline constexpr const char kTelemetryBizModuleId[] = "com.halvous.module.telemetry.biz";
inline constexpr const char kTelemetryBizInterfaceId[] = "halvous.class.iHalvotelemetryBizAPI";

// A telemetry record of the business module. The numbers are the host's.
struct TelemetryEventRecord {
    std::uint8_t enabled = 0;
    std::uint8_t immediate = 0;
    std::uint32_t eventId = 0;
    std::uint32_t eventDetail = 0;
    std::uint32_t feature = 0;
    std::uint32_t level = 0;
    std::uint32_t source = 0;
    std::uint32_t channel = 0;
    std::uint8_t hasVersion = 0;
    std::uint32_t version = 0;
};

using TelemetryAttributes = std::unordered_map<std::string, std::string>;

class ITelemetryChannel {
public:
    virtual ~ITelemetryChannel() = default;
    virtual void ReportTelemetryEvent(TelemetryAttributes& attributes, const TelemetryEventRecord& record) = 0;
};

class ITelemetryBizAPI {
public:
    virtual ~ITelemetryBizAPI() = default;
    // Null when the channel does not exist.
    virtual ITelemetryChannel* GetTelemetryChannel(int channel) = 0;
};
