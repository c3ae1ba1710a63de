#pragma once
// The lower-third settings manager of the meeting window. The host hands it
// the item list, the values and the host state as JSON texts (see
// lower_third_settings_items.h); it publishes the ordered rows the panel
// shows, stores and reports every value a row commits, pushes host position
// and thumbnail changes into the rows on screen, and owns the template
// selector's popup window. At most one lives at a time (Instance()); the
// meeting-window hub makes and deletes it.
//
// Threads: the host may call the IHUILowerThirdSettingsMgr operations from
// any thread. Their data work runs under the mutex on the caller's thread;
// what they do to toolkit states and windows runs on the main thread in call
// order: at once when called there with nothing queued, else posted behind
// what is queued. Everything else is for the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <hUI/state.h>
#include <hUI/window.h>
#include <json/value.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_items.h"

// The host's side: hears every committed value.
class IHUILowerThirdSettingsSink {
public:
    virtual ~IHUILowerThirdSettingsSink() = default;
    // key and the value as compact JSON.
    virtual void OnValueChanged(const std::string& key, const std::string& json) = 0;
    // The selector popup was closed from its content.
    virtual void RestoreKey() = 0;
    // The native window the selector popup opens over.
    virtual void* GetParentWindow() = 0;
};

// What the host sees of the lower-third settings manager.
class IHUILowerThirdSettingsMgr {
public:
    virtual ~IHUILowerThirdSettingsMgr() = default;
    // Not owned; null allowed.
    virtual void SetSink(IHUILowerThirdSettingsSink* sink) = 0;
    virtual void SetItemsJson(const std::string& itemsJson) = 0;
    // Forgets everything the host sent and publishes an empty list.
    virtual void Reset() = 0;
    // Replaces one host-state member (an empty text removes it).
    virtual void UpdateHostState(const std::string& key, const std::string& json) = 0;
    virtual void SetValues(const std::string& valuesJson, const std::string& hostStateJson) = 0;
    virtual void DestroySelector() = 0;
};

class CLowerThirdSettingsMgr : public IHUILowerThirdSettingsMgr, public hui::IHUIWindowEventSink {
public:
    // Records itself as the process-wide manager.
    CLowerThirdSettingsMgr();
    // Drops the selector window and clears the record when it names this one.
    ~CLowerThirdSettingsMgr() override;
    CLowerThirdSettingsMgr(const CLowerThirdSettingsMgr&) = delete;
    CLowerThirdSettingsMgr& operator=(const CLowerThirdSettingsMgr&) = delete;

    // The live manager, or null.
    static CLowerThirdSettingsMgr* Instance() { return s_instance; }

    // IHUILowerThirdSettingsMgr
    void SetSink(IHUILowerThirdSettingsSink* sink) override;
    void SetItemsJson(const std::string& itemsJson) override;
    void Reset() override;
    void UpdateHostState(const std::string& key, const std::string& json) override;
    void SetValues(const std::string& valuesJson, const std::string& hostStateJson) override;
    void DestroySelector() override;

    // hui::IHUIWindowEventSink: the selector window's events.
    void OnWndHandleDestroyed(unsigned long windowId) override;
    void OnWndActivateChanged(unsigned long windowId, int state) override;
    // A click outside the popup (or Escape in it) hides it as a deactivation does.
    void OnWndCloseWorthyEvent(unsigned long windowId) override;

    // The swap button: opens the selector popup at the button (anchorId) for
    // the selector item key, replacing any earlier one; nothing within 250 ms
    // of a hide, without an anchor or without a window.
    void ShowSelector(const std::string& key);
    // The popup's content, height points high, from the host state (or else
    // the published item key's value); it closes with HideSelector(true).
    hui::View BuildSelectorContent(const std::string& key, float height);

    // A row's edit: stores it (unless the key is action-only or a position),
    // reports it to the sink and lets dependent rows re-evaluate. Nothing
    // without a live manager or with an empty key.
    static void CommitValue(const std::string& key, const Json::Value& value);
    // Hides a shown selector window; with restoreKey the sink hears RestoreKey.
    void HideSelector(bool restoreKey);
    // A copy of the host state's "lowerThirdSelector"; null when absent.
    Json::Value GetSelectorHostState();
    // The live text state of an on-screen position field, by key.
    void RegisterPositionText(const std::string& key, const std::shared_ptr<hui::State<std::string>>& state);
    // Builds the published list from the documents and sets items.
    void PublishItems();
    // The main loop's clock, in milliseconds.
    static std::int64_t SteadyNowMs();

    // Main thread only.
    std::shared_ptr<hui::HUIWindow> selectorWindow;
    hui::State<std::string> anchorId;
    std::int64_t lastSelectorHideMs = 0;
    bool selectorHideRecorded = false;  // lastSelectorHideMs holds a hide

    // Guards every field below up to thumbnailStateMounted.
    std::mutex mutex;
    IHUILowerThirdSettingsSink* sink = nullptr;
    lower_third_settings::ItemSchema schema;
    Json::Value values{Json::objectValue};
    std::vector<std::string> valueKeyOrder;
    Json::Value hostState{Json::objectValue};
    std::unordered_map<std::string, std::weak_ptr<hui::State<std::string>>> positionTextStates;
    std::unordered_map<std::string, std::weak_ptr<hui::State<int>>> positionMaxStates;
    std::weak_ptr<hui::State<std::string>> currentThumbnailState;
    bool thumbnailStateMounted = false;

    // Main thread only.
    hui::State<std::vector<lower_third_settings::ClientItem>> items;
    hui::State<int> dependencyRevision{0};
    hui::State<bool> selectorVisible{false};
    // True while the manager sets items or pushes a host position.
    bool publishing = false;

private:
    static CLowerThirdSettingsMgr* s_instance;

    // Runs the toolkit half of a host call on the main thread, in call order.
    void RunOnMain(std::function<void()> half);
    void DestroySelectorNow();
    void RaiseRevision() { dependencyRevision.Set(dependencyRevision.Get() + 1); }

    // Posted work holds a weak reference and does nothing once it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mutex queueMutex_;
    int queuedHalves_ = 0;
};
