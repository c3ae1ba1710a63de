#pragma once
// The make-host dialog's content: what the change will stop, the second
// description, the co-owner grant link and tip, and the answer sent to the
// dialog sink. Its texts follow the model as the host updates it.
#include <memory>
#include <string>

#include <hUI/hui.h>
#include <hUI/window.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/ConfAction/conf_action_models.h"
#include "hVideoUIVelum/ConfAction/hui_conf_user_action_dialog_sink.h"

class MakeHostPanelView : public hui::CustomView<MakeHostPanelView>, public IInitializable, public IConfActionPanel {
public:
    MakeHostPanelView(const std::shared_ptr<MakeHostPanelModel>& model, std::shared_ptr<hui::HUIWindow> window);

    hui::View Build() override;
    void initializeState() override {}
    void initializeStateHandler() override {}
    std::string GetTitle() const override;
    // Sets the title of the window given at construction, if it still exists.
    void UpdateDialogTitle(const std::string& title) const;

    // The texts for a model's current values.
    static std::string Title();
    static std::string Description(const MakeHostPanelModel& m);
    static std::string Description2(const MakeHostPanelModel& m);
    static bool GrantSectionShown(const ModifyCoOwnerModel& m);
    static std::string Tooltip(const MakeHostPanelModel& m);
    static std::string LinkDescription(const MakeHostPanelModel& m);
    static std::string ConfirmText(const MakeHostPanelModel& m);

private:
    std::weak_ptr<MakeHostPanelModel> model_;
    std::weak_ptr<hui::HUIWindow> window_;
};

// The grant sentence of the dialogs: first, then the second part with its
// link text bracketed; a blank between them unless the language uses
// full-width punctuation.
std::string ConfActionGrantSentence(const std::string& first);
// Confirm or cancel for the model's participant, through the sink it names.
void ConfActionAnswer(const std::shared_ptr<ModifyCoOwnerModel>& model, bool confirm, const char* logPrefix);
