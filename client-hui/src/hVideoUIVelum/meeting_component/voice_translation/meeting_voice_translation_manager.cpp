#include "hVideoUIVelum/meeting_component/voice_translation/meeting_voice_translation_manager.h"

#include "hUIModule/theme_mgr.h"

// The popup window, once there is one, takes its dark mode from this binding.
MeetingVoiceTranslationManager::MeetingVoiceTranslationManager()
    : darkMode_(hui::ThemeMgr::GetInstance()->GetMeetingDarkMode()) {}
