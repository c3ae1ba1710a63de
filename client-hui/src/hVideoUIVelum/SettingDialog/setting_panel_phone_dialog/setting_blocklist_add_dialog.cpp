/*
 * Builds the dialog that adds one block rule, turns the user's entries into a request and follows
 * that request until the block service answers. Build registers the sink, brings the states into
 * line, binds their handlers and lays out the rows, and from then on the handlers keep rows,
 * option lists and the Save button in step. A press on Save goes through SaveBlocklistRule, which
 * takes a draft of the states, has MakeBlockRuleRequest check and normalise it, and sends the
 * result. The answer comes back through OnSaveBlockNumberInListResult and is matched by request
 * id. saveInFlight_ ties the two halves together and holds Save disabled in between.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_blocklist_add_dialog.h"

#include <hUI/controls.h>
#include <hUI/print_escape.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_error_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/phone_country_label.h"

namespace {

// The default initialisers do the lookups, so constructing a Texts is what loads the strings. A
// text that depends on the dialog's state does not belong here, see NumberPlaceholder.
struct Texts {
    std::string title = hResString::LoadResString("LN_HUIST_Add_A_Block_Rule_1317848");
    std::string matchType = hResString::LoadResString("LN_HUIST_Match_Type_1317848");
    std::string number = hResString::LoadResString("LN_HUIST_Blocklist_Number_1317848");
    std::string prefix = hResString::LoadResString("LN_HUIST_Blocklist_Prefix_1317848");
    std::string shortCode = hResString::LoadResString("LN_HUIST_Blocklist_SMS_Short_Code_1317848");
    std::string countryCode = hResString::LoadResString("LN_HUIST_Blocklist_Country_Code_1317848");
    std::string enterShortCode = hResString::LoadResString("LN_HUIST_Enter_SMS_Short_Code_1317848");
    std::string select = hResString::LoadResString("Select");
    std::string cancel = hResString::LoadResString("Cancel");
    std::string save = hResString::LoadResString("Save");
};

// Loaded once per process, on the first Build.
const Texts& DialogTexts() {
    static const Texts texts;
    return texts;
}

// Looked up on each call because it follows the match type. Every type but prefix gets the phone
// number text; for short code and country code that does not show, as the number row is hidden
// then.
std::string NumberPlaceholder(int matchType) {
    return hResString::LoadResString(matchType == kBlockMatchPrefix ? "LN_HUIST_Enter_Phone_Number_Prefix_1317848"
                                                                     : "LN_HUIST_Enter_Phone_Number_1317848");
}

// Drops a single leading plus: "+44" gives "44", "44" stays as it is, and "++44" gives "+44". A
// lone "+" becomes empty, which MakeBlockRuleRequest relies on to refuse it.
std::string WithoutOnePlus(const std::string& s) { return !s.empty() && s[0] == '+' ? s.substr(1) : s; }

}  // namespace

// Each text starts with ": " because it is logged straight after the method name. The switch has
// no default, so a compiler that checks enum switches can point out a newly added refusal; kNone
// gives an empty text.
const char* BlockRuleRefusalLog(BlockRuleRefusal refusal) {
    switch (refusal) {
        case BlockRuleRefusal::kCountryTypeDisabled: return ": country type is disabled";
        case BlockRuleRefusal::kInvalidCountry: return ": invalid country selection";
        case BlockRuleRefusal::kIncompleteCountry: return ": incomplete country information";
        case BlockRuleRefusal::kFormatFailed: return ": failed to format E164 number";
        case BlockRuleRefusal::kInvalidPrefix: return ": invalid prefix or country code";
        case BlockRuleRefusal::kNone: break;
    }
    return "";
}

// Picks the country first, then fills out, then rewrites out.value by match type. The country
// checks come before out is touched, so those refusals leave it as the caller passed it. A short
// code takes the typed text unchanged, yet still needs a valid country for isoCode.
BlockRuleRefusal MakeBlockRuleRequest(const BlockRuleDraft& draft,
                                      const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries,
                                      halvo_sipcall_app::IPhoneNumberService* numbers,
                                      halvo_sipcall_app::BlockRuleRequest& out) {
    long long index = 0;
    if (draft.matchType == kBlockMatchCountryCode) {
        if (!draft.countryCodeRulesAllowed) return BlockRuleRefusal::kCountryTypeDisabled;
        // The country code list has "Select" in front, so its index is one too high: 3 means
        // countries[2], and 0 becomes -1, which the range check below refuses. The cast to long
        // long comes before the subtraction so that even the smallest int cannot overflow.
        index = static_cast<long long>(draft.countryCodeIndex) - 1;
    } else {
        index = draft.countryIndex;
    }
    if (index < 0 || index >= static_cast<long long>(countries.size())) return BlockRuleRefusal::kInvalidCountry;
    const auto& country = countries[static_cast<std::size_t>(index)];
    // Both fields are dereferenced further down, so a country lacking either one has to stop here.
    if (!country.isoCode || !country.countryCode) return BlockRuleRefusal::kIncompleteCountry;

    out = halvo_sipcall_app::BlockRuleRequest{};
    out.kind = 1;
    out.matchType = draft.matchType;
    out.isoCode = *country.isoCode;
    out.value = draft.matchType == kBlockMatchCountryCode ? *country.countryCode
                                                           : halvo_sipcall_app::Text(draft.inputText);
    out.secondKind = 1;
    // out.value holds the typed text at this point and serves as the input for formatting. A null
    // service, a failed call and an empty result all count as the same refusal, and out.value then
    // keeps the typed text.
    if (draft.matchType == kBlockMatchNumber) {
        halvo_sipcall_app::Text formatted;
        if (!numbers || !numbers->FormatE164Number(formatted, out.value, *country.countryCode, {}) ||
            formatted.IsEmpty())
            return BlockRuleRefusal::kFormatFailed;
        out.value = formatted;
    } else if (draft.matchType == kBlockMatchPrefix) {
        // Both parts lose their plus before they are joined, so country code "+1" with input
        // "+415" gives "1415". If either part is empty the rule is refused, since a country code
        // alone would block far more than the prefix the user meant.
        const std::string code = WithoutOnePlus(country.countryCode->str());
        const std::string prefix = WithoutOnePlus(draft.inputText);
        if (code.empty() || prefix.empty()) return BlockRuleRefusal::kInvalidPrefix;
        out.value = halvo_sipcall_app::Text(code + prefix);
    }
    return BlockRuleRefusal::kNone;
}

// The warning is written on every call, so the log shows that the user was told, apart from the
// line that gives the cause.
void ShowSaveFailedToast() {
    HUI_LOG(logging::LOG_WARNING) << "ShowSaveFailedToast" << ": show save failed dialog";
    SettingPhoneErrorDialog::Show(hResString::LoadResString("LN_Main_TAB_HRC_CLaim_Assets_Failed_890360"));
}

// Registers nothing and binds no handlers; both wait for Build, so an object that is only copied
// around leaves no trace in the service. The placeholder given here lasts until the first Build,
// where UpdateMatchTypeRows sets it from the match type.
SettingBlocklistAddDialog::SettingBlocklistAddDialog(hui::Bind<Countries> countries,
                                                     hui::Bind<bool> countryCodeRulesAllowed,
                                                     std::string placeholder)
    : numberPlaceholder(std::move(placeholder)),
      countries_(std::move(countries)),
      countryCodeRulesAllowed_(std::move(countryCodeRulesAllowed)) {}

// blockService_ and handlersBound_ are left out on purpose. With them copied, RegisterSink and
// BindStateHandlersOnce would return early and this object would get neither answers nor handlers
// with its own this. The pending id and saveInFlight_ are copied, so a copy made during a save
// still recognises the answer and keeps Save disabled. A new member has to be added to this list
// by hand.
SettingBlocklistAddDialog::SettingBlocklistAddDialog(const SettingBlocklistAddDialog& other)
    : hui::CustomView<SettingBlocklistAddDialog>(other),
      halvo_sipcall_app::VekBlockServiceSink(other),
      matchType(other.matchType),
      countryOptions(other.countryOptions),
      countryCodeOptions(other.countryCodeOptions),
      countryIndex(other.countryIndex),
      countryCodeIndex(other.countryCodeIndex),
      inputText(other.inputText),
      numberPlaceholder(other.numberPlaceholder),
      showNumberRow(other.showNumberRow),
      showShortCodeRow(other.showShortCodeRow),
      showCountryCodeRow(other.showCountryCodeRow),
      saveEnabled(other.saveEnabled),
      countries_(other.countries_),
      countryCodeRulesAllowed_(other.countryCodeRulesAllowed_),
      pendingRequestId_(other.pendingRequestId_),
      saveInFlight_(other.saveInFlight_) {}

SettingBlocklistAddDialog::~SettingBlocklistAddDialog() {
    // The service holds a plain pointer to this object, so it must be taken back before the memory
    // goes.
    UnregisterSink();
    // The state handles go with the object and take this copy's handlers along.
}

// Can be called repeatedly: with the same service it does nothing, and after a change of service
// it moves the registration to the current one. Without a service, blockService_ ends up null and
// a later call can try again.
void SettingBlocklistAddDialog::RegisterSink() {
    halvo_sipcall_app::IBlockService* current = GetBlockService();
    if (current == blockService_) return;
    // blockService_ differs from the current service here, so this normally just forgets the old
    // pointer without calling through it.
    UnregisterSink();
    blockService_ = current;
    if (blockService_) blockService_->AddBlockServiceSink(this);
}

void SettingBlocklistAddDialog::UnregisterSink() {
    // Only from the service that still stands: an old one may be gone.
    if (blockService_ && blockService_ == GetBlockService()) blockService_->RemoveBlockServiceSink(this);
    // Cleared even when nothing was removed, so that IsRegistered turns false and the next
    // RegisterSink can add the sink afresh.
    blockService_ = nullptr;
}

// The handlers capture this and stay for the life of the object, so later builds must not bind
// them again.
void SettingBlocklistAddDialog::BindStateHandlersOnce() {
    if (handlersBound_) return;
    handlersBound_ = true;
    // Options come first: refreshing them can put countryCodeIndex back to 0, which
    // UpdateSaveEnabled then has to see.
    countries_.SetUpdate([this] {
        UpdateCountryOptions();
        UpdateSaveEnabled();
    });
    // If the permission goes away while a country code rule is being entered, this sets matchType,
    // and the handler bound to matchType does the rest.
    countryCodeRulesAllowed_.SetUpdate([this] { EnsureMatchTypeAllowed(); });
    // The number field and the short code field share inputText, so it is emptied on a change of
    // type; otherwise a half-typed phone number would turn up as a short code.
    matchType.SetUpdate([this] {
        inputText.Set(std::string());
        UpdateMatchTypeRows();
        UpdateSaveEnabled();
    });
    inputText.SetUpdate([this] { UpdateSaveEnabled(); });
    countryIndex.SetUpdate([this] { UpdateSaveEnabled(); });
    countryCodeIndex.SetUpdate([this] { UpdateSaveEnabled(); });
}

void SettingBlocklistAddDialog::EnsureMatchTypeAllowed() {
    if (!countryCodeRulesAllowed_.Get() && matchType.Get() == kBlockMatchCountryCode) matchType.Set(kBlockMatchNumber);
}

// Rebuilds both lists from the countries. With 3 countries there are 3 labels and 4 codes, as
// "Select" comes first, so countryCodeIndex 3 is still valid while countryIndex 3 goes back to 0.
// An index within range is kept as a position, even if another country now stands there.
void SettingBlocklistAddDialog::UpdateCountryOptions() {
    std::list<std::string> labels;
    for (const auto& c : countries_.Get()) labels.push_back(PhoneCountryLabel(c));
    std::list<std::string> codes = labels;
    codes.push_front(DialogTexts().select);
    const int countryCount = static_cast<int>(labels.size());
    const int codeCount = static_cast<int>(codes.size());
    countryOptions.Set(labels);
    countryCodeOptions.Set(codes);
    if (countryIndex.Get() >= countryCount) countryIndex.Set(0);
    if (countryCodeIndex.Get() >= codeCount) countryCodeIndex.Set(0);
}

// The number row serves both numbers and prefixes, so switching between those two changes just the
// placeholder.
void SettingBlocklistAddDialog::UpdateMatchTypeRows() {
    const int type = matchType.Get();
    showNumberRow.Set(type == kBlockMatchNumber || type == kBlockMatchPrefix);
    showShortCodeRow.Set(type == kBlockMatchShortCode);
    showCountryCodeRow.Set(type == kBlockMatchCountryCode);
    numberPlaceholder.Set(NumberPlaceholder(type));
}

// A rough check that leaves the details to MakeBlockRuleRequest: a prefix of "+" enables Save but
// is refused there.
void SettingBlocklistAddDialog::UpdateSaveEnabled() {
    if (saveInFlight_) {
        saveEnabled.Set(false);
        return;
    }
    // Index 0 is "Select" and names no country. The other types need text and also a loaded
    // country list, because even a short code is sent with a country.
    if (matchType.Get() == kBlockMatchCountryCode) saveEnabled.Set(countryCodeIndex.Get() > 0);
    else saveEnabled.Set(!inputText.Get().empty() && !countries_.Get().empty());
}

// The flag must be cleared before UpdateSaveEnabled runs, or Save would stay disabled and the user
// could not try again.
void SettingBlocklistAddDialog::SaveFailed(bool waitingEnds) {
    if (waitingEnds) {
        saveInFlight_ = false;
        UpdateSaveEnabled();
    }
    ShowSaveFailedToast();
}

void SettingBlocklistAddDialog::SaveBlocklistRule() {
    if (saveInFlight_) return;  // one press, one rule
    // The states are read once into locals, so the check and the request work on the same values.
    const Countries countries = countries_.Get();
    BlockRuleDraft draft;
    draft.matchType = matchType.Get();
    draft.inputText = inputText.Get();
    draft.countryIndex = countryIndex.Get();
    draft.countryCodeIndex = countryCodeIndex.Get();
    draft.countryCodeRulesAllowed = countryCodeRulesAllowed_.Get();

    halvo_sipcall_app::BlockRuleRequest request;
    const BlockRuleRefusal refusal = MakeBlockRuleRequest(draft, countries, GetPhoneNumberService(), request);
    // Nothing is in flight yet, so a refusal has no waiting to end and skips SaveFailed.
    if (refusal != BlockRuleRefusal::kNone) {
        HUI_LOG(logging::LOG_WARNING) << "SaveBlocklistRule" << BlockRuleRefusalLog(refusal);
        if (refusal != BlockRuleRefusal::kCountryTypeDisabled) ShowSaveFailedToast();
        return;
    }
    halvo_sipcall_app::IBlockService* service = GetBlockService();
    if (!service) {
        HUI_LOG(logging::LOG_WARNING) << "SaveBlocklistRule" << ": block service is unavailable";
        ShowSaveFailedToast();
        return;
    }
    // Answers can come before the call returns; the sink must be in place.
    RegisterSink();
    // Set before the call so that Save is already disabled while the service works;
    // UpdateSaveEnabled reads this flag.
    saveInFlight_ = true;
    UpdateSaveEnabled();
    const halvo_sipcall_app::BlockRuleSaveOutput output = service->SaveBlockNumberInList(request);
    // Codes 0 and 11 are handled alike: the dialog keeps the request id and waits for the answer.
    // With any other code no answer is awaited, so the waiting ends at once through SaveFailed.
    if (output.err_code == 0 || output.err_code == 11) {
        pendingRequestId_ = output.requestId;
        return;
    }
    HUI_LOG(logging::LOG_WARNING) << "SaveBlocklistRule" << ": save request failed to start" << ", "
                                  << "output.err_code" << " = " << output.err_code;
    SaveFailed(true);
}

void SettingBlocklistAddDialog::OnSaveBlockNumberInListResult(std::int32_t result,
                                                              const halvo_sipcall_app::Text& requestId) {
    HUI_LOG(logging::LOG_INFO) << "OnSaveBlockNumberInListResult" << " result = " << result
                               << " req_id = " << hui::EscapeForPrint(requestId.str());
    // An empty pending id means this dialog has no accepted request to match. An answer with a
    // different id belongs to another save and must neither close this dialog nor report a failure
    // in it.
    if (pendingRequestId_.IsEmpty() || pendingRequestId_ != requestId) return;
    if (result != 0) {
        SaveFailed(true);
        return;
    }
    saveInFlight_ = false;
    // Closing releases this dialog: nothing may follow.
    CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogAddBlockRule);
}

// The Update calls run directly because on the first build no handler is bound yet. The match type
// is settled before the rows and the Save state, which both depend on it.
hui::View SettingBlocklistAddDialog::Build() {
    RegisterSink();
    EnsureMatchTypeAllowed();
    UpdateCountryOptions();
    UpdateMatchTypeRows();
    UpdateSaveEnabled();
    BindStateHandlersOnce();
    // Asked for after the handlers are bound, so that a change in countries_ that follows from it
    // refreshes the options.
    CPhoneSettingDataModel::GetInstance()->RequestRequestAllCountries();

    const Texts& t = DialogTexts();
    // The dropdown writes the chosen position into matchType, so the order of the items must match
    // the values of BlockMatchType. Country code is 3 and comes last, so leaving it out does not
    // shift the others.
    auto matchTypes = [&](bool withCountryCode) {
        std::vector<std::string> items{t.number, t.prefix, t.shortCode};
        if (withCountryCode) items.push_back(t.countryCode);
        return hui::View(hui::Dropdown(items, matchType)
                             .dropdownSize(hui::Dropdown::panelRow)
                             .width(280)
                             .accessibilityName(t.matchType)
                             .id("blockRule.matchType"));
    };
    auto field = [](hui::InputField f, float w) {
        return f.size(w, 40)
            .borderRadius(8)
            .borderWidth(1)
            .border(std::string(hui::borderSubtleNeutral));
    };
    // All three value rows are built every time and shown or hidden by their states. The dropdown
    // gets a constant empty string as its value; the choice travels as a position through select.
    auto numberRow =
        hui::HorizontalStack(
            {hui::Dropdown(hui::Bind<std::string>(std::string()))
                 .option(countryOptions)
                 .select(countryIndex)
                 .dropdownSize(hui::Dropdown::panelRow)
                 .width(180)
                 .accessibilityName(t.countryCode)
                 .id("blockRule.country"),
             field(hui::InputField(inputText).placeholder(numberPlaceholder), 400)
                 .accessibilityName(numberPlaceholder)
                 .id("blockRule.number")})
            .spacing(16)
            .visible(showNumberRow);
    // The width of 596 equals the number row, 180 + 16 + 400, and also the dialog's 660 less its
    // padding of 32 on both sides.
    auto shortCodeRow = field(hui::InputField(inputText).placeholder(t.enterShortCode), 596)
                            .accessibilityName(t.enterShortCode)
                            .visible(showShortCodeRow)
                            .id("blockRule.shortCode");
    // Uses the list with "Select" in front, so its position is one higher than in the countries;
    // MakeBlockRuleRequest takes the one off again.
    auto countryCodeRow = hui::Dropdown(hui::Bind<std::string>(std::string()))
                              .option(countryCodeOptions)
                              .select(countryCodeIndex)
                              .dropdownSize(hui::Dropdown::panelRow)
                              .width(280)
                              .accessibilityName(t.select)
                              .visible(showCountryCodeRow)
                              .id("blockRule.countryCode");
    auto buttons =
        hui::HorizontalStack(
            {hui::BasicButton(t.cancel).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).id("blockRule.cancel").onClick([] {
                 CPhoneSettingDataModel::GetInstance()->CloseDialog(hui::kDialogAddBlockRule);
             }),
             hui::BasicButton(t.save).style(hui::BasicButton::primary).buttonSize(hui::BasicButton::inlineButton).enabled(saveEnabled).id("blockRule.save").onClick(
                 [this] { SaveBlocklistRule(); })})
            .spacing(16)
            .alignment(Layout::Alignment::trailing);
    // The match type dropdown exists in two forms, and the Conditional swaps them as the
    // permission changes. Both write to the same matchType.
    return hui::VerticalStack({hui::Text(t.title).typography(hui::Text::pageTitle).color(std::string(hui::textStrongerNeutral)),
                               hui::Text(t.matchType).typography(hui::Text::itemTitle).color(std::string(hui::textStrongerNeutral)),
                               hui::Conditional(countryCodeRulesAllowed_, matchTypes(true), matchTypes(false)),
                               numberRow, shortCodeRow, countryCodeRow, buttons})
        .spacing(16)
        .padding(32)
        .width(660)
        .background(std::string(hui::fillDefault))
        .id("blockRule.root");
}
