#pragma once
// Setting messages exchanged between the host's processes (the main
// application and a meeting process), each a type number plus a text payload
// (JSON by convention).
//
// A message is delivered later on the main loop, never inside the send, to
// every observer registered at delivery time that is InterestedIn(type),
// except the sender. See vekbiz/vekbiz_fake.h for how processes are modelled.
#include <memory>

#include <vekbase/vek_string.h>
#include <vekbiz/policy.h>

namespace hstref {

using MessageType = unsigned int;

class ISettingTransferObserver {
public:
    virtual ~ISettingTransferObserver() = default;
    virtual bool InterestedIn(MessageType type) = 0;
    virtual void OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                          const Vek::CStringT<char>& payload) = 0;
};

class ISettingTransfer {
public:
    virtual ~ISettingTransfer() = default;
    // Non-zero when the observer is registered.
    virtual int IsObserverRegistered(ISettingTransferObserver* observer) = 0;
    // Adding an observer twice keeps one registration; null is ignored.
    virtual void AddObserver(ISettingTransferObserver* observer) = 0;
    // A removed observer receives nothing more, even messages already sent.
    virtual void RemoveObserver(ISettingTransferObserver* observer) = 0;
};

// Empty when setting transfer is unavailable.
std::shared_ptr<ISettingTransfer> GetSettingTransfer();

// Sends a message to the other observers; `sender` may be null.
void NotifySettingUpdate(hpref::hPolicyScene scene, unsigned int type,
                         const Vek::CStringT<char>& payload, ISettingTransferObserver* sender);

}  // namespace hstref
