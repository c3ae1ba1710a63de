/*
 * Feeds the host's messages, events and IPC data into the sink and checks what each one changes:
 * the pending feedback, the leave message, the leave-flow object or the browser. One parametrised
 * suite covers the gate that switches post-meeting handling on, another covers which links are
 * opened. The remaining tests use the plain fixture, where the gate is already open, and take away
 * or change one condition at a time.
 */
#include <gmock/gmock.h>

#include <vekbiz/vekbiz_fake.h>

#include <hUIModule/hUIModule/hui_safe_link.h>

#include "leave_flow_fixture.h"

namespace leave_flow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads the environment's record of browser calls. A call without arguments still adds an empty
// entry, so it cannot go unnoticed.
std::vector<std::string> OpenedUrls() {
    std::vector<std::string> out;
    for (const auto& call : hui::Environment::Instance().CallsNamed("OpenUrlWithDefaultBrowser"))
        out.push_back(call.args.empty() ? std::string() : call.args[0]);
    return out;
}

struct GateCase {
    const char* name;
    int featureSource;
    const char* toggle;  // null: the toggle service fills nothing
    const char* option;
    bool open;
};

class PostMeetingGate : public LeaveFlow, public ::testing::WithParamInterface<GateCase> {};

TEST_P(PostMeetingGate, OpensOnlyForTrueFromTheSourceTheAccountNames) {
    const GateCase& c = GetParam();
    pt.Account().SetFeatureSource(c.featureSource);
    // Overrides the "true" that the fixture has set for this option.
    pt.Account().SetStringOption("enable_hui_post_meeting", c.option);
    if (c.toggle) vekbiz_fake::feature_toggle::Seed("enable_hui_post_meeting", c.toggle);
    EXPECT_EQ(IsPostMeetingEnabled(), c.open);

    // The gate decides whether a host event changes anything.
    PendFeedback("detail");
    // The same request pends or is dropped, depending only on the gate.
    EXPECT_EQ(Pending()->pending, c.open);
}

// Source 1 reads the toggle, while 0 and 2 read the account option. Each row that expects a closed
// gate has "true" in the other source, so reading the wrong one would open it. Letter case does
// not matter, but other text such as "yes" does not open the gate.
INSTANTIATE_TEST_SUITE_P(Sources, PostMeetingGate,
                         ::testing::Values(GateCase{"ToggleTrueAnyCase", 1, "TRUE", "false", true},
                                           GateCase{"ToggleFalse", 1, "false", "true", false},
                                           GateCase{"ToggleFillsNothing", 1, nullptr, "true", false},
                                           GateCase{"OptionTrueAnyCase", 0, "true", "True", true},
                                           GateCase{"OptionOtherText", 2, "true", "yes", false},
                                           GateCase{"OptionEmpty", 0, "true", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaveFlow, WithoutAccountInterfaceOrParentNothingChanges) {
    // Pended while the gate is open, so that a leave handled by mistake later would have something
    // to use up.
    PendFeedback("kept");
    ASSERT_TRUE(Pending()->pending);

    // Without the account interface the gate has no source to read and counts as closed.
    pt.Modules().Module(kPTAppModuleAccount).RemoveInterface(kPTAppInterfaceAccount);
    EXPECT_FALSE(IsPostMeetingEnabled());
    Leave("44");
    Sink()->OnIPCMessage(20079, "https://example.com", 19);
    RunDue();
    EXPECT_TRUE(Pending()->pending);
    EXPECT_THAT(AlertTitles(), IsEmpty());
    EXPECT_THAT(flow.Calls(), IsEmpty());
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    // Brings the account interface back, so that the missing parent is the only condition tested
    // from here on.
    pt.ConnectStandardModules();
    Hub()->SetParent(nullptr);
    Leave("44");
    Sink()->OnPTAppMessage(36, 0, nullptr);
    Sink()->OnIPCMessage(20079, "https://example.com", 19);
    RunDue();
    EXPECT_TRUE(Pending()->pending);
    EXPECT_THAT(flow.Calls(), IsEmpty());
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(LeaveFlow, PendingFeedbackFollowsTheUpdateVersionRule) {
    PendFeedback("first");
    // There is one record, not a queue: the second request replaces the first.
    PendFeedback("second");
    EXPECT_TRUE(Pending()->pending);
    EXPECT_EQ(Vek::ToStd(Pending()->info.detail), "second");

    // An available update that may not be installed now keeps the feedback.
    pt.Update().SetUpdateVersion("7.1.0");
    PendFeedback("third");
    EXPECT_TRUE(Pending()->pending);

    // Once the update may be installed, a new feedback request is not kept and the one already
    // pending is cleared too.
    vekbiz_fake::update_version::SetAllowed("7.1.0", true);
    PendFeedback("dropped");
    EXPECT_FALSE(Pending()->pending);

    PendFeedback("x");
    ASSERT_FALSE(Pending()->pending);
    pt.Update().SetUpdateVersion("");
    PendFeedback("again");
    ASSERT_TRUE(Pending()->pending);
    // Message 32 without data withdraws the pending feedback.
    Sink()->OnPTAppMessage(32, 0, nullptr);
    EXPECT_FALSE(Pending()->pending);
}

TEST_F(LeaveFlow, FeedbackIpcKeyOpensTheLeaveMessageInAnyLetterCase) {
    // Neither another key nor missing data may open the dialog; both are tried before the matching
    // key.
    PTIPCKeyValue other{"IPC_Other_Key", "text"};
    Sink()->OnPTAppMessage(11, 0, &other);
    Sink()->OnPTAppMessage(11, 0, nullptr);
    EXPECT_FALSE(LeaveMessage()->IsDialogVisible());

    PTIPCKeyValue request{"ipc_sendfeedback_KEY", "conf=7"};
    Sink()->OnPTAppMessage(11, 0, &request);
    EXPECT_TRUE(LeaveMessage()->IsDialogVisible());
}

TEST_F(LeaveFlow, LeaveFlowNoticeAndUnknownEvents) {
    Sink()->OnPTAppMessage(36, 0, nullptr);
    // This message and the event after it have no handling that reaches the leave-flow object, so
    // a single notice remains.
    Sink()->OnPTAppMessage(12, 0, nullptr);
    Sink()->OnPTAppEvent(23, 2);
    EXPECT_THAT(flow.Calls(), ElementsAre("OnLeaveFlowNotice"));
}

struct LinkCase {
    const char* name;
    std::string url;
    bool opened;
};

class OpenLink : public LeaveFlow, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(OpenLink, OpensOnlyWellFormedWebAddresses) {
    const LinkCase& c = GetParam();
    logging::CapturedLogs logs;
    // The length travels with the data, so a NUL inside the address reaches the check and does not
    // cut the text short.
    Sink()->OnIPCMessage(20079, c.url.data(), static_cast<unsigned>(c.url.size()));
    // The same address under another message id must open nothing, which is why exactly one opened
    // address is expected below.
    Sink()->OnIPCMessage(20078, c.url.data(), static_cast<unsigned>(c.url.size()));
    EXPECT_EQ(IsSafeWebLink(c.url), c.opened);
    if (c.opened) {
        EXPECT_THAT(OpenedUrls(), ElementsAre(c.url));
    } else {
        EXPECT_THAT(OpenedUrls(), IsEmpty());
        EXPECT_TRUE(logs.Contains("[HUIIPCEventHandler::OnIPCMessage] link dropped"));
    }
}

// The NulInside row passes its length, 20 characters of address plus the NUL and the x, because a
// plain literal would end at the NUL and become a valid address. TooLong puts the maximum length
// after a 20-character prefix and so exceeds it by 20.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenLink,
    ::testing::Values(LinkCase{"Https", "https://example.com/feedback?id=1#top", true},
                      LinkCase{"HttpUpperScheme", "HTTP://example.com", true},
                      LinkCase{"HostWithPortAndUser", "https://user@example.com:8443/x", true},
                      LinkCase{"FileScheme", "file:///etc/passwd", false},
                      LinkCase{"ScriptScheme", "javascript:alert(1)", false},
                      LinkCase{"CustomScheme", "halvo://join?x=1", false},
                      LinkCase{"NoHost", "https:///path", false},
                      LinkCase{"OnlyPort", "https://:80/", false},
                      LinkCase{"Space", "https://example.com/a b", false},
                      LinkCase{"ControlCharacter", std::string("https://example.com/\n"), false},
                      LinkCase{"NulInside", std::string("https://example.com/\0x", 22), false},
                      LinkCase{"NonAscii", "https://exa\xC3\xA9mple.com", false},
                      LinkCase{"Empty", "", false},
                      LinkCase{"TooLong", "https://example.com/" + std::string(kMaxWebLinkLength, 'a'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaveFlow, NullLinkDataOpensNothing) {
    // The length claims 10 bytes, so the pointer has to be tested before the length is used.
    Sink()->OnIPCMessage(20079, nullptr, 10);
    EXPECT_THAT(OpenedUrls(), IsEmpty());
}

TEST_F(LeaveFlow, FeedbackVisibilityCoversBothDialogs) {
    EXPECT_FALSE(IsFeedbackOrBadExperienceVisible());
    FeedbackInformation info;
    Feedback()->ShowFeedbackDialog(info);
    EXPECT_TRUE(IsFeedbackOrBadExperienceVisible());
    // Showing the second dialog closes the first, so from here the combined answer rests on the
    // bad-experience dialog alone.
    Feedback()->ShowBadExperience(info);
    EXPECT_FALSE(Feedback()->IsFeedbackDialogVisible());
    EXPECT_TRUE(IsFeedbackOrBadExperienceVisible());
    Feedback()->CloseBadExperience();
    EXPECT_FALSE(IsFeedbackOrBadExperienceVisible());
}

}  // namespace
}  // namespace leave_flow_test
