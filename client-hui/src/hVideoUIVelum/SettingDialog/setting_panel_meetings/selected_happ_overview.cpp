#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/selected_happ_overview.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_meetings/meeting_setting_data_model.h"

namespace {

void Refresh(const std::vector<hui::any>& list, hui::State<bool>& shown, hui::State<std::string>& countText,
             hui::State<std::vector<hui::any>>& autoOpen) {
    countText = std::to_string(list.size());
    std::vector<hui::any> opened;
    for (const auto& item : list) {
        const auto* app = item.get_if<CMeetingSettingDataModel::AppData>();
        if (app && app->autoOpenType != 0) opened.push_back(item);
    }
    const bool any = !opened.empty();
    autoOpen = std::move(opened);
    shown = any;
}

}  // namespace

SettingPanelSelectedHappOverview::SettingPanelSelectedHappOverview(hui::State<bool> shownState,
                                                                   hui::Bind<bool> openApps,
                                                                   hui::Bind<std::vector<hui::any>> appList,
                                                                   hui::State<std::string> countText,
                                                                   hui::State<std::vector<hui::any>> opened)
    : shown(std::move(shownState)),
      openAppsShown(std::move(openApps)),
      apps(std::move(appList)),
      appCountText(std::move(countText)),
      autoOpenApps(std::move(opened)) {}

SettingPanelSelectedHappOverview::~SettingPanelSelectedHappOverview() { apps.SetViewUpdate(nullptr); }

hui::View SettingPanelSelectedHappOverview::Build() {
    Refresh(apps.Get(), shown, appCountText, autoOpenApps);
    // A view update: the model also empties the list quietly (the host
    // turning apps off), and the overview follows that too.
    apps.SetViewUpdate(nullptr);
    apps.SetViewUpdate([shownState = shown, countText = appCountText,
                        opened = autoOpenApps](const std::vector<hui::any>& list) mutable {
        Refresh(list, shownState, countText, opened);
    });

    auto* model = CMeetingSettingDataModel::GetInstance();
    auto icons = hui::HorizontalStack{
        hui::Loop(hui::TypedListModel<hui::any>(autoOpenApps),
                  [](const hui::any& item) -> hui::View {
                      const auto* app = item.get_if<CMeetingSettingDataModel::AppData>();
                      if (!app) return hui::View();
                      return hui::Image(app->iconPath).size(32, 32).accessibilityName(app->name);
                  }),
    }
                     .spacing(12);
    return hui::VerticalStack{
        hui::Text(model->selectedAppsText).typography(hui::Text::itemDescription).color(hui::textNeutral),
        icons,
    }
        .spacing(12)
        .visible(shown);
}
