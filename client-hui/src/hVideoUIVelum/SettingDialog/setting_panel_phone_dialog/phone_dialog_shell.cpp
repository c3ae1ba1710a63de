/*
 * Builds a phone dialog's minimal view as one column: the title, the given texts in order, then an
 * optional close button. Element ids are derived from the caller's id, so that id should be unique
 * among the views shown together.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_shell.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"

hui::View PhoneDialogShell(hui::DialogType type, const std::string& title, const std::string& id,
                           const PhoneDialogShellOptions& options) {
    if (options.setWindowTitle) SetPhoneDialogWindowTitle(type, title);
    std::vector<hui::View> rows{hui::Text(title).typography(hui::Text::pageTitle).id(id + ".title")};
    // The position forms the id, so the first text is id.text0; reordering the texts changes which
    // id each one gets.
    for (std::size_t i = 0; i < options.texts.size(); ++i)
        rows.push_back(hui::Text(options.texts[i]).typography(hui::Text::itemTitle).id(id + ".text" + std::to_string(i)));
    // The click handler captures type by value because it runs after this function has returned.
    if (!options.closeText.empty())
        rows.push_back(hui::HorizontalStack({hui::BasicButton(options.closeText).style(hui::BasicButton::secondary).id(id + ".close").onClick(
                                                [type] { CPhoneSettingDataModel::GetInstance()->CloseDialog(type); })})
                           .alignment(Layout::Alignment::trailing));
    return hui::VerticalStack(std::move(rows)).spacing(16).padding(24).background(std::string(hui::fillDefault)).id(id);
}
