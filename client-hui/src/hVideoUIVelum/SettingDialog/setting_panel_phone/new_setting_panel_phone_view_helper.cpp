/*
 * Keeps page-level flags and texts in step with the phone model and offers the lookups and text
 * functions that the sub-pages share. WatchModel installs update functions on the current model's
 * states; these recompute the location flag, the summary flag and the accessibility text on a
 * change. The helper can outlive a model, so initializeState compares the model's serial number
 * with the watched one and installs the functions again when they differ.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"

#include <algorithm>
#include <cctype>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {

// Pairs of drop-down index and extension level, loaded into both maps: index 1 gives level 5, and
// level 5 gives index 1. Each number must stay unique on its side, since emplace ignores a key
// that is already there.
constexpr std::pair<std::int32_t, std::int32_t> kExtensionKinds[] = {{0, 1}, {1, 5}, {2, 4}, {3, 6},
                                                                     {4, 3}, {5, 2}, {6, 7}, {7, 26}};

// Replaces the first "%@" only and returns a pattern without one unchanged. A "%@" inside the
// value is not expanded.
std::string ReplaceFirstPlaceholder(std::string pattern, const std::string& value) {
    const auto at = pattern.find("%@");
    if (at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

}  // namespace

CNewSettingPanelPhoneViewHelper* CNewSettingPanelPhoneViewHelper::instance_ = nullptr;

CNewSettingPanelPhoneViewHelper* CNewSettingPanelPhoneViewHelper::GetInstance() {
    if (!instance_) instance_ = new CNewSettingPanelPhoneViewHelper();
    return instance_;
}

// Can be called without an instance, as deleting null does nothing. Pointers obtained from
// GetInstance earlier are invalid afterwards.
void CNewSettingPanelPhoneViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CNewSettingPanelPhoneViewHelper::CNewSettingPanelPhoneViewHelper() {
    extensionKindIndexToLevel.max_load_factor(1.0f);
    extensionKindLevelToIndex.max_load_factor(1.0f);
    for (const auto& [index, level] : kExtensionKinds) {
        extensionKindIndexToLevel.emplace(index, level);
        extensionKindLevelToIndex.emplace(level, index);
    }
}

// A watched serial of 0 means WatchModel has not run yet; that first installation is left to
// initializeStateHandler. Both flags are then computed directly, so they are right without waiting
// for a state to change.
void CNewSettingPanelPhoneViewHelper::initializeState() {
    // A model built after the last one went has none of this helper's functions yet.
    if (watchedModelSerial_ != 0 && watchedModelSerial_ != CPhoneSettingDataModel::GetInstance()->InstanceSerial())
        WatchModel();
    UpdateLocationSectionFlag();
    hasEmergencyAddressSummary.Set(!CPhoneSettingDataModel::GetInstance()->emergencyAddressSummary.Get().empty());
}

void CNewSettingPanelPhoneViewHelper::initializeStateHandler() { WatchModel(); }

void CNewSettingPanelPhoneViewHelper::WatchModel() {
    auto* model = CPhoneSettingDataModel::GetInstance();
    watchedModelSerial_ = model->InstanceSerial();
    // Dropping the old handles also drops the functions they installed, so a repeated call does
    // not leave two sets behind.
    watchedLocationStates_.clear();
    for (hui::State<bool>* state : {&model->locationFlag1, &model->locationFlag2, &model->locationFlag3,
                                    &model->locationNotice.flag, &model->locationItem.visible}) {
        watchedLocationStates_.push_back(*state);
        // Installed on the stored copy, not through the loop's pointer, because the function lasts
        // only as long as the handle that installed it.
        watchedLocationStates_.back().SetUpdate([this] { UpdateLocationSectionFlag(); });
    }
    watchedSummary_ = model->emergencyAddressSummary;
    watchedSummary_.SetUpdate([this](const std::string& text) {
        hasEmergencyAddressSummary.Set(!text.empty());
        BuildEmergencyAddressLabelText();
    });
}

void CNewSettingPanelPhoneViewHelper::UpdateLocationSectionFlag() {
    auto* m = CPhoneSettingDataModel::GetInstance();
    // Visibility is required, plus at least one of the other four flags: a visible item with only
    // locationNotice.flag set gives true, a hidden item always false. A state added here must also
    // join the list in WatchModel, or its changes go unnoticed.
    locationSectionFlag.Set(m->locationItem.visible.Get() && (m->locationFlag1.Get() || m->locationFlag2.Get() ||
                                                              m->locationFlag3.Get() || m->locationNotice.flag.Get()));
}

void CNewSettingPanelPhoneViewHelper::BuildEmergencyAddressLabelText() {
    // Loaded once, on the first call, and reused for the life of the process; the pattern is read
    // anew each time.
    static const std::string addressTitle = hResString::LoadResString("LN_HUIST_Emergency_Address_819462");
    const std::string& pattern = CSettingComponentString::GetInstance()->learnMoreAboutText;
    std::string text;
    // A pattern without a placeholder yields an empty text. Otherwise "About %@" with the title
    // "Address" and the summary "1 Main St" becomes "About Address,1 Main St".
    if (pattern.find("%@") != std::string::npos)
        text = ReplaceFirstPlaceholder(pattern,
                                       addressTitle + "," + CPhoneSettingDataModel::GetInstance()->emergencyAddressSummary.Get());
    emergencyAddressAccessibilityText.Set(text);
}

std::string CNewSettingPanelPhoneViewHelper::FormatPhoneNumberWithExtension(const Vek::CStringT<char>& name,
                                                                            const Vek::CStringT<char>& number) {
    return name.str() + " Ext. " + number.str();
}

// Only "/" separates: "a/b.mp3" gives "b.mp3", while a path written with backslashes alone gives
// an empty name.
Vek::CStringT<char> CNewSettingPanelPhoneViewHelper::GetFileNameFromPath(const Vek::CStringT<char>& path) {
    const std::string p = path.str();
    const auto slash = p.rfind('/');
    if (slash == std::string::npos || slash + 1 == p.size()) return {};
    return p.substr(slash + 1);
}

std::string CNewSettingPanelPhoneViewHelper::FormatTimeAmPm(const std::string& time) {
    const std::string amText = hResString::LoadResString("LN_HUIST_Time_AM_961188");
    const std::string pmText = hResString::LoadResString("LN_HUIST_Time_PM_961188");
    const auto blank = time.find(' ');
    // Without a blank there is no AM or PM mark to translate, so "19:30" comes back as it is.
    if (blank == std::string::npos) return time;
    const std::string clock = time.substr(0, blank);
    std::string mark = time.substr(blank + 1);
    std::transform(mark.begin(), mark.end(), mark.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // For "7:30 pm (Mon)" the clock is "7:30" and the mark "PM (MON)", so the PM pattern is
    // filled. Any mark without "PM" takes the AM pattern.
    std::string result = ReplaceFirstPlaceholder(mark.find("PM") != std::string::npos ? pmText : amText, clock);
    const auto suffix = time.find(" (");
    // The suffix is cut from the original time, not from the upper-cased mark, so "(Mon)" keeps
    // its case.
    if (suffix != std::string::npos) result += time.substr(suffix);
    return result;
}

int CNewSettingPanelPhoneViewHelper::GetForwardToExtensionGreetingLibraryType(bool checkVoicemail,
                                                                              bool connectToOperator) const {
    if (!CPhoneSettingDataModel::GetInstance()->sipOptionBit26.Get()) return 17;
    // The case with both options has to be tested first, or the checkVoicemail line would return
    // 21 for it. With sipOptionBit26 off the options don't matter and the result is 17, the same
    // as with neither option set.
    if (checkVoicemail && connectToOperator) return 22;
    if (checkVoicemail) return 21;
    if (connectToOperator) return 20;
    return 17;
}

std::vector<int> CNewSettingPanelPhoneViewHelper::GetForwardToExtensionGreetingCategoryList(
    bool checkVoicemail, bool connectToOperator) const {
    // Uses the same switch as GetForwardToExtensionGreetingLibraryType, so type 17 goes with the
    // single category 6 while it is off.
    if (!CPhoneSettingDataModel::GetInstance()->sipOptionBit26.Get()) return {6};
    return CPhoneSettingDataModel::GetCategoryListWhenForwardToVoicemail(checkVoicemail, connectToOperator);
}

// Shorthand that passes the current model to the overload taking one.
void SetAddVoicemailSource(AddVoicemailSource source) {
    SetAddVoicemailSource(source, *CPhoneSettingDataModel::GetInstance());
}
