#pragma once
// The custom-disclaimer interfaces of the universal UI: the records that name
// and describe a disclaimer, the placement of disclaimer windows, the
// consolidated form (one window listing every disclaimer) and the standalone
// form (one window per disclaimer).
#include <cstdint>
#include <map>
#include <string>

#include <host/uui_conf_inst.h>

#include <host/uui_features.h>
#include <vekbase/vek_string.h>

namespace ns_hv_conf_universal_ui {

// Names one disclaimer; ordered by kind, then byte-wise by the text.
struct UuiCustomDisclaimerId {
    std::uint32_t kind = 0;
    Vek::CStringT<char> id;

    friend bool operator==(const UuiCustomDisclaimerId& a, const UuiCustomDisclaimerId& b) {
        return a.kind == b.kind && a.id.str() == b.id.str();
    }
    friend bool operator<(const UuiCustomDisclaimerId& a, const UuiCustomDisclaimerId& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.id.str() < b.id.str();
    }
};

// Where disclaimer windows go: centred over the meeting area, kept inside the
// usable screen area. mode 0 reads the rectangles in the window's top-down
// convention, other values in its bottom-up one.
struct UuiDisclaimerWindowPlacement {
    std::int32_t meetingLeft = 0, meetingTop = 0, meetingRight = 0, meetingBottom = 0;
    std::int32_t screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;
    std::int32_t valid = 0;
    std::int32_t mode = 0;
};

struct UuiStandaloneCustomDisclaimerUiInfo {
    Vek::CStringT<char> title;
    Vek::CStringT<char> content;  // HTML
    Vek::CStringT<char> linkText;
    Vek::CStringT<char> linkUrl;
    std::int32_t leaveMeetingButton = 0;  // 1: shown
    std::int32_t gotItButton = 0;
    std::int32_t agreeButton = 0;
};

// An item's action button. code 0 hides it; in codes 1 and 3 a click asks the
// item-action interface to act; in codes 2 and 4 the action is done and its
// text is part of what assistive technology reads.
struct UuiDisclaimerActionState {
    std::int32_t code = 0;
    Vek::CStringT<char> text;
    std::int32_t enabled = 0;  // 1: the button is enabled
};

// One item of the consolidated list.
struct UuiCustomDisclaimerUiInfo {
    Vek::CStringT<char> title;
    Vek::CStringT<char> content;  // HTML
    UuiDisclaimerActionState action;
};

struct UuiConsolidatedDisclaimerHeaderInfo {
    Vek::CStringT<char> title;
    Vek::CStringT<char> description;
};

// Flags of an update of the consolidated window.
enum UuiConsolidatedDisclaimerUpdateFlag : std::uint32_t {
    kConsolidatedUpdateHeader = 1,
    kConsolidatedUpdateItem = 2,  // the item named by the update
    kConsolidatedUpdateAllItems = 4,
    kConsolidatedUpdateButtons = 8,
};

struct UuiConsolidatedDisclaimerUpdate {
    std::uint32_t flags = 0;
    UuiCustomDisclaimerId id;
};

class IUuiConsolidatedDisclaimerApi {
public:
    virtual ~IUuiConsolidatedDisclaimerApi() = default;
    virtual void GetHeaderInfo(UuiConsolidatedDisclaimerHeaderInfo& header) = 0;
    // Non-zero: the answer is valid.
    virtual int GetAllDisclaimerItems(std::map<UuiCustomDisclaimerId, UuiCustomDisclaimerUiInfo>& items) = 0;
    virtual int GetDisclaimerItemInfo(const UuiCustomDisclaimerId& id, UuiCustomDisclaimerUiInfo& info) = 0;
    // 1: the button is shown.
    virtual int IsAgreeButtonVisible() = 0;
    virtual int IsGotItButtonVisible() = 0;
    virtual int IsLeaveMeetingButtonVisible() = 0;
    virtual void OnAgreeClicked() = 0;
    virtual void OnGotItClicked() = 0;
    virtual void OnLeaveMeetingClicked() = 0;
    virtual void GetWindowPlacement(UuiDisclaimerWindowPlacement& placement) = 0;
};

// Acts on a consolidated item whose action code is 1 or 3.
class IUuiCustomDisclaimerItemActionApi {
public:
    virtual ~IUuiCustomDisclaimerItemActionApi() = default;
    virtual void DoItemActionForState1(const ConfInstParam& conf, const UuiCustomDisclaimerId& id) = 0;
    virtual void DoItemActionForState3(const ConfInstParam& conf, const UuiCustomDisclaimerId& id) = 0;
};

class IUuiStandaloneDisclaimerApi {
public:
    virtual ~IUuiStandaloneDisclaimerApi() = default;
    // 1: info is valid.
    virtual int GetStandaloneDisclaimerInfo(const UuiCustomDisclaimerId& id,
                                            UuiStandaloneCustomDisclaimerUiInfo& info) = 0;
    virtual void OnGotItClicked(const UuiCustomDisclaimerId& id) = 0;
    virtual void OnAgreeClicked(const UuiCustomDisclaimerId& id) = 0;
    virtual void OnLeaveMeetingClicked(const UuiCustomDisclaimerId& id) = 0;
};

class IUuiCustomDisclaimerApi {
public:
    virtual ~IUuiCustomDisclaimerApi() = default;
    virtual IUuiConsolidatedDisclaimerApi* GetConsolidatedDisclaimerApi() = 0;
    virtual IUuiStandaloneDisclaimerApi* GetStandaloneDisclaimerApi() = 0;
    virtual IUuiCustomDisclaimerItemActionApi* GetItemActionApi() = 0;
};

}  // namespace ns_hv_conf_universal_ui
