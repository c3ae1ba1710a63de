#pragma once
// Fakes of the SIP-call interface. FakeSIPCall comes with every part
// connected; Set...(nullptr) cuts one.
#include <fake_host/cloud_phone_fakes.h>
#include <host/sip_call.h>

namespace fake_host {

class FakePhoneNumberService final : public halvo_sipcall_app::IPhoneNumberService {};
class FakeBlockServiceProvider final : public halvo_sipcall_app::IBlockServiceProvider {
public:
    void SetBlockService(halvo_sipcall_app::IBlockService* service) { block_ = service; }
    halvo_sipcall_app::IBlockService* GetBlockService() override { return block_; }

private:
    halvo_sipcall_app::IBlockService* block_ = nullptr;
};

class FakeSIPCall final : public halvo_sipcall_app::ISIPCallAPI {
public:
    FakeSIPCall() {
        callHandling_.SetBlockService(&block_);
        provider_.SetBlockService(&providerBlock_);
    }
    FakeSIPCall(const FakeSIPCall&) = delete;
    FakeSIPCall& operator=(const FakeSIPCall&) = delete;

    FakePhoneNumberService& PhoneNumber() { return phoneNumber_; }
    FakeCallHandlingSettingsAPI& CallHandling() { return callHandling_; }
    FakeSIPAudioSettingAPI& Audio() { return audio_; }
    FakeFaxSetting& Fax() { return fax_; }
    FakeBlockServiceProvider& BlockProvider() { return provider_; }
    // The block service of the call-handling part and that of the second provider.
    FakeBlockService& Block() { return block_; }
    FakeBlockService& ProviderBlock() { return providerBlock_; }

    void SetPhoneNumberService(halvo_sipcall_app::IPhoneNumberService* s) { phoneNumberPtr_ = s; }
    void SetCallHandlingSettingsAPI(halvo_sipcall_app::ICallHandlingSettingsAPI* s) { callHandlingPtr_ = s; }
    void SetAudioSettingAPI(halvo_sipcall_app::ISIPAudioSettingAPI* s) { audioPtr_ = s; }
    void SetFaxSetting(halvo_sipcall_app::VekFaxSetting* s) { faxPtr_ = s; }
    void SetBlockServiceProvider(halvo_sipcall_app::IBlockServiceProvider* s) { providerPtr_ = s; }

    halvo_sipcall_app::IPhoneNumberService* GetPhoneNumberService() override { return phoneNumberPtr_; }
    halvo_sipcall_app::ICallHandlingSettingsAPI* GetCallHandlingSettingsAPI() override { return callHandlingPtr_; }
    halvo_sipcall_app::ISIPAudioSettingAPI* GetAudioSettingAPI() override { return audioPtr_; }
    halvo_sipcall_app::VekFaxSetting* GetFaxSetting() override { return faxPtr_; }
    halvo_sipcall_app::IBlockServiceProvider* GetBlockServiceProvider() override { return providerPtr_; }

    // The account's feature options (all clear at first) and its fax capability.
    void SetFeatureOptions(halvo_sipcall_app::VekSIPFeatureOptions options) { featureOptions_ = options; }
    halvo_sipcall_app::VekSIPFeatureOptions GetFeatureOptions() override { return featureOptions_; }
    FakeFaxCapability& FaxCapability() { return faxCapability_; }
    void SetFaxCapability(halvo_sipcall_app::IFaxCapability* c) { faxCapabilityPtr_ = c; }
    halvo_sipcall_app::IFaxCapability* GetFaxCapability() override { return faxCapabilityPtr_; }

private:
    FakePhoneNumberService phoneNumber_;
    FakeBlockService block_;
    FakeBlockService providerBlock_;
    FakeCallHandlingSettingsAPI callHandling_;
    FakeSIPAudioSettingAPI audio_;
    FakeFaxSetting fax_;
    FakeBlockServiceProvider provider_;
    halvo_sipcall_app::IPhoneNumberService* phoneNumberPtr_ = &phoneNumber_;
    halvo_sipcall_app::ICallHandlingSettingsAPI* callHandlingPtr_ = &callHandling_;
    halvo_sipcall_app::ISIPAudioSettingAPI* audioPtr_ = &audio_;
    halvo_sipcall_app::VekFaxSetting* faxPtr_ = &fax_;
    halvo_sipcall_app::IBlockServiceProvider* providerPtr_ = &provider_;
    halvo_sipcall_app::VekSIPFeatureOptions featureOptions_;
    FakeFaxCapability faxCapability_;
    halvo_sipcall_app::IFaxCapability* faxCapabilityPtr_ = &faxCapability_;
};

}  // namespace fake_host
