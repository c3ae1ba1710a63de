/*
 * Gives each language test a fake host of its own, with short references to the parts that the
 * tests set up. Popups are looked up in the toolkit's live window list, not through the model: one
 * counts when it is visible and its content holds the popup title node.
 */
#pragma once
// The language tests' host: the language-panel logic and the main
// instance's language interface of one fake host, and what a page shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/mount.h>
#include <hUI/window.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_language/language_setting_data_model.h>
#include <hVideoUIVelum/meeting_component/popup_dialog_mgr/popup_dialog.h>

namespace language_tests {

using Calls = std::vector<std::string>;
using Names = std::list<std::string>;
using Ids = std::vector<std::uint32_t>;

inline std::string T(const char* key) { return hResString::LoadResString(key); }

// The ids come first here so that both flags can default to 1, while the aggregate keeps its own
// order: Info({1, 2}, 2) builds {1, 1, 2, {1, 2}}.
inline ns_hv_conf_universal_ui::LanguageSelectorInfo Info(Ids ids, std::uint32_t current, int shown = 1,
                                                          int enabled = 1) {
    return {shown, enabled, current, std::move(ids)};
}

class LanguageTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the windows close while the host still
    // exists.
    ~LanguageTest() override { hui::HUIWindow::CloseAll(); }

    CLanguageSettingDataModel* Model() { return CLanguageSettingDataModel::GetInstance(); }

    // The shown popup windows' titles.
    static std::vector<std::string> OpenTitles() {
        std::vector<std::string> out;
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->Content())
                if (hui::Node* t = w->Content()->FindByTestId(PopupDialogView::kTitleId)) out.push_back(t->Text());
        return out;
    }
    static std::shared_ptr<hui::HUIWindow> Popup(const std::string& title) {
        for (auto& w : hui::HUIWindow::LiveWindows())
            if (w->IsVisible() && w->Content())
                if (hui::Node* t = w->Content()->FindByTestId(PopupDialogView::kTitleId); t && t->Text() == title)
                    return w;
        return nullptr;
    }
    static bool ClickButton(const std::shared_ptr<hui::HUIWindow>& w, bool primary) {
        // The window and its content must exist; a missing button gives false, as does a click the
        // button refuses.
        hui::Node* b =
            w->Content()->FindByTestId(primary ? PopupDialogView::kPrimaryButtonId : PopupDialogView::kSecondaryButtonId);
        return b && b->Click();
    }

    // Must stay first: the references below are bound from it in declaration order.
    fake_host::FakeHost host;
    fake_host::FakeLanguagePanelLogic& logic = host.UniversalUi().LanguagePanel();
    fake_host::FakeConfLanguageAPI& conf = host.ConfApp().DefaultInst().Language();
    fake_host::FakeLanguageDialogApi& dialogs = host.UniversalUi().LanguageDialog();
};

}  // namespace language_tests
