/*
 * Shows the blocked users as a scrolling list under a title bar and a column header, with an
 * unblock button in each row. The panel passes its onUnblock callback to every BlockedUserCell,
 * and the cell calls it with the user's id. Nothing here removes a row: whoever supplies the
 * callback has to update blockedUsers.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_blocked_users.h"

#include <utility>

#include <hUI/controls.h>
#include <hUI/list.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"

namespace {

// The column header's fill; the design system's inverse neutral token.
constexpr const char* kInverseNeutral = "inverse/inverse-neutral";

using hres::Res;

}  // namespace

hui::View SettingPanelBlockedUsers::Build() {
    // Copies of the callbacks are captured below, so the click handlers and the row builder do not
    // reach back into this view.
    auto close = onClose;
    auto unblock = onUnblock;
    // The row height of 56 has to agree with BlockedUserCell, whose content is 55 high and leaves
    // 1 for the divider.
    auto list = hui::List(hui::Bind<std::vector<hui::any>>(blockedUsers), 56.f,
                          [unblock](const hui::any& entry, std::size_t index) {
                              BlockedUserCell cell;
                              cell.index = static_cast<std::int32_t>(index);
                              cell.item = entry;
                              cell.onUnblock = unblock;
                              return hui::View(cell);
                          })
                    .height(440.f)
                    .size(568.f, 280.f)
                    .id("blockedUsers.list");
    return hui::VerticalStack{
        hui::View(hui::VerticalStack{
            hui::HorizontalStack{
                hui::Text(Res("Blocked users"))
                    .color(hui::textStrongerNeutral)
                    .typography(hui::Text::pageTitle)
                    .width(476.f),
                hui::IconButton(std::string("_VelumIcon_CloseFill"))
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .id("blockedUsers.close")
                    .onClick([close] {
                        // onClose may be unset; the button then does nothing.
                        if (close) close();
                    }),
            },
            hui::Text(std::string("Select users below to unblock"))
                .color(hui::textNeutral)
                .typography(hui::Text::itemDescription)
                .width(450.f)
                .padding(0.f, -4.f, 0.f, 0.f),
            hui::VerticalStack{
                hui::VerticalStack{
                    hui::Text(std::string("Name"))
                        .typography(hui::Text::itemTitle)
                        .width(180.f)
                        .padding(17.f, 20.f, 0.f, 0.f),
                }
                    .size(568.f, 56.f)
                    .background(std::string(kInverseNeutral)),
                hui::Divider().justifyContent(Layout::JustifyContent::end),
            }
                .width(568.f),
            list,
        }
            .spacing(12.f)
            .padding(15.f, 25.f, 10.4f, 25.f)),
    }
        .background(std::string(hui::bgDefault));
}

hui::View BlockedUserCell::Build() {
    static const BlockedUserEntity kNobody;
    const BlockedUserEntity* entity = item.get_if<BlockedUserEntity>();
    const BlockedUserEntity* user = entity ? entity : &kNobody;
    // A row that holds no user has nobody to unblock.
    auto unblock = entity ? onUnblock : nullptr;
    // Copied out because user points into this cell's item; the click handler may run after the
    // cell is gone and must not hold that pointer.
    const std::int32_t userId = user->userId;
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Text(user->name).typography(hui::Text::itemTitle).width(404.f).padding(17.f, 0.f, 0.f, 0.f),
            hui::BasicButton(Res("Unblock")).style(hui::BasicButton::tertiary).buttonSize(hui::BasicButton::inlineButton).onClick([unblock, userId] {
                if (unblock) unblock(userId);
            }),
        }
            .alignItems(Layout::Alignment::centred)
            .size(568.f, 55.f),
        hui::Divider().justifyContent(Layout::JustifyContent::end),
    };
}
