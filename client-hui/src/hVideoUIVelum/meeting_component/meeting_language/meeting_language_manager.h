#pragma once
// Shell: shows no language popup until the meeting's language popups are
// built. Stateless; the hub creates it.

// What the host sees of the meeting language manager.
class IHUIMeetingLanguageMgr {
public:
    virtual ~IHUIMeetingLanguageMgr() = default;
};

class MeetingLanguageManager : public IHUIMeetingLanguageMgr {
public:
    MeetingLanguageManager() = default;
    ~MeetingLanguageManager() override = default;
    MeetingLanguageManager(const MeetingLanguageManager&) = delete;
    MeetingLanguageManager& operator=(const MeetingLanguageManager&) = delete;
};

// The meeting language manager of the client manager's meeting-window hub;
// null without a hub or manager.
MeetingLanguageManager* GetMeetingLanguageMgr();
