#pragma once
// The row of a continuous value (the volume rows): a title with an optional
// information icon over a slider between two images.
#include <functional>
#include <string>

#include <hUI/bind.h>
#include <hUI/view.h>

class SettingSliderView : public hui::CustomView<SettingSliderView> {
public:
    SettingSliderView(const std::string& title, const std::string& leadingImage, const std::string& trailingImage,
                      const std::string& tooltip);

    SettingSliderView& SetRange(const hui::Bind<float>& min, const hui::Bind<float>& max);
    // Gives the row the fixed width 414.
    SettingSliderView& ApplyFixedWidth();
    // Called with the slider's value when the user releases it.
    SettingSliderView& SetOnValueChanged(std::function<void(float)> fn);

    hui::View Build() override;

    float width = 568;  // the width last applied; informational
    std::string title;
    std::string leadingImage;
    std::string trailingImage;
    std::string tooltip;  // empty: no information icon
    hui::Bind<bool> enabled{true};
    hui::Bind<float> value{0.f};
    hui::Bind<float> minimum{0.f};
    hui::Bind<float> maximum{1.f};
    std::function<void(float)> onValueChanged;
    std::string accessibilityNamePrefix;
    std::string id;  // of the title text; pages append the item name

private:
    bool widthFixed_ = false;
};
