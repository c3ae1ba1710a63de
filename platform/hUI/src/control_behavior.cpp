#include <hUI/control_behavior.h>
#include <hUI/mount.h>
#include <vekbase/check.h>

#include <string>
#include <unordered_map>

namespace hui {

namespace {

std::unordered_map<std::string, std::unique_ptr<const ControlBehavior>>& Behaviors() {
    static std::unordered_map<std::string, std::unique_ptr<const ControlBehavior>> behaviors;
    return behaviors;
}

}  // namespace

bool ControlBehavior::Click(Node& node) const {
    if (node.HasPopover() && !node.HasHandler(events::kClick)) return node.OpenPopover();
    return false;
}

bool ControlBehavior::SetOn(Node&, bool) const { return false; }
bool ControlBehavior::SetStatus(Node&, int) const { return false; }
bool ControlBehavior::Select(Node&, int) const { return false; }
bool ControlBehavior::OpenList(Node&) const { return false; }
bool ControlBehavior::Slide(Node&, float) const { return false; }
bool ControlBehavior::Type(Node&, const std::string&) const { return false; }
void ControlBehavior::Clicked(Node&) const {}

bool ControlBehavior::ClickLink(Node&, std::size_t) const { return false; }
bool ControlBehavior::PickFile(Node&, const std::string&) const { return false; }
bool ControlBehavior::Clear(Node&) const { return false; }
std::string ControlBehavior::Shown(const Node&) const { return {}; }

bool ControlBehavior::Key(Node& node, const std::string& key) const {
    if (key == "Return" || key == "Space") return node.Click();
    return false;
}

std::string ControlBehavior::Text(const Node& node) const { return node.Get(props::kText); }

bool ControlBehavior::IsStructural() const { return false; }

bool ControlBehavior::WriteUserValue(Node& node, const PropKey& key, const any& value) {
    return node.WriteUserValue(key, value);
}

void ControlBehavior::CloseOwningMenu(Node& node) { node.CloseOwningMenu(); }

bool RegisterControl(const std::string& kind, std::unique_ptr<const ControlBehavior> behavior) {
    if (!behavior) return false;
    return Behaviors().try_emplace(kind, std::move(behavior)).second;
}

bool detail::RegisterControlAtLoad(const std::string& kind, std::unique_ptr<const ControlBehavior> behavior) {
    const bool given = behavior != nullptr;
    HUI_DCHECK(given, "control kind \"" + kind + "\" registered without a behaviour");
    const bool registered = RegisterControl(kind, std::move(behavior));
    HUI_DCHECK(!given || registered, "control kind \"" + kind + "\" registered twice");
    return registered;
}

const ControlBehavior& BehaviorOf(const std::string& kind) {
    static const ControlBehavior plain;
    auto& all = Behaviors();
    auto it = all.find(kind);
    return it == all.end() ? plain : *it->second;
}

}  // namespace hui
