/*
 * Keeps the assistant part of the host-tools manager in step with the conference's privilege
 * settings. ApplyPrivilegeSetting sends a user's choice and stores the settings as they should
 * look once it is accepted. When the conference reports a change, OnPrivilegeSettingsChanged
 * compares the report with that prediction and leaves the page alone if they match. Otherwise
 * RefreshPrivilegeStates, the one place here that writes to the manager, copies the settings over
 * and ends the pending state.
 */
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_bva_helper.h"

#include <algorithm>

#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/MeetingHostControl/meeting_host_control_mgr.h"

namespace {

// GetInstance and ReleaseInstance share this one holder. After a release the next GetInstance
// makes a new helper with fresh counters, and a pointer kept from before is no longer valid.
std::unique_ptr<CMeetingHostControlBvaHelper>& Instance() {
    static std::unique_ptr<CMeetingHostControlBvaHelper> instance;
    return instance;
}

bool SameSubItem(const halvo_data::BVAPrivilegeSubItem& a, const halvo_data::BVAPrivilegeSubItem& b,
                 bool compareChecked) {
    return a.value == b.value && a.label == b.label && a.hostValue == b.hostValue &&
           (!compareChecked || a.checked == b.checked);
}

// Sub-items are compared by position, so the same ones in another order count as a change. The
// size test comes first because the loop indexes both lists with one counter.
bool SameOption(const halvo_data::BVAPrivilegeSettingItem& a, const halvo_data::BVAPrivilegeSettingItem& b,
                bool compareChecked) {
    if (!(a.value == b.value && a.label == b.label && a.kind == b.kind && a.selected == b.selected &&
          a.subItems.size() == b.subItems.size()))
        return false;
    for (std::size_t i = 0; i < a.subItems.size(); ++i)
        if (!SameSubItem(a.subItems[i], b.subItems[i], compareChecked)) return false;
    return true;
}

bool SameSetting(const halvo_data::BVASettingItem& a, const halvo_data::BVASettingItem& b, bool compareChecked) {
    if (!(a.locked == b.locked && a.id == b.id && a.title == b.title && a.titleTip == b.titleTip &&
          a.description == b.description && a.descriptionTip == b.descriptionTip && a.visible == b.visible &&
          a.options.size() == b.options.size()))
        return false;
    for (std::size_t i = 0; i < a.options.size(); ++i)
        if (!SameOption(a.options[i], b.options[i], compareChecked)) return false;
    return true;
}

// The second texts are not compared; checked only while no change is in flight.
bool SameSettings(const halvo_data::BVAPrivilegeSettings& a, const halvo_data::BVAPrivilegeSettings& b,
                  bool compareChecked) {
    if (!(a.webSettingsText == b.webSettingsText && a.webSettingsAddress == b.webSettingsAddress &&
          a.items.size() == b.items.size()))
        return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!SameSetting(a.items[i], b.items[i], compareChecked)) return false;
    return true;
}

// A missing root or API counts as not live, the same as a state other than 1.
bool IsBvaLive() {
    ns_hv_conf_universal_ui::IHvConfUniversalUi* root = GetConfUniversalUi();
    ns_hv_conf_universal_ui::IBvaUniversalUiApi* api = root ? root->GetBvaUniversalUiApi() : nullptr;
    return api && api->GetBvaState(GetActiveConfInstParam()) == 1;
}

}  // namespace

CMeetingHostControlBvaHelper* CMeetingHostControlBvaHelper::GetInstance() {
    if (!Instance()) Instance().reset(new CMeetingHostControlBvaHelper());
    return Instance().get();
}

void CMeetingHostControlBvaHelper::ReleaseInstance() { Instance().reset(); }

// A count left over from the last meeting would make the next one's comparisons ignore checked
// flags, and a leftover pending flag would measure its first report against an old prediction.
void CMeetingHostControlBvaHelper::ResetMeetingState() {
    predicted_ = halvo_data::BVAPrivilegeSettings();
    pendingLocalChange_ = false;
    requestsInFlight_ = 0;
    changedHere_.clear();
}

void CMeetingHostControlBvaHelper::RefreshPrivilegeStates() {
    CMeetingHostControlMgr* mgr = GetMeetingHostControlMgr();
    // Without a manager nothing is consumed: the pending flag and changedHere_ stay for a later
    // refresh.
    if (!mgr) return;
    IConfContext* context = GetConfInstContext(kConfInstKindDefault);
    // Without a conference the list and link are emptied and the entry is hidden.
    // requestsInFlight_ is not touched here.
    if (!context) {
        pendingLocalChange_ = false;
        changedHere_.clear();
        mgr->bvaEntry.visible = false;
        mgr->bvaEntry.enabled = false;
        mgr->bvaSettingItems = std::vector<hui::any>();
        mgr->webSettingsLink.text = std::string();
        mgr->webSettingsLinkAddress.clear();
        mgr->webSettingsLink.enabled = false;
        return;
    }
    const halvo_data::BVAPrivilegeSettings settings = context->GetBvaPrivilegeSettings();
    // A setting the host left as shown keeps its record, so its row keeps its
    // nodes and state; one changed here is read anew, since its row shows the
    // user's choice and the host's answer may differ from it.
    const std::vector<hui::any>& shown = mgr->bvaSettingItems.Get();
    std::vector<hui::any> items;
    for (const halvo_data::BVASettingItem& item : settings.items) {
        // Hidden settings never reach the list, so if all are hidden it is empty and the entry
        // disappears below.
        if (item.visible == 0) continue;
        const bool changedHere = std::find(changedHere_.begin(), changedHere_.end(), item.id) != changedHere_.end();
        const auto same = std::find_if(shown.begin(), shown.end(), [&](const hui::any& record) {
            auto old = HostToolRecordOf<halvo_data::BVASettingItem>(record);
            // Checked flags are always compared here, because a kept record must equal what the
            // host reports now.
            return old && old->id == item.id && SameSetting(*old, item, true);
        });
        if (!changedHere && same != shown.end()) {
            // Copying the any copies the shared_ptr inside it, so the new list holds the very same
            // record object.
            items.push_back(*same);
        } else {
            items.emplace_back(std::make_shared<halvo_data::BVASettingItem>(item));
        }
    }
    // Cleared only after the loop has used it; each mark thus forces one new record.
    changedHere_.clear();
    const bool live = IsBvaLive() && !items.empty();
    mgr->bvaEntry.visible = live;
    mgr->bvaEntry.enabled = live;
    mgr->bvaSettingItems = std::move(items);
    mgr->webSettingsLink.text = Vek::ToStd(settings.webSettingsText);
    mgr->webSettingsLinkAddress = Vek::ToStd(settings.webSettingsAddress);
    mgr->webSettingsLink.enabled = !settings.webSettingsAddress.IsEmpty();
    // From here the next report leads to a refresh whatever predicted_ still holds, until another
    // change is sent.
    pendingLocalChange_ = false;
}

void CMeetingHostControlBvaHelper::ApplyPrivilegeSetting(std::uint32_t settingId, const Vek::CStringT<char>& value,
                                                         const std::vector<Vek::CStringT<char>>& subItemValues) {
    // The row may show this choice whether or not it is sent.
    if (std::find(changedHere_.begin(), changedHere_.end(), settingId) == changedHere_.end())
        changedHere_.push_back(settingId);
    // The id is already marked at this point, so a choice dropped here still gets a new record at
    // the next refresh, which brings back the host's value.
    if (settingId < 1 || value.IsEmpty()) return;
    std::vector<Vek::CStringT<char>> checked;
    for (const Vek::CStringT<char>& v : subItemValues)
        if (!v.IsEmpty()) checked.push_back(v);
    // unique and the binary_search below both need sorted input: b, a, b becomes a, b.
    std::sort(checked.begin(), checked.end());
    checked.erase(std::unique(checked.begin(), checked.end()), checked.end());

    IConfContext* context = GetConfInstContext(kConfInstKindDefault);
    IConfInstStatusAPI* status = GetConfInstStatus(kConfInstKindDefault);
    if (!context || !status) return;

    halvo_data::BVAPrivilegeSettings predicted = context->GetBvaPrivilegeSettings();
    auto setting = std::find_if(predicted.items.begin(), predicted.items.end(),
                                [settingId](const halvo_data::BVASettingItem& s) { return s.id == settingId; });
    // An id that is not found leaves the copy as the context gave it, and the request is still
    // sent.
    if (setting != predicted.items.end()) {
        for (halvo_data::BVAPrivilegeSettingItem& option : setting->options) {
            // Options exclude each other. With options A and B, value B and checked x, A and its
            // sub-items all go to 0, while B and its x go to 1.
            const bool chosen = option.value == value;
            option.selected = chosen ? 1 : 0;
            for (halvo_data::BVAPrivilegeSubItem& sub : option.subItems)
                sub.checked = chosen && std::binary_search(checked.begin(), checked.end(), sub.value) ? 1 : 0;
        }
    }
    ++requestsInFlight_;
    status->SetBvaPrivilegeSetting(settingId, value, checked);
    predicted_ = std::move(predicted);
    pendingLocalChange_ = true;
}

void CMeetingHostControlBvaHelper::OnPrivilegeSettingsChanged() {
    IConfContext* context = GetConfInstContext(kConfInstKindDefault);
    if (!context) {
        RefreshPrivilegeStates();
        return;
    }
    const halvo_data::BVAPrivilegeSettings settings = context->GetBvaPrivilegeSettings();
    // The count is taken before it is lowered, because the report answering the last change still
    // belongs to it. After one change the first report sees 1 and ignores checked flags; a second
    // one sees 0 and compares them.
    const std::int32_t inFlightBefore = requestsInFlight_;
    // Reports can also come without a change made here, so the count stops at zero.
    if (requestsInFlight_ >= 1) --requestsInFlight_;
    if (!pendingLocalChange_) {
        RefreshPrivilegeStates();
        return;
    }
    // While changes were in flight the host may still report older checked sub-items.
    if (SameSettings(settings, predicted_, inFlightBefore <= 0)) return;
    RefreshPrivilegeStates();
}
