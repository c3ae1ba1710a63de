/*
 * Nests an account-sized avatar and an empty stack in a padded row, the row in a bordered box, and
 * the box in the page's outer padding, with no bound state or update function involved.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_account/setting_panel_my_account.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

namespace {
constexpr hui::Avatar::Size kAccountAvatarSize = hui::Avatar::accountAvatar;
}  // namespace

SettingPanelMyAccount::SettingPanelMyAccount() : userName("Sample User"), planName("Single add-on") {}

hui::View SettingPanelMyAccount::Build() {
    auto avatar = hui::Avatar().avatarSize(kAccountAvatarSize).padding(0, 0, 8, 0);
    auto row = hui::HorizontalStack{avatar, hui::VerticalStack{}}.padding(24);
    auto frame = hui::VerticalStack{row}.borderWidth(1).border(hui::borderSubtleNeutral).borderRadius(8);
    return hui::VerticalStack{hui::View(frame)}.padding(14, 19, 14, 20);
}
