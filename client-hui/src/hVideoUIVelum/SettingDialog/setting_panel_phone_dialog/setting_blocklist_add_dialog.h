#pragma once
// The add-block-rule dialog (dialog type 7): the user picks what to block (a
// number, a prefix, a text-message short code or, while the account allows
// it, a whole country calling code) and a country, types the value and
// saves. The rule is normalised and handed to the host's block service; the
// dialog closes when the service confirms the save and stays open, with the
// phone error window over it, when the save fails.
//
// The dialog is also the block service's sink. Every copy registers its own
// sink (only the live copy builds, so only it registers) and removes only
// that one; Save stays disabled from the press until the answer or a failed
// start, so one press sends one rule.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call.h>
#include <vekbase/vek_string.h>

enum BlockMatchType : int {
    kBlockMatchNumber = 0,
    kBlockMatchPrefix = 1,
    kBlockMatchShortCode = 2,
    kBlockMatchCountryCode = 3,
};

// Why a rule cannot be saved; each has its own warning line.
enum class BlockRuleRefusal {
    kNone,
    kCountryTypeDisabled,  // nothing shown to the user
    kInvalidCountry,
    kIncompleteCountry,
    kFormatFailed,
    kInvalidPrefix,
};

// What the user entered, as the dialog holds it.
struct BlockRuleDraft {
    int matchType = kBlockMatchNumber;
    std::string inputText;
    int countryIndex = 0;      // into the countries
    int countryCodeIndex = 0;  // into "Select" followed by the countries
    bool countryCodeRulesAllowed = false;
};

// The request for a draft, normalised by match type; a refusal leaves out as
// far as it was filled. The number form needs the phone-number service.
BlockRuleRefusal MakeBlockRuleRequest(const BlockRuleDraft& draft,
                                      const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries,
                                      halvo_sipcall_app::IPhoneNumberService* numbers,
                                      halvo_sipcall_app::BlockRuleRequest& out);
// The warning line's text after "SaveBlocklistRule".
const char* BlockRuleRefusalLog(BlockRuleRefusal refusal);

class SettingBlocklistAddDialog : public hui::CustomView<SettingBlocklistAddDialog>,
                                  public halvo_sipcall_app::VekBlockServiceSink {
public:
    using Countries = std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>;

    SettingBlocklistAddDialog(hui::Bind<Countries> countries, hui::Bind<bool> countryCodeRulesAllowed,
                              std::string numberPlaceholder);
    // A copy starts unregistered, with no handlers of its own.
    SettingBlocklistAddDialog(const SettingBlocklistAddDialog& other);
    SettingBlocklistAddDialog& operator=(const SettingBlocklistAddDialog&) = delete;
    ~SettingBlocklistAddDialog() override;

    hui::View Build() override;
    void OnSaveBlockNumberInListResult(std::int32_t result, const halvo_sipcall_app::Text& requestId) override;

    void BindStateHandlersOnce();
    void EnsureMatchTypeAllowed();
    void UpdateCountryOptions();
    void UpdateMatchTypeRows();
    void UpdateSaveEnabled();
    void SaveBlocklistRule();

    // The states a test or the demo reads.
    hui::State<int> matchType{0};
    hui::State<std::list<std::string>> countryOptions;
    hui::State<std::list<std::string>> countryCodeOptions;
    hui::State<int> countryIndex{0};
    hui::State<int> countryCodeIndex{0};
    hui::State<std::string> inputText;
    hui::State<std::string> numberPlaceholder;
    hui::State<bool> showNumberRow{true};
    hui::State<bool> showShortCodeRow{false};
    hui::State<bool> showCountryCodeRow{false};
    hui::State<bool> saveEnabled{false};
    const halvo_sipcall_app::Text& PendingRequestId() const { return pendingRequestId_; }
    bool IsRegistered() const { return blockService_ != nullptr; }

private:
    void RegisterSink();
    void UnregisterSink();
    void SaveFailed(bool waitingEnds);

    halvo_sipcall_app::IBlockService* blockService_ = nullptr;
    hui::Bind<Countries> countries_;
    hui::Bind<bool> countryCodeRulesAllowed_;
    bool handlersBound_ = false;
    halvo_sipcall_app::Text pendingRequestId_;
    // From Save until the answer or a failed start.
    bool saveInFlight_ = false;
};

// Reports a failed save in the phone error window.
void ShowSaveFailedToast();
