#pragma once
// The meeting window's voice-translator panel, its tip banner and the
// content of its one-time "new feature" popover. Every value shown is a
// state of CVoiceTranslationDataModel; every choice is an assignment to one.
#include <functional>
#include <memory>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/state.h>
#include <hUI/view.h>

#include "hVideoUIVelum/conf_voice_translation/voice_translation_text.h"

class CConfVoiceTranslationView : public hui::CustomView<CConfVoiceTranslationView> {
public:
    hui::View Build() override;
};

// A coachmark: title, HTML description and a close button.
class CTrialBannerView : public hui::CustomView<CTrialBannerView> {
public:
    CTrialBannerView(hui::State<std::string> title, hui::State<std::string> description, std::function<void()> onClose)
        : title_(std::move(title)), description_(std::move(description)), onClose_(std::move(onClose)) {}
    hui::View Build() override;

private:
    hui::State<std::string> title_;
    hui::State<std::string> description_;
    std::function<void()> onClose_;
};

// The content builder of a popover announcing a feature: title with a badge,
// a close button (closing the popover through its context) and a description.
hui::PopupContentBuilder GetPopoverView(const hui::Bind<std::string>& title,
                                        const hui::Bind<hui::Badge::Style>& badgeStyle,
                                        const hui::Bind<std::string>& badgeText,
                                        const hui::Bind<std::string>& description,
                                        const hui::Bind<bool>& closeVisible);
