#pragma once
// The recordings page of the settings window and page 4 of the meeting's
// settings window: the main view (local storage, cloud storage, recording
// preferences) or its advanced sub-page. Rows bind to
// CSettingRecordingsDataModel; the folder buttons hand their actions to the
// host as events 178 (open) and 179 (change). The page does not initialise
// the model: whoever shows the desktop page runs Initialize on it first.
#include <string>
#include <utility>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class SettingPanelRecordings : public hui::CustomView<SettingPanelRecordings> {
public:
    explicit SettingPanelRecordings(bool inMeeting = false) : inMeeting(inMeeting) {}
    hui::View Build() override;

    bool inMeeting;
};

class SettingPanelRecordingsBase : public hui::CustomView<SettingPanelRecordingsBase> {
public:
    SettingPanelRecordingsBase(hui::Bind<bool> showAdvanced, bool inMeeting)
        : showAdvanced(std::move(showAdvanced)), inMeeting(inMeeting) {}
    hui::View Build() override;

    hui::Bind<bool> showAdvanced;
    bool inMeeting;
};

// Reads the model again on every build.
class SettingPanelRecordingsAdvanced : public hui::CustomView<SettingPanelRecordingsAdvanced> {
public:
    SettingPanelRecordingsAdvanced(hui::Bind<bool> showAdvanced, bool inMeeting)
        : showAdvanced(std::move(showAdvanced)), inMeeting(inMeeting) {}
    hui::View Build() override;

    hui::Bind<bool> showAdvanced;
    bool inMeeting;
};

// The local folder with its Open and Change buttons and the free space under it.
class SettingFilePathView : public hui::CustomView<SettingFilePathView> {
public:
    hui::View Build() override;

    std::string title;
    std::string description;
    hui::Bind<std::string> path{std::string()};
    hui::Bind<std::string> remainingText{std::string()};
    // The Change button's accessibility help, kept current while the view is shown.
    hui::State<std::string> changeHelp{std::string()};
    bool inMeeting = false;

private:
    setting_widgets::WidgetWatches watches_;
};
