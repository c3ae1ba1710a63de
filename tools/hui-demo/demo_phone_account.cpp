#include "demo_phone_account.h"

namespace hui_demo {

namespace {
std::uint64_t Bits(std::initializer_list<int> bits) {
    std::uint64_t word = 0;
    for (int b : bits) word |= std::uint64_t{1} << b;
    return word;
}
}  // namespace

void SeedPhoneAccount(fake_host::FakePTApp& pt, fake_host::FakeConfApp& conf) {
    halvo_sipcall_app::VekSIPFeatureOptions options;
    options.wordB = static_cast<std::uint32_t>(Bits({16}));  // call handling may be edited
    // Call handling, reach an operator, the dialogs' options, greeting categories, check voicemail.
    options.mask1 = Bits({21, 23, 24, 25, 26, 27, 34});
    options.mask2 = Bits({37, 47});  // block list with country-code rules
    auto& sip = pt.SIPCall();
    sip.SetFeatureOptions(options);
    sip.FaxCapability().SetOptions({0, Bits({45})});
    sip.Fax().SeedOption("fax.movefaxinphone", true);
    sip.Audio().SetSpeakerVolume(200);
    sip.Audio().SetMicVolume(150);

    auto& devices = conf.DefaultInst().Audio().Device();
    devices.SetSpeakerDevices({{"Built-in Speakers", "spk-builtin", 1, 0}, {"USB Headset", "spk-usb", 0, 0}});
    devices.SetMicDevices({{"Built-in Microphone", "mic-builtin", 1, 0}, {"USB Headset Microphone", "mic-usb", 0, 0}});
    devices.SetRingerDevices({{"Built-in Speakers", "spk-builtin", 1}, {"USB Headset", "spk-usb", 0}});
    devices.SetSpeakerVolumeValue(180);
    devices.SetMicVolumeValue(160);
}

}  // namespace hui_demo
