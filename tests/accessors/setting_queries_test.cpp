/*
 * Checks the wrappers that read audio, video, context, sharing, notes and account settings from
 * the host. One table of queries and fallback answers is asked twice: against a host prepared to
 * answer otherwise, and again once the interfaces are unregistered. A wrapper that does not reach
 * the host fails the first pass, and one with a wrong fallback fails the second. The other tests
 * follow locked flags, arguments, lists and account conditions into the fakes. The fixture builds
 * a new World for each test, so answers set in one do not carry into another.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <hui_host_service_accessor.h>

#include "world.h"

namespace {

// Each query's answer as an int, so that one table holds them all.
struct DefaultCase {
    // Labels a failure and is also compared as text to exempt two queries from the first pass, so
    // a renamed entry must be renamed there as well.
    const char* query;
    // Looks the host up at the time of the call and holds no reference to a World, so the same
    // table serves before and after the interfaces are unregistered.
    std::function<int()> ask;
    int expected;
};

// Output parameters start from a value that shows what the fallback did. Volumes start at 77 and
// must stay 77, while lists start with three items and must end empty. StartSpeakerTest folds two
// checks into one number: it gives its result only if the handle is still 9, and -100 otherwise,
// so the expected 0 means no test started and no handle written.
std::vector<DefaultCase> QueriesWithDefaults() {
    return {
        {"GetSpeakerVolume", [] { float v = 77; GetSpeakerVolume(v, 0); return static_cast<int>(v); }, 77},
        {"GetMicVolume", [] { float v = 77; GetMicVolume(v, 0); return static_cast<int>(v); }, 77},
        {"GetRingerVolume", [] { float v = 77; GetRingerVolume(v); return static_cast<int>(v); }, 77},
        {"IsSpatialAudioSupported", [] { return int{IsSpatialAudioSupported()}; }, 0},
        {"IsSpatialAudioOn", [] { return int{IsSpatialAudioOn()}; }, 0},
        {"IsSeparateRingerDeviceOn", [] { return int{IsSeparateRingerDeviceOn(nullptr)}; }, 0},
        {"GetOptimizedAudioLevel", [] { return GetOptimizedAudioLevel(nullptr); }, 0},
        {"GetSelectedAudioDevice", [] { Vek::CStringT<char> n, i; return GetSelectedAudioDevice(0, n, i); }, 0},
        {"IsSpeakerDeviceAvailable", [] { return int{IsSpeakerDeviceAvailable()}; }, 0},
        {"IsMicDeviceAvailable", [] { return int{IsMicDeviceAvailable()}; }, 0},
        {"StartSpeakerTest", [] { std::uint32_t h = 9; int r = StartSpeakerTest("spk", h, false); return h == 9 ? r : -100; }, 0},
        {"QueryDeviceVolumeControl", [] { bool v = true; QueryDeviceVolumeControl(1, v); return int{v}; }, 1},
        {"IsVoicePrintRecorded", [] { return int{IsVoicePrintRecorded(0)}; }, 0},
        {"QueryAudioSettingFlag213", [] { return int{QueryAudioSettingFlag213()}; }, 0},
        {"GetSpeakerDeviceList", [] { std::vector<AudioDeviceItem> v(3); GetSpeakerDeviceList(v); return static_cast<int>(v.size()); }, 0},
        {"GetRingerDeviceList", [] { std::vector<AudioDeviceItem> v(3); GetRingerDeviceList(v); return static_cast<int>(v.size()); }, 0},
        {"IsAlwaysDisplayParticipantName", [] { return int{IsAlwaysDisplayParticipantName()}; }, 0},
        {"IsHideNonVideoParticipants", [] { return int{IsHideNonVideoParticipants(nullptr)}; }, 0},
        {"GetVideoRenderingMethod", [] { return GetVideoRenderingMethod(); }, -1},
        {"GetVideoIntSetting219", [] { return GetVideoIntSetting219(nullptr); }, -1},
        {"GetVideoIntSetting221", [] { return GetVideoIntSetting221(nullptr); }, -1},
        {"GetVideoWindowModeOption", [] { return int{GetVideoWindowModeOption()}; }, 0},
        {"QueryConfContextFlag251", [] { return int{QueryConfContextFlag251()}; }, 0},
        {"IsAlwaysShowToolbar", [] { return int{IsAlwaysShowToolbar(nullptr)}; }, 0},
        {"QueryWindowViewVisible", [] { return int{QueryWindowViewVisible()}; }, 0},
        {"QueryResetDisclaimerVisible", [] { return int{QueryResetDisclaimerVisible()}; }, 0},
        {"QueryNotesGate", [] { return int{QueryNotesGate()}; }, 0},
        {"QueryConfContextFlag922", [] { return int{QueryConfContextFlag922()}; }, 0},
        {"QueryConfContextFlag910", [] { return int{QueryConfContextFlag910()}; }, 0},
        {"QueryConfContextFlag912", [] { return int{QueryConfContextFlag912()}; }, 0},
        {"QueryConfContextFlag915", [] { return int{QueryConfContextFlag915()}; }, 1},
        {"QueryConfContextFlag80", [] { return int{QueryConfContextFlag80()}; }, 0},
        {"QueryCCIEnabled", [] { return int{QueryCCIEnabled()}; }, 0},
        {"QueryActiveContextFlag352", [] { return int{QueryActiveContextFlag352()}; }, 0},
        {"GetInactiveMeetingAutoEndOption", [] { return GetInactiveMeetingAutoEndOption(nullptr); }, 0},
        {"QueryConfMgrAccountInfo164", [] { return int{QueryConfMgrAccountInfo164()}; }, 0},
        {"IsSilenceNotificationWhenSharing", [] { return int{IsSilenceNotificationWhenSharing(nullptr)}; }, 0},
        {"IsNotesApiFlag9Set", [] { return int{IsNotesApiFlag9Set()}; }, 0},
        {"QueryNotesApiValue16", [] { return QueryNotesApiValue16(); }, 0},
        {"IsNonMeetingNotesEnabled", [] { return int{IsNonMeetingNotesEnabled()}; }, 0},
    };
}

// A host whose every answer differs from the defaults.
void SetNonDefaultAnswers(World& w) {
    // Each value only has to differ from the expected column of the table, such as volume 10
    // against 77 or rendering method 3 against -1. A query added to the table needs an answer here
    // too, unless the fake's initial answer already differs from the fallback.
    auto& inst = w.conf.DefaultInst();
    auto& dev = inst.Audio().Device();
    dev.SetSpeakerVolumeValue(10);
    dev.SetMicVolumeValue(11);
    dev.SetRingerVolumeValue(12);
    dev.SetSpatialAudioSupported(true);
    dev.SetSelectedDevice(0, {2, "spk", "Speakers"});
    dev.SetSpeakerFollowsSystem(true);
    dev.SetMicFollowsSystem(true);
    // The fallback leaves this output true, so the host has to say false to be told apart from it.
    dev.SetVolumeControl(1, false);
    dev.SetSpeakerDevices({{"a", "A", 1, 2}});
    dev.SetRingerDevices({{"r", "R", 4, 0}});
    inst.Audio().SetAnswer("IsSpatialAudioOn", 1);
    inst.Audio().SetAnswer("IsSeparateRingerDeviceOn", 1);
    inst.Audio().SetAnswer("GetOptimizedAudioLevel", 2);
    inst.Audio().SetVoicePrintRecorded(0, true);
    inst.Audio().SetFlag(213, true);
    inst.Video().Device().SetAlwaysDisplayParticipantName(true);
    inst.Video().Device().SetHideNonVideoParticipants(true);
    inst.Video().SetRenderingMethod(3);
    inst.Video().SetIntSetting(219, 1);
    inst.Video().SetIntSetting(221, 2);
    // The second output carries the answer, so 0 and 1 give true.
    inst.Video().SetWindowModeOutputs(0, 1);
    auto& ctx = inst.Context();
    for (int flag : {251, 922, 910, 912, 80, 352}) ctx.SetFlag(flag, true);
    ctx.SetAlwaysShowToolbar(true);
    ctx.SetWindowViewRowVisible(true);
    ctx.SetResetDisclaimerRowVisible(true);
    ctx.Features().SetNotesGate(true);
    ctx.Features().SetCCIEnabled(true);
    // This option belongs to the holder of the default instance, not to the instance or its
    // context.
    w.conf.DefaultHolder().SetInactiveMeetingAutoEndOption(1);
    // The first text must not be empty and the kind must not be 99, or the account query would
    // give its fallback of false.
    w.conf.SetAccountInfo({"acct", "", "", 1});
    inst.Share().Options().SetSilenceNotificationWhenSharing(true);
    w.uui.Notes().SetFlag(9, true);
    w.uui.Notes().SetValue(16, 6);
}

class SettingQueries : public ::testing::Test {
protected:
    World w;
};

TEST_F(SettingQueries, GiveTheirDefaultsWithoutTheHostInterface) {
    SetNonDefaultAnswers(w);
    // With the host present nothing answers the default (flag 915 is unset: false).
    for (const auto& c : QueriesWithDefaults()) {
        // SetNonDefaultAnswers seeds none of the inputs of IsNonMeetingNotesEnabled (toggle,
        // availability and account type), so its answer is not known to differ at this point. The
        // NonMeetingNotes test sets them row by row.
        if (std::string(c.query) == "QueryConfContextFlag915" || std::string(c.query) == "IsNonMeetingNotesEnabled") continue;
        EXPECT_NE(c.ask(), c.expected) << c.query << " should reach the host";
    }
    // The table draws on all three interfaces: conf for the audio and video settings, uui for
    // notes flag 9 and value 16, and pt for the non-meeting notes. The fakes keep their prepared
    // answers, so a wrapper still holding an old pointer would return those and fail below.
    w.conf.Unregister();
    w.pt.Unregister();
    w.uui.Unregister();
    for (const auto& c : QueriesWithDefaults()) EXPECT_EQ(c.ask(), c.expected) << c.query;
}

TEST_F(SettingQueries, DevicePartMissingGivesTheDefaultsToo) {
    SetNonDefaultAnswers(w);
    // Only the inner parts are taken away while the interfaces around them stay registered, so the
    // wrappers need a null check one level deeper than in the test above.
    w.conf.DefaultInst().Audio().SetDeviceAPI(nullptr);
    w.conf.DefaultInst().Video().SetDeviceAPI(nullptr);
    w.conf.DefaultInst().Context().SetFeatureAPI(nullptr);
    float v = 77;
    GetSpeakerVolume(v, 0);
    EXPECT_EQ(v, 77.f);
    EXPECT_FALSE(IsSpatialAudioSupported());
    EXPECT_TRUE(IsSpatialAudioOn()) << "not a device-part query";
    // Two old entries show that the list is emptied even when there is no device part to fill it
    // from.
    std::vector<AudioDeviceItem> list(2);
    GetMicDeviceList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(IsHideNonVideoParticipants(nullptr));
    // Still the prepared 3, because the rendering method is read from the video API itself and not
    // from its device part.
    EXPECT_EQ(GetVideoRenderingMethod(), 3);
    EXPECT_FALSE(QueryNotesGate());
    EXPECT_FALSE(QueryCCIEnabled());
}

// Queries with a locked flag: the host's flag reaches the caller unchanged,
// and a null flag is passed as null.
struct LockedCase {
    const char* query;
    // The fakes are reached through a World passed at call time, so a case holds no reference to
    // one.
    std::function<void(World&, bool)> setLocked;
    // Gives the address the fake last received, not the value stored there.
    std::function<bool*(World&)> lastArg;
    std::function<void(bool*)> ask;
};

// Fake must be named at each call, because it cannot be deduced from a lambda passed as a
// std::function. Both returned lambdas capture the accessor by copy, since the parameter is gone
// once Locked returns. The fake type has to offer SetLocked and LastLockedArg.
template <typename Fake>
LockedCase Locked(const char* name, std::function<Fake&(World&)> fake, std::function<void(bool*)> ask) {
    return {name, [fake](World& w, bool l) { fake(w).SetLocked(l); }, [fake](World& w) { return fake(w).LastLockedArg(); },
            std::move(ask)};
}

TEST_F(SettingQueries, PassTheLockedFlagThrough) {
    using namespace fake_host;
    // The explicit reference return type is needed here and in the lambdas below. A deduced one
    // would be a plain value, so the accessor would no longer name the fake that the wrapper talks
    // to.
    auto audio = [](World& w) -> FakeAudioSettingAPI& { return w.conf.DefaultInst().Audio(); };
    auto videoDev = [](World& w) -> FakeVideoDeviceAPI& { return w.conf.DefaultInst().Video().Device(); };
    auto video = [](World& w) -> FakeVideoSettingAPI& { return w.conf.DefaultInst().Video(); };
    auto ctx = [](World& w) -> FakeConfContext& { return w.conf.DefaultInst().Context(); };
    auto holder = [](World& w) -> FakeConfInstHolder& { return w.conf.DefaultHolder(); };
    auto share = [](World& w) -> FakeShareOptionAPI& { return w.conf.DefaultInst().Share().Options(); };
    const LockedCase cases[] = {
        Locked<FakeAudioSettingAPI>("IsSeparateRingerDeviceOn", audio, [](bool* l) { IsSeparateRingerDeviceOn(l); }),
        Locked<FakeAudioSettingAPI>("GetOptimizedAudioLevel", audio, [](bool* l) { GetOptimizedAudioLevel(l); }),
        Locked<FakeVideoDeviceAPI>("IsHideNonVideoParticipants", videoDev, [](bool* l) { IsHideNonVideoParticipants(l); }),
        Locked<FakeVideoSettingAPI>("GetVideoIntSetting219", video, [](bool* l) { GetVideoIntSetting219(l); }),
        Locked<FakeVideoSettingAPI>("GetVideoIntSetting221", video, [](bool* l) { GetVideoIntSetting221(l); }),
        Locked<FakeConfContext>("IsAlwaysShowToolbar", ctx, [](bool* l) { IsAlwaysShowToolbar(l); }),
        Locked<FakeConfInstHolder>("GetInactiveMeetingAutoEndOption", holder, [](bool* l) { GetInactiveMeetingAutoEndOption(l); }),
        Locked<FakeShareOptionAPI>("IsSilenceNotificationWhenSharing", share, [](bool* l) { IsSilenceNotificationWhenSharing(l); }),
    };
    for (const auto& c : cases) {
        for (bool hostLocked : {true, false}) {
            c.setLocked(w, hostLocked);
            // Starts as the opposite of the host's flag, so a wrapper that writes nothing fails in
            // both rounds.
            bool locked = !hostLocked;
            c.ask(&locked);
            EXPECT_EQ(locked, hostLocked) << c.query;
            // Comparing addresses catches a wrapper that passes a local flag and copies it back,
            // which the value check above would accept.
            EXPECT_EQ(c.lastArg(w), &locked) << c.query;
        }
        c.ask(nullptr);
        EXPECT_EQ(c.lastArg(w), nullptr) << c.query;
    }
}

TEST_F(SettingQueries, WindowModePolicyReadsPolicy208WithItsLockedFlag) {
    bool locked = false;
    // Policy 208 has not been seeded yet, and a policy without a value reads as false.
    EXPECT_FALSE(QueryWindowModePolicy(&locked));
    w.host.SeedBool(208, true, true);
    EXPECT_TRUE(QueryWindowModePolicy(&locked));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(QueryWindowModePolicy(nullptr));
}

TEST_F(SettingQueries, AnswersAndArgumentsReachTheHostUnchanged) {
    SetNonDefaultAnswers(w);
    auto& inst = w.conf.DefaultInst();
    float v = 0;
    GetSpeakerVolume(v, 0);
    EXPECT_EQ(v, 10.f);
    GetMicVolume(v, 1);
    EXPECT_EQ(v, 11.f);
    // Both volume getters record into one list in call order: 0 from the speaker call, then 1 from
    // the microphone call.
    EXPECT_EQ(inst.Audio().Device().VolumeFlagsSeen(), (std::vector<int>{0, 1}));
    SetSpeakerVolume(200.5f);
    Vek::CStringT<char> name, id;
    // The id comes first and the display name second. Both have the same type, so swapped
    // arguments would still compile.
    EXPECT_EQ(GetSelectedAudioDevice(0, id, name), 2);
    EXPECT_EQ(name.str(), "Speakers");
    EXPECT_EQ(id.str(), "spk");
    bool locked = true;
    // The flag starts true and must come back false, so the call has to write it and not just
    // return its answer.
    EXPECT_TRUE(IsMicDeviceAvailable(&locked));
    EXPECT_FALSE(locked);
    std::uint32_t handle = kNoSpeakerTest;
    EXPECT_EQ(StartSpeakerTest("spk", handle, true), 1);
    EXPECT_EQ(handle, inst.Audio().LastHandle());
    SetAudioProfileOption(false);
    // The whole list is compared, so the order of the calls counts, and the getters called in
    // between must leave no entry.
    EXPECT_EQ(inst.Audio().SetterCalls(),
              (std::vector<std::string>{"SetSpeakerVolume(200.5)", "StartSpeakerTest(\"spk\", true, 1)",
                                        "SetAudioProfileOption(false)"}));
    EXPECT_TRUE(GetVideoWindowModeOption());
    EXPECT_EQ(inst.Video().WindowModeOptionArgs(), (std::vector<int>{0}));
    inst.Video().SetWindowModeOutputs(1, 0);
    EXPECT_FALSE(GetVideoWindowModeOption()) << "only the second output counts";
    TrackSettingTelemetry(36, "Checked", "extra");
    // ASSERT ends the test here if there is no report, as the lines below index the first one.
    ASSERT_EQ(w.conf.TelemetryReports().size(), 1u);
    EXPECT_EQ(w.conf.TelemetryReports()[0].eventId, 36);
    EXPECT_EQ(w.conf.TelemetryReports()[0].value, "Checked");
    EXPECT_EQ(w.conf.TelemetryReports()[0].extra, "extra");
}

TEST_F(SettingQueries, StopSpeakerTestSkipsTheNoTestId) {
    // The id that stands for no running test must be stopped in the wrapper, so the fake records
    // nothing. Id 7 goes through.
    StopSpeakerTest(kNoSpeakerTest);
    EXPECT_TRUE(w.conf.DefaultInst().Audio().SetterCalls().empty());
    StopSpeakerTest(7);
    EXPECT_EQ(w.conf.DefaultInst().Audio().SetterCalls(), (std::vector<std::string>{"StopSpeakerTest(7)"}));
}

TEST_F(SettingQueries, DeviceListsReplaceTheOutputInHostOrder) {
    auto& dev = w.conf.DefaultInst().Audio().Device();
    dev.SetSpeakerDevices({{"a", "A", 1, 2}, {"b", "B", 0, 3}});
    dev.SetRingerDevices({{"r", "R", 1, 0}});
    // Starts with one stale entry, so a wrapper that appended would return three items and not
    // two. The same list is then reused for the ringer and has to shrink from two to one.
    std::vector<AudioDeviceItem> list(1);
    GetSpeakerDeviceList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].name.str(), "B");
    EXPECT_EQ(list[1].id.str(), "b");
    EXPECT_EQ(list[1].isCurrent, 0);
    EXPECT_EQ(list[1].kind, 3);
    GetRingerDeviceList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].isCurrent, 1);
}

TEST_F(SettingQueries, ActiveContextFlag352FollowsTheActiveType4Instance) {
    auto& sub4 = w.conf.AddInstance(4);
    w.conf.DefaultInst().Context().SetFlag(352, true);
    EXPECT_TRUE(QueryActiveContextFlag352());
    // The type 4 instance is now the active one and its own flag is unset, so the answer turns
    // false although the default context still has the flag.
    w.conf.SetType4Instance(&sub4, true);
    EXPECT_FALSE(QueryActiveContextFlag352());
    sub4.Context().SetFlag(352, true);
    EXPECT_TRUE(QueryActiveContextFlag352());
    sub4.RemoveContext();
    EXPECT_FALSE(QueryActiveContextFlag352()) << "no fallback to the default context";
}

TEST_F(SettingQueries, AccountInfoNeedsAFirstTextAndAKindOtherThan99) {
    // An empty text and kind 99 are each enough to refuse the account, so each refused row breaks
    // only one of the two conditions.
    const struct {
        std::string first;
        int kind;
        bool expected;
    } cases[] = {{"acct", 0, true}, {"", 0, false}, {"acct", 99, false}};
    for (const auto& c : cases) {
        w.conf.SetAccountInfo({c.first, "", "", c.kind});
        EXPECT_EQ(QueryConfMgrAccountInfo164(), c.expected) << c.first << " " << c.kind;
    }
}

TEST_F(SettingQueries, CurrentUserProfilePair) {
    IPTUserProfile* first = nullptr;
    // Starts as a valid pointer to show that the second output is reset to null and not left as it
    // was.
    IPTUserProfile* second = &w.pt.UserProfile();
    GetCurrentUserProfilePair(first, second);
    EXPECT_EQ(first, &w.pt.UserProfile());
    EXPECT_EQ(second, nullptr);
    w.pt.Unregister();
    GetCurrentUserProfilePair(first, second);
    EXPECT_EQ(first, nullptr);
}

TEST_F(SettingQueries, NonMeetingNotes) {
    // Availability must be 1: with the toggle on, 0 and 2 are still refused. The toggle is read
    // without regard to case. When it is missing the account type decides, so type 0 is allowed
    // and type 4 is not, while type 4 with the toggle on is allowed.
    const struct {
        const char* toggle;  // null: switch unknown
        int availability;
        int accountType;
        bool expected;
    } cases[] = {
        {"TRUE", 1, 4, true},    {"true", 1, 0, true},  {nullptr, 1, 0, true}, {nullptr, 1, 4, false},
        {"false", 1, 4, false},  {"true", 0, 0, false}, {"true", 2, 0, false},
    };
    for (const auto& c : cases) {
        if (c.toggle) w.host.FeatureToggles().Seed("enable_non_meeting_notes_account_ids_and_account_types_toggle", c.toggle);
        else w.host.FeatureToggles().Remove("enable_non_meeting_notes_account_ids_and_account_types_toggle");
        w.pt.Notes().SetNotesAvailability(c.availability);
        w.pt.SetAccountType(c.accountType);
        EXPECT_EQ(IsNonMeetingNotesEnabled(), c.expected)
            << (c.toggle ? c.toggle : "(none)") << " " << c.availability << " " << c.accountType;
    }
    w.host.FeatureToggles().Seed("enable_non_meeting_notes_account_ids_and_account_types_toggle", "true");
    w.pt.Modules().Module(55).RemoveInterface(65);
    EXPECT_FALSE(IsNonMeetingNotesEnabled());
    w.pt.Modules().RemoveModule(55);
    EXPECT_FALSE(IsNonMeetingNotesEnabled());
}

}  // namespace
