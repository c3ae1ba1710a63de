#pragma once
// The list of in-meeting apps the user may have opened automatically, one row
// per app, shown in place of the meetings page's main list.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <vekbase/vek_string.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"

// One app: a switch, or a drop-down where an administrator preset the choice.
class SettingAppItemToggleView : public hui::CustomView<SettingAppItemToggleView> {
public:
    explicit SettingAppItemToggleView(const CMeetingSettingDataModel::AppData& app);
    SettingAppItemToggleView(const SettingAppItemToggleView&) = default;
    SettingAppItemToggleView& operator=(const SettingAppItemToggleView&) = delete;
    ~SettingAppItemToggleView() override;

    hui::View Build() override;

    std::string name;
    std::string iconPath;
    std::string appId;
    Vek::CStringT<char> hostText;
    int webAutoOpenType = 0;
    int webLocked = 0;
    int autoOpenType = 0;
    int hasWebSetting = 0;
    hui::State<bool> switchOn{false};
    hui::State<std::string> hoverBackground{std::string()};
    hui::State<int> selectedIndex{0};
    // The row's texts are looked up where they are shown or spoken, not kept
    // in every row.

private:
    void OnSwitchChanged(bool on);
    void OnSelectionChanged(int index);
    hui::View BuildRow(hui::View trailing, bool dropDownForm);
    hui::View BuildNormalToggleView();
    hui::View BuildWebBothView(bool locked);
    hui::View BuildDropDownView(const std::string& label, std::vector<std::string> entries, int selected);
};

class SettingOpenSelectedHalvoAppsView : public hui::CustomView<SettingOpenSelectedHalvoAppsView> {
public:
    SettingOpenSelectedHalvoAppsView(hui::Bind<std::vector<hui::any>> apps, hui::State<bool> hasApps,
                                     hui::State<bool> loaded, hui::Bind<bool> openAppsShown);
    SettingOpenSelectedHalvoAppsView(const SettingOpenSelectedHalvoAppsView&) = default;
    SettingOpenSelectedHalvoAppsView& operator=(const SettingOpenSelectedHalvoAppsView&) = delete;
    // Removes what Build installed on the model's list.
    ~SettingOpenSelectedHalvoAppsView() override;

    hui::View Build() override;

    hui::Bind<std::vector<hui::any>> apps;
    hui::State<bool> hasApps{false};
    hui::State<bool> loaded{false};
    hui::Bind<bool> openAppsShown;
};
