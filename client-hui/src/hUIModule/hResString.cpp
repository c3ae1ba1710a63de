/*
 * Looks texts up by key in the localisation store, after making sure the library's own strings are
 * registered there, and asks the application object how it looks. The two-key lookup runs the
 * one-key lookup twice and joins the results, while the component loader stores one-key results in
 * the shared CSettingComponentString instance.
 */
#include "hUIModule/hResString.h"

#include <Velum/app_system.h>
#include <Velum/velum.h>

#include "hUIModule/hui_resource.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {

constexpr int kYes = 1;

// Replaces every "%@" in one pass; replaced text is never scanned again.
std::string ReplaceObjectPlaceholders(const std::string& format, const std::string& arg) {
    static const std::string kPlaceholder = "%@";
    std::string out;
    out.reserve(format.size() + arg.size());
    std::size_t from = 0;
    // For the format "a %@ b", at is 2: "a " and arg are appended, from becomes 4, and the tail "
    // b" follows after the loop.
    for (std::size_t at = format.find(kPlaceholder); at != std::string::npos;
         at = format.find(kPlaceholder, from)) {
        out.append(format, from, at - from);
        out += arg;
        from = at + kPlaceholder.size();
    }
    out.append(format, from, std::string::npos);
    return out;
}

}  // namespace

std::string hResString::LoadResString(const std::string& key) {
    (void)HUIClientResource::ResourceDir();  // registers the library's strings if not done yet
    return VHVLocalized::Find(key).value_or(std::string());
}

std::string hResString::LoadResString(const std::string& formatKey, const std::string& argKey) {
    std::string format = LoadResString(formatKey);
    // Giving up here keeps a half-built sentence, or one with a gap where the argument belongs,
    // from being shown.
    if (format.empty()) return {};
    std::string arg = LoadResString(argKey);
    if (arg.empty()) return {};
    return ReplaceObjectPlaceholders(format, arg);
}

void hResString::LoadComponentResString() {
    CSettingComponentString& s = *CSettingComponentString::GetInstance();
    // The one-key lookup fills nothing in, so a "%@" in this text is stored as it stands.
    s.learnMoreAboutText = LoadResString("LN_AX_LearnMoreAbout_%@_644461");
    s.backText = LoadResString("Back");
    s.playRingtoneText = LoadResString("LN_Settings_Audio_Play_Ringtone_Title_188147");
    s.pauseText = LoadResString("Pause");
    s.copyText = LoadResString("Copy");
    s.editText = LoadResString("Edit");
    s.deleteText = LoadResString("LN_Drafts_Action_Delete_426427");
    s.closeText = LoadResString("Close");
    s.popInText = LoadResString("LN_Sidepanel_Tip_Popin_529219");
    s.popOutText = LoadResString("LN_Sidepanel_Tip_Popout_529219");
    s.selectedText = LoadResString("LN_Accessibility_Selected_165265");
}

bool hResString::IsDarkMode() {
    VHVApplication* app = VHVApplication::Shared();
    if (!app || !app->RespondsToIsDarkMode()) return false;
    // Only the value 1 counts as dark; any other answer reads as light.
    return app->IsDarkMode() == kYes;
}
