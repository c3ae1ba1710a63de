#pragma once
// Fakes of the main application's API. Construct a FakePTApp after the
// FakeHost: it registers itself as module "com.halvous.module.PTApp" with its
// interface "halvous.class.IKTPTAppAPI". Numbered modules and their
// interfaces are added explicitly; ConnectStandardModules() wires modules
// 29, 22, 14 and 55 with interfaces 34, 25, 16 and 65.
#include <map>
#include <memory>

#include <fake_host/sip_call_fakes.h>
#include <host/pt_app.h>
#include <veklib/veklib_fake.h>

namespace fake_host {

class FakePTAppModule final : public IPTAppModule {
public:
    void SetInterface(int number, void* iface) { interfaces_[number] = iface; }
    void RemoveInterface(int number) { interfaces_.erase(number); }
    void* QueryInterface(int number) override;

private:
    std::map<int, void*> interfaces_;
};

class FakePTAppModuleRegistry final : public IPTAppModuleRegistry {
public:
    // The module with that number, created and registered if needed.
    FakePTAppModule& Module(int number);
    void RemoveModule(int number) { modules_.erase(number); }
    IPTAppModule* GetModule(int number) override;

private:
    std::map<int, std::unique_ptr<FakePTAppModule>> modules_;
};

class FakePTMeetingStatusService final : public IPTMeetingStatusService {};
class FakePTLeaveMeetingEventReceiver final : public IPTLeaveMeetingEventReceiver {};
class FakeRingtoneAPI final : public IRingtoneAPI {};
class FakePTUserProfile final : public IPTUserProfile {};

class FakePTNotesService final : public IPTNotesService {
public:
    void SetNotesAvailability(int state) { availability_ = state; }
    int GetNotesAvailability() override { return availability_; }

private:
    int availability_ = 1;
};

class FakePTApp final : public IKTPTAppAPI {
public:
    FakePTApp();
    ~FakePTApp();
    FakePTApp(const FakePTApp&) = delete;
    FakePTApp& operator=(const FakePTApp&) = delete;

    void Register();
    void Unregister();
    void RemoveApiInterface();  // module stays, without the API

    FakePTAppModuleRegistry& Modules() { return modules_; }
    // Modules 29, 22, 14 and 55 with the owned fakes below as their interfaces.
    void ConnectStandardModules();

    FakePTMeetingStatusService& MeetingStatus() { return meetingStatus_; }
    FakePTLeaveMeetingEventReceiver& LeaveMeeting() { return leaveMeeting_; }
    FakeSIPCall& SIPCall() { return sipCall_; }
    FakePTNotesService& Notes() { return notes_; }
    FakeRingtoneAPI& Ringtone() { return ringtone_; }
    FakePTUserProfile& UserProfile() { return userProfile_; }

    // Null cuts a step.
    void SetModuleRegistry(IPTAppModuleRegistry* registry) { registryPtr_ = registry; }
    void SetRingtoneAPI(IRingtoneAPI* api) { ringtonePtr_ = api; }
    void SetUserProfile(IPTUserProfile* profile) { profilePtr_ = profile; }
    void SetAccountType(int type) { accountType_ = type; }

    IPTAppModuleRegistry* GetModuleRegistry() override { return registryPtr_; }
    IRingtoneAPI* GetRingtoneAPI() override { return ringtonePtr_; }
    IPTUserProfile* GetCurrentUserProfile() override { return profilePtr_; }
    int GetAccountType() override { return accountType_; }

private:
    FakePTAppModuleRegistry modules_;
    FakePTMeetingStatusService meetingStatus_;
    FakePTLeaveMeetingEventReceiver leaveMeeting_;
    FakeSIPCall sipCall_;
    FakePTNotesService notes_;
    FakeRingtoneAPI ringtone_;
    FakePTUserProfile userProfile_;
    IPTAppModuleRegistry* registryPtr_ = &modules_;
    IRingtoneAPI* ringtonePtr_ = &ringtone_;
    IPTUserProfile* profilePtr_ = &userProfile_;
    int accountType_ = 0;
    std::shared_ptr<veklib_fake::Module> module_;
};

}  // namespace fake_host
