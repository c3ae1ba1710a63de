/*
 * Builds a fake conference app from instances, holders and settings, and publishes it in the fake
 * module registry so that code under test can look it up. The constructor wires the default
 * instance and the two sub-conference holders, then registers; the destructor unregisters. Later
 * calls add instances and attach them to holders, which keep plain pointers, so an instance must
 * be detached before it is destroyed.
 */
#include <fake_host/conf_app_fakes.h>

#include <algorithm>

namespace fake_host {

bool FakeConfContext::QueryFlag(int flagId) {
    auto it = flags_.find(flagId);
    return it != flags_.end() && it->second;
}

int FakeVideoSettingAPI::GetIntSetting(int settingId, bool* locked) {
    // The lock state is filled in even for a setting with no stored value, which then reads as 0.
    Answer(locked);
    auto it = ints_.find(settingId);
    return it == ints_.end() ? 0 : it->second;
}

IConfUser* FakeConfUserList::GetUserByNodeId(std::uint32_t nodeId) {
    auto it = users_.find(nodeId);
    return it == users_.end() ? nullptr : it->second;
}

// A null holder removes the entry, so a lookup for that type returns null again.
void FakeSubConfMgr::SetSubConfHolder(int instType, ISubConfHolder* holder) {
    if (holder) holders_[instType] = holder;
    else holders_.erase(instType);
}

ISubConfHolder* FakeSubConfMgr::GetSubConfHolder(int instType) {
    auto it = holders_.find(instType);
    return it == holders_.end() ? nullptr : it->second;
}

FakeConfApp::FakeConfApp() {
    defaultHolder_.SetConfInst(&defaultInst_);
    registry_.SetDefaultHolder(&defaultHolder_);
    subConfMgr_.SetSubConfHolder(kConfInstTypeSub5, &holder5_);
    subConfMgr_.SetSubConfHolder(kConfInstTypeSub7, &holder7_);
    // Comes last, so whoever finds the app through the registry finds it fully wired.
    Register();
}

FakeConfApp::~FakeConfApp() { Unregister(); }

void FakeConfApp::Register() {
    if (!module_) module_ = std::make_shared<veklib_fake::Module>(kConfAppModuleId);
    // The cast selects the interface's own base pointer, whose address may differ from that of
    // this object.
    module_->AddInterface(kConfMgrInterfaceId, static_cast<IVekConfMgrAPI*>(this));
    veklib_fake::Registry::AddModule(module_);
}

void FakeConfApp::Unregister() {
    // Removes the module just when the registry still holds this object's own, so another fake
    // registered since under the same id stays in place.
    if (module_ && veklib_fake::Registry::FindModule(kConfAppModuleId) == module_) {
        veklib_fake::Registry::RemoveModule(kConfAppModuleId);
    }
}

void FakeConfApp::RemoveApiInterface() {
    if (module_) module_->RemoveInterface(kConfMgrInterfaceId);
}

FakeConfInst& FakeConfApp::AddInstance(int instType) {
    // Held by unique_ptr so the returned reference stays valid while the vector grows, until
    // RemoveInstance destroys the object.
    instances_.push_back(std::make_unique<FakeConfInst>(instType));
    return *instances_.back();
}

void FakeConfApp::RemoveInstance(FakeConfInst& inst) {
    // Detach it from every place this fake may have put it before it goes.
    if (secondHolder_.GetConfInst() == &inst) secondHolder_.SetConfInst(nullptr);
    if (subConfMgr_.GetConfInst() == &inst) subConfMgr_.SetConfInst(nullptr);
    if (subConf5_.GetConfInst() == &inst) subConf5_.SetConfInst(nullptr);
    if (subConf7_.GetConfInst() == &inst) subConf7_.SetConfInst(nullptr);
    instances_.erase(std::remove_if(instances_.begin(), instances_.end(),
                                    [&](const auto& p) { return p.get() == &inst; }),
                     instances_.end());
}

// Null takes the second instance away, and the default instance's context then reports it as
// unavailable.
void FakeConfApp::SetSecondInstance(FakeConfInst* inst) {
    secondHolder_.SetConfInst(inst);
    defaultInst_.Context().SetSecondInstAvailable(inst != nullptr);
}

void FakeConfApp::SetType4Instance(FakeConfInst* inst, bool active) {
    subConfMgr_.SetConfInst(inst);
    defaultInst_.Context().SetInstType4Active(active);
}

void FakeConfApp::StartSubConf(int instType, FakeConfInst* inst, int state, std::uint32_t id) {
    FakeSubConf& conf = SubConf(instType);
    conf.SetConfInst(inst);
    conf.SetConfState(state);
    conf.SetConfId(id);
    // Set last, so the holder exposes the conference once its instance, state and id are in place.
    SubConfHolder(instType).SetCurrentConf(&conf);
}

void FakeConfApp::QueryAccountInfo(Vek::CStringT<char>& first, Vek::CStringT<char>& second,
                                   Vek::CStringT<char>& third, int& kind) {
    first = account_.first;
    second = account_.second;
    third = account_.third;
    kind = account_.kind;
}

}  // namespace fake_host
