#pragma once
// The accessibility settings: chat display size, auto-dim, the caption style
// (font size, colour preset, font type, position, always-show), the GIF
// option and the seventeen screen-reader alerts. Reading is quiet; each
// state's update function writes the host.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/state.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

class CAccessibilitySettingDataModel final : public IInitializable {
public:
    struct IntOption {
        hui::State<bool> enabled{true};
        hui::State<int> value{0};
    };
    // One screen-reader alert: its state's bit in the stored mask and the text of its switch.
    struct ReaderAlert {
        hui::State<bool>* state;
        std::uint64_t bit;
        const char* textKey;
    };
    static constexpr int kPresetCount = 8;
    // How a caption colour preset is shown: its card image and accessibility name.
    struct CaptionPresetLook {
        const char* image;
        const char* accessibilityName;
    };
    static constexpr CaptionPresetLook kCaptionPresets[kPresetCount] = {
        {"caption_color1.svg", "White text on dark background"},
        {"caption_color2.svg", "Black text on white background"},
        {"caption_color3.svg", "White text on deep teal background"},
        {"caption_color4.svg", "Black text on pale aqua background"},
        {"caption_color5.svg", "White text on dark navy background"},
        {"caption_color6.svg", "Black text on soft blue background"},
        {"caption_color7.svg", "White text on deep maroon background"},
        {"caption_color8.svg", "Black text on light rose pink background"},
    };
    static constexpr std::uint64_t kAllAlertsOn = 0x7FFFFFFFFFFFFFFFull;

    // The model, created on first use.
    static CAccessibilitySettingDataModel* GetInstance();
    static void ReleaseInstance();

    void initializeState() override;
    void initializeStateHandler() override;

    void InitializeReaderAlertValue();
    void InitializeReaderAlertNotify();
    void UpdateReaderAlertMask(std::uint64_t bit, bool on);
    void InitCaptionColor(int preset);
    void UpdateCaptionFontSize();
    void UpdateFontType();
    void GetFontType(int index, std::string& name) const;
    int GetFontIndex(const std::string& name) const;
    // The application colour mode or the accent theme changed: the caption
    // colours are derived again from the theme (only while the caption
    // colours follow the theme, policy 642).
    void OnThemeChanged();
    // The host's chat display size in percent.
    void initiateChatDisplaySize(int percent);
    int GetCpationColorIndex() const { return captionColorIndex.Get(); }
    std::uint32_t GetCaptionBackgroundColor(int preset) const;
    void UpdateCaptionTheme();
    // The alerts in the order of their switches.
    std::vector<ReaderAlert> ReaderAlerts();

    hui::State<int> chatDisplaySizeIndex{1};
    hui::State<bool> autoDim{false};
    hui::State<float> captionFontSize{18.f};
    hui::State<bool> alwaysShowCaptions{false};
    hui::State<int> captionColorIndex{0};
    hui::State<std::string> captionTextColor{std::string("#FFFFFF")};
    hui::State<std::string> captionTranslationColor{std::string("#FFDC64FF")};
    hui::State<std::string> captionBackgroundColor{std::string("#131619FF")};
    hui::State<std::string> captionFontName{std::string()};
    IntOption captionPosition;
    std::vector<std::string> fontTypeList;
    IntOption captionFontType;
    hui::State<bool> alertChatReceived{true};
    hui::State<bool> alertParticipantJoinLeave{true};
    hui::State<bool> alertWaitingRoomJoinLeave{true};
    hui::State<bool> alertAudioMutedByHost{true};
    hui::State<bool> alertVideoStoppedByHost{true};
    hui::State<bool> alertScreenSharingStartedStopped{true};
    hui::State<bool> alertRecordingPermission{true};
    hui::State<bool> alertPublicChatReceived{true};
    hui::State<bool> alertPrivateChatReceived{true};
    hui::State<bool> alertFileUpload{true};
    hui::State<bool> alertCaptionsAvailable{true};
    hui::State<bool> alertCaptionPrivilege{true};
    hui::State<bool> alertHostPrivilege{true};
    hui::State<bool> alertCohostPrivilege{true};
    hui::State<bool> alertRemoteControlPermission{true};
    hui::State<bool> alertRaisedLoweredHand{true};
    hui::State<bool> alertLiveStreamStartedStopped{true};
    SettingToggleItemStates disableGifAnimation;
    std::array<std::uint32_t, kPresetCount> captionBackgroundColors{0x131619FF, 0xFFFFFFFF, 0x0F3433FF, 0xD5FFFDFF,
                                                                   0x0D2151FF, 0xF0F5FFFF, 0x561221FF, 0xFFF1F2FF};

    CAccessibilitySettingDataModel(const CAccessibilitySettingDataModel&) = delete;
    CAccessibilitySettingDataModel& operator=(const CAccessibilitySettingDataModel&) = delete;

private:
    CAccessibilitySettingDataModel() = default;
    ~CAccessibilitySettingDataModel() override;

    static CAccessibilitySettingDataModel* _instance;
};

// The stored alert mask: every alert on for an empty text, 0 for a text that
// is not a signed 64-bit decimal number.
std::uint64_t ParseReaderAlertMask(const std::string& text);
