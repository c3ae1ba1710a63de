// A slider: the value slid to is kept within its range.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

#include <algorithm>

namespace {

class SliderBehavior final : public hui::ControlBehavior {
public:
    bool Slide(hui::Node& node, float value) const override {
        const float lo = node.PropOr("min", 0.f), hi = node.PropOr("max", 1.f);
        value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
        WriteUserValue(node, "value", hui::any(value));
        node.Fire("change", hui::any(value));
        return true;
    }
    bool UserWritable(std::string_view prop) const override { return prop == "value"; }
};

}  // namespace

HUI_REGISTER_CONTROL("Slider", SliderBehavior);
