#pragma once
// Page-level states of the cloud-phone settings page that are not the phone
// model's: flags and texts derived from model states, what sub-pages and
// dialogs share (which sub-page is open, which flow adds a greeting, the text
// of the error window), the extension-kind maps and small text functions.
// One object for the process; every page build re-runs initializeState.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <hUI/state.h>
#include <hUI/window.h>
#include <vekbase/time_ticks.h>
#include <vekbase/vek_string.h>

#include "hUIModule/IInitializable.h"

// Which flow is adding a greeting.
enum AddVoicemailSource : std::int32_t {
    kAddVoicemailNone = 0,
    kAddVoicemailRoutingGreeting = 1,
    kAddVoicemailIvrMenu = 2,
    kAddVoicemailDisconnectGreeting = 3,
};

class CNewSettingPanelPhoneViewHelper final : public IInitializable {
public:
    // An add-greeting request in flight, kept until its answer is handled.
    struct PendingAddGreeting {
        Vek::CStringT<char> requestId;
        std::uint32_t routingType = 0;
        AddVoicemailSource source = kAddVoicemailNone;
        bool consumed = false;
    };

    static CNewSettingPanelPhoneViewHelper* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    void UpdateLocationSectionFlag();
    void BuildEmergencyAddressLabelText();

    static std::string FormatPhoneNumberWithExtension(const Vek::CStringT<char>& name,
                                                      const Vek::CStringT<char>& number);
    // The part after the last "/"; "" without one or when the path ends with it.
    static Vek::CStringT<char> GetFileNameFromPath(const Vek::CStringT<char>& path);
    // "7:30 PM (Mon)" -> the localised PM form of 7:30 followed by " (Mon)".
    static std::string FormatTimeAmPm(const std::string& time);
    int GetForwardToExtensionGreetingLibraryType(bool checkVoicemail, bool connectToOperator) const;
    std::vector<int> GetForwardToExtensionGreetingCategoryList(bool checkVoicemail, bool connectToOperator) const;

    hui::State<std::string> numberLabelText;
    hui::State<std::string> emergencyAddressAccessibilityText;
    hui::State<bool> hasDirectNumbers{true};
    hui::State<bool> locationSectionFlag{false};
    hui::State<bool> callMeOnListFlag{false};
    hui::State<bool> smsAutoReplyPageOpen{false};
    hui::State<bool> hasEmergencyAddressSummary{false};
    hui::State<bool> locationToggleFlag1{false};
    hui::State<bool> locationToggleFlag2{false};
    hui::State<bool> locationToggleFlag3{false};
    hui::State<bool> manageVideoGreetingShown{false};
    hui::State<bool> greetingCardsShown{false};
    hui::State<bool> emergencyRow1Flag{false};
    hui::State<bool> emergencyRow2Flag{false};
    hui::State<bool> emergencyRow3Flag{false};
    hui::State<bool> emergencyRow4Flag{false};
    hui::State<bool> emergencyAddressSectionFlag{false};
    hui::State<std::string> copyNumberAccessibilityText;
    hui::State<AddVoicemailSource> addVoicemailSource{kAddVoicemailNone};
    PendingAddGreeting pendingAddGreeting;
    hui::State<std::string> errorText;
    std::shared_ptr<hui::HUIWindow> errorWindow;
    // Extension-kind drop-down index <-> extension level; a missing key means no such kind.
    std::unordered_map<std::int32_t, std::int32_t> extensionKindIndexToLevel;
    std::unordered_map<std::int32_t, std::int32_t> extensionKindLevelToIndex;
    std::uint32_t playDuration = 0;  // milliseconds
    hui::State<bool> ivrWelcomeAdded{false};
    Vek::CStringT<char> ivrWelcomeFileId;
    hui::State<bool> addGreetingClosedToggle{false};
    bool generateBusinessHourInFlight = false;
    Vek::TimeTicks lastGenerateBusinessHourTime;

    CNewSettingPanelPhoneViewHelper(const CNewSettingPanelPhoneViewHelper&) = delete;
    CNewSettingPanelPhoneViewHelper& operator=(const CNewSettingPanelPhoneViewHelper&) = delete;

private:
    static CNewSettingPanelPhoneViewHelper* instance_;
    CNewSettingPanelPhoneViewHelper();
    ~CNewSettingPanelPhoneViewHelper() override = default;

    // The helper outlives models: it watches the states of the current one,
    // installing its functions again when a new model was built.
    void WatchModel();

    std::uint64_t watchedModelSerial_ = 0;
    // Handles of their own on the model's states: rebinding one drops what it installed.
    std::vector<hui::State<bool>> watchedLocationStates_;
    hui::State<std::string> watchedSummary_;
};

// Records which flow is adding a greeting.
void SetAddVoicemailSource(AddVoicemailSource source);
