#pragma once
// Shell: keeps the binding the voice translator's popup will take its dark
// mode from, but has no popup until the voice translator is built. The hub
// creates it.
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
