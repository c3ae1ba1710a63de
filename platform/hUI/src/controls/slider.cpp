// A slider: the value slid to is kept within its range.
#include <hUI/control_behavior.h>
#include <hUI/mount.h>

#include <algorithm>

namespace {

class SliderBehavior final : public hui::ControlBehavior {
public:
    bool Slide(hui::Node& node, float value) const override {
        const float lo = node.PropOr(hui::props::kMin, 0.f), hi = node.PropOr(hui::props::kMax, 1.f);
        value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
        WriteUserValue(node, hui::props::kValue, hui::any(value));
        node.Fire(hui::events::kChange, hui::any(value));
        return true;
    }
};

}  // namespace

HUI_REGISTER_CONTROL("Slider", SliderBehavior);
