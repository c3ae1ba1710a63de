#pragma once
// The body shared by the make-host and co-host dialogs: the title naming the
// participant, up to two descriptions, the web-settings link with its tip,
// the two co-owner grant check boxes and the confirm and cancel buttons.
// The panels configure it with chained setters; it calls no host interface.
#include <functional>
#include <memory>
#include <string>

#include <hUI/hui.h>

#include "hUIModule/IInitializable.h"
#include "hVideoUIVelum/ConfAction/conf_action_models.h"

class ConfActionHostOwnerView : public hui::CustomView<ConfActionHostOwnerView>, public IInitializable {
public:
    struct Checkbox {
        hui::Bind<bool> visible{false};
        hui::Bind<bool> enabled{false};
        hui::Bind<bool> checked{false};
    };

    ConfActionHostOwnerView();

    ConfActionHostOwnerView& title(hui::Bind<std::string> v);
    ConfActionHostOwnerView& description(hui::Bind<std::string> v);
    ConfActionHostOwnerView& description2(hui::Bind<std::string> v);
    ConfActionHostOwnerView& linkDescription(hui::Bind<std::string> v);
    ConfActionHostOwnerView& tooltipText(hui::Bind<std::string> v);
    ConfActionHostOwnerView& userName(hui::Bind<std::string> v);
    ConfActionHostOwnerView& linkUrl(hui::Bind<std::string> v);
    ConfActionHostOwnerView& learnMoreAcc(const std::string& v);
    ConfActionHostOwnerView& buttonConfirm(hui::Bind<std::string> text, std::function<void()> fn);
    ConfActionHostOwnerView& buttonCancel(hui::Bind<std::string> text, std::function<void()> fn);
    ConfActionHostOwnerView& summary(const ModifyCoOwnerFeatureCheckboxModel& model);
    ConfActionHostOwnerView& recording(const ModifyCoOwnerFeatureCheckboxModel& model);
    ConfActionHostOwnerView& invertButton();
    ConfActionHostOwnerView& darkMode(hui::Bind<bool> v);
    // Makes target follow the title with the name filled in.
    ConfActionHostOwnerView& realTitleObserver(hui::Bind<std::string>& target);

    // format with the first "%@" (else the first "%s") replaced by name;
    // empty when either is empty.
    static std::string GetRealTitle(const std::string& format, const std::string& name);

    hui::View Build() override;
    void initializeState() override {}
    void initializeStateHandler() override {}

private:
    // Shared by the toolkit's copies of the view, so setters called after a
    // copy still reach what the copies compute from.
    struct Props {
        hui::Bind<std::string> title, description, description2, linkDescription, tooltipText, userName, linkUrl;
        hui::Bind<std::string> confirmText, cancelText;
        std::function<void()> onConfirm, onCancel;
        std::string learnMoreAcc;
        Checkbox summary, recording;
        bool invert = false;
        hui::Bind<bool> darkMode{false};
    };
    std::shared_ptr<Props> p_;
};
