#pragma once
// Shell: the sinks of the conference user actions are made, numbered,
// registered and destroyed, but the dialog sink shows nothing until the
// make-host and co-host dialogs are built. The client manager asks the
// process-wide manager for one sink per meeting-window module object; each
// sink is registered with the host's conference user-action interface and
// hands the host its dialog sink.
#include <deque>
#include <map>
#include <memory>

#include <host/universal_ui.h>

// Receives the host's show, hide and update requests of the dialogs.
class HuiConfUserActionDialogSink : public ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink {
public:
    HuiConfUserActionDialogSink() = default;
    ~HuiConfUserActionDialogSink() override = default;
    HuiConfUserActionDialogSink(const HuiConfUserActionDialogSink&) = delete;
    HuiConfUserActionDialogSink& operator=(const HuiConfUserActionDialogSink&) = delete;

    void SetHuiConfUserActionDialogSink(int id) { id_ = id; }
    int GetHuiConfUserActionDialogSink() const { return id_; }
    void SetTargetParentWndHandle(void* handle) { parent_ = handle; }
    void* GetTargetParentWndHandle() const { return parent_; }

private:
    int id_ = -1;
    void* parent_ = nullptr;
};

// What is registered with the host: it only hands out its dialog sink.
class HuiConfUserActionUniversalUiSink : public ns_hv_conf_universal_ui::IConfUserActionUniversalUiSink {
public:
    HuiConfUserActionUniversalUiSink();
    ~HuiConfUserActionUniversalUiSink() override = default;
    HuiConfUserActionUniversalUiSink(const HuiConfUserActionUniversalUiSink&) = delete;
    HuiConfUserActionUniversalUiSink& operator=(const HuiConfUserActionUniversalUiSink&) = delete;

    ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink* GetConfUserActionDialogSink() override;
    HuiConfUserActionDialogSink* GetHuiDialogSink() const { return dialogSink_.get(); }
    void SetHuiConfUserActionDialogSink(int id);
    // -1 without a dialog sink.
    int GetHuiConfUserActionDialogSink() const;

private:
    std::shared_ptr<HuiConfUserActionDialogSink> dialogSink_;
};

class HuiConfUserActionManager {
public:
    static HuiConfUserActionManager* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    // A new sink registered with the host (when the interface exists); its
    // id (freed ids first, oldest first), or -1 when no sink could be made.
    int CreateHuiDialogSink();
    // Unregisters the sink, forgets it and frees its id; unknown ids are ignored.
    void DestroyHuiDialogSink(int id);

    HuiConfUserActionDialogSink* GetHuiDialogSink(int id) const;
    ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink* GetUuiDialogSink(int id) const;
    std::size_t SinkCount() const { return sinks_.size(); }

    HuiConfUserActionManager(const HuiConfUserActionManager&) = delete;
    HuiConfUserActionManager& operator=(const HuiConfUserActionManager&) = delete;

private:
    static HuiConfUserActionManager* instance_;
    HuiConfUserActionManager() = default;
    virtual ~HuiConfUserActionManager();

    std::map<int, std::shared_ptr<HuiConfUserActionUniversalUiSink>> sinks_;
    std::deque<int> freeIds_;
    int nextId_ = 0;
    void* parent_ = nullptr;
};

// The conference user-action interface: universal-UI root, meeting control,
// user actions; null when any step is missing.
ns_hv_conf_universal_ui::IConfUserActionUniversalUiApi* GetConfUserActionApi();
