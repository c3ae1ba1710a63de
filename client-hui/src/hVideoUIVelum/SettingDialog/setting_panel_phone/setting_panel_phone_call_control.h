#pragma once
// What to start on an incoming call: the path of a program or the address
// of a web page, with Browse and Test, and help on the caller arguments.
// The library only stores the text (the model reports every change); the
// host starts or opens it, and Browse and Test are requests to the host.
#include <string>

#include <hUI/view.h>

class SettingPanelPhoneCallControl : public hui::CustomView<SettingPanelPhoneCallControl> {
public:
    hui::View Build() override;  // also built by the host directly
};

// The path or address field with its Browse and Test buttons.
class ExternalAppFilePathView : public hui::CustomView<ExternalAppFilePathView> {
public:
    ExternalAppFilePathView(std::string placeholder, std::string browseText, std::string testText)
        : placeholder(std::move(placeholder)), browseText(std::move(browseText)), testText(std::move(testText)) {}
    hui::View Build() override;

    std::string placeholder;
    std::string browseText;
    std::string testText;
};
