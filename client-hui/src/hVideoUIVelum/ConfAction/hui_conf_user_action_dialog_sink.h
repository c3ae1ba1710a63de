#pragma once
// Receives the host's show, hide and update requests of the make-host,
// make-co-host and modify-co-host dialogs. One record per participant holds
// the current dialog type and one entry (model, panel, window) per type that
// was shown; a second type asked for while one is up waits in the queue and
// opens when the first is released.
#include <map>
#include <memory>
#include <string>

#include <hUI/view.h>
#include <hUI/window.h>
#include <host/universal_ui.h>

#include "hVideoUIVelum/ConfAction/conf_action_models.h"

// What the sink needs of a panel beyond being a view.
class IConfActionPanel {
public:
    virtual ~IConfActionPanel() = default;
    // The title with the participant's name filled in.
    virtual std::string GetTitle() const = 0;
};

struct WindowWrapper {
    std::map<int, int> checkboxValues;  // feature id -> value sent on confirm
    std::shared_ptr<hui::CustomViewBase> panel;
    std::shared_ptr<hui::HUIWindow> window;
    std::shared_ptr<ModifyCoOwnerModel> model;
    // Keeps the window's dark appearance following the model's darkMode.
    std::shared_ptr<hui::State<bool>> darkModeHandle;
};

class HuiConfUserActionDialogSink : public ns_hv_conf_universal_ui::IUuiConfUserActionDialogSink,
                                    public hui::IHUIWindowEventSink {
public:
    HuiConfUserActionDialogSink() = default;
    ~HuiConfUserActionDialogSink() override;
    HuiConfUserActionDialogSink(const HuiConfUserActionDialogSink&) = delete;
    HuiConfUserActionDialogSink& operator=(const HuiConfUserActionDialogSink&) = delete;

    void ShowDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key) override;
    void HideDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key) override;
    void OnDialogUpdated(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key,
                         const ns_hv_conf_universal_ui::UuiConfUserActionDialogUpdateParam& param) override;
    void OnWndHandleDestroyed(unsigned long windowId) override { (void)windowId; }

    // The panels' buttons.
    void ConfirmDialog(const ns_hv_conf_universal_ui::UuiConfUserKey& key);
    void CancelDialog(const ns_hv_conf_universal_ui::UuiConfUserKey& key);

    ns_hv_conf_universal_ui::UuiGrantCoOwnerData GetUuiGrantCoOwnerData(
        int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key);
    // The web-settings address made absolute with the host's base address.
    static std::string GetFullDomainUrl(const Vek::CStringT<char>& url);
    static ns_hv_conf_universal_ui::IUuiMakeHostDialogLogic* GetUuiMakeHostDialogLogic();
    static ns_hv_conf_universal_ui::IUuiMakeCoHostDialogLogic* GetUuiMakeCoHostDialogLogic();
    static ns_hv_conf_universal_ui::IUuiModifyCoHostDialogLogic* GetUuiModifyCoHostDialogLogic();

    void SetHuiConfUserActionDialogSink(int id) { id_ = id; }
    int GetHuiConfUserActionDialogSink() const { return id_; }
    void SetTargetParentWndHandle(void* handle) { parent_ = handle; }
    void* GetTargetParentWndHandle() const { return parent_; }

    // For tests and the demo host: the participant's current type (0 none or
    // no record), queued type (0 none) and entry of a type (null none).
    int CurrentType(const ns_hv_conf_universal_ui::UuiConfUserKey& key) const;
    int QueuedType(const ns_hv_conf_universal_ui::UuiConfUserKey& key) const;
    const WindowWrapper* Entry(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key) const;

private:
    struct DialogRecord {
        int currentType = 0;
        std::map<int, WindowWrapper> entries;
    };

    bool AddEntry(DialogRecord& record, int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key);
    void DoUpdateDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key);
    void DoReleaseDialog(int type, const ns_hv_conf_universal_ui::UuiConfUserKey& key);
    static ns_hv_conf_universal_ui::IUuiConfUserActionDialogLogic* LogicOf(int type);

    int id_ = -1;
    void* parent_ = nullptr;
    std::map<ns_hv_conf_universal_ui::UuiConfUserKey, DialogRecord> records_;
    std::map<ns_hv_conf_universal_ui::UuiConfUserKey, int> nextTypes_;
};
