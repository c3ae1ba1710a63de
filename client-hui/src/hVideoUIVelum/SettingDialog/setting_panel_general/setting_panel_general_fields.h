#pragma once
// The general settings page: its fields, the view-side states that follow
// the general model (colour-mode card images, auto-call tooltip), the look all
// its sections share and the builders of its sections and sub-page.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingPanelGeneral : public hui::CustomView<SettingPanelGeneral> {
public:
    SettingPanelGeneral();
    SettingPanelGeneral(const SettingPanelGeneral&) = default;
    SettingPanelGeneral& operator=(const SettingPanelGeneral&) = delete;
    ~SettingPanelGeneral() override;

    hui::View Build() override;

    // The light and system card images follow the accent theme.
    void UpdateAppearanceResource();
    // Whether the update-channel group may be offered (the view helper's state).
    void UpdateAutoUpdateSpeedVisible();
    // The auto-call tooltip says why the locked switch cannot be changed.
    void UpdateAutoCallTips();
    void UpdateAutoCallTipVisible();

    // Sections.
    hui::View GetAppearanceView();
    hui::View GetHalvoAssistantView();
    hui::View GetFallbackToNativeHomeView();
    hui::View GetHalvoSuiteView();
    void OnClickLearnMoreAboutUpdate();
    hui::View GetNavigationBarView();
    hui::View GetBravaView();
    hui::View GetPresenceStatusView();
    hui::View GetScheduleMeetingView();
    hui::View GetHalvoAppsView();
    // The versions sub-page, bound to the model's versions-page state.
    hui::View GetHalvoSuiteVersionsView();

    hui::State<std::string> lightOptionImage{std::string()};
    hui::State<std::string> darkOptionImage{std::string()};
    hui::State<std::string> systemOptionImage{std::string()};
    hui::Bind<int> themeColorWatch{0};
    hui::Bind<std::vector<hui::any>> updateChannelsWatch{std::vector<hui::any>()};
    hui::Bind<bool> autoUpdateWatch{true};
    hui::Bind<bool> autoCallWatch{false};
    hui::Bind<bool> autoCallEnabledWatch{true};
    hui::State<bool> autoCallTipVisible{false};
    hui::State<std::string> autoCallTip{std::string()};
    hui::State<std::string> sidebarRowBackground{std::string()};
};

// The look shared by the general page's sections.
namespace general_page {

inline constexpr float kCardPadding = 8.f;
inline constexpr float kAppearanceCardPadding = 16.f;

// A section heading; id is the heading's view id.
hui::Text SectionHeading(const std::string& text, const std::string& id);
// A bordered, full-width card stacking the given views.
hui::VerticalStack SectionCard(std::vector<hui::View> content, float padding = kCardPadding);
// A heading above its cards, stacked with the sections' spacing.
hui::VerticalStack Section(hui::View heading, std::vector<hui::View> cards);

}  // namespace general_page
