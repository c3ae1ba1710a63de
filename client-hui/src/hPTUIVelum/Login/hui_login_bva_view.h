#pragma once
// The signed-out introduction of the AI assistant: a header with the
// assistant's logo and a question, an answer listing what it can do, and a
// footer like a message input that asks the user to sign in. Display only.
#include <string>

#include <hUI/controls.h>

// What the toolkit's image view is given for an image name: an SVG name as
// it is; otherwise the picture's path in the library's resources, else in the
// host's resource bundle; else the name as it is ("" for null).
std::string ResolveLoginImage(const char* name);

class HUILoginBvaView : public hui::CustomView<HUILoginBvaView> {
public:
    HUILoginBvaView() = default;
    hui::View Build() override;
    hui::View BuildBVAHeaderView();
    hui::View BuildBVAIntroductionView();
    hui::View BuildBVAFooterView();
    hui::View BuildBVAIntroductionItemView(std::string& text);
};
