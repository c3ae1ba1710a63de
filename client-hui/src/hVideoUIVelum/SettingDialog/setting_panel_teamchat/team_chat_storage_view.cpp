// The chat storage group of the team chat preferences page and its cells.
#include <memory>
#include <string>
#include <utility>

#include <hUI/environment.h>
#include <hUI/list.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/setting_panel_teamchat.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

namespace {

// Compared with each entry's name in StorageCell, so it has to match the host's spelling exactly
// and stay untranslated. With any other spelling the entry would be drawn as an ordinary chat,
// without its information button.
constexpr const char* kUnavailableSessions = "Unavailable Sessions";

using hres::Res;

// Every "%@" of the learn-more text takes the subject.
std::string LearnMoreAboutAll(const std::string& subject) {
    // A local copy, so the replacements below leave the shared component text unchanged for its
    // next reader.
    std::string text = CSettingComponentString::GetInstance()->learnMoreAboutText;
    // The search resumes behind the inserted subject, so a subject that itself holds "%@" is not
    // expanded again and the loop ends. With the 20 characters of "Unavailable Sessions" put in at
    // position 6, it goes on at 26.
    for (auto at = text.find("%@"); at != std::string::npos; at = text.find("%@", at + subject.size()))
        text.replace(at, 2, subject);
    return text;
}

// Turns one entry of the model's list into a cell. An entry of another type, or one holding a null
// pointer, still gives a row: it has the index, count and callback, but keeps the cell's default
// name, size and tick.
hui::View StorageCell(const hui::any& entry, std::size_t index, const std::string& tooltip) {
    CTeamChatSettingDataModel* m = CTeamChatSettingDataModel::GetInstance();
    ChatStorageCellView cell;
    // Fetches the model at the time of the tick instead of capturing m, so a cell that outlives
    // ReleaseInstance holds no stale pointer.
    cell.onCheckChanged = [](std::uint64_t row, bool checked) {
        CTeamChatSettingDataModel::GetInstance()->OnChatStorageCheckboxChanged(row, checked);
    };
    cell.unavailableTooltip = tooltip;
    cell.index = index;
    // Read once while the cell is made; it is the total in the spoken "1 of 12".
    cell.count = m->chatStorageItems.Get().size();
    // Two tests are needed: get_if gives null for an entry of another type, and the shared pointer
    // inside a matching entry may itself be null.
    if (const auto* data = entry.get_if<std::shared_ptr<ChatChannelStorageData>>(); data && *data) {
        cell.name = (*data)->name;
        cell.sessionId = (*data)->sessionId;
        cell.formattedSize = (*data)->GetFormattedSize();
        // The cell gets a state of its own that starts from the stored tick. A click therefore
        // reaches the stored data only through onCheckChanged.
        cell.checkStatus = hui::State<hui::Checkbox::Status>((*data)->checkState);
        cell.isUnavailable = cell.name == kUnavailableSessions;
    }
    return cell;
}

}  // namespace

// Builds the group from top to bottom: heading, summary with progress, the box of list,
// placeholder and buttons, and the error line. The parts are bound to the model's states, so the
// model drives them after this method has returned; only the resource texts are fixed here.
hui::View SettingPanelTeamChatBase::BuildChatStorageManagerGroup() {
    CTeamChatSettingDataModel& m = *CTeamChatSettingDataModel::GetInstance();
    // These texts are loaded up front and captured by value, because the handlers and the cell
    // builder run after this method's locals are gone.
    const std::string allSelected = Res("LN_IM_Settings_AllSelected_1112724");
    const std::string allDeselected = Res("LN_IM_Settings_AllDeselected_1112724");
    const std::string tooltip = Res("LN_IM_UnAvailableSessions_tooltip_1112724");

    auto list = hui::List(hui::Bind<std::vector<hui::any>>(m.chatStorageItems), 54.f,
                          [tooltip](const hui::any& entry, std::size_t index) {
                              // The index is the entry's position in chatStorageItems and comes
                              // back unchanged in OnChatStorageCheckboxChanged, so it is only
                              // meaningful for the list it was built from.
                              return StorageCell(entry, index, tooltip);
                          })
                    .size(510.f, 244.f)
                    .accessibilityName(m.chatStorageAccessibilityName)
                    .accessibilityFocusable(true)
                    .visible(m.chatStorageHasItems)
                    .id("teamChat.chatStorage.list");

    // The placeholder takes the list's height of 244, so the box keeps its size when one replaces
    // the other. Each follows a state of its own, chatStorageEmpty here and chatStorageHasItems
    // for the list, so the model has to change the two together.
    auto empty = hui::Conditional(
        m.chatStorageEmpty, hui::VerticalStack{
                                hui::Image(std::string("setting_empty_placeholder.svg")).size(180.f, 180.f),
                                hui::Text(Res("LN_IM_Settings_NoDataToClear_1112724"))
                                    .typography(hui::Text::itemTitle)
                                    .color(hui::textNeutral)
                                    .accessibilityFocusable(true),
                            }
                                .spacing(12.f)
                                .alignItems(Layout::Alignment::centred)
                                .justifyContent(Layout::JustifyContent::centred)
                                .percentWidth(1.f)
                                .height(244.f));

    // Select all needs only entries, while Deselect and Clear need at least one tick. Both
    // conditions are states kept by the model, so code that changes ticks must also bring
    // chatStorageHasSelection up to date.
    auto buttons = hui::HorizontalStack{
        hui::BasicButton(Res("LN_SelectAll_1112724"))
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::inlineButton)
            .enabled(m.chatStorageHasItems)
            .telemetryId("3qw2e5dl")
            .telemetryModule(hui::settingsWindowModule)
            .id("teamChat.chatStorage.selectAll")
            .onClick([allSelected] {
                // The model is changed first and the result announced afterwards, since the ticks
                // change in rows that do not have the accessibility focus.
                CTeamChatSettingDataModel::GetInstance()->SelectAllChatStorage();
                hui::Environment::Instance().NotifyAccessibilityMessage(allSelected);
            }),
        hui::BasicButton(Res("LN_Deselect_1112724"))
            .style(hui::BasicButton::secondary)
            .buttonSize(hui::BasicButton::inlineButton)
            .enabled(m.chatStorageHasSelection)
            .telemetryId("jxvilu3h")
            .telemetryModule(hui::settingsWindowModule)
            .id("teamChat.chatStorage.deselect")
            .onClick([allDeselected] {
                CTeamChatSettingDataModel::GetInstance()->DeselectAllChatStorage();
                hui::Environment::Instance().NotifyAccessibilityMessage(allDeselected);
            }),
        hui::Spacer(),
        hui::BasicButton(Res("LN_Clear_1112724"))
            .style(hui::BasicButton::dangerSecondary)
            .buttonSize(hui::BasicButton::inlineButton)
            .enabled(m.chatStorageHasSelection)
            .telemetryId("j3jfrlja")
            .telemetryModule(hui::settingsWindowModule)
            .id("teamChat.chatStorage.clear")
            .onClick([] { CTeamChatSettingDataModel::GetInstance()->ClearSelectedChatStorage(); }),
    }
                       .spacing(12.f)
                       .alignItems(Layout::Alignment::centred)
                       .percentWidth(1.f)
                       .padding(8.f, 16.f, 8.f, 8.f);

    // Captured by value in the visibility calculation below, which runs again after this method
    // has returned. An empty text hides the whole line.
    hui::State<std::string> error = m.chatStorageErrorText;
    return hui::VerticalStack{
        hui::Text(Res("LN_IM_Settings_ClearChatStorage_1112724"))
            .color(hui::textStrongerNeutral)
            .typography(hui::Text::display3)
            .borderRadius(4.f)
            .id("setting.item.ChatStorageManager"),
        hui::HorizontalStack{
            hui::Text(m.chatStorageSummaryText).typography(hui::Text::itemTitle).color(hui::textNeutral),
            hui::Text(m.chatStorageProgressText)
                .typography(hui::Text::itemTitle)
                .color(hui::textNeutral)
                .padding(10.f, 0.f, 0.f, 0.f)
                .visible(m.chatStorageClearing),
        }
            .spacing(0.f),
        hui::VerticalStack{list, empty, buttons}
            .padding(8.f)
            .border(hui::borderSubtleNeutral)
            .borderWidth(1.f)
            .borderRadius(10.f)
            .percentWidth(1.f),
        hui::Text(error)
            .typography(hui::Text::itemTitle)
            .color(hui::textError)
            .visible(hui::calc([error] { return !error.Get().empty(); }))
            .id("teamChat.chatStorage.error"),
    }
        .spacing(12.f);
}

// Draws one row with two ways to toggle it, the checkbox and a press anywhere on the row. Both
// work on the same status and report through the same callback, so the model gets the same answer
// from either.
hui::View ChatStorageCellView::Build() {
    // The information button needs both the special entry and a text to show; if the tooltip
    // resource is empty, the entry gets the plain name line.
    const bool showInfo = isUnavailable && !unavailableTooltip.empty();
    auto nameText = [this] {
        return hui::Text(name).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).wrapMode(
            hui::Text::noWrap);
    };
    hui::View nameLine;
    if (showInfo) {
        nameLine = hui::HorizontalStack{
            nameText(),
            hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .popover(BuildPopoverTextView(unavailableTooltip))
                .accessibilityName(LearnMoreAboutAll(kUnavailableSessions))
                .forceEnabled(),
        }
                       .spacing(4.f)
                       .alignItems(Layout::Alignment::centred)
                       .width(432.f);
    } else {
        nameLine = nameText().width(432.f);
    }

    // The handlers capture these copies and not "this", because the cell object may be gone by the
    // time the user clicks.
    hui::State<hui::Checkbox::Status> status = checkStatus;
    const std::uint64_t row = index;
    auto changed = onCheckChanged;
    // The checkbox label is a blank, as the name is drawn beside it; assistive tools get name and
    // size instead. The position is spoken from one: index 0 in a list of 12 gives "1 of 12".
    auto box = hui::Checkbox(status, std::string(" "))
                   .accessibilityName(name + ", " + formattedSize)
                   .accessibilityDescription(std::to_string(index + 1) + " of " + std::to_string(count))
                   .accessibilityFocusable(true)
                   .onChange([status, row, changed](hui::Checkbox::Status) {
                       // Reads the bound state and ignores the handler's argument. Any status
                       // other than checked is reported as false.
                       if (changed) changed(row, status.Get() == hui::Checkbox::checked);
                   });

    return hui::Pressable(hui::HorizontalStack{
                              box,
                              hui::VerticalStack{
                                  nameLine,
                                  hui::Text(formattedSize)
                                      .typography(hui::Text::itemDescription)
                                      .color(hui::textNeutral)
                                      .wrapMode(hui::Text::noWrap)
                                      .width(432.f),
                              }
                                  .spacing(2.f),
                          }
                              .alignItems(Layout::Alignment::centred)
                              .spacing(8.f)
                              .width(468.f)
                              .padding(12.f, 6.f, 12.f, 6.f))
        .stateBackgrounds(std::vector<std::string>{"", hui::stateSubtleNeutralHover, hui::stateSubtleNeutralPress})
        .borderRadius(8.f)
        .onClick([status, row, changed]() mutable {
            // Read before Set, because afterwards the state already holds the new value. An
            // unticked row gives false here, becomes checked, and reports true.
            const bool wasTicked = status.Get() == hui::Checkbox::checked;
            status.Set(wasTicked ? hui::Checkbox::unchecked : hui::Checkbox::checked);
            // A cell made without a callback still toggles its own tick; the test keeps the empty
            // callback from being called.
            if (changed) changed(row, !wasTicked);
        });
}
