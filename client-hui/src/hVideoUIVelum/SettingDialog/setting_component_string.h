#pragma once
// Texts that recur on the controls of many settings pages: the accessible
// name of information icons and the names and tooltips of common buttons.
// Loaded once on first use and again at every client-language change.
#include <string>

#include "hUIModule/IInitializable.h"

class CSettingComponentString : public IInitializable {
public:
    // The one object, loaded at least once. Read the fields on the main thread.
    static CSettingComponentString* GetInstance();
    // Drops the instance; the next GetInstance() makes and loads a fresh one.
    static void ReleaseInstance();

    std::string learnMoreAboutText;  // its "%@" takes the row's title
    std::string backText;
    std::string playRingtoneText;
    std::string pauseText;
    std::string copyText;
    std::string editText;
    std::string deleteText;
    std::string closeText;
    std::string popInText;
    std::string popOutText;
    std::string selectedText;

    // Reloads every text.
    void initializeState() override;
    // The texts have no update functions.
    void initializeStateHandler() override {}

private:
    static CSettingComponentString* instance_;
    CSettingComponentString() = default;
    ~CSettingComponentString() = default;
};
