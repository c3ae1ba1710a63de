#pragma once
// One row of the ringtones card: a title, a drop-down of the ringtones, a
// play/pause button previewing the selected one and, for shared lines and
// call queues, a button opening their custom ringtones in the host. One row
// previews at a time: the model's previewingRingtoneTitle names the row
// whose preview runs, and every other row resets its button when it changes.
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/notif_sounds_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

class RingTonesDropDownView : public hui::CustomView<RingTonesDropDownView> {
public:
    RingTonesDropDownView(const std::string& title, CNotifSoundsSettingDataModel::RingtoneData& group, const int& type,
                          bool hasContactButton);
    hui::View Build() override;

    // The options: the ringtones' names (type 1 without the ringtone "10"),
    // and the loading text while the catalogue is not downloaded.
    void RebuildOptions();
    // The user picked an option.
    void OnRingtoneSelected(int index);
    void TogglePreview();
    void StopPreview();
    void StopIfPlaying();
    void ResetPlayButton();
    void OnContactButtonClicked();
    // The ringtone of an option, or an empty record.
    HalvoRingtone::tagRingtoneData RingtoneAt(int index) const;

    std::string title;
    hui::State<std::list<std::string>> options;
    hui::Bind<int> selection;
    hui::Bind<bool> playbackStopped;
    bool playing = false;
    hui::State<std::string> playIcon{std::string("IconRingPlay.svg")};
    hui::State<std::string> playText;
    bool hasContactButton;
    std::string contactDescription;
    hui::Bind<std::vector<HalvoRingtone::tagRingtoneData>> ringtones;
    hui::Bind<std::string> previewingTitle;
    int type;
    std::string groupKey;
    std::string playTelemetryId;
    std::string dropdownTelemetryId;
    hui::TelemetryModule telemetryModule{hui::meetingWindowModule};
    std::string loadingText{"Loading..."};
    hui::State<std::string> background{std::string()};

private:
    // Each built row has states of its own: the toolkit's copies share none.
    void MakeOwnStates();

    setting_widgets::WidgetWatches watches_;
};
