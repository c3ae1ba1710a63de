/*
 * Turns the host's show, hide and update requests into one window per participant and dialog type,
 * and passes confirm or cancel back to the host's logic. ShowDialog makes sure a record and model
 * exist, then DoUpdateDialog fills the model from the host and builds the panel and window on
 * first need. Hiding ends in DoReleaseDialog, which frees the participant's current slot and opens
 * a queued type through ShowDialog again. Records and their windows stay in the maps until the
 * sink is destroyed, so a repeated show reuses them; currentType 0 marks a record with no current
 * dialog.
 */
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_dialog_sink.h"

#include <new>

#include <vekbase/logging.h>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hUIModule/theme_mgr.h"
#include "hVideoUIVelum/ConfAction/co_host_panel_view.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_manager.h"
#include "hVideoUIVelum/ConfAction/make_host_panel_view.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr std::uint32_t kDialogWindowStyle = 0x10100;

void LogKey(const uui::UuiConfUserKey& key) {
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] nodeID: " << key.nodeID
                               << " instType: " << key.confInst.instType;
}

// The user list of the instance a key names; kinds follow the host's instance types.
IConfUserList* UserListOf(const uui::UuiConfUserKey& key) {
    // The instance types have gaps while the list indexes run from 0 to 4, so type 4 reads list 2
    // and type 7 reads list 4. An unlisted type gives null, which leaves the dialog with an empty
    // name.
    switch (key.confInst.instType) {
        case 1: return GetConfInstUserList(0);
        case 2: return GetConfInstUserList(1);
        case 4: return GetConfInstUserList(2);
        case 5: return GetConfInstUserList(3);
        case 7: return GetConfInstUserList(4);
        default: return nullptr;
    }
}

}  // namespace

HuiConfUserActionDialogSink::~HuiConfUserActionDialogSink() {
    // With the queue emptied first, nothing that runs during the hides below can open a waiting
    // dialog through DoReleaseDialog.
    nextTypes_.clear();
    for (auto& [key, record] : records_) {
        for (auto& [type, entry] : record.entries) {
            if (entry.window) {
                entry.window->Hide();
                // The window holds a raw pointer to this sink and may outlive the entry if
                // something else shares it, so the pointer is withdrawn before the reference is
                // dropped.
                entry.window->SetEventSink(nullptr);
                entry.window.reset();
            }
            entry.darkModeHandle.reset();
        }
    }
    records_.clear();
}

// Looked up on each call rather than cached. Null when the host's API can't be reached, so callers
// check the result.
uui::IUuiMakeHostDialogLogic* HuiConfUserActionDialogSink::GetUuiMakeHostDialogLogic() {
    uui::IConfUserActionUniversalUiApi* api = GetConfUserActionApi();
    return api ? api->GetUuiMakeHostDialogLogic() : nullptr;
}

uui::IUuiMakeCoHostDialogLogic* HuiConfUserActionDialogSink::GetUuiMakeCoHostDialogLogic() {
    uui::IConfUserActionUniversalUiApi* api = GetConfUserActionApi();
    return api ? api->GetUuiMakeCoHostDialogLogic() : nullptr;
}

uui::IUuiModifyCoHostDialogLogic* HuiConfUserActionDialogSink::GetUuiModifyCoHostDialogLogic() {
    uui::IConfUserActionUniversalUiApi* api = GetConfUserActionApi();
    return api ? api->GetUuiModifyCoHostDialogLogic() : nullptr;
}

// Maps a dialog type to its logic through the common base. Null means either an unknown type or an
// unreachable host, and ConfirmDialog and CancelDialog then close the dialog themselves.
uui::IUuiConfUserActionDialogLogic* HuiConfUserActionDialogSink::LogicOf(int type) {
    switch (type) {
        case uui::kUserActionMakeHost: return GetUuiMakeHostDialogLogic();
        case uui::kUserActionMakeCoHost: return GetUuiMakeCoHostDialogLogic();
        case uui::kUserActionModifyCoHost: return GetUuiModifyCoHostDialogLogic();
        default: return nullptr;
    }
}

// Creates only the model; DoUpdateDialog adds the panel and window later. On a failed allocation
// the record is left unchanged and false is returned.
bool HuiConfUserActionDialogSink::AddEntry(DialogRecord& record, int type, const uui::UuiConfUserKey& key) {
    std::shared_ptr<ModifyCoOwnerModel> model;
    if (type == uui::kUserActionMakeHost)
        model.reset(new (std::nothrow) MakeHostPanelModel());
    else
        model.reset(new (std::nothrow) ModifyCoOwnerModel());
    if (!model) {
        HUI_LOG(logging::LOG_WARNING) << "[HuiConfUserActionDialogSink] ShowDialog create ModifyCoOwnerModel failed";
        return false;
    }
    model->userKey = hui::any(key);
    // The id must have been assigned before the first show, because an existing model keeps the
    // index it was built with.
    model->sinkIndex = id_;
    model->darkMode = hui::ThemeMgr::GetInstance()->GetMeetingDarkMode();
    WindowWrapper entry;
    entry.model = std::move(model);
    record.entries[type] = std::move(entry);
    return true;
}

// Shows a dialog for one participant, with at most one current type per key. Example: with
// make-host current, a make-co-host request is queued, make-host is hidden and released, and the
// release calls back here with make-co-host, now finding currentType 0.
void HuiConfUserActionDialogSink::ShowDialog(int type, const uui::UuiConfUserKey& key) {
    auto it = records_.find(key);
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] ShowDialog type: " << type
                               << " dialogMap: " << (it != records_.end() ? 1 : 0);
    if (it == records_.end()) {
        // The record is stored only once its model exists, so a failure leaves nothing behind. The
        // nested call then finds the record with currentType equal to type and goes straight to
        // updating and showing.
        DialogRecord record;
        record.currentType = type;
        if (!AddEntry(record, type, key)) return;
        records_[key] = std::move(record);
        LogKey(key);
        if (records_.count(key)) ShowDialog(type, key);
        return;
    }
    DialogRecord& record = it->second;
    // Done before the current dialog is touched, so if the new model can't be created the old
    // dialog stays up.
    if (!record.entries.count(type) && !AddEntry(record, type, key)) return;
    LogKey(key);
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] ShowDialog current type: " << record.currentType;
    if (record.currentType != 0 && record.currentType != type) {
        // Queue first, then hide: HideDialog reaches DoReleaseDialog, which opens whatever is
        // queued at that moment. In the other order the new type would wait for a later release.
        nextTypes_[key] = type;
        HideDialog(record.currentType, key);
        return;
    }
    if (record.currentType == 0) record.currentType = type;
    DoUpdateDialog(type, key);
    // DoUpdateDialog can return without a window when the view or window can't be created, so the
    // entry is looked up again and shown only if it has one.
    auto rit = records_.find(key);
    if (rit == records_.end()) return;
    auto eit = rit->second.entries.find(type);
    if (eit != rit->second.entries.end() && eit->second.window) {
        eit->second.window->Show();
        eit->second.window->Center(hui::kCenterOnScreen);
    }
}

// Hides the window but keeps it in its entry, then releases the type. A key of kind kNone means
// every participant whose current dialog has this type.
void HuiConfUserActionDialogSink::HideDialog(int type, const uui::UuiConfUserKey& key) {
    if (key.keyType == uui::kNone) {
        HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] HideDialog all user type: " << type;
        LogKey(key);
        // Waiting requests of this type are dropped too, otherwise the releases below would open
        // the very dialog being hidden.
        for (auto it = nextTypes_.begin(); it != nextTypes_.end();)
            it = it->second == type ? nextTypes_.erase(it) : std::next(it);
        // Keys are gathered before releasing, because a release can open another dialog, changing
        // currentType and calling the host while the map is still being walked.
        std::vector<uui::UuiConfUserKey> keys;
        for (auto& [k, record] : records_) {
            if (record.currentType != type) continue;
            keys.push_back(k);
            auto eit = record.entries.find(type);
            if (eit != record.entries.end() && eit->second.window) eit->second.window->Hide();
        }
        for (const auto& k : keys) DoReleaseDialog(type, k);
        return;
    }
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] HideDialog type: " << type;
    LogKey(key);
    auto qit = nextTypes_.find(key);
    if (qit != nextTypes_.end() && qit->second == type) nextTypes_.erase(qit);
    auto it = records_.find(key);
    if (it != records_.end()) {
        auto eit = it->second.entries.find(type);
        if (eit != it->second.entries.end() && eit->second.window) eit->second.window->Hide();
    }
    DoReleaseDialog(type, key);
}

// The parameter is ignored because DoUpdateDialog reads all values from the host again. A key with
// a record updates just that record; a kNone key without one refreshes each participant whose
// current dialog is of this type.
void HuiConfUserActionDialogSink::OnDialogUpdated(int type, const uui::UuiConfUserKey& key,
                                                  const uui::UuiConfUserActionDialogUpdateParam& param) {
    (void)param;
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] OnDialogUpdated type: " << type;
    LogKey(key);
    if (records_.count(key)) {
        DoUpdateDialog(type, key);
        return;
    }
    if (key.keyType != uui::kNone) return;
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] OnDialogUpdated keyType is kNone";
    std::vector<uui::UuiConfUserKey> keys;
    for (auto& [k, record] : records_)
        if (record.currentType == type && record.entries.count(type)) keys.push_back(k);
    for (const auto& k : keys) DoUpdateDialog(type, k);
}

// Refreshes the model from the host and, on the first successful pass, builds the window without
// showing it. Only the current type is handled, so updates for a released or different dialog do
// nothing.
void HuiConfUserActionDialogSink::DoUpdateDialog(int type, const uui::UuiConfUserKey& key) {
    auto it = records_.find(key);
    if (it == records_.end() || it->second.currentType != type) return;
    auto eit = it->second.entries.find(type);
    if (eit == it->second.entries.end()) return;
    WindowWrapper& entry = eit->second;
    ModifyCoOwnerModel& model = *entry.model;

    std::string name;
    bool notSupported = false;
    // The name comes from the participant the key names, but co-owner support is asked of the
    // local user. A missing list or user leaves the name empty and the flag false.
    if (IConfUserList* list = UserListOf(key)) {
        if (IConfUser* user = list->GetUserByNodeId(key.nodeID)) name = user->GetScreenName().str();
        if (IConfUser* self = list->GetMyself()) notSupported = self->QueryCoOwnerNotSupported() != 0;
    }

    uui::IUuiGrantCoOwnerDataProvider* provider = nullptr;
    if (type == uui::kUserActionMakeCoHost || type == uui::kUserActionModifyCoHost) {
        if (uui::IUuiConfUserActionDialogLogic* logic = LogicOf(type)) {
            provider = logic->GetGrantCoOwnerDataProvider();
            int grant = logic->GetUserFlag(key, uui::kGrantCoOwner);
            model.grantCoOwner.Set(grant != 0);
            model.userName.Set(name);
            model.coOwnerNotSupported.Set(notSupported);
            HUI_LOG(logging::LOG_INFO) << (type == uui::kUserActionMakeCoHost
                                               ? "[HuiConfUserActionDialogSink] MakeCoHost kGrantCoOwner: "
                                               : "[HuiConfUserActionDialogSink] ModifyCoHost kGrantCoOwner: ")
                                       << grant;
        }
    } else if (type == uui::kUserActionMakeHost) {
        if (uui::IUuiMakeHostDialogLogic* logic = GetUuiMakeHostDialogLogic()) {
            // The cast relies on AddEntry having created a MakeHostPanelModel for this type.
            auto& host = static_cast<MakeHostPanelModel&>(model);
            provider = logic->GetGrantCoOwnerDataProvider();
            int grant = logic->GetUserFlag(key, uui::kGrantCoOwner);
            int immersive = logic->GetUserFlag(key, uui::kStopImmersive);
            int psl = logic->GetUserFlag(key, uui::kPsl);
            int stopHapp = logic->GetUserFlag(key, uui::kStopHapp);
            int happType = logic->GetStopHappType(key);
            // Both the flag and the matching type are needed: a play-together type with stopHapp 0
            // sets neither value.
            bool collaboration = happType == uui::kStopHappCollaboration && stopHapp != 0;
            bool playTogether = happType == uui::kStopHappPlayTogether && stopHapp != 0;
            host.grantCoOwner.Set(grant != 0);
            host.stopImmersive.Set(immersive != 0);
            host.psl.Set(psl != 0);
            host.collaborationHapp.Set(collaboration);
            host.playToghtherHapp.Set(playTogether);
            host.userName.Set(name);
            host.coOwnerNotSupported.Set(notSupported);
            HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] MakeHost kGrantCoOwner: " << grant
                                       << " kStopImmersive: " << immersive << " kPsl: " << psl
                                       << " kStopHapp: " << stopHapp << " kStopHappType: " << happType
                                       << " collaborationHapp: " << collaboration
                                       << " playToghtherHapp: " << playTogether;
        }
    }

    uui::UuiGrantCoOwnerData grant;
    // Without a provider the link and canModifyCoOwner below are still written, from a
    // default-constructed grant.
    if (provider) {
        grant = provider->GetGrantCoOwnerData(key);
        provider->AcknowledgeGrantCoOwnerData(key);
    }
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] canModifyCoOwner: " << grant.canModifyCoOwner
                               << " webSettingUrl: " << grant.webSettingUrl.str();
    model.linkUrl.Set(GetFullDomainUrl(grant.webSettingUrl));
    model.canModifyCoOwner.Set(grant.canModifyCoOwner != 0);

    for (const auto& [featureId, box] : grant.checkboxes) {
        // Values are kept for every feature id, including those without a check box here, so
        // confirm sends them back as the host gave them. Ids absent from a later update keep their
        // last value.
        entry.checkboxValues[featureId] = box.checked;
        ModifyCoOwnerFeatureCheckboxModel* target = featureId == uui::kGrantFeatureSummary     ? &model.summary
                                                    : featureId == uui::kGrantFeatureRecording ? &model.recording
                                                                                               : nullptr;
        if (target) {
            target->visible.Set(box.visible != 0);
            target->enabled.Set(box.enabled != 0);
            target->checked.Set(box.checked != 0);
        }
        HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] GrantCheckbox: " << featureId
                                   << " chekced: " << box.checked << " enabled: " << box.enabled
                                   << " visible: " << box.visible;
    }

    // The window is built once per entry; later calls end here, the model having been refreshed
    // above.
    if (entry.window) return;
    std::shared_ptr<hui::CustomViewBase> panel;
    IConfActionPanel* titled = nullptr;
    // Null at this point, since an existing window has already returned.
    std::shared_ptr<hui::HUIWindow> noWindow = entry.window;
    if (type == uui::kUserActionModifyCoHost) {
        auto p = std::shared_ptr<ModifyCoHostPanelView>(new (std::nothrow) ModifyCoHostPanelView(entry.model, noWindow));
        titled = p.get();
        panel = p;
    } else if (type == uui::kUserActionMakeCoHost) {
        auto p = std::shared_ptr<MakeCoHostPanelView>(new (std::nothrow) MakeCoHostPanelView(entry.model, noWindow));
        titled = p.get();
        panel = p;
    } else if (type == uui::kUserActionMakeHost) {
        auto p = std::shared_ptr<MakeHostPanelView>(new (std::nothrow) MakeHostPanelView(
            std::static_pointer_cast<MakeHostPanelModel>(entry.model), noWindow));
        titled = p.get();
        panel = p;
    }
    if (!panel) {
        HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] create view failed";
        return;
    }
    // The entry owns the panel, which also keeps the titled pointer valid for the rest of this
    // method. If window creation fails, the next update builds a new panel and tries again.
    entry.panel = panel;
    hui::HUIWindow::WindowData data;
    data.styleFlags = kDialogWindowStyle;
    // Read only at creation, so a parent set later applies to windows made after that.
    data.parentNativeWindow = parent_;
    std::shared_ptr<hui::HUIWindow> window = hui::HUIWindow::Create(data);
    if (!window) return;
    window->SetContent(hui::View::OfCustom(*panel));
    entry.window = window;
    window->SetTitle(titled->GetTitle());
    model.windowId.Set(static_cast<int>(window->GetNativeId()));
    window->SetEventSink(this);
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] register HUIWindow " << window->GetNativeId() << " "
                               << window.get();
    window->SetDarkMode(model.darkMode.Get());
    // The current value was applied just above; the callback passes on later ones. It holds the
    // window weakly, so the handle doesn't keep a window alive that the entry has dropped.
    if (const hui::State<bool>* dark = model.darkMode.GetState()) {
        entry.darkModeHandle = std::make_shared<hui::State<bool>>(*dark);
        std::weak_ptr<hui::HUIWindow> weak = window;
        entry.darkModeHandle->SetViewUpdate([weak](const bool& v) {
            if (auto w = weak.lock()) w->SetDarkMode(v);
        });
    }
}

// Joins base and path with one slash, so base "B" and text "p/q" give "B/p/q". An empty text stays
// empty instead of becoming the bare domain, and without a manager or base the text is returned
// unchanged.
std::string HuiConfUserActionDialogSink::GetFullDomainUrl(const Vek::CStringT<char>& url) {
    std::string text = url.str();
    IVekConfMgrAPI* mgr = GetConfMgrAPI();
    if (text.empty() || !mgr) return text;
    std::string base = mgr->GetWebDomain(0).str();
    return base.empty() ? text : base + "/" + text;
}

void HuiConfUserActionDialogSink::DoReleaseDialog(int type, const uui::UuiConfUserKey& key) {
    LogKey(key);
    auto it = records_.find(key);
    if (it != records_.end()) {
        HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] DoReleaseDialog type: " << type;
        // Only the dialog on screen is released: a hide of another type
        // must not orphan it (its confirm would reach no logic).
        if (it->second.currentType == type) it->second.currentType = 0;
    }
    auto qit = nextTypes_.find(key);
    if (qit != nextTypes_.end()) {
        int next = qit->second;
        HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] DoReleaseDialog next type: " << next;
        // Erased before the call, since ShowDialog may write this key's queue slot itself and the
        // request must not be opened twice.
        nextTypes_.erase(qit);
        ShowDialog(next, key);
    }
}

void HuiConfUserActionDialogSink::ConfirmDialog(const uui::UuiConfUserKey& key) {
    auto it = records_.find(key);
    if (it == records_.end()) return;
    // Type and values are copied out before the host is called, because OnConfirmed may come back
    // into this sink and change the current type.
    int type = it->second.currentType;
    std::map<int, int> values;
    auto eit = it->second.entries.find(type);
    if (eit != it->second.entries.end()) {
        WindowWrapper& entry = eit->second;
        // The user's clicks live in the model, so these two ids replace the values stored at the
        // last update; the other ids go out untouched.
        entry.checkboxValues[uui::kGrantFeatureSummary] = entry.model->summary.checked.Get() ? 1 : 0;
        entry.checkboxValues[uui::kGrantFeatureRecording] = entry.model->recording.checked.Get() ? 1 : 0;
        values = entry.checkboxValues;
    }
    bool handled = false;
    if (uui::IUuiConfUserActionDialogLogic* logic = LogicOf(type)) {
        logic->OnConfirmed(key, values);
        handled = true;
    }
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] ConfirmDialog type: " << type
                               << " on_canceled: " << handled;
    LogKey(key);
    // Without a logic the window is hidden here. HideDialog has then already released the type,
    // and the second release leaves a newly opened dialog alone because its type differs.
    if (!handled) HideDialog(type, key);
    DoReleaseDialog(type, key);
}

// Follows the same path as ConfirmDialog but sends no check box values. A key without a record is
// ignored.
void HuiConfUserActionDialogSink::CancelDialog(const uui::UuiConfUserKey& key) {
    auto it = records_.find(key);
    if (it == records_.end()) return;
    int type = it->second.currentType;
    bool handled = false;
    if (uui::IUuiConfUserActionDialogLogic* logic = LogicOf(type)) {
        logic->OnCanceled(key);
        handled = true;
    }
    HUI_LOG(logging::LOG_INFO) << "[HuiConfUserActionDialogSink] CancelDialog type: " << type
                               << " on_canceled: " << handled;
    LogKey(key);
    if (!handled) HideDialog(type, key);
    DoReleaseDialog(type, key);
}

// Acknowledges the data on each call, just as DoUpdateDialog does, so it is more than a plain
// read. Without a provider it returns default data.
uui::UuiGrantCoOwnerData HuiConfUserActionDialogSink::GetUuiGrantCoOwnerData(int type,
                                                                             const uui::UuiConfUserKey& key) {
    uui::IUuiConfUserActionDialogLogic* logic = LogicOf(type);
    uui::IUuiGrantCoOwnerDataProvider* provider = logic ? logic->GetGrantCoOwnerDataProvider() : nullptr;
    if (!provider) return {};
    uui::UuiGrantCoOwnerData data = provider->GetGrantCoOwnerData(key);
    provider->AcknowledgeGrantCoOwnerData(key);
    return data;
}

int HuiConfUserActionDialogSink::CurrentType(const uui::UuiConfUserKey& key) const {
    auto it = records_.find(key);
    return it == records_.end() ? 0 : it->second.currentType;
}

int HuiConfUserActionDialogSink::QueuedType(const uui::UuiConfUserKey& key) const {
    auto it = nextTypes_.find(key);
    return it == nextTypes_.end() ? 0 : it->second;
}

// The pointer leads into the map and stays valid until the sink is destroyed, as entries are not
// erased before that.
const WindowWrapper* HuiConfUserActionDialogSink::Entry(int type, const uui::UuiConfUserKey& key) const {
    auto it = records_.find(key);
    if (it == records_.end()) return nullptr;
    auto eit = it->second.entries.find(type);
    return eit == it->second.entries.end() ? nullptr : &eit->second;
}
