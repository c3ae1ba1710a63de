#pragma once
// The general page's sub-page of version numbers: a back button, the
// client's own version line, a button that copies all versions and one row
// per product of the client family. Copying hands the text to the host as a
// settings event; the view never touches the clipboard itself.
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class HalvoSuiteVersionsView : public hui::CustomView<HalvoSuiteVersionsView> {
public:
    // shown: the sub-page is shown; hasVersions: the list is not empty;
    // versions: CGeneralSettingDataModel::AppVersionItem elements.
    HalvoSuiteVersionsView(const hui::Bind<bool>& shown, const hui::Bind<bool>& hasVersions,
                           const hui::Bind<std::vector<hui::any>>& versions);

    hui::View Build() override;

    hui::Bind<bool> shown;
    std::string versionText;  // the client's version line, as it was at construction
    hui::Bind<bool> hasVersions;
    hui::Bind<std::vector<hui::any>> versions;
    hui::State<bool> rowHovered{false};
    hui::State<bool> rowFocused{false};
    hui::State<bool> copyFocused{false};
    hui::State<bool> copyVisible{false};
    hui::State<std::string> backButtonId{std::string()};
};
