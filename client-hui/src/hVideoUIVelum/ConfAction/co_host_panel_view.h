#pragma once
// The make-co-host and modify-co-host dialogs' content over one
// implementation: the title, the grant sentence with its tip, the two
// co-owner check boxes and the answer sent to the dialog sink. Modify always
// shows the tip and the sentence; make only where the host grants co-owner
// rights and a check box can be changed.
#include <memory>
#include <string>

#include <hUI/hui.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/ConfAction/conf_action_models.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_dialog_sink.h"

namespace conf_action {

// The texts for a model's current values.
std::string CoHostTitle(bool modify);
std::string CoHostTooltip(bool modify, const ModifyCoOwnerModel& m);
std::string CoHostLinkDescription(bool modify, const ModifyCoOwnerModel& m);
hui::View BuildCoHostPanel(bool modify, const std::shared_ptr<ModifyCoOwnerModel>& model, const char* logPrefix);

}  // namespace conf_action

template <class Self, bool Modify>
class CoHostPanelViewImpl : public hui::CustomView<Self>, public IInitializable, public IConfActionPanel {
public:
    CoHostPanelViewImpl(const std::shared_ptr<ModifyCoOwnerModel>& model, std::shared_ptr<hui::HUIWindow> window)
        : model_(model), window_(window) {
        LogCreated(model.get());
    }

    hui::View Build() override {
        auto model = model_.lock();
        if (!model) return hui::View();
        Initialize();
        return conf_action::BuildCoHostPanel(Modify, model, Prefix());
    }
    void initializeState() override {}
    void initializeStateHandler() override {}
    std::string GetTitle() const override;
    void UpdateDialogTitle(const std::string& title) const {
        if (auto w = window_.lock()) w->SetTitle(title);
    }

private:
    static const char* Prefix() { return Modify ? "[ModifyCoHostPanelView]" : "[MakeCoHostPanelView]"; }
    static void LogCreated(const void* model);

    std::weak_ptr<ModifyCoOwnerModel> model_;
    std::weak_ptr<hui::HUIWindow> window_;
};

class MakeCoHostPanelView final : public CoHostPanelViewImpl<MakeCoHostPanelView, false> {
public:
    using CoHostPanelViewImpl::CoHostPanelViewImpl;
};

class ModifyCoHostPanelView final : public CoHostPanelViewImpl<ModifyCoHostPanelView, true> {
public:
    using CoHostPanelViewImpl::CoHostPanelViewImpl;
};
