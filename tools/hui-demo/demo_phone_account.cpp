/*
 * Fills the fake host with a cloud-phone account: feature bits, fax, volumes, audio devices and
 * prepared answers to the call-handling requests. The plain values are set at once, while each
 * canned answer is a function that the fake runs for a request of that name, so the phone page
 * gets its data by the same callbacks as from a host. Seeding belongs before the page asks for its
 * data.
 */
#include "demo_phone_account.h"

namespace hui_demo {

namespace {
// Builds a mask from bit positions: Bits({16}) is 65536. The one being shifted is 64 bits wide
// because positions such as 34 or 47 do not fit an int. Positions must lie between 0 and 63.
std::uint64_t Bits(std::initializer_list<int> bits) {
    std::uint64_t word = 0;
    for (int b : bits) word |= std::uint64_t{1} << b;
    return word;
}
}  // namespace

void SeedPhoneAccount(fake_host::FakePTApp& pt, fake_host::FakeConfApp& conf) {
    halvo_sipcall_app::VekSIPFeatureOptions options;
    // This word has 32 bits, so the cast would drop positions above 31.
    options.wordB = static_cast<std::uint32_t>(Bits({16}));  // call handling may be edited
    // Call handling, reach an operator, the dialogs' options, greeting categories, check voicemail.
    options.mask1 = Bits({21, 23, 24, 25, 26, 27, 34});
    options.mask2 = Bits({28, 37, 47});  // holiday hours; block list with country-code rules
    auto& sip = pt.SIPCall();
    sip.SetFeatureOptions(options);
    sip.FaxCapability().SetOptions({0, Bits({45})});
    sip.Fax().SeedOption("fax.movefaxinphone", true);
    sip.Audio().SetSpeakerVolume(200);
    sip.Audio().SetMicVolume(150);

    auto& devices = conf.DefaultInst().Audio().Device();
    devices.SetSpeakerDevices({{"spk-builtin", "Built-in Speakers", 1, 0}, {"spk-usb", "USB Headset", 0, 0}});
    devices.SetMicDevices({{"mic-builtin", "Built-in Microphone", 1, 0}, {"mic-usb", "USB Headset Microphone", 0, 0}});
    // The ringer list uses the same two ids as the speaker list, so a device is the same one in
    // both.
    devices.SetRingerDevices({{"spk-builtin", "Built-in Speakers", 1}, {"spk-usb", "USB Headset", 0}});
    devices.SetSpeakerVolumeValue(180);
    devices.SetMicVolumeValue(160);

    // The host's answers to the page build: weekday hours, the overflow policy,
    // the routing of the four types and the greeting libraries.
    using namespace halvo_sipcall_app;
    auto& api = sip.CallHandling();
    // Each answer passes r.id back, so that it belongs to the request that caused it. The 0 and
    // the empty text stand in the places of error code and error message.
    api.SetCannedAnswer("RequestBusinessHourEx", [](auto& l, const fake_host::CallHandlingRequest& r) {
        VekBusinessHourEx hours;
        hours.alwaysOpen = false;
        for (int day = 1; day <= 7; ++day) {
            VekBusinessHourDay d;
            d.dayOfWeek = day;
            // Days 2 to 6 get type 2 and days 1 and 7 get type 0, yet all seven carry the times
            // from 09:00 to 17:00.
            d.type = day >= 2 && day <= 6 ? 2 : 0;
            d.from = Text("09:00");
            d.to = Text("17:00");
            hours.days.push_back(d);
        }
        l.OnRequestBusinessHourExDone(r.id, 0, "", hours);
    });
    api.SetCannedAnswer("RequestCallOverflowPolicy", [](auto& l, const fake_host::CallHandlingRequest& r) {
        l.OnRequestCallOverflowPolicyDone(r.id, 0, "", OverflowType(1));
    });
    api.SetCannedAnswer("RequestRoutingEx", [](auto& l, const fake_host::CallHandlingRequest& r) {
        VekCallHandlingVoice greeting;
        greeting.label = Text("Default greeting");
        greeting.fileId = Text("greeting-default");
        greeting.current = true;
        VekCallHandlingRoutingSettingEx voicemail;
        voicemail.kind = 9;
        voicemail.voices = {greeting};
        // The settings come in by value and are moved on, so both unanswered entries below hold
        // their own copy of the voicemail setting.
        const auto entry = [](RoutingType type, RoutingAction action, std::vector<VekCallHandlingRoutingSettingEx> s) {
            VekCallHandlingRoutingEx e;
            e.routingType = type;
            e.routingAction = action;
            e.settings = std::move(s);
            return e;
        };
        l.OnRequestRoutingExDone(r.id, 0, "",
                                 {entry(kRoutingTypeBusinessBusy, kRoutingActionCallWaiting, {}),
                                  entry(kRoutingTypeBusinessUnanswered, kRoutingActionForwardToVoicemail, {voicemail}),
                                  entry(kRoutingTypeClosedBusy, kRoutingActionPlayBusySignal, {}),
                                  entry(kRoutingTypeClosedUnanswered, kRoutingActionForwardToVoicemail, {voicemail})});
    });
    api.SetCannedAnswer("RequestAvailableLibraries", [](auto& l, const fake_host::CallHandlingRequest& r) {
        VekCallHandlingVoice a;
        a.label = Text("Default greeting");
        // This is the file id that the routing answer marks as current, so the chosen greeting can
        // be found in the library list.
        a.fileId = Text("greeting-default");
        VekCallHandlingVoice b;
        b.label = Text("Holiday greeting");
        b.fileId = Text("greeting-holiday");
        // The listener wants the original request back beside the voices. If the stored arguments
        // are of another type, a default request takes their place.
        const auto request = r.args.as<VekCallHandlingRequestAvailableLibrariesParam>().value_or(
            VekCallHandlingRequestAvailableLibrariesParam{});
        l.OnRequestAvailableLibrariesDone(r.id, 0, "", VekCallHandlingVoiceInfo{{a, b}}, request);
    });
}

}  // namespace hui_demo
