#pragma once
// Fakes of the conference user-action dialog logics, their grant-data
// provider and the remote audio control sink. FakeConfUserActionApi owns one
// logic of each dialog type; each logic owns a provider that it hands out.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fake_host/call_log.h>
#include <fake_host/host_calls.h>
#include <host/far_end_audio.h>
#include <host/uui_conf_user_action.h>

namespace fake_host {

class FakeGrantCoOwnerDataProvider final : public ns_hv_conf_universal_ui::IUuiGrantCoOwnerDataProvider {
public:
    void SetData(ns_hv_conf_universal_ui::UuiGrantCoOwnerData data) { data_ = std::move(data); }
    // Adds one check box of the grant data.
    void SetCheckbox(int featureId, bool visible, bool enabled, bool checked) {
        data_.checkboxes[featureId] = {visible ? 1 : 0, enabled ? 1 : 0, checked ? 1 : 0};
    }
    // "get <nodeID>" and "ack <nodeID>", in order.
    const std::vector<std::string>& Calls() const { return calls_; }

    ns_hv_conf_universal_ui::UuiGrantCoOwnerData GetGrantCoOwnerData(
        const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        calls_.push_back("get " + std::to_string(key.nodeID));
        return data_;
    }
    bool AcknowledgeGrantCoOwnerData(const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        calls_.push_back("ack " + std::to_string(key.nodeID));
        return true;
    }

private:
    ns_hv_conf_universal_ui::UuiGrantCoOwnerData data_;
    std::vector<std::string> calls_;
};

// Flags not set answer 0; the provider is connected until SetProvider(nullptr).
template <class Base>
class FakeDialogLogic : public Base {
public:
    struct Confirmed {
        ns_hv_conf_universal_ui::UuiConfUserKey key;
        std::map<int, int> checkboxes;
    };

    void SetFlag(int query, int value) { flags_[query] = value; }
    FakeGrantCoOwnerDataProvider& Provider() { return provider_; }
    void SetProvider(ns_hv_conf_universal_ui::IUuiGrantCoOwnerDataProvider* p) { providerPtr_ = p; }
    const std::vector<Confirmed>& ConfirmedCalls() const { return confirmed_; }
    const std::vector<ns_hv_conf_universal_ui::UuiConfUserKey>& CanceledCalls() const { return canceled_; }

    ns_hv_conf_universal_ui::IUuiGrantCoOwnerDataProvider* GetGrantCoOwnerDataProvider() override {
        return providerPtr_;
    }
    int GetUserFlag(const ns_hv_conf_universal_ui::UuiConfUserKey&, int query) override {
        auto it = flags_.find(query);
        return it == flags_.end() ? 0 : it->second;
    }
    // Also in the host's journal, as "OnConfirmed(node 7, {3=1})" and "OnCanceled(node 7)".
    bool OnConfirmed(const ns_hv_conf_universal_ui::UuiConfUserKey& key, const std::map<int, int>& boxes) override {
        std::string text;
        for (const auto& [id, v] : boxes) text += (text.empty() ? "" : ", ") + std::to_string(id) + "=" + std::to_string(v);
        HostCalls().Add("OnConfirmed(node " + std::to_string(key.nodeID) + ", {" + text + "})", this);
        confirmed_.push_back({key, boxes});
        return true;
    }
    bool OnCanceled(const ns_hv_conf_universal_ui::UuiConfUserKey& key) override {
        HostCalls().Add("OnCanceled(node " + std::to_string(key.nodeID) + ")", this);
        canceled_.push_back(key);
        return true;
    }

private:
    std::map<int, int> flags_;
    FakeGrantCoOwnerDataProvider provider_;
    ns_hv_conf_universal_ui::IUuiGrantCoOwnerDataProvider* providerPtr_ = &provider_;
    std::vector<Confirmed> confirmed_;
    std::vector<ns_hv_conf_universal_ui::UuiConfUserKey> canceled_;
};

class FakeMakeHostDialogLogic final : public FakeDialogLogic<ns_hv_conf_universal_ui::IUuiMakeHostDialogLogic> {
public:
    void SetStopHappType(int type) { stopHappType_ = type; }
    int GetStopHappType(const ns_hv_conf_universal_ui::UuiConfUserKey&) override { return stopHappType_; }

private:
    int stopHappType_ = 0;
};
class FakeMakeCoHostDialogLogic final
    : public FakeDialogLogic<ns_hv_conf_universal_ui::IUuiMakeCoHostDialogLogic> {};
class FakeModifyCoHostDialogLogic final
    : public FakeDialogLogic<ns_hv_conf_universal_ui::IUuiModifyCoHostDialogLogic> {};

// Records "OnDeviceUpdateInit(<id>)" and "GiveupAudioControl(<id>)" in order.
class FakeFarEndAudioControlSink final : public IFarEndAudioControlSink, public CallLog {
public:
    void OnDeviceUpdateInit(std::uint32_t userId) override { Record("OnDeviceUpdateInit", userId); }
    void GiveupAudioControl(std::uint32_t userId) override { Record("GiveupAudioControl", userId); }
};

}  // namespace fake_host
