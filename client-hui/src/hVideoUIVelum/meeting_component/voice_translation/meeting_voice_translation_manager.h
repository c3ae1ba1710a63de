#pragma once
// The voice translator's floating popup window in the meeting window. The
// hub creates it; its dark mode follows the meeting window's.
#include <hUI/bind.h>

// What the host sees of the voice-translation manager.
class IHUVoiceTranslationMgr {
public:
    virtual ~IHUVoiceTranslationMgr() = default;
};

class MeetingVoiceTranslationManager : public IHUVoiceTranslationMgr {
public:
    MeetingVoiceTranslationManager();
    ~MeetingVoiceTranslationManager() override = default;
    MeetingVoiceTranslationManager(const MeetingVoiceTranslationManager&) = delete;
    MeetingVoiceTranslationManager& operator=(const MeetingVoiceTranslationManager&) = delete;

    const hui::Bind<bool>& DarkMode() const { return darkMode_; }

private:
    hui::Bind<bool> darkMode_;
};
