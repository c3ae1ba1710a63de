/*
 * Lays out the card for host and co-host actions: title, descriptions, link, two check boxes and a
 * pair of buttons. Chained setters store everything in one shared Props object, and Build derives
 * calculated binds from it that fill in the user name and hide rows whose text is empty. Ticking a
 * box writes back through the bind it was given, while a click on a button runs the callback
 * stored in Props. The link opens only after its address has passed a check.
 */
#include "hVideoUIVelum/ConfAction/conf_action_host_owner_view.h"

#include <hUI/environment.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_placeholders.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

// Puts the check box label into the first "%@" of the shared text, so that each info button is
// announced with the setting it explains.
std::string LearnMoreName(const std::string& label) {
    return FillPlaceholders(CSettingComponentString::GetInstance()->learnMoreAboutText, {{"%@", label}},
                            PlaceholderFill::kFirst);
}

hui::View InfoButton(hui::Bind<std::string> text, const std::string& accName) {
    return hui::IconButton(hui::IconButton::kInformationIcon)
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(std::move(text)))
        .alignment(Layout::Alignment::centred)
        .accessibilityName(accName)
        .padding(4, 0, 1, 0);
}

}  // namespace

// The properties live in a shared object because the lambdas made below capture that pointer and
// can run after this view object is gone.
ConfActionHostOwnerView::ConfActionHostOwnerView() : p_(std::make_shared<Props>()) {}

// Returns an empty title while the format or the name is missing, so a raw placeholder is never
// displayed. "%@" is preferred and "%s" is tried only without it; just the first match is filled.
// "Make %@ co-host?" with "Ann" gives "Make Ann co-host?".
std::string ConfActionHostOwnerView::GetRealTitle(const std::string& format, const std::string& name) {
    if (format.empty() || name.empty()) return std::string();
    if (format.find("%@") != std::string::npos) return FillPlaceholders(format, {{"%@", name}}, PlaceholderFill::kFirst);
    return FillPlaceholders(format, {{"%s", name}}, PlaceholderFill::kFirst);
}

#define HOST_OWNER_SETTER(name)                                                        \
    ConfActionHostOwnerView& ConfActionHostOwnerView::name(hui::Bind<std::string> v) { \
        p_->name = std::move(v);                                                       \
        return *this;                                                                  \
    }
// The macro uses its argument both as the method's name and as the Props field, so a new setter
// needs a field of exactly the same name.
HOST_OWNER_SETTER(title)
HOST_OWNER_SETTER(description)
HOST_OWNER_SETTER(description2)
HOST_OWNER_SETTER(linkDescription)
HOST_OWNER_SETTER(tooltipText)
HOST_OWNER_SETTER(userName)
HOST_OWNER_SETTER(linkUrl)
#undef HOST_OWNER_SETTER

ConfActionHostOwnerView& ConfActionHostOwnerView::learnMoreAcc(const std::string& v) {
    p_->learnMoreAcc = v;
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::buttonConfirm(hui::Bind<std::string> text,
                                                                std::function<void()> fn) {
    p_->confirmText = std::move(text);
    p_->onConfirm = std::move(fn);
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::buttonCancel(hui::Bind<std::string> text,
                                                               std::function<void()> fn) {
    p_->cancelText = std::move(text);
    p_->onCancel = std::move(fn);
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::summary(const ModifyCoOwnerFeatureCheckboxModel& m) {
    // The values are assigned by position, so this order has to match the fields of Checkbox.
    p_->summary = {m.visible, m.enabled, m.checked};
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::recording(const ModifyCoOwnerFeatureCheckboxModel& m) {
    p_->recording = {m.visible, m.enabled, m.checked};
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::invertButton() {
    p_->invert = true;
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::darkMode(hui::Bind<bool> v) {
    p_->darkMode = std::move(v);
    return *this;
}

ConfActionHostOwnerView& ConfActionHostOwnerView::realTitleObserver(hui::Bind<std::string>& target) {
    // The bind captures Props and reads title and name when it is evaluated, so this setter may
    // come before title or userName in the chain, as it does before userName in BuildCoHostPanel.
    auto p = p_;
    target = hui::Bind<std::string>(hui::calc([p] { return GetRealTitle(p->title.Get(), p->userName.Get()); }));
    return *this;
}

hui::View ConfActionHostOwnerView::Build() {
    Initialize();
    auto p = p_;
    hui::Bind<std::string> realTitle(hui::calc([p] { return GetRealTitle(p->title.Get(), p->userName.Get()); }));
    // Unlike the title, a description stays visible without a name: the text is then used as it
    // is, placeholder included if it has one.
    hui::Bind<std::string> realDescription(hui::calc([p] {
        std::string d = p->description.Get();
        std::string name = p->userName.Get();
        return name.empty() ? d : FillPlaceholders(d, {{"%@", name}}, PlaceholderFill::kFirst);
    }));
    hui::Bind<bool> descriptionVisible(hui::calc([p] {
        std::string d = p->description.Get();
        return !d.empty();
    }));
    hui::Bind<bool> description2Visible(hui::calc([p] { return !p->description2.Get().empty(); }));
    hui::Bind<bool> linkVisible(hui::calc([p] { return !p->linkDescription.Get().empty(); }));
    // This and the next bind exclude each other, so the tip is shown in one place at most. With a
    // tip and a link sentence it stands beside the link, with a tip alone beside the title, and
    // without a tip nowhere.
    hui::Bind<bool> tipBesideLink(
        hui::calc([p] { return !p->tooltipText.Get().empty() && !p->linkDescription.Get().empty(); }));
    hui::Bind<bool> tipBesideTitle(
        hui::calc([p] { return !p->tooltipText.Get().empty() && p->linkDescription.Get().empty(); }));
    // Read once while building, not bound, so learnMoreAcc has to be set before Build runs to have
    // an effect.
    std::string learnMore =
        p->learnMoreAcc.empty() ? hResString::LoadResString("LN_Learn_More_753655") : p->learnMoreAcc;

    // The width varies because the title may share its 400-wide row with the info button: 378
    // leaves 22 for the button and its padding, while a title alone takes the full 400.
    auto titleText = [&](float maxWidth) {
        return hui::Text(realTitle).typography(hui::Text::pageTitle).color("textStrongerNeutral").maxWidth(maxWidth);
    };
    hui::View titleRow = hui::Conditional(
        tipBesideTitle,
        hui::HorizontalStack({titleText(378), InfoButton(p->tooltipText, learnMore)})
            .alignItems(Layout::Alignment::centred)
            .width(400.f)
            .padding(0, 0, 0, 16),
        titleText(400).accessibilityIntent(hui::intentText).padding(0, 0, 0, 16));

    auto descText = [](hui::Bind<std::string> t) {
        return hui::Text(std::move(t)).typography(hui::Text::itemTitle).color("textStrongerNeutral").maxWidth(400.f).padding(0, 0, 0, 8);
    };

    // The address is built from the conference's web domain: only a sound web
    // address is opened, as everywhere else.
    auto openLink = [p](hui::Link::DestType, const std::string&) {
        // The address is read from the bind at the click and the one passed to the callback is
        // ignored, so the string that is checked is the very string that is opened.
        const std::string url = p->linkUrl.Get();
        if (!IsSafeWebLink(url)) {
            HUI_LOG(logging::LOG_WARNING) << "[ConfActionHostOwnerView] web-settings address refused";
            return;
        }
        auto fn = hui::Environment::Instance().GetFunc(hui::Environment::openUrl);
        // The opener is looked up by name and may be absent, in which case the click does nothing.
        if (fn) fn(url);
    };
    // A lambda rather than one view, because both branches of the link row need a link of their
    // own, with or without the tip beside it.
    auto link = [&] {
        return hui::Link(p->linkDescription)
            .destination(p->linkUrl)
            .typography(hui::Text::itemTitle)
            .color("textStrongerNeutral")
            .maxWidth(400.f)
            .onLinkClicked(openLink);
    };
    hui::View linkRow = hui::Conditional(
        linkVisible, hui::Conditional(tipBesideLink,
                                      hui::HorizontalStack({link(), InfoButton(p->tooltipText, learnMore)})
                                          .alignItems(Layout::Alignment::centred)
                                          .maxWidth(420.f)
                                          .padding(0, 0, 0, 8),
                                      link().padding(0, 0, 0, 8)));

    // Builds one grant row over the given binds. The info button explaining the lock is hidden
    // while the box is enabled, so it appears only beside a box the user cannot change.
    auto checkboxRow = [&](const Checkbox& box, const std::string& labelKey) {
        std::string label = hResString::LoadResString(labelKey);
        hui::Bind<bool> checked = box.checked;
        // The check box works with a status while the model holds a bool, so this bind translates
        // one way and onChange translates back.
        hui::Bind<hui::Checkbox::Status> status(
            hui::calc([checked] { return checked.Get() ? hui::Checkbox::checked : hui::Checkbox::unchecked; }));
        return hui::Conditional(
            box.visible,
            hui::HorizontalStack(
                {hui::Checkbox(status, label)
                     .onChange([checked](hui::Checkbox::Status s) mutable {
                         bool v = s == hui::Checkbox::checked;
                         // Writes only on a real difference. Ticking an unticked box gives v true
                         // against a stored false, so true is written; a change event that merely
                         // repeats the stored value writes nothing.
                         if (checked.Get() != v) checked.Write(v);
                     })
                     .enabled(box.enabled)
                     .padding(4, 0, 0, 0),
                 hui::IconButton(hui::IconButton::kInformationIcon)
                     .style(hui::IconButton::pageIcon)
                     .buttonSize(hui::IconButton::pageIconSize)
                     .popover(BuildPopoverTextView(
                         hResString::LoadResString("LN_Plist_Coowner_Setting_Locked_Tip_933407")))
                     .hidden(box.enabled)
                     .accessibilityName(LearnMoreName(label))
                     .padding(0, 0, 1, 0)})
                .spacing(8)
                .alignItems(Layout::Alignment::centred)
                .padding(0, 0, 0, 8));
    };

    // The callback is looked up in Props at the click and may be unset, in which case the button
    // does nothing.
    auto confirm = hui::BasicButton(p->confirmText).style(hui::BasicButton::primary).buttonSize(hui::BasicButton::inlineButton).onClick([p] {
        if (p->onConfirm) p->onConfirm();
    });
    auto cancel = hui::BasicButton(p->cancelText).style(hui::BasicButton::secondary).buttonSize(hui::BasicButton::inlineButton).onClick([p] {
        if (p->onCancel) p->onCancel();
    });
    // Cancel comes first by default and confirm first when inverted. Whichever stands second
    // receives the extra padding.
    hui::View buttons = p->invert ? hui::View(hui::HorizontalStack({confirm, cancel.padding(0, 0, 1, 0)}))
                                  : hui::View(hui::HorizontalStack({cancel, confirm.padding(0, 0, 1, 0)}));

    // Rows whose condition is false drop out through their Conditional, while the button row is
    // always present. The dark mode bind is applied to the outermost stack, which holds the whole
    // card.
    return hui::VerticalStack(
               {hui::View(hui::VerticalStack(
                    {titleRow, hui::Conditional(descriptionVisible, descText(realDescription)),
                     hui::Conditional(description2Visible, descText(p->description2)), linkRow,
                     checkboxRow(p->summary, "LN_Plist_Coowner_Grant_Summary_933407"),
                     checkboxRow(p->recording, "LN_Plist_Coowner_Grant_Recording_933407"),
                     hui::HorizontalStack({hui::View(hui::HorizontalStack({buttons}).spacing(8).padding(0, 0, 0, 1))})
                         .justifyContent(Layout::JustifyContent::end)
                         .width(400.f)
                         .padding(0, 16, 0, 0)})
                    .width(420.f)
                    .padding(24, 24, 4, 24))})
        .width(448.f)
        .background("fillDefault")
        .borderRadius(8)
        .border("borderSubtleNeutral")
        .borderWidth(1)
        .darkMode(p->darkMode);
}
