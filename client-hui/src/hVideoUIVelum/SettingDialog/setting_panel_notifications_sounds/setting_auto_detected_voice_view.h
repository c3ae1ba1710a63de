#pragma once
// The recording-apps page of the notifications page: one switch per app that
// the detection of other apps' voice activity covers, and the way back.
#include <functional>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>

class SettingProductBlacklistItemView : public hui::CustomView<SettingProductBlacklistItemView> {
public:
    hui::View Build() override;

    std::string key;
    std::string name;
    hui::State<bool> checked{true};  // detection on: the app is not blocked
    hui::Bind<bool> visible{true};
    hui::Bind<bool> enabled{true};
    // Hears the user's switch: (key, new checked value).
    std::function<void(const std::string&, bool)> onChanged;
};

class SettingAutoDetectedVoiceActivityBlacklistView
    : public hui::CustomView<SettingAutoDetectedVoiceActivityBlacklistView> {
public:
    // apps shares its value with the model's autoDetectedVoiceApps.
    explicit SettingAutoDetectedVoiceActivityBlacklistView(hui::State<std::vector<hui::any>> appsState)
        : apps(std::move(appsState)) {}
    hui::View Build() override;
    // Rebuilds the list and returns to the face the sign-in state gives.
    static void OnBack();

    hui::State<std::vector<hui::any>> apps;
};
