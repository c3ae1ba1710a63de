#pragma once
// The phone sync between the phone models of two processes, over setting
// transfer message type 60. Two kinds of traffic: one-off events (a code and
// a JSON payload) and a small keyed store of JSON values that each side
// mirrors from the other. A local change sends the whole store; a peer's
// store is applied key by key and only changed keys are emitted.
//
// The store holds only the keys the sync defines, each value in its record's
// shape (kRoutingTypeDataKeys: a RoutingTypeDataIPCMessage; key 4: a
// CallHandlingPhoneNumberCountriesIPCMessage) and at most kMaxValueBytes of
// compact text, so the whole store always fits one message. A peer's value
// is kept in its record's own form (members the record does not define are
// dropped); anything else is refused and reported (logging::ReportRefusedInput,
// source "phone sync"), as is every message the service drops.
//
// Wire format: one compact JSON object per message holding exactly one of
// {"event": {"event": N, "value": ...}}, {"data": [{"key": N, "value": ...}]}
// (the whole store, ascending keys) or {"sync": true} (asks for the store).
#include <cstdint>
#include <map>
#include <optional>

#include <json/value.h>
#include <vekbase/ref_counter.h>
#include <vekbiz/setting_transfer.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/signals2.h"

namespace hui {

// The events of the phone sync, by their numbers on the wire. "Relay" is the
// phone model of the phone's own process, "in-process" the host's model.
enum class PhoneSyncEvent : std::uint32_t {
    kNone = 0,                       // a message without an unsigned code
    kRequestPlayGreeting = 2,        // relay asks for a greeting's address
    kRequestPlayGreetingDone = 3,    // the address, to the relay that asked
    kMoveFaxInPhoneChanged = 4,      // the fax option and its visibility
    kRequestMoveFaxInPhone = 5,      // relay asks for the fax option
    kAddVoicemailSource = 6,         // relay's add-greeting source
    kRequestCallOverflowPolicy = 7,  // relay asks for the overflow policy
    kCallOverflowType = 8,           // the overflow type, to the relay
    kSaveIvrMenuOption = 9,          // a menu option to save
    kActionIndexChosen = 10,         // a forward choice being made
    kPhoneAudioDeviceSelection = 11, // the relay's phone audio devices
};

struct PhoneSyncServiceEvent {
    PhoneSyncEvent event = PhoneSyncEvent::kNone;
    Json::Value value;
};

struct PhoneSyncServiceData {
    std::uint32_t key = 0;
    Json::Value value;
};

class HUISyncService : public Vek::RefCounter<Vek::ThreadSafeCounter> {
public:
    using EventSignalType = signals2::signal_impl<void, const PhoneSyncServiceEvent&>;
    using DataSignalType = signals2::signal_impl<void, const PhoneSyncServiceData&>;

    ~HUISyncService() override = default;
    virtual void SendEvent(const PhoneSyncServiceEvent& event) = 0;
    virtual EventSignalType& EventSignal() = 0;
    // A local change: the whole store goes out when the value differs from the stored one.
    virtual void SetData(const PhoneSyncServiceData& data) = 0;
    virtual void RemoveData(std::uint32_t key) = 0;
    virtual std::optional<Json::Value> GetData(std::uint32_t key) const = 0;
    // True when the store holds exactly value under key.
    virtual bool Holds(std::uint32_t key, const Json::Value& value) const = 0;
    // Changes whenever a stored value changes; no two services ever share one,
    // so a caller that saw the store hold a value knows it still does while
    // the revision stays.
    virtual std::uint64_t StoreRevision() const = 0;
    virtual DataSignalType& DataSignal() = 0;
    virtual void RequestSync() = 0;
    virtual void SendAllData() = 0;
};

class PhoneSyncServiceImpl final : public HUISyncService, public hstref::ISettingTransferObserver {
public:
    static constexpr hstref::MessageType kMessageType = 60;
    // A text longer than this is not read.
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;
    // The store's keys: routing types 1 to 4 at keys 0 to 3, the countries at 4.
    static constexpr std::uint32_t kRoutingTypeDataKeys = 4;
    static constexpr std::uint32_t kPhoneNumberCountriesKey = 4;
    static constexpr std::uint32_t kKeyCount = 5;
    // Longest compact text of one stored value: every key at its longest, with
    // the store message's own bytes, stays under kMaxMessageBytes.
    static constexpr std::size_t kMaxValueBytes = (kMaxMessageBytes - 4096) / kKeyCount;

    // True when the store keeps key.
    static bool IsDefinedKey(std::uint32_t key) { return key < kKeyCount; }

    // A new service registered with the setting transfer (when there is one).
    // The process keeps one reference on it until ReleaseProcessServices.
    static PhoneSyncServiceImpl* Create();
    // Lets go of the process's references: for a host that unloads the
    // library. Services nobody else holds are destroyed.
    static void ReleaseProcessServices();

    void SendEvent(const PhoneSyncServiceEvent& event) override;
    EventSignalType& EventSignal() override { return eventSignal_; }
    void SetData(const PhoneSyncServiceData& data) override;
    void RemoveData(std::uint32_t key) override;
    std::optional<Json::Value> GetData(std::uint32_t key) const override;
    bool Holds(std::uint32_t key, const Json::Value& value) const override;
    std::uint64_t StoreRevision() const override { return revision_; }
    DataSignalType& DataSignal() override { return dataSignal_; }
    void RequestSync() override;
    void SendAllData() override;

    bool InterestedIn(hstref::MessageType type) override;
    void OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                  const Vek::CStringT<char>& text) override;

private:
    enum class Source { kLocal, kPeer };

    PhoneSyncServiceImpl() = default;
    ~PhoneSyncServiceImpl() override;

    void StoreData(const PhoneSyncServiceData& data, Source source);
    void Receive(const Vek::CStringT<char>& text);
    void Send(const Json::Value& message);

    EventSignalType eventSignal_;
    DataSignalType dataSignal_;
    // Keys compare as signed numbers, as the peer's store does.
    std::map<std::int32_t, PhoneSyncServiceData> store_;
    std::uint64_t revision_ = NextRevision();
    static std::uint64_t NextRevision();
};

}  // namespace hui
