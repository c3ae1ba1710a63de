#pragma once
// A framed warning notice: a warning icon and a text, plain or a link.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/controls.h>
#include <hUI/view.h>

class WarningView : public hui::CustomView<WarningView> {
public:
    WarningView() = default;

    hui::View Build() override;

    hui::Bind<std::string> text{std::string()};
    bool isLink = false;
    std::function<void(hui::Link::DestType, const std::string&)> onLinkClick;
};
