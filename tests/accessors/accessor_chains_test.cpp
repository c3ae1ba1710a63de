/*
 * Checks that service accessors return the fake's own object while their whole lookup path is in
 * place, and null as soon as one link is gone. A table pairs each accessor with the address it
 * should give and a list of cuts, and helper functions build those lists by extending a shared
 * beginning. The fakes live in a World that is built anew for each cut, so a failure points at one
 * missing step. Separate tests cover the block service fallback, the checks for missing interfaces
 * and the log texts of the lookup, with a guard that restores the global log settings.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <hui_host_service_accessor.h>
#include <hUIModule/meeting_setting_option.h>
#include <vekbase/logging.h>

#include "world.h"

namespace {

using Cut = std::function<void(World&)>;
// One link of a lookup path: the label goes into the failure message, and the function removes
// that link from a World.
struct NamedCut {
    const char* step;
    Cut cut;
};

// The get function calls the accessor under test, while expected takes the address straight from
// the fake. Plain void pointers let accessors with unrelated return types share one table.
struct Chain {
    const char* accessor;
    std::function<const void*()> get;
    std::function<const void*(World&)> expected;
    std::vector<NamedCut> cuts;
};

// The first link of all these paths. Without the registry service no module can be found.
void NoRegistry(World& w) { w.host.Registry().SetServiceAvailable(false); }

// Starts with the steps shared by everything reached through the conference module and appends the
// caller's own. The list follows the order of the lookup, but each cut is later applied alone.
std::vector<NamedCut> ConfSteps(std::vector<NamedCut> more = {}) {
    std::vector<NamedCut> cuts = {
        {"registry", NoRegistry},
        {"module", [](World& w) { w.conf.Unregister(); }},
        {"interface", [](World& w) { w.conf.RemoveApiInterface(); }},
    };
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
}

// Adds the way from the conference module to its default instance: instance registry, default
// holder, instance. The caller's steps come after these.
std::vector<NamedCut> DefaultInstSteps(std::vector<NamedCut> more = {}) {
    std::vector<NamedCut> cuts = ConfSteps({
        {"instance registry", [](World& w) { w.conf.SetConfInstRegistry(nullptr); }},
        {"default holder", [](World& w) { w.conf.InstRegistry().SetDefaultHolder(nullptr); }},
        {"instance", [](World& w) { w.conf.DefaultHolder().SetConfInst(nullptr); }},
    });
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
}

// The same three starting steps as for the conference module, applied to the PT app fake.
std::vector<NamedCut> PTSteps(std::vector<NamedCut> more = {}) {
    std::vector<NamedCut> cuts = {
        {"registry", NoRegistry},
        {"module", [](World& w) { w.pt.Unregister(); }},
        {"interface", [](World& w) { w.pt.RemoveApiInterface(); }},
    };
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
}

// Numbered modules are reached through a module registry inside the PT app, which adds two links.
// The number is captured by value because the cut runs long after this function has returned.
std::vector<NamedCut> NumberedModuleSteps(int number) {
    return PTSteps({
        {"module registry", [](World& w) { w.pt.SetModuleRegistry(nullptr); }},
        {"numbered module", [number](World& w) { w.pt.Modules().RemoveModule(number); }},
    });
}

// Continues from the numbered SIP call module, 14, to its interface 16. The services behind that
// interface are added by the caller.
std::vector<NamedCut> SIPSteps(std::vector<NamedCut> more = {}) {
    std::vector<NamedCut> cuts = NumberedModuleSteps(kPTAppModuleSIPCall);
    cuts.push_back({"interface 16", [](World& w) {
                        w.pt.Modules().Module(kPTAppModuleSIPCall).RemoveInterface(kPTAppInterfaceSIPCall);
                    }});
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
}

// The starting steps for the universal UI module, which has a fake and a root interface of its
// own.
std::vector<NamedCut> UuiSteps(std::vector<NamedCut> more = {}) {
    std::vector<NamedCut> cuts = {
        {"registry", NoRegistry},
        {"module", [](World& w) { w.uui.Unregister(); }},
        {"interface", [](World& w) { w.uui.RemoveRootInterface(); }},
    };
    cuts.insert(cuts.end(), more.begin(), more.end());
    return cuts;
}

// Sub-conferences hang off a manager with one holder for each type, not off the default instance,
// so this builds on the conference steps alone. Removing the holder of the given type has to be
// enough to get null.
std::vector<NamedCut> SubConfSteps(int type) {
    return ConfSteps({
        {"sub-conference manager", [](World& w) { w.conf.SetSubConfMgr(nullptr); }},
        {"holder", [type](World& w) { w.conf.SubConfMgr().SetSubConfHolder(type, nullptr); }},
    });
}

// The expected address is cast to the interface before it becomes a void pointer. A fake may
// implement several interfaces at different offsets, and without the cast the raw address could
// differ from the accessor's although the object is the same.
std::vector<Chain> Chains() {
    return {
        {"GetPTAppAPI", [] { return GetPTAppAPI(); }, [](World& w) -> const void* { return static_cast<IKTPTAppAPI*>(&w.pt); }, PTSteps()},
        {"GetKTPTAppAPI", [] { return GetKTPTAppAPI(); }, [](World& w) -> const void* { return static_cast<IKTPTAppAPI*>(&w.pt); }, PTSteps()},
        {"GetRingtoneAPI", [] { return GetRingtoneAPI(); }, [](World& w) -> const void* { return static_cast<IRingtoneAPI*>(&w.pt.Ringtone()); },
         PTSteps({{"ringtone", [](World& w) { w.pt.SetRingtoneAPI(nullptr); }}})},
        {"GetPTAppModule29", [] { return GetPTAppModule29(); },
         [](World& w) -> const void* { return static_cast<IPTAppModule*>(&w.pt.Modules().Module(29)); }, NumberedModuleSteps(29)},
        {"GetPTAppModule22", [] { return GetPTAppModule22(); },
         [](World& w) -> const void* { return static_cast<IPTAppModule*>(&w.pt.Modules().Module(22)); }, NumberedModuleSteps(22)},
        {"GetSIPCallModule", [] { return GetSIPCallModule(); },
         [](World& w) -> const void* { return static_cast<IPTAppModule*>(&w.pt.Modules().Module(14)); }, NumberedModuleSteps(14)},
        {"QueryModuleInterface34", [] { return QueryModuleInterface34(GetPTAppModule29()); },
         [](World& w) -> const void* { return static_cast<IPTMeetingStatusService*>(&w.pt.MeetingStatus()); },
         [] {
             // NumberedModuleSteps takes no extra steps, so the lambda appends the interface cut
             // and is called on the spot to give the finished list.
             auto cuts = NumberedModuleSteps(29);
             cuts.push_back({"interface 34", [](World& w) { w.pt.Modules().Module(29).RemoveInterface(34); }});
             return cuts;
         }()},
        {"GetModuleInterface25", [] { return GetModuleInterface25(GetPTAppModule22()); },
         [](World& w) -> const void* { return static_cast<IPTLeaveMeetingEventReceiver*>(&w.pt.LeaveMeeting()); },
         [] {
             // Built like the list for interface 34, here for module 22 and its interface 25.
             auto cuts = NumberedModuleSteps(22);
             cuts.push_back({"interface 25", [](World& w) { w.pt.Modules().Module(22).RemoveInterface(25); }});
             return cuts;
         }()},
        {"GetSIPCallInterface", [] { return GetSIPCallInterface(GetSIPCallModule()); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::ISIPCallAPI*>(&w.pt.SIPCall()); }, SIPSteps()},
        {"GetPhoneNumberService", [] { return GetPhoneNumberService(); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::IPhoneNumberService*>(&w.pt.SIPCall().PhoneNumber()); },
         SIPSteps({{"service", [](World& w) { w.pt.SIPCall().SetPhoneNumberService(nullptr); }}})},
        {"GetCallHandlingSettingsAPI", [] { return GetCallHandlingSettingsAPI(); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::ICallHandlingSettingsAPI*>(&w.pt.SIPCall().CallHandling()); },
         SIPSteps({{"service", [](World& w) { w.pt.SIPCall().SetCallHandlingSettingsAPI(nullptr); }}})},
        {"GetSIPAudioSettingAPI", [] { return GetSIPAudioSettingAPI(); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::ISIPAudioSettingAPI*>(&w.pt.SIPCall().Audio()); },
         SIPSteps({{"service", [](World& w) { w.pt.SIPCall().SetAudioSettingAPI(nullptr); }}})},
        {"GetFaxSetting", [] { return GetFaxSetting(); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::VekFaxSetting*>(&w.pt.SIPCall().Fax()); },
         SIPSteps({{"service", [](World& w) { w.pt.SIPCall().SetFaxSetting(nullptr); }}})},
        {"GetBlockService", [] { return GetBlockService(); },
         [](World& w) -> const void* { return static_cast<halvo_sipcall_app::IBlockService*>(&w.pt.SIPCall().Block()); },
         SIPSteps({{"call-handling block service", [](World& w) { w.pt.SIPCall().CallHandling().SetBlockService(nullptr); }}})},
        {"GetConfMgrAPI", [] { return GetConfMgrAPI(); }, [](World& w) -> const void* { return static_cast<IVekConfMgrAPI*>(&w.conf); }, ConfSteps()},
        {"GetDefaultConfInst", [] { return GetDefaultConfInst(); },
         [](World& w) -> const void* { return static_cast<IVekConfInst*>(&w.conf.DefaultInst()); }, DefaultInstSteps()},
        {"GetConfContext", [] { return GetConfContext(); },
         [](World& w) -> const void* { return static_cast<IConfContext*>(&w.conf.DefaultInst().Context()); },
         DefaultInstSteps({{"context", [](World& w) { w.conf.RemoveContext(); }}})},
        {"GetAudioSettingAPI", [] { return GetAudioSettingAPI(); },
         [](World& w) -> const void* { return static_cast<IAudioSettingAPI*>(&w.conf.DefaultInst().Audio()); },
         DefaultInstSteps({{"audio", [](World& w) { w.conf.DefaultInst().SetAudioSettingAPI(nullptr); }}})},
        {"GetVideoSettingAPI", [] { return GetVideoSettingAPI(); },
         [](World& w) -> const void* { return static_cast<IVideoSettingAPI*>(&w.conf.DefaultInst().Video()); },
         DefaultInstSteps({{"video", [](World& w) { w.conf.DefaultInst().SetVideoSettingAPI(nullptr); }}})},
        {"GetShareSettingAPI", [] { return GetShareSettingAPI(); },
         [](World& w) -> const void* { return static_cast<IShareSettingAPI*>(&w.conf.DefaultInst().Share()); },
         DefaultInstSteps({{"share", [](World& w) { w.conf.DefaultInst().SetShareSettingAPI(nullptr); }}})},
        {"GetRecordingAPI", [] { return GetRecordingAPI(); },
         [](World& w) -> const void* { return static_cast<IConfRecordingAPI*>(&w.conf.DefaultInst().Recording()); },
         DefaultInstSteps({{"recording", [](World& w) { w.conf.DefaultInst().SetRecordingAPI(nullptr); }}})},
        {"GetShareOptionAPI", [] { return GetShareOptionAPI(); },
         [](World& w) -> const void* { return static_cast<IShareOptionAPI*>(&w.conf.DefaultInst().Share().Options()); },
         DefaultInstSteps({{"share", [](World& w) { w.conf.DefaultInst().SetShareSettingAPI(nullptr); }},
                           {"option store", [](World& w) { w.conf.DefaultInst().Share().SetOptionAPI(nullptr); }}})},
        {"GetRecordingSettingAPI", [] { return GetRecordingSettingAPI(); },
         [](World& w) -> const void* { return static_cast<IRecordingSettingAPI*>(&w.conf.RecordingSettings()); },
         ConfSteps({{"recording settings", [](World& w) { w.conf.SetRecordingSettingAPI(nullptr); }}})},
        {"GetSubConfOfInstType5", [] { return GetSubConfOfInstType5(); },
         [](World& w) -> const void* { return static_cast<ISubConfHolder*>(&w.conf.SubConfHolder(5)); }, SubConfSteps(5)},
        {"GetSubConfOfInstType7", [] { return GetSubConfOfInstType7(); },
         [](World& w) -> const void* { return static_cast<ISubConfHolder*>(&w.conf.SubConfHolder(7)); }, SubConfSteps(7)},
        {"GetConfUniversalUi", [] { return GetConfUniversalUi(); },
         [](World& w) -> const void* { return static_cast<ns_hv_conf_universal_ui::IHvConfUniversalUi*>(&w.uui); }, UuiSteps()},
        {"GetMeetingSettingOptionApi", [] { return GetMeetingSettingOptionApi(); },
         [](World& w) -> const void* {
             // The option store lies deeper than the other universal UI parts: meeting control and
             // settings window come first, and each of them has a cut of its own.
             return static_cast<ns_hv_conf_universal_ui::IMeetingSettingOptionApi*>(&w.uui.OptionStore());
         },
         UuiSteps({{"meeting control", [](World& w) { w.uui.RemoveMeetingControl(); }},
                   {"settings window", [](World& w) { w.uui.RemoveSettingWindow(); }},
                   {"option store", [](World& w) { w.uui.RemoveOptionStore(); }}})},
        {"GetNotesUniversalUiApi", [] { return GetNotesUniversalUiApi(); },
         [](World& w) -> const void* { return static_cast<ns_hv_conf_universal_ui::INotesUniversalUiApi*>(&w.uui.Notes()); },
         UuiSteps({{"notes", [](World& w) { w.uui.RemoveNotes(); }}})},
    };
}

// Runs the table in two halves: first the intact path, then one World for each cut. Checking the
// intact path first matters, because an accessor that returned null in every case would pass all
// the cuts.
TEST(AccessorChains, GiveTheInterfaceWhenEveryStepIsThereAndNullWhenAnyIsMissing) {
    for (const Chain& chain : Chains()) {
        {
            // The inner scope destroys this World before the first cut builds its own, so the two
            // sets of fakes never exist at once.
            World w;
            const void* expected = chain.expected(w);
            // Without this check, a null expectation and a null result would count as a match.
            ASSERT_NE(expected, nullptr) << chain.accessor;
            EXPECT_EQ(chain.get(), expected) << chain.accessor << " with every step present";
        }
        for (const NamedCut& cut : chain.cuts) {
            // A new World for each cut, so an earlier cut cannot be the reason for the null.
            World w;
            cut.cut(w);
            EXPECT_EQ(chain.get(), nullptr) << chain.accessor << " without " << cut.step;
        }
    }
}

// The second provider counts just when the call handling part itself is missing. If that part
// exists but has no block service, the result is null, which the block service cut in the table
// covers.
TEST(AccessorChains, BlockServiceFallsBackToTheSecondProviderOnlyWithoutTheCallHandlingPart) {
    World w;
    w.pt.SIPCall().SetCallHandlingSettingsAPI(nullptr);
    EXPECT_EQ(GetBlockService(), &w.pt.SIPCall().ProviderBlock());
    // Now both sources are gone, so there is nothing left to fall back to.
    w.pt.SIPCall().SetBlockServiceProvider(nullptr);
    EXPECT_EQ(GetBlockService(), nullptr);
}

TEST(AccessorChains, MissingInterfaceChecksOfNumberedModules) {
    World w;
    // A null module counts as lacking the interface, so the result of a failed module lookup can
    // be passed on without a check in between.
    EXPECT_TRUE(IsModuleInterface25Missing(nullptr));
    EXPECT_TRUE(IsSIPCallInterfaceMissing(nullptr));
    EXPECT_EQ(QueryModuleInterface34(nullptr), nullptr);
    EXPECT_FALSE(IsModuleInterface25Missing(GetPTAppModule22()));
    EXPECT_FALSE(IsSIPCallInterfaceMissing(GetSIPCallModule()));
    // Just the interfaces are removed. The modules stay registered, so the answers below change
    // because of the interface and not because of a null module.
    w.pt.Modules().Module(22).RemoveInterface(25);
    w.pt.Modules().Module(14).RemoveInterface(16);
    EXPECT_TRUE(IsModuleInterface25Missing(GetPTAppModule22()));
    EXPECT_TRUE(IsSIPCallInterfaceMissing(GetSIPCallModule()));
}

// Logging of the lookup.

struct LogSettings {
    // The old values are saved in the initializer list, before the body replaces them.
    LogSettings(bool trace, int minLevel) : trace_(logging::IsTraceLogEnabled()), level_(logging::GetMinLogLevel()) {
        logging::SetTraceLogEnabled(trace);
        logging::SetMinLogLevel(minLevel);
    }
    // Runs on early exits too, such as a failed ASSERT, so a changed log level does not leak into
    // later tests.
    ~LogSettings() {
        logging::SetTraceLogEnabled(trace_);
        logging::SetMinLogLevel(level_);
    }
    bool trace_;
    int level_;
};

TEST(GetVekInterface, LogsEachFailedStepWhenTraceLoggingIsOn) {
    World w;
    // Trace logging has to be on at level 0 for the failure messages to appear at all.
    LogSettings on(true, 0);
    {
        // Each block captures into its own object, so the expected texts do not include those of
        // the blocks before.
        logging::CapturedLogs logs;
        EXPECT_EQ(hui::GetVekInterface(nullptr, kConfMgrInterfaceId), nullptr);
        EXPECT_EQ(hui::GetVekInterface(kConfAppModuleId, nullptr), nullptr);
        // Asserted before indexing, since the checks below read the first text.
        ASSERT_EQ(logs.Texts().size(), 2u);
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test. What the message prints for the ids themselves is left open.
        EXPECT_EQ(logs.Texts()[0].rfind("[hui::GetVekInterface] id is null", 0), 0u);
        EXPECT_NE(logs.Texts()[0].find("module_id = "), std::string::npos);
        EXPECT_NE(logs.Texts()[0].find(", interface_id = "), std::string::npos);
    }
    {
        logging::CapturedLogs logs;
        EXPECT_EQ(hui::GetVekInterface("com.halvous.module.Nothing", "x"), nullptr);
        // The space at the end belongs to the message, and the comparison is exact.
        EXPECT_EQ(logs.Texts(), std::vector<std::string>{"[hui::GetVekInterface] can't find module com.halvous.module.Nothing "});
    }
    {
        logging::CapturedLogs logs;
        w.host.Registry().SetServiceAvailable(false);
        EXPECT_EQ(hui::GetVekInterface(kConfAppModuleId, kConfMgrInterfaceId), nullptr);
        EXPECT_EQ(logs.Texts(), std::vector<std::string>{"[hui::GetVekInterface] pMQ is NULL "});
        // The last block needs a working lookup in the same World, so the registry is switched
        // back on.
        w.host.Registry().SetServiceAvailable(true);
    }
    {
        logging::CapturedLogs logs;
        // The module is found but does not offer this interface. That gives null like the other
        // failures, but without a message.
        EXPECT_EQ(hui::GetVekInterface(kConfAppModuleId, "halvous.class.Unknown"), nullptr);
        EXPECT_EQ(hui::GetVekInterface(kConfAppModuleId, kConfMgrInterfaceId), static_cast<IVekConfMgrAPI*>(&w.conf));
        EXPECT_TRUE(logs.Texts().empty()) << "a missing interface is not logged";
    }
}

// Either setting is enough to silence the lookup: trace logging off at level 0, or trace logging
// on with the minimum level raised to 3.
TEST(GetVekInterface, WritesNothingWithTraceLoggingOffOrAboveInformation) {
    World w;
    w.host.Registry().SetServiceAvailable(false);
    for (auto [trace, level] : {std::pair{false, 0}, std::pair{true, 3}}) {
        // Built inside the loop, so the first pair of settings is undone before the second is
        // applied.
        LogSettings settings(trace, level);
        logging::CapturedLogs logs;
        // Null ids and an unavailable registry both log a message under the settings of the
        // previous test, so the silence here comes from the settings.
        hui::GetVekInterface(nullptr, nullptr);
        hui::GetVekInterface(kConfAppModuleId, kConfMgrInterfaceId);
        EXPECT_TRUE(logs.Texts().empty()) << "trace " << trace << " level " << level;
    }
}

// Finding the PT app fails here, and a direct GetVekInterface call logs a module it can't find.
// The numbered accessors must return null without any message.
TEST(GetVekInterface, NumberedModuleLookupsLogNothing) {
    World w;
    // Logging is switched on deliberately; with it off, an empty log would prove nothing.
    LogSettings on(true, 0);
    w.pt.Unregister();
    logging::CapturedLogs logs;
    EXPECT_EQ(GetPTAppModule29(), nullptr);
    EXPECT_EQ(GetSIPCallModule(), nullptr);
    EXPECT_TRUE(logs.Texts().empty());
}

}  // namespace
