/*
 * Turns the manager's item list into a scrolling column, one row per item. Build binds the list to
 * a loop, and the loop hands each item to BuildPanelRow, which picks a row builder by key and adds
 * a visibility rule worked out again from that key.
 */
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hVideoUIVelum/LowerThirdSettings/lower_third_item_rows.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_position_rows.h"
#include "hVideoUIVelum/LowerThirdSettings/lower_third_settings_mgr.h"

namespace lower_third_settings {

hui::View BuildPanelRow(const ClientItem& item) {
    // The key is copied because the visibility lambda below keeps it after this call, when the
    // item reference may no longer be valid.
    const std::string key = item.key;
    hui::View row;
    if (key == kPosXKey) {
        row = BuildPositionRow(item);
    } else if (key == kPosYKey) {
        // Its field is part of the X row.
        row = hui::VerticalStack{}.visible(false);
    } else if (key == "alwaysShow") {
        row = BuildAlwaysShowAutoHideRow(item);
    } else if (key == "autoHideDelay") {
        // An empty stack keeps this item out of the generic BuildItemRow branch, so it draws no
        // row of its own.
        row = hui::VerticalStack{};
    } else {
        row = BuildItemRow(item);
    }
    // Applied after the branches, so one rule covers every kind of row and a new branch needs no
    // visibility code.
    return row.visible(hui::calc([key] { return IsItemVisible(key); }));
}

}  // namespace lower_third_settings

hui::View CLowerThirdSettingsView::Build() {
    CLowerThirdSettingsMgr* mgr = CLowerThirdSettingsMgr::Instance();
    if (!mgr) return hui::VerticalStack{};
    hui::TypedListModel<lower_third_settings::ClientItem> model{
        hui::Bind<std::vector<lower_third_settings::ClientItem>>(mgr->items)};
    return hui::ScrollView(hui::VerticalStack{hui::Loop(model,
                                                        [](const lower_third_settings::ClientItem& item) {
                                                            return lower_third_settings::BuildPanelRow(item);
                                                        })}
                               .spacing(12)
                               .padding(12)
                               .percentWidth(1)
                               .background(hui::fillDefault))
        .background(hui::fillDefault)
        .percentWidth(1)
        .percentHeight(1);
}
