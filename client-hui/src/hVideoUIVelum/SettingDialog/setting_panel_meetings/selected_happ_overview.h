#pragma once
// The summary under the meetings page's apps row: the count text and the
// icons of the apps chosen to open automatically.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelSelectedHappOverview : public hui::CustomView<SettingPanelSelectedHappOverview> {
public:
    SettingPanelSelectedHappOverview(hui::State<bool> shown, hui::Bind<bool> openAppsShown,
                                     hui::Bind<std::vector<hui::any>> apps, hui::State<std::string> appCountText,
                                     hui::State<std::vector<hui::any>> autoOpenApps);
    SettingPanelSelectedHappOverview(const SettingPanelSelectedHappOverview&) = default;
    SettingPanelSelectedHappOverview& operator=(const SettingPanelSelectedHappOverview&) = delete;
    // Removes what Build installed on the model's list before anything else
    // goes, so a later change of the list never reaches this view.
    ~SettingPanelSelectedHappOverview() override;

    hui::View Build() override;

    hui::State<bool> shown;
    hui::Bind<bool> openAppsShown;
    hui::Bind<std::vector<hui::any>> apps;
    hui::State<std::string> appCountText;
    hui::State<std::vector<hui::any>> autoOpenApps;
};
