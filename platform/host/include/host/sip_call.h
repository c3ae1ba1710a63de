#pragma once
// The SIP-call interface of the main application (interface 16 of its module 14).
namespace halvo_sipcall_app {

class IPhoneNumberService {
public:
    virtual ~IPhoneNumberService() = default;
};

class IBlockService {
public:
    virtual ~IBlockService() = default;
};

class ICallHandlingSettingsAPI {
public:
    virtual ~ICallHandlingSettingsAPI() = default;
    virtual IBlockService* GetBlockService() = 0;
};

// The second provider of the block-list service.
class IBlockServiceProvider {
public:
    virtual ~IBlockServiceProvider() = default;
    virtual IBlockService* GetBlockService() = 0;
};

class ISIPAudioSettingAPI {
public:
    virtual ~ISIPAudioSettingAPI() = default;
};

class VekFaxSetting {
public:
    virtual ~VekFaxSetting() = default;
};

class ISIPCallAPI {
public:
    virtual ~ISIPCallAPI() = default;
    virtual IPhoneNumberService* GetPhoneNumberService() = 0;
    virtual ICallHandlingSettingsAPI* GetCallHandlingSettingsAPI() = 0;
    virtual ISIPAudioSettingAPI* GetAudioSettingAPI() = 0;
    virtual VekFaxSetting* GetFaxSetting() = 0;
    virtual IBlockServiceProvider* GetBlockServiceProvider() = 0;
};

}  // namespace halvo_sipcall_app
