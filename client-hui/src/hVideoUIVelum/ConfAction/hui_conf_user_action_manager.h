#pragma once
// The client manager asks the process-wide manager for one sink per
// meeting-window module object; each sink is registered with the host's conference user-action interface and
// hands the host its dialog sink.
#include <deque>
#include <map>
#include <memory>

#include <host/universal_ui.h>

#include "hVideoUIVelum/ConfAction/hui_conf_user_action_dialog_sink.h"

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
    // The native window over which later dialog windows open.
    void SetTargetParentWndHandle(void* handle);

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
