/*
 * Lets the user choose what callers can do by pressing a key during a greeting: 0 for an operator,
 * 1 to leave a voicemail, 2 to check voicemail. Build seeds the state, asks the phone data model
 * for operator candidates and greetings, and installs callbacks that rebuild the options when
 * answers arrive. Checkboxes drive which rows show, while picks and typed text end up in the
 * chosen operator and greeting. Changes to these choices lead to UpdateSaveEnabled, which compares
 * them with the stored settings. Nothing is stored until Save passes the result to the model.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_ivr_menu_option_dialog.h"

#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_dialog_texts.h"

namespace {

// This level sends searches to QueryExternalExtension and takes candidates from contacts; other
// known levels use QueryExtension and extensions. The query, the debounced search and the
// candidate getter must agree on it.
constexpr int kExternalContactLevel = 26;
constexpr const char* kPlayIcon = "IconRingPlay.svg";
constexpr const char* kPauseIcon = "IconRingPause.svg";

struct IvrMenuTexts {
    std::string title = hResString::LoadResString("LN_HUIST_IVR_Menu_Options_917148");
    std::string allowOperator = hResString::LoadResString("LN_HUIST_Allow_Users_Reach_Operator_917148");
    std::string allowCheckVoicemail = hResString::LoadResString("LN_HUIST_Allow_Check_Voicemail_917148");
    std::string menu = hResString::LoadResString("LN_HUIST_IVR_Menu_917148");
    std::string key0Title = hResString::LoadResString("LN_HUIST_Forward_To_An_Operator_917148");
    std::string key0Caption = hResString::LoadResString("LN_HUIST_Connect_To_Operator_917148");
    std::string search = hResString::LoadResString("LN_HUIST_Search_By_Name_Or_Ext_917148");
    std::string key1Title = hResString::LoadResString("LN_HUIST_Leave_Voicemail_To_Current_Extension_917148");
    std::string key1Caption = hResString::LoadResString("LN_HUIST_Leave_Voicemail_Instruction_917148");
    std::string key2Title = hResString::LoadResString("LN_HUIST_Check_Voicemail_By_Pin_Code_917148");
    std::string unanswered = hResString::LoadResString("LN_HUIST_Send_Unanswered_Calls_To_My_Voicemail_917148");
    std::string cancel = hResString::LoadResString("Cancel");
    std::string save = hResString::LoadResString("Save");
};

// The texts are loaded on the first call, not at program start, and the same object is returned
// from then on.
const IvrMenuTexts& IvrMenuDialogTexts() {
    static const IvrMenuTexts texts;
    return texts;
}

// The position here is the index in the kind dropdown, which KindLevel turns into a level, so the
// order must match the helper's index map. External contacts come last so that leaving them out
// shifts no other index.
constexpr const char* kKindKeys[] = {
    "LN_User_276949",
    "Halvo Room",
    "LN_HUIST_Common_Area_917148",
    "LN_HUIST_Cisco_Polycom_Room_917148",
    "LN_HUIST_Auto_Receptionist_917148",
    "LN_HUIST_Call_Queue_917148",
    "LN_HUIST_Shared_Line_Group_917148",
    "LN_HUIST_External_Contact_961188",
};

// Any status other than checked counts as off for row visibility and for saving.
bool Checked(hui::Checkbox::Status s) { return s == hui::Checkbox::checked; }

hui::View KeyImage(const char* file) {
    return hui::Image(std::string(file)).size(20, 20).accessibilityFocusable(false);
}

}  // namespace

// Only takes over the inputs; queries and callbacks wait for Build. The check values are cast to
// Status here and back to int in UpdateSaveEnabled, so the stored flags and Status must number
// their states alike.
SettingIVRMenuOptionDialog::SettingIVRMenuOptionDialog(Inputs in)
    : routingType(in.routingType),
      reachOperatorCheck(static_cast<Status>(in.reachOperator)),
      checkVoicemailCheck(static_cast<Status>(in.checkVoicemail)),
      unansweredAllowed(in.playCalleeGreetingEnable),
      unansweredCheck(static_cast<Status>(in.playCalleeGreetingValue)),
      operatorId(std::move(in.operatorId)),
      extensions(std::move(in.extensions)),
      contacts(std::move(in.contacts)),
      operatorLevel(std::move(in.operatorLevel)),
      externalContactsOffered(CPhoneSettingDataModel::GetInstance()->ExternalContactOperatorFeature()),
      welcomeValue(std::move(in.welcomeValue)),
      welcomeVoices(std::move(in.welcomeVoices)),
      playStatus(std::move(in.playStatus)),
      playName(std::move(in.playText)),
      greetingAdded(std::move(in.greetingAdded)) {}

// Looks up the settings block for this routing type afresh on each call, so comparisons use the
// model's current values. This dialog only reads from it.
RoutingTypeData& SettingIVRMenuOptionDialog::Block() const {
    return CPhoneSettingDataModel::GetInstance()->GetRoutingTypeData(
        static_cast<halvo_sipcall_app::RoutingType>(routingType));
}

// Decides which pair of stored flags UpdateSaveEnabled compares with, and keeps the
// unanswered-calls row hidden when calls go to another extension.
bool SettingIVRMenuOptionDialog::ForwardsToExtension() const {
    return Block().GetSelectedRoutingAction() == halvo_sipcall_app::kRoutingActionForwardToExtension;
}

// Returns false and leaves level untouched for an index outside the map, such as one with nothing
// selected. Callers must check the result before they use level.
bool SettingIVRMenuOptionDialog::KindLevel(int index, int& level) const {
    const auto& toLevel = CNewSettingPanelPhoneViewHelper::GetInstance()->extensionKindIndexToLevel;
    auto found = toLevel.find(index);
    if (found == toLevel.end()) return false;
    level = found->second;
    return true;
}

// The reverse lookup of KindLevel. An unknown level leaves the selected kind alone; a known one
// sets the index, whose callback starts a new candidate query once Build has installed it.
void SettingIVRMenuOptionDialog::SelectSavedOperatorKind(int level) {
    const auto& toIndex = CNewSettingPanelPhoneViewHelper::GetInstance()->extensionKindLevelToIndex;
    if (auto found = toIndex.find(level); found != toIndex.end()) operatorKindIndex.Set(found->second);
}

// Asks for candidates with no keyword, passing the saved operator's id along. The answer is not
// returned here: it arrives through extensions or contacts, whose callbacks run
// UpdateOperatorOptions.
void SettingIVRMenuOptionDialog::QueryOperatorCandidates(int index) {
    int level = 0;
    if (!KindLevel(index, level)) return;
    // Redraws the list from what is already held for the selected kind, which also drops the old
    // pick before the new answer comes.
    UpdateOperatorOptions();
    auto* model = CPhoneSettingDataModel::GetInstance();
    if (level == kExternalContactLevel) {
        model->QueryExternalExtension("", operatorId.Get());
    } else {
        model->QueryExtension(level, "", operatorId.Get());
    }
}

// The two sources are kept apart, so switching between external contacts and other kinds changes
// which one is read. An unknown kind gives an empty list.
SettingIVRMenuOptionDialog::Results SettingIVRMenuOptionDialog::CurrentOperatorCandidates() const {
    int level = 0;
    if (!KindLevel(operatorKindIndex.Get(), level)) return {};
    return level == kExternalContactLevel ? contacts.Get() : extensions.Get();
}

// Turns the current candidates into dropdown rows and selects the saved operator again if it is
// among them.
void SettingIVRMenuOptionDialog::UpdateOperatorOptions() {
    int level = 0;
    if (!KindLevel(operatorKindIndex.Get(), level)) return;
    const Results candidates = CurrentOperatorCandidates();
    // An old index could point at a different person in the new list. With the saved operator at
    // row 2, the pick goes to -1, the rows are replaced, and only then does it become 2.
    pickedOperatorIndex.Set(-1);
    std::vector<std::vector<hui::Text>> options;
    int saved = -1;
    if (candidates.empty()) {
        // The placeholder takes row 0 but has no candidate behind it, so ApplyOperatorSelection
        // finds index 0 out of range and ignores a click on it.
        options.push_back(PhoneNoDataOption(3));
    } else {
        options.reserve(candidates.size());
        const Text& savedId = operatorId.Get();
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const auto& c = candidates[i];
            options.push_back({hui::Text(c.displayName.str()).color(std::string(hui::textStrongerNeutral)),
                               hui::Text(c.detail.str()).color(std::string(hui::textNeutral)),
                               hui::Text(c.extensionId.str())});
            // The loop runs on after a match, so if an id occurs twice the later row is selected.
            if (c.extensionId == savedId) saved = static_cast<int>(i);
        }
    }
    operatorOptions.Set(std::move(options));
    if (saved >= 0) pickedOperatorIndex.Set(saved);
}

// Turns the picked row into the operator id and text that Save and UpdateSaveEnabled use. Setting
// the typed text to the same value marks the field as holding a real pick, not a half-typed
// search.
void SettingIVRMenuOptionDialog::ApplyOperatorSelection() {
    const int index = pickedOperatorIndex.Get();
    const Results candidates = CurrentOperatorCandidates();
    // Covers -1, the placeholder row and a list that has become shorter. In these cases the
    // earlier choice stays.
    if (index < 0 || static_cast<std::size_t>(index) >= candidates.size()) return;
    const auto& c = candidates[static_cast<std::size_t>(index)];
    chosenOperatorId = c.extensionId;
    std::string text = c.displayName.str();
    if (!c.detail.IsEmpty()) text += " " + c.detail.str();
    chosenOperatorText = Text(text);
    typedOperatorText = chosenOperatorText;
}

// Runs as the user types in the operator field. Text that differs from the chosen operator's label
// blocks Save while the operator box is checked, until a candidate is picked.
void SettingIVRMenuOptionDialog::OnOperatorTextChanged(const std::string& text) {
    typedOperatorText = Text(text);
    int level = 0;
    if (KindLevel(operatorKindIndex.Get(), level)) {
        bool picked = false;
        for (const auto& c : CurrentOperatorCandidates()) {
            // A full label means that a candidate was chosen, so no search is needed: name "Ann"
            // with detail "101" matches "Ann 101", while "Ann 1" goes on to a search.
            if (text == c.displayName.str() + " " + c.detail.str()) {
                picked = true;
                break;
            }
        }
        if (!picked) DebounceQueryExtension(text);
    }
    // Called for an unknown kind too, because the typed text has changed either way.
    UpdateSaveEnabled();
}

void SettingIVRMenuOptionDialog::DebounceQueryExtension(const std::string& keyword) {
    int level = 0;
    if (!KindLevel(operatorKindIndex.Get(), level)) return;
    // An emptied field repeats the opening query with the saved operator's id; a typed keyword
    // searches with an empty id.
    const Text id = keyword.empty() ? operatorId.Get() : Text();
    const std::string location = std::string(__FILE__) + ":" + std::to_string(__LINE__) + ":QueryExtensionDebounce";
    if (level == kExternalContactLevel) {
        // The task copies its keyword and id and calls the model directly, so it does not touch
        // the dialog when it runs. Both branches post under taskKey, which the kind callback
        // cancels when another kind is selected.
        PostDebouncedSearch(taskKey, location,
                            [keyword, id] { CPhoneSettingDataModel::GetInstance()->QueryExternalExtension(keyword, id); });
    } else {
        PostDebouncedSearch(taskKey, location, [level, keyword, id] {
            CPhoneSettingDataModel::GetInstance()->QueryExtension(level, keyword, id);
        });
    }
}

// Seven kinds are always listed; the eighth, external contacts, is added only while the feature is
// on. Build also runs this when that flag changes.
void SettingIVRMenuOptionDialog::UpdateOperatorKindOptions() {
    std::list<std::string> kinds;
    for (std::size_t i = 0; i < 7; ++i) kinds.push_back(hResString::LoadResString(kKindKeys[i]));
    if (externalContactsOffered.Get()) kinds.push_back(hResString::LoadResString(kKindKeys[7]));
    operatorKindOptions.Set(kinds);
}

// The operator checkbox alone decides this value. Build calls it as well, so the value from the
// inputs gives way to the checkbox state.
void SettingIVRMenuOptionDialog::UpdateUnansweredAllowed() { unansweredAllowed.Set(Checked(reachOperatorCheck.Get())); }

// Key 0 needs both the checkbox and the model's option, since a hidden checkbox can still be
// checked. The menu is updated afterwards because it reads the row flag set here.
void SettingIVRMenuOptionDialog::UpdateOperatorRowVisible() {
    operatorRowVisible.Set(Checked(reachOperatorCheck.Get()) &&
                           CPhoneSettingDataModel::GetInstance()->reachOperatorOptionEnabled.Get());
    UpdateMenuVisible();
}

// Key 2 follows the same rule as key 0, with its own checkbox and model option.
void SettingIVRMenuOptionDialog::UpdateCheckVoicemailRowVisible() {
    checkVoicemailRowVisible.Set(Checked(checkVoicemailCheck.Get()) &&
                                 CPhoneSettingDataModel::GetInstance()->checkVoicemailOptionEnabled.Get());
    UpdateMenuVisible();
}

// One visible key row is enough to show the menu. Key 1 has no condition of its own, so it appears
// along with either of the others.
void SettingIVRMenuOptionDialog::UpdateMenuVisible() {
    menuVisible.Set(operatorRowVisible.Get() || checkVoicemailRowVisible.Get());
}

void SettingIVRMenuOptionDialog::UpdateUnansweredRowVisible() {
    unansweredRowVisible.Set(!ForwardsToExtension() && unansweredAllowed.Get());
}

// A greeting just added takes precedence over the stored one. As this runs on each update of
// greetingAdded, welcomeValue or welcomeVoices, such an update also replaces a pick made in the
// menu.
void SettingIVRMenuOptionDialog::SelectMenuGreeting() {
    chosenGreetingId =
        greetingAdded.Get() ? CNewSettingPanelPhoneViewHelper::GetInstance()->ivrWelcomeFileId : welcomeValue.Get();
    UpdateGreetingChoices();
}

// Rebuilds the menu items and the button label together so that both show the same chosen
// greeting. If no listed voice matches, the label is empty.
void SettingIVRMenuOptionDialog::UpdateGreetingChoices() {
    std::vector<VoicemailDropdownManager::MenuItemData> items;
    std::string label;
    for (const auto& voice : welcomeVoices.Get()) {
        if (!voice.label) continue;
        VoicemailDropdownManager::MenuItemData item;
        item.label = StripMp3Extension(voice.label->str());
        item.value = voice.fileId.value_or(Text());
        // A voice without a file id is not marked current, even when the chosen id is empty too.
        item.current = voice.fileId.has_value() && *voice.fileId == chosenGreetingId;
        if (item.current) label = item.label;
        items.push_back(std::move(item));
    }
    greetingLabel.Set(label);
    greetingMenu.menuItems.Set(items);
}

// The new id is stored first because the menu and the Save check both read it. Clearing playing
// stops a preview of the previous greeting through the playing callback.
void SettingIVRMenuOptionDialog::ChooseGreeting(const Text& fileId) {
    chosenGreetingId = fileId;
    playing.Set(false);
    UpdateGreetingChoices();
    UpdateSaveEnabled();
}

// The source is set before the dialog is requested, so it is already known when that dialog opens.
// The routing type goes along in the dialog data.
void SettingIVRMenuOptionDialog::AddGreeting() {
    SetAddVoicemailSource(kAddVoicemailIvrMenu);
    CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogAddGreeting, DialogData{1, routingType});
}

// Brings the icon, busy state, accessible name and player in line with playing. Other code only
// sets playing and leaves the rest to this method.
void SettingIVRMenuOptionDialog::UpdatePlayButton() {
    const auto* texts = CSettingComponentString::GetInstance();
    auto* model = CPhoneSettingDataModel::GetInstance();
    if (!playing.Get()) {
        playIcon.Set(std::string(kPlayIcon));
        playBusy.Set(false);
        playName.Set(texts->playRingtoneText);
        model->StopPlayUrl();
        return;
    }
    playIcon.Set(std::string(kPauseIcon));
    // The button stays busy from the request until OnPlayerStatus receives status 3 or playing is
    // cleared.
    playBusy.Set(true);
    playName.Set(texts->pauseText);
    for (const auto& voice : welcomeVoices.Get()) {
        if (!voice.fileId || *voice.fileId != chosenGreetingId) continue;
        const Text fileId = voice.playFileId.value_or(Text());
        Text fileName;
        // The play file id is preferred. A file name is taken from the URL only when that id is
        // empty, so at most one of the two is filled.
        if (fileId.IsEmpty() && voice.url) fileName = CNewSettingPanelPhoneViewHelper::GetFileNameFromPath(*voice.url);
        model->RequestPlayGreeting(static_cast<halvo_sipcall_app::RoutingType>(routingType), fileId,
                                   CPhoneSettingDataModel::kPlayIvrGreeting, fileName);
        return;
    }
}

// Status 0 clears playing, whose callback brings back the play icon; status 3 ends the busy state
// and keeps the pause icon. Other values change nothing.
void SettingIVRMenuOptionDialog::OnPlayerStatus(halvo_sipcall_app::SIPAudioFilePlayerStatus status) {
    if (status == 0) playing.Set(false);
    else if (status == 3) playBusy.Set(false);
}

// Save needs a difference from the stored settings and, with the operator box checked, a properly
// picked operator. Callbacks that change one of the compared values must call this, or the button
// goes stale.
void SettingIVRMenuOptionDialog::UpdateSaveEnabled() {
    RoutingTypeData& block = Block();
    const bool toExtension = ForwardsToExtension();
    // Forwarding to an extension has its own pair of stored flags, so the checkboxes must be
    // compared with the pair for the current action.
    const int operatorFlag = toExtension ? block.forwardExtConnectToOperator.Get() : block.allowToReachAnOperator.Get();
    const int voicemailFlag =
        toExtension ? block.forwardExtCheckVoicemailOverPhone.Get() : block.allowToCheckVoicemail.Get();
    bool enabled = true;
    // A difference in any of these four values is enough to enable Save. When all four are equal
    // the greeting decides: stored A with chosen A disables it, A with B enables it.
    if (static_cast<int>(checkVoicemailCheck.Get()) == voicemailFlag &&
        static_cast<int>(reachOperatorCheck.Get()) == operatorFlag &&
        static_cast<int>(unansweredCheck.Get()) == block.playCalleeVmGreetingValue.Get() &&
        operatorId.Get() == chosenOperatorId)
        enabled = chosenGreetingId != welcomeValue.Get();
    // This test comes last because it overrides any difference found above. With "Ann 101" chosen
    // and the text cut to "Ann 1", Save is off even if the greeting has changed.
    if (Checked(reachOperatorCheck.Get()) && (chosenOperatorId.IsEmpty() || typedOperatorText != chosenOperatorText))
        enabled = false;
    saveEnabled.Set(enabled);
}

// Collects the final choices, leaving out the values that the checked options do not use.
void SettingIVRMenuOptionDialog::Save() {
    const bool reachOperator = Checked(reachOperatorCheck.Get());
    const bool checkVoicemail = Checked(checkVoicemailCheck.Get());
    const bool unansweredToVoicemail = Checked(unansweredCheck.Get());
    Text op;
    // Without the operator option an empty id is sent. With it, the picked operator wins and the
    // saved one is the fallback.
    if (reachOperator) op = chosenOperatorId.IsEmpty() ? operatorId.Get() : chosenOperatorId;
    Text greeting;
    // The greeting belongs to the key menu, so it stays empty when neither key option is checked.
    if (reachOperator || checkVoicemail) greeting = chosenGreetingId;
    // The model closes the dialog: nothing of it is used after.
    CPhoneSettingDataModel::GetInstance()->SaveIVRMenuOption(static_cast<halvo_sipcall_app::RoutingType>(routingType),
                                                            reachOperator, checkVoicemail, unansweredToVoicemail, op,
                                                            greeting);
}

// Edits live in the dialog's own fields until Save, so closing is enough to drop them.
void SettingIVRMenuOptionDialog::Cancel() { CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogIvrMenuOptions); }

// Follows one pattern for most state: compute the current value, then install the callback for
// later changes. Values set before their callback exists need an explicit call to the method that
// callback would run.
hui::View SettingIVRMenuOptionDialog::Build() {
    const IvrMenuTexts& t = IvrMenuDialogTexts();
    const std::string description = hResString::LoadResString("LN_HUIST_IVR_Allows_Routing_961188");
    const std::string unansweredInfo = hResString::LoadResString("LN_HUIST_UnansweredCall_ForwardingVoicemail_Info_961188");
    auto* model = CPhoneSettingDataModel::GetInstance();

    // The saved operator's kind is selected before the query, which would otherwise ask for
    // whichever kind the dropdown held.
    SelectSavedOperatorKind(operatorLevel.Get());
    QueryOperatorCandidates(operatorKindIndex.Get());
    model->RequestVoicelmailWelcomeList(static_cast<halvo_sipcall_app::RoutingType>(routingType));
    // Clearing the slot first keeps a repeated Build from leaving an older callback beside the new
    // one. The pairs below do the same.
    operatorLevel.SetUpdate(nullptr);
    operatorLevel.SetUpdate([this](const int& level) { SelectSavedOperatorKind(level); });
    // A new kind searches at once; a search still waiting for the old kind
    // must not answer after it.
    operatorKindIndex.SetUpdate(nullptr);
    operatorKindIndex.SetUpdate([this](const int& index) {
        taskKey.CancelPending();
        QueryOperatorCandidates(index);
    });
    UpdateOperatorOptions();
    extensions.SetUpdate(nullptr);
    extensions.SetUpdate([this] { UpdateOperatorOptions(); });
    contacts.SetUpdate(nullptr);
    contacts.SetUpdate([this] { UpdateOperatorOptions(); });
    UpdateUnansweredAllowed();
    UpdateOperatorRowVisible();
    reachOperatorCheck.SetUpdate(nullptr);
    // The operator checkbox affects key 0, the unanswered-calls row and Save, so all three are
    // refreshed here.
    reachOperatorCheck.SetUpdate([this] {
        UpdateOperatorRowVisible();
        UpdateUnansweredAllowed();
        UpdateSaveEnabled();
    });
    UpdateCheckVoicemailRowVisible();
    checkVoicemailCheck.SetUpdate(nullptr);
    checkVoicemailCheck.SetUpdate([this] {
        UpdateCheckVoicemailRowVisible();
        UpdateSaveEnabled();
    });
    // Sets the chosen greeting before the first UpdateSaveEnabled, which compares it with the
    // stored one.
    SelectMenuGreeting();
    const auto greetingChanged = [this] {
        SelectMenuGreeting();
        UpdateSaveEnabled();
    };
    greetingAdded.SetUpdate(nullptr);
    greetingAdded.SetUpdate(greetingChanged);
    welcomeValue.SetUpdate(nullptr);
    welcomeValue.SetUpdate(greetingChanged);
    welcomeVoices.SetUpdate(nullptr);
    welcomeVoices.SetUpdate(greetingChanged);
    UpdateOperatorKindOptions();
    externalContactsOffered.SetUpdate(nullptr);
    externalContactsOffered.SetUpdate([this] { UpdateOperatorKindOptions(); });
    greetingMenu.menuWidth = 250;
    greetingMenu.onSelectGreeting = [this](const Text& value) { ChooseGreeting(value); };
    greetingMenu.onAddNewGreeting = [this] { AddGreeting(); };
    UpdatePlayButton();
    playing.SetUpdate(nullptr);
    playing.SetUpdate([this] { UpdatePlayButton(); });
    playStatus.SetUpdate(nullptr);
    playStatus.SetUpdate([this](const halvo_sipcall_app::SIPAudioFilePlayerStatus& s) { OnPlayerStatus(s); });
    // UpdateOperatorOptions may already have selected the saved operator before this callback
    // existed, so that pick is applied by hand.
    ApplyOperatorSelection();
    pickedOperatorIndex.SetUpdate(nullptr);
    pickedOperatorIndex.SetUpdate([this] {
        ApplyOperatorSelection();
        UpdateSaveEnabled();
    });
    unansweredCheck.SetUpdate(nullptr);
    unansweredCheck.SetUpdate([this] { UpdateSaveEnabled(); });
    // unansweredAllowed was set earlier, before its callback was in place, so the row's visibility
    // is worked out directly here.
    UpdateUnansweredRowVisible();
    unansweredAllowed.SetUpdate(nullptr);
    unansweredAllowed.SetUpdate([this] { UpdateUnansweredRowVisible(); });
    // Comes after the operator and greeting have been settled, since it compares both with the
    // stored settings.
    UpdateSaveEnabled();
    const std::string infoName = PhoneLearnMoreName(CSettingComponentString::GetInstance()->learnMoreAboutText, t.unanswered);
    SetPhoneDialogWindowTitle(hui::kDialogIvrMenuOptions, t.title);

    // Hiding a checkbox does not uncheck it; the row methods therefore test the model's option as
    // well as the check state.
    auto options = hui::VerticalStack({hui::Checkbox(reachOperatorCheck, t.allowOperator)
                                           .enabled(model->sipOptionNoBit28)
                                           .visible(model->reachOperatorOptionEnabled)
                                           .padding(4)
                                           .id("ivrMenu.allowOperator"),
                                       hui::Checkbox(checkVoicemailCheck, t.allowCheckVoicemail)
                                           .visible(model->checkVoicemailOptionEnabled)
                                           .padding(4)
                                           .id("ivrMenu.allowCheckVoicemail")})
                       .spacing(4);
    // The first dropdown chooses which kind to search, the second shows the candidates. Typing
    // goes to OnOperatorTextChanged, while a pick arrives through pickedOperatorIndex.
    auto operatorControls =
        hui::HorizontalStack({hui::Dropdown(hui::Bind<std::string>(std::string()))
                                  .option(operatorKindOptions)
                                  .select(operatorKindIndex)
                                  .width(180)
                                  .accessibilityName(t.key0Caption)
                                  .id("ivrMenu.operatorKind"),
                              hui::Dropdown(hui::Bind<std::string>(std::string()))
                                  .style(hui::Dropdown::styleSearch)
                                  .mixedStyleOption(operatorOptions)
                                  .select(pickedOperatorIndex)
                                  .onEditTextChanged([this](const std::string& text) { OnOperatorTextChanged(text); })
                                  .label(t.search)
                                  .width(280)
                                  .id("ivrMenu.operator")})
            .spacing(8)
            .padding(Layout::EdgeInsets{0, 4, 0, 0});
    auto key0 = hui::HorizontalStack({KeyImage("IconNumber0.png"),
                                      hui::VerticalStack({hui::Text(t.key0Title),
                                                          hui::Text(t.key0Caption).padding(Layout::EdgeInsets{0, 12, 0, 0}),
                                                          operatorControls})})
                    .spacing(16)
                    .visible(operatorRowVisible)
                    .id("ivrMenu.key0");
    // The button reports its id through the observer, and the click handler passes that id on so
    // that the menu opens for this button.
    auto greetingButton = SettingDropdownTriggerButton(t.key1Caption)
                              .label(greetingLabel)
                              .enabled(model->GreetingPickerFeature())
                              .size(250, 32)
                              .triggerIdObserver(greetingTriggerId)
                              .onClick([this] { greetingMenu.ShowDropdownMenu(greetingTriggerId.Get()); });
    // A click only flips playing; its callback, UpdatePlayButton, then starts or stops the sound
    // and changes the icon.
    auto playButton = hui::IconButton(playIcon)
                          .style(hui::IconButton::pageIcon)
                          .loading(playBusy)
                          .accessibilityName(playName)
                          .id("ivrMenu.play")
                          .onClick([this] { playing.Set(!playing.Get()); });
    auto key1 = hui::HorizontalStack(
                    {KeyImage("IconNumber1.png"),
                     hui::VerticalStack({hui::Text(t.key1Title),
                                         hui::Text(t.key1Caption).padding(Layout::EdgeInsets{0, 12, 0, 0}),
                                         hui::HorizontalStack({hui::View(greetingButton), playButton})
                                             .spacing(8)
                                             .padding(Layout::EdgeInsets{0, 4, 0, 0})})})
                    .spacing(16)
                    .id("ivrMenu.key1");
    auto key2 = hui::HorizontalStack({KeyImage("IconNumber2.png"), hui::Text(t.key2Title)})
                    .spacing(16)
                    .visible(checkVoicemailRowVisible)
                    .id("ivrMenu.key2");
    auto menuBox = hui::VerticalStack({hui::View(hui::VerticalStack({hui::Text(t.menu).typography(hui::Text::sectionTitle), key0, key1, key2})
                                           .spacing(12)
                                           .padding(24))})
                       .borderWidth(1)
                       .borderRadius(10)
                       .border(std::string(hui::borderSubtleNeutral))
                       .width(552)
                       .id("ivrMenu.box");
    auto unansweredRow = hui::HorizontalStack({hui::Checkbox(unansweredCheck, t.unanswered).id("ivrMenu.unanswered"),
                                               hui::IconButton(std::string(hui::IconButton::kInformationIcon))
                                                   .style(hui::IconButton::pageIcon)
                                                   .buttonSize(hui::IconButton::compactIconSize)
                                                   .popover(BuildPopoverTextView(unansweredInfo))
                                                   .accessibilityName(infoName)
                                                   .id("ivrMenu.info")})
                             .alignItems(Layout::Alignment::centred)
                             .visible(unansweredRowVisible)
                             .id("ivrMenu.unansweredRow");
    // The unanswered-calls row sits inside this group, so it disappears with the menu even when
    // its own flag is true, for example when the operator box is checked but the model's option is
    // off and key 2 is hidden.
    auto menuGroup = hui::VerticalStack({menuBox, unansweredRow}).spacing(16).visible(menuVisible).id("ivrMenu.menu");
    // The Save button follows saveEnabled, so the checks in UpdateSaveEnabled apply before Save
    // can be clicked; Save does not repeat them.
    auto buttons = PhoneDialogButtons("ivrMenu", t.cancel, [this] { Cancel(); }, t.save, "save", saveEnabled,
                                      [this] { Save(); });
    auto content = hui::VerticalStack({hui::Text(t.title).typography(hui::Text::pageTitle), hui::Text(description), options, menuGroup,
                                       buttons})
                       .spacing(16)
                       .width(552)
                       .padding(24)
                       .id("ivrMenu.content");
    return hui::VerticalStack({hui::View(content)}).background(std::string(hui::fillDefault)).id("ivrMenuDialog");
}
