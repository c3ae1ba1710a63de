#pragma once
// The data side of the host tools' assistant page: reads the conference's
// assistant privilege settings into the host-tools manager, sends the host's
// changes, and keeps a predicted copy so that the conference's confirmation
// of a change does not rebuild the page under the user's hands. A refresh
// keeps the record of every setting that did not change, so only the rows of
// changed settings are built again.
#include <cstdint>
#include <memory>
#include <vector>

#include <hUI/any.h>
#include <host/halvo_data.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"

// The record an hui::any of a host-tools list holds; null for another type.
template <class T>
std::shared_ptr<T> HostToolRecordOf(const hui::any& item) {
    const std::shared_ptr<T>* p = item.get_if<std::shared_ptr<T>>();
    return p ? *p : nullptr;
}

class CMeetingHostControlBvaHelper : public IInitializable {
public:
    // Made on first use; lives until the process ends.
    static CMeetingHostControlBvaHelper* GetInstance();
    // Drops the helper and its counters (process teardown, tests).
    static void ReleaseInstance();

    void initializeState() override { RefreshPrivilegeStates(); }
    void initializeStateHandler() override {}

    // Rebuilds the manager's list, assistant entry and web-settings link.
    void RefreshPrivilegeStates();
    // The host chose an option (value) of a setting, with its checked sub-items.
    void ApplyPrivilegeSetting(std::uint32_t settingId, const Vek::CStringT<char>& value,
                               const std::vector<Vek::CStringT<char>>& subItemValues);
    // The conference reports that the settings changed.
    void OnPrivilegeSettingsChanged();
    // Forgets the meeting's changes, answered or not: the hub calls it when it
    // makes and when it deletes the host-tools manager, since no answer to a
    // change sent in one meeting arrives in the next.
    void ResetMeetingState();

    bool HasPendingLocalChange() const { return pendingLocalChange_; }
    std::int32_t RequestsInFlight() const { return requestsInFlight_; }
    const halvo_data::BVAPrivilegeSettings& PredictedSettings() const { return predicted_; }

private:
    halvo_data::BVAPrivilegeSettings predicted_;
    bool pendingLocalChange_ = false;
    std::int32_t requestsInFlight_ = 0;
    // Settings the user changed since the last refresh.
    std::vector<std::uint32_t> changedHere_;
};
