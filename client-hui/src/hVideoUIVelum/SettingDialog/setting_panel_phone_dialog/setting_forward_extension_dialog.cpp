/*
 * Lets the user forward calls to another extension, chosen by kind and search, and decide what
 * happens to unanswered calls. The kind index is mapped to a level for the model query; the
 * matches come back through the bound extensions, refill the options and select the saved
 * extension. A pick is copied into pickedId and pickedText, and Continue is enabled once the pick
 * or the checkbox differs from what is stored. Nothing reaches the routing type's block before
 * Continue, which closes the dialog, writes the block and publishes it.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_extension_dialog.h"

#include <list>

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

namespace {

struct ExtensionTexts {
    std::string title = hResString::LoadResString("LN_HUIST_Forward_To_Another_Extension_917148");
    std::string label = hResString::LoadResString("LN_HUIST_Forward_To_917148");
    std::string search = hResString::LoadResString("LN_HUIST_Search_By_Name_Email_Extension_917148");
    std::string voicemail = hResString::LoadResString("LN_HUIST_Send_Unanswered_Calls_To_My_Voicemail_917148");
    // The position in this list is the kind index that extensionKindIndexToLevel turns into a
    // level, so a change of order or a new entry needs the same change in the helper's maps.
    std::list<std::string> kinds = {
        hResString::LoadResString("LN_User_276949"),
        hResString::LoadResString("Halvo Room"),
        hResString::LoadResString("LN_HUIST_Common_Area_917148"),
        hResString::LoadResString("LN_HUIST_Cisco_Polycom_Room_917148"),
        hResString::LoadResString("LN_HUIST_Auto_Receptionist_917148"),
        hResString::LoadResString("LN_HUIST_Call_Queue_917148"),
        hResString::LoadResString("LN_HUIST_Shared_Line_Group_917148"),
    };
    std::string continueText = hResString::LoadResString("Continue");
    std::string cancel = hResString::LoadResString("Cancel");
};

// Loaded at the first call and kept, so later dialogs reuse the same strings.
const ExtensionTexts& ExtensionDialogTexts() {
    static const ExtensionTexts texts;
    return texts;
}

// Returns a reference to the model's own block, so reads see its current values and not those from
// when the dialog opened.
RoutingTypeData& BlockOf(std::uint32_t routingType) {
    return CPhoneSettingDataModel::GetInstance()->GetRoutingTypeData(
        static_cast<halvo_sipcall_app::RoutingType>(routingType));
}

}  // namespace

// The greeting value becomes the checkbox status and is cast back to int when it is compared or
// stored. It is the dialog's own copy, while the binds follow their source.
SettingForwardExtensionDialog::SettingForwardExtensionDialog(std::uint32_t routing, int playCalleeGreeting,
                                                             hui::Bind<int> extensionLevel, hui::Bind<Text> extensionId,
                                                             hui::Bind<Results> results)
    : routingType(routing),
      voicemailCheck(static_cast<hui::Checkbox::Status>(playCalleeGreeting)),
      savedExtensionLevel(std::move(extensionLevel)),
      savedExtensionId(std::move(extensionId)),
      extensions(std::move(results)) {}

// A level missing from the map leaves the kind as it is.
void SettingForwardExtensionDialog::SelectKindOfSavedLevel(int level) {
    const auto& toIndex = CNewSettingPanelPhoneViewHelper::GetInstance()->extensionKindLevelToIndex;
    if (auto found = toIndex.find(level); found != toIndex.end()) kindIndex.Set(found->second);
}

void SettingForwardExtensionDialog::QueryExtensionsOfKind(int index) {
    const auto& toLevel = CNewSettingPanelPhoneViewHelper::GetInstance()->extensionKindIndexToLevel;
    auto found = toLevel.find(index);
    if (found == toLevel.end()) return;
    // The empty keyword goes with the saved id; a typed search in DebounceQueryExtension sends an
    // empty id instead.
    CPhoneSettingDataModel::GetInstance()->QueryExtension(found->second, "", savedExtensionId.Get());
}

// Rows keep the order of extensions, so pickedIndex fits both lists. The no-data row stands at
// index 0 of an empty result, where ApplySelectedExtension finds nothing to pick.
void SettingForwardExtensionDialog::UpdateExtensionOptions() {
    std::vector<std::vector<hui::Text>> options;
    const Results& list = extensions.Get();
    options.reserve(list.empty() ? 1 : list.size());
    for (const auto& e : list)
        options.push_back({hui::Text(e.displayName.str()).color(std::string(hui::textStrongerNeutral)),
                           hui::Text(e.detail.str()).color(std::string(hui::textNeutral))});
    if (list.empty()) options.push_back(PhoneNoDataOption());
    extensionOptions.Set(std::move(options));
}

// The first entry with the saved id wins; without one pickedIndex is not touched.
void SettingForwardExtensionDialog::SelectSavedExtension() {
    const Results& list = extensions.Get();
    const Text& saved = savedExtensionId.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].extensionId == saved) {
            pickedIndex.Set(static_cast<int>(i));
            return;
        }
    }
}

void SettingForwardExtensionDialog::ApplySelectedExtension() {
    const int index = pickedIndex.Get();
    const Results& list = extensions.Get();
    // Returning here keeps the earlier pick, so a result list that no longer holds the index does
    // not lose it.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
    const auto& e = list[static_cast<std::size_t>(index)];
    // Copied out of the list, because the next search replaces the entry that e refers to.
    pickedId = e.extensionId;
    pickedText = CNewSettingPanelPhoneViewHelper::FormatPhoneNumberWithExtension(e.displayName, e.extensionNumber);
    UpdateContinueEnabled();
}

// Either change is enough. With the stored extension picked, a checkbox status of 1 against a
// stored 0 enables Continue, and setting it back to 0 disables it again.
void SettingForwardExtensionDialog::UpdateContinueEnabled() {
    if (!pickedId.IsEmpty() && pickedId != savedExtensionId.Get()) {
        continueEnabled.Set(true);
        return;
    }
    continueEnabled.Set(static_cast<int>(voicemailCheck.Get()) != BlockOf(routingType).overflowPlayCalleeVmGreeting.Get());
}

void SettingForwardExtensionDialog::DebounceQueryExtension(const std::string& keyword) {
    // The text of a picked option is not a search.
    for (const auto& e : extensions.Get())
        if (keyword == e.displayName.str() + " " + e.detail.str()) return;
    const auto& toLevel = CNewSettingPanelPhoneViewHelper::GetInstance()->extensionKindIndexToLevel;
    auto found = toLevel.find(kindIndex.Get());
    if (found == toLevel.end()) return;
    // The level is fixed when the search is scheduled, which is why the kind callback in Build
    // cancels a waiting one.
    const int level = found->second;
    const Text id = keyword.empty() ? savedExtensionId.Get() : Text();
    PostDebouncedSearch(taskKey, std::string(__FILE__) + ":" + std::to_string(__LINE__) + ":QueryExtensionDebounce",
                        [level, keyword, id] { CPhoneSettingDataModel::GetInstance()->QueryExtension(level, keyword, id); });
}

// Saves the checkbox status even when no extension was picked; the id and its text are replaced
// only by a pick. Publishing comes last, when the block holds all new values.
void SettingForwardExtensionDialog::Continue() {
    // Taken before closing, which may release this dialog.
    const auto routing = static_cast<halvo_sipcall_app::RoutingType>(routingType);
    const int status = static_cast<int>(voicemailCheck.Get());
    const Text id = pickedId;
    const std::string text = pickedText;
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->CloseDialog(hui::kDialogForwardExtension);
    // The block belongs to the model, so it can be looked up and written after the dialog is
    // closed.
    RoutingTypeData& block = model->GetRoutingTypeData(routing);
    block.overflowPlayCalleeVmGreeting.Set(status);
    block.saveForwardExtensionVisible.Set(true);
    block.saveForwardExtensionEnable.Set(true);
    if (!id.IsEmpty()) {
        block.extensionId.Set(id);
        block.forwardText.Set(text);
    }
    model->SyncRoutingTypeData(routing);
}

void SettingForwardExtensionDialog::Cancel() {
    CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogForwardExtension);
}

hui::View SettingForwardExtensionDialog::Build() {
    const ExtensionTexts& t = ExtensionDialogTexts();
    const std::string info = hResString::LoadResString("LN_HUIST_UnansweredCall_ForwardingVoicemail_Info_961188");
    UpdateContinueEnabled();
    // The kind is settled before the query, which asks for the level of the current kindIndex. On
    // a first build kindIndex has no callback yet, so the query is made by hand.
    SelectKindOfSavedLevel(savedExtensionLevel.Get());
    QueryExtensionsOfKind(kindIndex.Get());
    savedExtensionLevel.SetUpdate(nullptr);
    savedExtensionLevel.SetUpdate([this](const int& level) { SelectKindOfSavedLevel(level); });
    // A new kind searches at once; a search still waiting for the old kind
    // must not answer after it.
    kindIndex.SetUpdate(nullptr);
    kindIndex.SetUpdate([this](const int& index) {
        taskKey.CancelPending();
        QueryExtensionsOfKind(index);
    });
    // One pass by hand through options, selection and pick, since on a first build the callbacks
    // below are not installed yet.
    UpdateExtensionOptions();
    SelectSavedExtension();
    ApplySelectedExtension();
    extensions.SetUpdate(nullptr);
    // The options come first, so that the index set next names a row of the new list. The pick
    // itself follows through pickedIndex's callback.
    extensions.SetUpdate([this] {
        UpdateExtensionOptions();
        SelectSavedExtension();
    });
    savedExtensionId.SetUpdate(nullptr);
    savedExtensionId.SetUpdate([this] { SelectSavedExtension(); });
    pickedIndex.SetUpdate(nullptr);
    pickedIndex.SetUpdate([this] { ApplySelectedExtension(); });
    voicemailCheck.SetUpdate(nullptr);
    // The checkbox alone can enable Continue, so each change of it repeats the comparison with the
    // block.
    voicemailCheck.SetUpdate([this] { UpdateContinueEnabled(); });

    // The info button is only an icon; its accessible name is made from the learn-more text and
    // the checkbox label.
    const std::string infoName = PhoneLearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, t.voicemail);
    SetPhoneDialogWindowTitle(hui::kDialogForwardExtension, t.title);

    // One pick can reach ApplySelectedExtension twice, through the index callback and through
    // onChange; the second run copies the same entry again.
    auto target = hui::VerticalStack(
        {hui::Text(t.label),
         hui::HorizontalStack(
             {hui::Dropdown(hui::Bind<std::string>(std::string()))
                  .option(t.kinds)
                  .select(kindIndex)
                  .width(169)
                  .accessibilityName(t.label)
                  .id("forwardExtension.kind"),
              hui::Dropdown(hui::Bind<std::string>(std::string()))
                  .style(hui::Dropdown::styleSearch)
                  .mixedStyleOption(extensionOptions)
                  .select(pickedIndex)
                  .onEditTextChanged([this](const std::string& text) { DebounceQueryExtension(text); })
                  // Picking the row the index already names is still a pick.
                  .onChange([this](int) { ApplySelectedExtension(); })
                  .label(t.search)
                  .width(367)
                  .accessibilityName(t.search)
                  .id("forwardExtension.search")})
             .spacing(8)})
                      .spacing(4);
    // The row shows only while the model has voicemail actions enabled. When it is hidden the
    // checkbox cannot be changed, so Continue writes the value the dialog was opened with.
    auto voicemailRow =
        hui::HorizontalStack({hui::Checkbox(voicemailCheck, t.voicemail).id("forwardExtension.voicemail"),
                              hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                                  .style(hui::IconButton::pageIcon)
                                  .buttonSize(hui::IconButton::pageIconSize)
                                  .popover(BuildPopoverTextView(info))
                                  .accessibilityName(infoName)
                                  .id("forwardExtension.info")})
            .spacing(2)
            .alignItems(Layout::Alignment::centred)
            .visible(CPhoneSettingDataModel::GetInstance()->voicemailActionsEnabled)
            .id("forwardExtension.voicemailRow");
    // Continue follows continueEnabled, so it stays off while the dialog holds nothing that
    // differs from the stored values.
    auto buttons = PhoneDialogButtons("forwardExtension", t.cancel, [this] { Cancel(); }, t.continueText, "continue", continueEnabled,
                                      [this] { Continue(); });
    return hui::VerticalStack({hui::Text(t.title).typography(hui::Text::pageTitle), target, voicemailRow, buttons})
        .spacing(16)
        .padding(24)
        .background(std::string(hui::fillDefault))
        .id("forwardExtensionDialog");
}
