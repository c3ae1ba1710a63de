#pragma once
// The notifications page's derived states: which rows, groups and dividers
// show (they depend on each other and on what the account offers), the page's
// face, and the clock times of the do-not-disturb schedule. The helper
// observes the states of the notifications model it was attached to; a model
// attaches itself when it initialises and detaches before it goes, so a new
// model after ReleaseInstance gets the rules and an old one leaves nothing
// behind.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>

#include "hUIModule/IInitializable.h"

class CNotifSoundsSettingDataModel;

class CNotiPanelViewHelper final : public IInitializable {
public:
    // The helper, created on first call.
    static CNotiPanelViewHelper* GetInstance();
    static CNotiPanelViewHelper* GetInstanceIfExists();
    static void ReleaseInstance();

    // Reads the page's flags from the current model (none: nothing happens).
    void initializeState() override;
    // Attaches the current model's observers.
    void initializeStateHandler() override;

    // Installs the observers on model's states unless they are installed on
    // it already; DetachModel removes them (only for the attached model).
    void AttachModel(CNotifSoundsSettingDataModel& model);
    void DetachModel(const CNotifSoundsSettingDataModel& model);
    // The observers installed on the attached model's states.
    std::size_t ObserverCount() const { return observers_.size(); }

    void UpdateIMFeatures();
    void ApplyTeamChatVisibility();
    void UpdateChatSectionVisible();
    void UpdateOpenNewChatWindowVisible();
    void UpdatePhoneChatGroupVisible();
    void UpdateChatWindowGroupVisible();
    void UpdateDividers();

    // The clock-time text of hour:minute in the 24-hour or 12-hour form.
    static std::string FormatDNDTime(int hour, int minute, bool use24Hour);
    // The 96 quarter hours of a day, from 0:00.
    static std::list<std::string> BuildDNDTimeList(bool use24Hour);
    // Inserts the time in order unless it is invalid or already listed.
    static void InsertDNDTime(std::list<std::string>& list, int hour, int minute, bool use24Hour);
    // Position of the first equal text, 0 when absent.
    static int FindDNDTimeIndex(const std::list<std::string>& list, const std::string& text);
    static std::optional<std::string> GetDNDTimeAt(const std::list<std::string>& list, int index);
    // Reads either form back; false for a text that is no time of day.
    static bool ParseDNDTime(const std::string& text, int& hour, int& minute);

    hui::Bind<bool> hideChatVisibleBind{true};
    hui::Bind<bool> openNewChatWindowVisibleBind{true};
    hui::Bind<bool> showMessagePreviewVisibleBind{true};
    hui::State<bool> preferencesCardVisible{true};
    hui::State<bool> teamChatEnabled{true};
    hui::State<bool> dndVisible{true};
    hui::State<bool> phoneChatGroupVisible{true};
    hui::State<bool> chatWindowGroupVisible{true};
    hui::State<bool> imAvailable{true};
    hui::State<bool> activityCenterVisible{true};
    hui::State<bool> dndDividerVisible{true};
    hui::State<bool> chatWindowDividerVisible{true};
    // 0 the full page, 1 the signed-out page, 2 the recording-apps list.
    hui::State<int> subPageIndex{0};
    hui::State<std::list<std::string>> dndStartTimes;
    hui::State<std::list<std::string>> dndEndTimes;

    CNotiPanelViewHelper(const CNotiPanelViewHelper&) = delete;
    CNotiPanelViewHelper& operator=(const CNotiPanelViewHelper&) = delete;

private:
    CNotiPanelViewHelper() = default;
    ~CNotiPanelViewHelper() override;

    // Handles on the observed states, each owning the function it installed.
    std::vector<hui::State<bool>> observers_;
    std::optional<std::uint64_t> attachedGeneration_;

    static CNotiPanelViewHelper* instance_;
};
