#pragma once
// Fakes of the SIP-call interface. FakeSIPCall comes with every part
// connected; Set...(nullptr) cuts one.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <fake_host/cloud_phone_fakes.h>
#include <host/sip_call.h>

namespace fake_host {

// The phone-number service: a number is its digits (blanks, "-", "(", ")"
// and "." are dropped; a leading "+" is kept for a number in E.164 form) and
// is valid when their count is within the rule of its country calling code
// (the default rule for a code without one of its own). Every call is
// recorded; each operation can be made to fail.
class FakePhoneNumberService final : public halvo_sipcall_app::IPhoneNumberService {
public:
    struct Rule {
        std::size_t minDigits = 4;
        std::size_t maxDigits = 15;
    };
    struct Call {
        std::string name;  // "ParsePhoneNumber", "IsValidPhoneNumber" or "FormatE164Number"
        std::string number;
        std::string countryCode;
        bool operator==(const Call&) const = default;
    };

    int ParsePhoneNumber(halvo_sipcall_app::ParsedPhoneNumber& out, const halvo_sipcall_app::Text& number,
                         const halvo_sipcall_app::Text& countryCode, const halvo_sipcall_app::Text& extra,
                         int flags) override;
    bool IsValidPhoneNumber(const halvo_sipcall_app::Text& number, const halvo_sipcall_app::Text& countryCode,
                            const halvo_sipcall_app::Text& extra) override;
    bool FormatE164Number(halvo_sipcall_app::Text& out, const halvo_sipcall_app::Text& number,
                          const halvo_sipcall_app::Text& countryCode, const halvo_sipcall_app::Text& extra) override;

    // The rule of one calling code (without "+"); "" sets the default rule.
    void SetRule(const std::string& countryCode, Rule rule);
    // The named operation fails from now on (or works again).
    void SetFails(const std::string& operation, bool fails);
    const std::vector<Call>& Calls() const { return calls_; }
    std::size_t CountNamed(const std::string& name) const;
    void ClearCalls() { calls_.clear(); }

    // The number's digits (with a leading "+" kept); empty when it holds anything else.
    static std::string Digits(const std::string& number);
    bool Valid(const std::string& number, const std::string& countryCode) const;

private:
    bool Fails(const std::string& operation) const;

    Rule defaultRule_;
    std::map<std::string, Rule> rules_;
    std::vector<std::string> failing_;
    std::vector<Call> calls_;
};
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
