// Views that stand for what they show: custom views, conditionals and loops.
#include <hUI/control_behavior.h>

namespace {

class StructuralBehavior final : public hui::ControlBehavior {
public:
    bool IsStructural() const override { return true; }
};

}  // namespace

HUI_REGISTER_CONTROL("Custom", StructuralBehavior);
HUI_REGISTER_CONTROL("Conditional", StructuralBehavior);
HUI_REGISTER_CONTROL("MultiConditional", StructuralBehavior);
HUI_REGISTER_CONTROL("Loop", StructuralBehavior);
