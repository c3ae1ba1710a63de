#pragma once
// The warning card about one participant flagged by deepfake detection.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <hUI/hui.h>
#include <host/universal_ui.h>

class IHUIRawPopupDialog;

// One shown card: held by the manager's map, weakly by the card's callbacks.
struct DeepfakeRiskDialogEntry {
    ns_hv_conf_universal_ui::ConfInstParam conference;
    std::uint32_t userId = 0;
    std::shared_ptr<IHUIRawPopupDialog> popup;
    hui::State<std::string> description;       // the name escaped and bold (HTML)
    hui::State<std::string> plainDescription;  // the name as given
    hui::State<std::string> probabilityText;
    hui::State<bool> canRemove{false};
    hui::State<bool> probabilityVisible{true};
    bool probabilityAllowed = true;
    std::string descriptionTemplate;
    std::string probabilityTemplate;
    bool handled = false;  // a button reported: the card's close says nothing
};

class DeepfakeInfoTagView : public hui::CustomView<DeepfakeInfoTagView> {
public:
    static constexpr const char* kBadgeId = "deepfake_risk.badge";
    static constexpr const char* kDescriptionId = "deepfake_risk.description";
    static constexpr const char* kInfoId = "deepfake_risk.info";
    static constexpr const char* kIgnoreId = "deepfake_risk.ignore";
    static constexpr const char* kRemoveId = "deepfake_risk.remove";
    static constexpr const char* kLeaveId = "deepfake_risk.leave";

    hui::Bind<std::string> title, probabilityLabel, description, plainDescription, ignoreText, removeText, leaveText,
        learnMoreText;
    hui::Bind<bool> canRemove, probabilityVisible;
    std::function<void()> onIgnore, onRemove, onLeave, onLearnMore;

    hui::View Build() override;
};
