#pragma once
// The main application's records and objects of the leave-meeting flow: what
// a confirm-leave event carries, the feedback and IPC records, the host's
// leave-flow object and the meeting-ended alerts' result sink. The host's
// byte layout is its own; here the records have named fields.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <vekbase/vek_string.h>

// The host's post-meeting information block (also carried by a confirm-leave
// event). It counts as empty when the lead text, title, description, button
// text and button address are all empty.
struct PostMeetingInformation {
    Vek::CStringT<char> lead;
    Vek::CStringT<char> title;
    Vek::CStringT<char> description;
    Vek::CStringT<char> btn_text;
    std::int32_t has_url = 0;
    Vek::CStringT<char> btn_url;
    std::vector<Vek::CStringT<char>> firstList;
    std::vector<Vek::CStringT<char>> secondList;
    Vek::CStringT<char> extra1;
    Vek::CStringT<char> extra2;
    Vek::CStringT<char> extra3;
    Vek::CStringT<char> extra4;

    bool IsEmpty() const {
        return lead.IsEmpty() && title.IsEmpty() && description.IsEmpty() && btn_text.IsEmpty() && btn_url.IsEmpty();
    }
};

// The host's record of an ended meeting, copied whole and handed back to it.
struct MeetingItem {
    // Bits: 2 a summary, 4 a recording, 8, 16 and 32 attachments.
    std::uint64_t assetFlags = 0;
    Vek::CStringT<char> text1;
    Vek::CStringT<char> text2;
    Vek::CStringT<char> text3;
    std::uint64_t hostValue[2] = {0, 0};
};

struct PostMeetingParticipant {
    Vek::CStringT<char> displayName;
    Vek::CStringT<char> userId;
    Vek::CStringT<char> text3;
    Vek::CStringT<char> text4;
};

// A confirm-leave event. Fields the library does not read are the host's and
// are copied unchanged.
struct ConfirmConfLeaveParam {
    // The decimal leave reason, optionally followed by ";" and more text.
    Vek::CStringT<char> reason;
    std::int32_t hostValue1 = 0;
    // Zero: no leave-time dialog is chosen for this event.
    std::int32_t orchestrate = 0;
    std::int32_t hostValue2 = 0;
    Vek::CStringT<char> hostText1;
    Vek::CStringT<char> hostText2;
    Vek::CStringT<char> hostText3;
    // Handed to CompleteLeave on the plain leave path.
    std::uint64_t completeValue = 0;
    Vek::CStringT<char> otherMeetingNumber;
    std::int32_t hostValue3 = 0;
    Vek::CStringT<char> hostSubTexts[5];
    std::int32_t hostSubValue = 0;
    std::uint8_t hostSubValues[24] = {};
    Vek::CStringT<char> hostText4;
    std::uint8_t hostValues[16] = {};
    std::int32_t hostValue4 = 0;
    std::int32_t hostFlag1 = 0;
    std::int32_t hostFlag2 = 0;
    // Bits 0 archived, 1 public chat, 3 video, 5 no chat, 24 and 34 closed captions.
    std::uint64_t archiveFlags = 0;
    Vek::CStringT<char> hostText5;
    std::uint64_t hostValue5 = 0;
    Vek::CStringT<char> hostText6;
    PostMeetingInformation postMeetingInfo;
    Vek::CStringT<char> hostText7;
    MeetingItem meetingItem;
    Vek::CStringT<char> topic;
    std::int32_t participantCount = 0;
    std::vector<PostMeetingParticipant> participants;
};

// The host's record of a feedback request after a meeting.
struct FeedbackInformation {
    Vek::CStringT<char> detail;    // appended to every feedback submission
    std::int32_t commentFlag = 0;  // non-zero: the bad-experience dialog offers a comment
    Vek::CStringT<char> notice;    // shown under the bad-experience submit button when set
};

// Payload of the feedback-IPC event.
struct PTIPCKeyValue {
    Vek::CStringT<char> key;
    Vek::CStringT<char> value;
};

// Sent to the host when the feedback dialog opens, is answered or closes.
struct FeedbackDialogEventRecord {
    std::uint32_t kind = 0;
    std::uint32_t action = 0;
};

// Sent to the host for the post-meeting popup's actions.
struct LeaveDialogEventRecord {
    std::uint32_t product = 95;
    std::uint32_t reserved = 0;
    std::uint32_t version = 2;
    std::uint32_t event = 0;
    std::uint32_t kind = 0;
    std::uint32_t detail = 0;
    std::uint32_t source = 123;
    Vek::CStringT<char> texts[5];
    std::uint32_t textVersion = 2;
    std::uint32_t checked = 0;  // 1 when the popup's check box was checked
};

// The host's leave-flow object, handed to the library through the
// leave-meeting hub; not owned by the library.
class ILeaveFlowSink {
public:
    virtual ~ILeaveFlowSink() = default;
    // True: the host takes the whole event over.
    virtual bool InterceptLeaveEvent(int reason) = 0;
    virtual bool IsLeaveFollowUpBlocked() = 0;
    // True: the host handles this reason; no leave-time dialog is chosen.
    virtual bool InterceptLeaveReason(int reason) = 0;
    virtual bool QueryHostFollowUp(int kind, int option) = 0;
    virtual bool WantsPostMeetingPanel(const ConfirmConfLeaveParam& param) = 0;
    virtual bool WantsChatPromotion() = 0;
    virtual void ShowHostFollowUp(bool show) = 0;
    virtual void OnLeaveFlowNotice() = 0;
    virtual void OnLeaveReasonThree() = 0;
    virtual void OnMeetingLeft() = 0;
    virtual void OnChatPromotionShown() = 0;
    virtual void CompleteLeave(std::uint64_t value) = 0;
    virtual int GetPostMeetingPanelMode() = 0;
};

struct PTAlertDialogModel;

// The host's receiver of the meeting-ended alerts' results; not owned.
class IPTAlertDialogSink {
public:
    virtual ~IPTAlertDialogSink() = default;
    // Above 0: the alert offers to close the user's connected apps.
    virtual std::int32_t GetConnectedAppCount(const PTAlertDialogModel& model) = 0;
    virtual void OnAlertDialogResult(bool closeConnectedApps) = 0;
    virtual void OnAutoEndAlertDialogResult(bool dontAutoEnd) = 0;
};

// The meeting-ended alert a show operation describes.
struct PTAlertDialogModel {
    std::uint32_t kind = 0;
    std::string meetingNumber;
    bool isHost = false;
    std::string archivedItemsText;
    std::uint32_t archivedItemCount = 0;
    bool hasCountdown = false;
    std::uint32_t countdownSeconds = 0;
    bool showCheckBox = false;
    bool checkBoxChecked = false;
    bool checkBoxIsConnectedApps = false;
};

// Interface 5 of module 4: the signed-in account.
class IPTAccountService {
public:
    virtual ~IPTAccountService() = default;
    virtual Vek::CStringT<char> GetMyUserId() = 0;
    // 1: feature toggles come from the toggle service.
    virtual int GetFeatureSource() = 0;
    virtual Vek::CStringT<char> GetStringOption(const Vek::CStringT<char>& name) = 0;
};

// Interface 48 of module 40: client updates.
class IPTUpdateService {
public:
    virtual ~IPTUpdateService() = default;
    // The version text of the available update; null or empty when there is none.
    virtual const char* GetUpdateVersion() = 0;
};

// The meeting the user is in, as module 29 reports it.
class IPTActiveMeetingItem {
public:
    virtual ~IPTActiveMeetingItem() = default;
    virtual int IsWebinar() = 0;
    virtual Vek::CStringT<char> GetMeetingText() = 0;
    virtual std::uint64_t GetMeetingNumber() = 0;
    virtual Vek::CStringT<char> GetHostId() = 0;
};

// The call service of module 29.
class IPTCallService {
public:
    virtual ~IPTCallService() = default;
    virtual PostMeetingInformation GetPostMeetingInfo(int kind) = 0;
    // Fills value when the section holds the key; value is left as it was otherwise.
    virtual void QueryAppContextValue(const Vek::CStringT<char>& key, Vek::CStringT<char>& value,
                                      const Vek::CStringT<char>& section) = 0;
};

// The fields of a feedback submission.
using PTFeedbackFields = std::map<Vek::CStringT<char>, Vek::CStringT<char>>;
