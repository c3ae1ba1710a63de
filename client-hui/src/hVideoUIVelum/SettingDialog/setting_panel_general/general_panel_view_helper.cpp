/*
 * Loads the memory-saver and optimisation settings, builds the version line and writes the user's
 * changes back to policy. initializeState() decides from a feature toggle, or failing that from
 * policy 158, whether memory saver is offered, then fills the values with SetWithoutNotify() so
 * that reading a policy does not write it. initializeStateHandler() attaches the opposite
 * direction, from changed state to policy.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"

#include <charconv>

#include <vekbase/vek_string.h>
#include <vekbiz/app_services.h>
#include <vekbiz/policy.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

namespace {

constexpr hpref::hPolicyId kMemorySaverPolicy = 156;
constexpr hpref::hPolicyId kOptimizationPolicy = 157;
constexpr hpref::hPolicyId kMemorySaverAllowedPolicy = 158;

constexpr int kBalancedOptimization = 2;  // policy numbering: 1 shorter tab load, 2 balanced, 3 faster

// The leading decimal number of text; 0 when it has none.
int LeadingInt(const std::string& text) {
    // from_chars accepts no leading plus, so it is skipped by hand: "+12px" gives 12. A number too
    // large for int is reported as an error and so gives 0.
    int n = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    if (std::from_chars(begin, end, n).ec != std::errc()) return 0;
    return n;
}

}  // namespace

CGeneralPanelViewHelper* CGeneralPanelViewHelper::instance_ = nullptr;

CGeneralPanelViewHelper* CGeneralPanelViewHelper::GetInstance() {
    if (!instance_) instance_ = new CGeneralPanelViewHelper();
    return instance_;
}

void CGeneralPanelViewHelper::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CGeneralPanelViewHelper::CGeneralPanelViewHelper() {
    memorySaverItem.value.SetWithoutNotify(true);
    // Index 1 stands for policy value 2, balanced, the same choice initializeState() falls back
    // to.
    optimizationItem.value.SetWithoutNotify(1);
}

CGeneralPanelViewHelper::~CGeneralPanelViewHelper() {
    // Tearing the states down must not write anything back.
    memorySaverItem.value.SetUpdate(nullptr);
    optimizationItem.value.SetUpdate(nullptr);
}

void CGeneralPanelViewHelper::initializeState() {
    CTeamChatSettingDataModel::GetInstance()->presenceStatusVisible.Set(QueryConfContextFlag251() &&
                                                                         QueryActiveContextFlag352());

    int recycle = 0;
    Vek::CStringT<char> toggle;
    if (Vek::QueryFeatureToggle("toggleUserProportionRecycleWebview", "web", toggle) != 0 && !toggle.IsEmpty())
        recycle = LeadingInt(toggle.str());
    memorySaverAvailable.Set(recycle > 0);
    // Policy 158 can only add availability: a toggle of "5" has already settled it, while "0" or
    // "off" leaves the decision to the policy.
    if (!memorySaverAvailable.Get()) {
        int allowed = 0;
        if (Vek::QueryBooleanPolicyValueFromMemory(kMemorySaverAllowedPolicy, allowed, nullptr, nullptr, nullptr) != 0 &&
            allowed != 0)
            memorySaverAvailable.Set(true);
    }

    if (memorySaverAvailable.Get()) {
        int saver = 0;
        bool saverLocked = false;
        Vek::QueryBooleanPolicyValueFromMemory(kMemorySaverPolicy, saver, &saverLocked, nullptr, nullptr);
        memorySaverItem.value.SetWithoutNotify(saver != 0);
        memorySaverItem.enabled.Set(!saverLocked);
        memorySaverItem.visible.Set(true);

        int optimization = kBalancedOptimization;
        bool optimizationLocked = false;
        Vek::QueryInt32PolicyValueFromMemory(kOptimizationPolicy, optimization, &optimizationLocked, nullptr,
                                             nullptr);
        // A policy value outside 1 to 3 is shown as balanced: 7 becomes 2, hence index 1. The
        // stored policy itself is not corrected here.
        if (optimization < 1 || optimization > 3) optimization = kBalancedOptimization;
        optimizationItem.value.SetWithoutNotify(optimization - 1);
        optimizationItem.enabled.Set(!optimizationLocked);

        // Must follow the load of memorySaverItem above, since that load is quiet and no handler
        // passes the value on.
        optimizationVisible.Set(memorySaverItem.value.Get());
    }

    versionText = hResString::LoadResString("Version:%@");
    // Without the placeholder the text stays as loaded; otherwise "Version:%@" with version 6.1
    // becomes "Version:6.1".
    const auto at = versionText.find("%@");
    if (at != std::string::npos) versionText.replace(at, 2, Vek::GetDisplayVersion().str());
}

void CGeneralPanelViewHelper::initializeStateHandler() {
    memorySaverItem.value.SetUpdate([this](const bool& v) {
        optimizationVisible.Set(v);
        const int on = v ? 1 : 0;
        Vek::UpdateUserSettingAsBoolean(kMemorySaverPolicy, on, 1, nullptr);
    });
    optimizationItem.value.SetUpdate([](const int& v) {
        // Undoes the shift made on loading: index 0 is written as 1, index 2 as 3.
        const int policy = v + 1;
        Vek::UpdateUserSettingAsInt32(kOptimizationPolicy, policy, 1, nullptr);
    });
}
