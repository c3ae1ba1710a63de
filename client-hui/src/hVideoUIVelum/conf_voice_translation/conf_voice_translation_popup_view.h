#pragma once
// The content of the voice translator's floating popup: what the translator
// does now, the speaking language to confirm and the stop button.
#include <functional>

#include <hUI/bind.h>
#include <hUI/view.h>

class CConfVoiceTranslationPopupView : public hui::CustomView<CConfVoiceTranslationPopupView> {
public:
    hui::View Build() override;

    // Runs after the stop button's action; the manager posts its close there.
    std::function<void()> closeCallback;
    hui::Bind<bool> darkMode{false};
};
