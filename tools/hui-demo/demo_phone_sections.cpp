/*
 * Gives the phone settings page its demo content and lets single display states be changed by
 * name. A static table maps each name to a setter that parses the text value and assigns a state
 * of the model. The page builder seeds a model with canned values before it creates the view, and
 * later changes go through the table to the current model instance. Both ways share the parsers
 * for structured lists, so the seeds and the typed values use one format.
 */
#include "demo_phone_sections.h"
#include "demo_input.h"

#include <functional>
#include <map>
#include <sstream>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h>

namespace hui_demo {

namespace {

using M = CPhoneSettingDataModel;
using Setter = std::function<bool(M&, const std::string&)>;

// "a,b,c": the parts, empty ones dropped.
std::vector<std::string> SplitSectionValue(const std::string& value, char separator) {
    // "a,,b" gives "a" and "b", and an empty value gives an empty list, which is how a list state
    // is cleared.
    std::vector<std::string> out;
    std::istringstream in(value);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) out.push_back(part);
    return out;
}

// Builds a setter for an on/off state. The accessor is kept and called with the model at each use,
// so the setter holds no pointer to a particular instance. A value that ParseBool refuses leaves
// the state untouched and returns false.
Setter Flag(std::function<hui::State<bool>&(M&)> state) {
    return [state](M& m, const std::string& v) {
        bool b = false;
        if (!ParseBool(v, b)) return false;
        state(m).Set(b);
        return true;
    };
}

// The text is assigned as it is, and an empty value is accepted, so this setter cannot fail.
Setter TextOf(std::function<hui::State<std::string>&(M&)> state) {
    return [state](M& m, const std::string& v) {
        state(m).Set(v);
        return true;
    };
}

// Stores each comma-separated name as a std::string inside hui::any, the same element type that
// SeedSections uses for the delegates.
Setter Names(std::function<hui::State<std::vector<hui::any>>&(M&)> state) {
    return [state](M& m, const std::string& v) {
        std::vector<hui::any> list;
        for (const auto& name : SplitSectionValue(v, ',')) list.emplace_back(name);
        state(m).Set(list);
        return true;
    };
}

// Same splitting as Names, but the state holds a std::list of plain strings, hence the conversion
// from the vector.
Setter Options(std::function<hui::State<std::list<std::string>>&(M&)> state) {
    return [state](M& m, const std::string& v) {
        const auto parts = SplitSectionValue(v, ',');
        state(m).Set(std::list<std::string>(parts.begin(), parts.end()));
        return true;
    };
}

// "Name|id[|*],...": a star marks the current application.
std::vector<hui::any> ClickToDialApps(const std::string& v) {
    std::vector<hui::any> list;
    for (const auto& entry : SplitSectionValue(v, ',')) {
        // The inner split works on one entry: "Desk phone|app.deskphone" gives two fields, so the
        // third test below is false and the entry is not current. Missing fields become empty
        // strings instead of rejecting the value.
        const auto f = SplitSectionValue(entry, '|');
        M::CallPreferenceInfo info;
        info.displayName = f.size() > 0 ? f[0] : "";
        info.identifier = f.size() > 1 ? f[1] : "";
        // The size test must come first, since f[2] exists only with three fields. Just an exact
        // star counts, and nothing here limits the mark to one entry.
        info.current = f.size() > 2 && f[2] == "*";
        list.emplace_back(info);
    }
    return list;
}

// "Label|number|id,...".
std::vector<hui::any> CallOutNumbers(const std::string& v) {
    std::vector<hui::any> list;
    for (const auto& entry : SplitSectionValue(v, ',')) {
        const auto f = SplitSectionValue(entry, '|');
        // "Mobile|+1 555 0111|out-1" fills the three members in that order; fields missing at the
        // end are left empty.
        list.emplace_back(M::CallOutInfo{f.size() > 0 ? f[0] : "", f.size() > 1 ? f[1] : "", f.size() > 2 ? f[2] : ""});
    }
    return list;
}

const std::map<std::string, Setter>& Setters() {
    // Built once, on the first call, and shared by lookup and name listing, so a new entry shows
    // up in both. The names are what the user types and may differ from the member behind them:
    // "emergencyLoading" sets showEmergencyAddress. The accessors need "-> auto&", because a
    // lambda with a plain deduced return type would return a copy and not the model's own state.
    static const std::map<std::string, Setter> setters = {
        {"emergencyLoading", Flag([](M& m) -> auto& { return m.showEmergencyAddress; })},
        {"emergencyStatusShown", Flag([](M& m) -> auto& { return m.emergencyAddressTitle.flag; })},
        {"emergencyStatus", TextOf([](M& m) -> auto& { return m.emergencyAddressTitle.text; })},
        {"emergencyAddressText", TextOf([](M& m) -> auto& { return m.emergencyAddressText; })},
        {"emergencyDetail", TextOf([](M& m) -> auto& { return m.emergencyAddressUpdate.text; })},
        {"emergencyDetailShown", Flag([](M& m) -> auto& { return m.emergencyAddressUpdate.flag; })},
        {"emergencyInfo", TextOf([](M& m) -> auto& { return m.emergencyAddressSummary; })},
        {"emergencyAddOrUpdateLink", Flag([](M& m) -> auto& { return m.emergencyAddressRow3Item.visible; })},
        {"emergencyUpdateLink", Flag([](M& m) -> auto& { return m.emergencyAddressRow1Item.visible; })},
        {"emergencyConfirmLink", Flag([](M& m) -> auto& { return m.emergencyAddressRow2Item.visible; })},
        {"emergencyAddedLink", Flag([](M& m) -> auto& { return m.emergencyAddressRow4Item.visible; })},
        {"locationVisible", Flag([](M& m) -> auto& { return m.locationItem.visible; })},
        {"locationStatusShown", Flag([](M& m) -> auto& { return m.locationFlag1; })},
        {"locationStatus", TextOf([](M& m) -> auto& { return m.locationText3; })},
        {"locationLinkShown", Flag([](M& m) -> auto& { return m.locationFlag2; })},
        {"locationLink", TextOf([](M& m) -> auto& { return m.locationText4; })},
        {"locationLoading", Flag([](M& m) -> auto& { return m.locationFlag3; })},
        {"clickToDialAppInfos",
         [](M& m, const std::string& v) {
             // The structured list has its own parser, so this entry is written out rather than
             // made by one of the helpers above.
             m.clickToDialAppInfos.Set(ClickToDialApps(v));
             return true;
         }},
        {"defaultLanguages", Options([](M& m) -> auto& { return m.defaultLanguages; })},
        {"translationLanguages", Options([](M& m) -> auto& { return m.translationLanguages; })},
        {"autoAnswerVisible", Flag([](M& m) -> auto& { return m.autoAnswerVisible; })},
        {"callControlVisible", Flag([](M& m) -> auto& { return m.callControlItem.visible; })},
        {"launchAppVisible", Flag([](M& m) -> auto& { return m.launchAppItem.visible; })},
        {"launchAppInputEnabled", Flag([](M& m) -> auto& { return m.launchAppInputEnabled; })},
        {"launchAppBrowseEnabled", Flag([](M& m) -> auto& { return m.launchAppBrowseEnabled; })},
        {"launchAppCommand", TextOf([](M& m) -> auto& { return m.launchAppCommand; })},
        {"callMeOnVisible", Flag([](M& m) -> auto& { return m.callMeOnItem.visible; })},
        {"callMeOnNumbers",
         [](M& m, const std::string& v) {
             m.callMeOnNumbers.Set(CallOutNumbers(v));
             return true;
         }},
        {"delegates", Names([](M& m) -> auto& { return m.delegates; })},
        {"showSmsDelegation", Flag([](M& m) -> auto& { return m.showSmsDelegation; })},
        {"showRestorePreviousVersion", Flag([](M& m) -> auto& { return m.showRestorePreviousVersion; })},
        {"showUpdateLatestVersion", Flag([](M& m) -> auto& { return m.showUpdateLatestVersion; })},
        {"phoneVersionAvailable", Flag([](M& m) -> auto& { return m.phoneVersionAvailable; })},
        {"webRtcControlVisible", Flag([](M& m) -> auto& { return m.showWebRtcControlItem.visible; })},
        {"webRtcControlEnabled", Flag([](M& m) -> auto& { return m.showWebRtcControlItem.enabled; })},
        {"faxTabVisible", Flag([](M& m) -> auto& { return m.faxTabItem.visible; })},
        {"showTextMessaging", Flag([](M& m) -> auto& { return m.showTextMessaging; })},
    };
    return setters;
}

// The canned account's display states, which the host would assign.
void SeedSections(M& m) {
    // The direct and company number states have no entry in Setters, so SetPhoneSectionState
    // cannot change them after seeding.
    m.showDirectNumbers.Set(true);
    m.directNumbers.Set({hui::any(std::string("+1 555 0100")), hui::any(std::string("+1 555 0101"))});
    m.showCompanyNumber.Set(true);
    m.companyNumber.Set(std::string("+1 555 0199"));
    m.companyNumberMode.Set(true);
    m.showEmergencyAddress.Set(false);
    m.emergencyAddressTitle.flag.Set(true);
    m.emergencyAddressTitle.text.Set(std::string("Verified"));
    m.emergencyAddressSummary.Set(std::string("Emergency services are sent to this address"));
    m.emergencyAddressUpdate.text.Set(std::string("Building 2, floor 3"));
    // Rows 1, 2 and 4 are hidden here; row 3 is not assigned, so it keeps the value the model
    // already has.
    m.emergencyAddressRow1Item.visible.Set(false);
    m.emergencyAddressRow2Item.visible.Set(false);
    m.emergencyAddressRow4Item.visible.Set(false);
    m.locationFlag1.Set(true);
    m.locationText3.Set(std::string("Location services are on"));
    // Uses the typed format of clickToDialAppInfos: the first application carries the star and
    // becomes the current one, the second does not.
    m.clickToDialAppInfos.Set(ClickToDialApps("Cloud phone|app.cloudphone|*,Desk phone|app.deskphone"));
    m.defaultLanguages.Set(std::list<std::string>{"English", "French", "German"});
    m.translationLanguages.Set(std::list<std::string>{"English", "Spanish"});
    m.autoAnswerVisible.Set(true);
    m.callMeOnNumbers.Set(CallOutNumbers("Mobile|+1 555 0111|out-1,Home|+1 555 0112|out-2"));
    m.showDelegation.Set(true);
    m.showSmsDelegation.Set(true);
    m.delegates.Set({hui::any(std::string("Ann Lee")), hui::any(std::string("Bo Chen"))});
    m.showVisualUpdate.Set(true);
    m.showRestorePreviousVersion.Set(true);
    m.showUpdateLatestVersion.Set(true);
    m.phoneVersionAvailable.Set(true);
    m.phoneVersionText.Set(std::string("5.17.0"));
    m.showTextMessaging.Set(true);
    m.phoneAudioAvailable.Set(true);
}

}  // namespace

hui::View BuildPhonePageWithSections() {
    // Once per model: a later page keeps what `phone set` changed.
    static std::uint64_t seeded = 0;
    M& m = *M::GetInstance();
    // The serial tells one model instance from another. When it differs from the stored one, the
    // model is seeded before the view is built, so the new page starts from the canned values.
    if (m.InstanceSerial() != seeded) {
        seeded = m.InstanceSerial();
        SeedSections(m);
    }
    return NewSettingPanelPhone();
}

// There are two separate results. The return value tells whether the name exists, and ok tells
// whether the value was accepted. For an unknown name ok is not written, so read it only after
// true. With the present table only the on/off states can refuse a value.
bool SetPhoneSectionState(const std::string& name, const std::string& value, bool& ok) {
    auto it = Setters().find(name);
    if (it == Setters().end()) return false;
    ok = it->second(*M::GetInstance(), value);
    return true;
}

// The names come out in the map's sorted order, not in the order of the table, so
// "autoAnswerVisible" is first.
std::vector<std::string> PhoneSectionStateNames() {
    std::vector<std::string> out;
    for (const auto& [name, setter] : Setters()) out.push_back(name);
    return out;
}

}  // namespace hui_demo
