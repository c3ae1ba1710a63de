/*
 * Builds the popover's pages as trees of bound views, along with the hover, frame and back-button
 * pieces they share. Fixed wording is loaded from resources during a build, while changing text,
 * visibility and view ids go through states, so a page can follow the meeting without its handlers
 * rebuilding it. Moving between pages starts with SetPage on the manager, which drives the number
 * the container switches on. Keyboard focus is then handed over by id: a view publishes its id
 * through idObserver, and a click handler on another page reads it back for FocusToView, so the
 * page change has to come before the focus call.
 */
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_views.h"

#include <hUI/controls.h>
#include <hUI/environment.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_safe_link.h"
#include "hUIModule/hui_video_mgr_hub.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

constexpr hui::Text::Typography kTitle = hui::Text::sectionTitle;  // 19
constexpr hui::Text::Typography kBody = hui::Text::itemTitle;      // 22

using hres::Res;

// Turns a design token constant into the std::string that the background states and colour setters
// here are given. The pointer must not be null, because std::string cannot be built from a null
// pointer.
std::string EncryptionToken(const char* token) { return std::string(token); }

// Opens an address from the meeting's data only when it is a web link.
void OpenSafe(const std::string& url) {
    // An empty or rejected address is dropped silently, and nothing tells the caller. Handlers
    // that close the popover after this call therefore close it whether or not a browser was
    // opened.
    if (!url.empty() && IsSafeWebLink(url)) hui::Environment::Instance().OpenUrlWithDefaultBrowser(url);
}

// A clickable row whose background follows the pointer.
template <class V>
V& HoverBackground(V& view, hui::State<std::string> background) {
    // The hover handler assigns through its own captured copy of the state, which is why the
    // lambda is mutable. This relies on copies of a State sharing one value, so that the
    // assignment reaches the background bound here.
    view.background(background).onHover([background](bool inside) mutable {
        background = EncryptionToken(inside ? hui::fillSubtlerNeutral : hui::fillDefault);
    });
    // The template hands back the caller's own view type, not a plain hui::View, so type-specific
    // setters stay available afterwards.
    return view;
}

// The frame of every page: width 400, its own background, border and dark mode.
hui::View PageFrame(hui::View stack, MeetingEncryptionManager* mgr) {
    // The manager is dereferenced without a test, so a page must do its own null check before it
    // asks for a frame. The result is still open to setters, and two of the pages use that to
    // attach their idObserver.
    return hui::VerticalStack{std::move(stack)}
        .width(400.f)
        .background(EncryptionToken(hui::fillDefault))
        .borderRadius(8)
        .border(EncryptionToken(hui::borderSubtleNeutral))
        .borderWidth(1)
        .darkMode(mgr->meetingDarkMode);
}

// The shared way back to page 0. The caller supplies the hover state, which lives in its page
// view, and afterBack, which puts the focus where that page was opened from. afterBack is called
// without a test, so it must hold a callable.
hui::View BackButton(MeetingEncryptionManager* mgr, hui::State<std::string> background,
                     std::function<void(MeetingEncryptionManager*)> afterBack) {
    const std::string back = Res("Back");
    auto button = hui::HorizontalStack{hui::Image(std::string("_VelumIcon_ChevronLeftSmall")).size(16, 16),
                                       hui::Text(back).typography(kBody).color(EncryptionToken(hui::textStrongerNeutral))}
                      .alignItems(Layout::Alignment::centred)
                      .padding(8, 6, 8, 6)
                      .forceFocusable(true)
                      .accessibilityName(back)
                      .accessibilityCustomRole(hui::customRoleAction)
                      .borderRadius(4);
    HoverBackground(button, background);
    button.onClick([mgr, background, afterBack]() mutable {
        // The click takes this page away from under the pointer, so the highlight is cleared by
        // hand. Otherwise the button could still look hovered the next time its page appears.
        background = EncryptionToken(hui::fillDefault);
        if (!mgr) return;
        // The flag is raised before SetPage, so it is already in place while the page change is
        // handled.
        mgr->forceShownOnce = true;
        mgr->SetPage(0);
        // This runs last because the views it focuses belong to page 0, which has to be the
        // current page first.
        afterBack(mgr);
    });
    return button;
}

}  // namespace

hui::View MeetingEncryptionInnerView::Build() {
    IHuiVideoMgrHub* hub = HUIClientMgr::getInstance()->GetVideoMgrHub();
    // A missing hub and an encryption manager of another class both end as null here, and the
    // popover then gets an empty view. The pages receive this checked pointer and keep it as a raw
    // pointer that they do not own.
    auto* mgr = hub ? dynamic_cast<MeetingEncryptionManager*>(hub->GetEncryptionMgr()) : nullptr;
    if (!mgr) return hui::View();
    // The keys are the numbers handed to SetPage: 0 for information, 1 for the code and 2 for the
    // unencrypted list. A new page needs an entry here as well as a handler that selects its
    // number.
    return hui::MultiConditional(page_, {{0, MeetingEncryptionInfoView(mgr)},
                                         {1, MeetingEncryptionCodeVerifyView(mgr)},
                                         {2, MeetingEncryptionExceptionView(mgr)}});
}

// Prepares all sections of page 0 first and stacks them at the end. No section is left out
// according to the meeting's state. Each one is bound to a visibility state instead, so it can
// appear or vanish while the popover is open.
hui::View MeetingEncryptionInfoView::Build() {
    MeetingEncryptionManager* mgr = mgr_;
    if (!mgr) return hui::View();
    const std::string encryption = Res("LN_Encryption_171867");
    const std::string verify = Res("LN_Verify_109148");
    const std::string learnMore = Res("LN_SettingsLearnMore_167323");
    const std::string authenticate = Res("LN_IDP_authenticate_button_291878");
    const std::string enableSetting = Res("LN_Authenticate_Enable_Setting_460147");
    const std::string deepfakeOn = Res("LN_Deepfake_Detection_On_1161823");
    const std::string notSupported = Res("LN_Deepfake_Checking_NotSupport_Desc_1161823");
    const std::string checking = Res("LN_Deepfake_Checking_Desc_1161823");
    const std::string tip = Res("LN_Deepfake_Encryption_Info_Tip_1161823");
    const std::string viewButton = Res("LN_Deepfake_View_Btn_1161823");
    const std::string report = Res("LN_Security_Report_147465");
    const std::string securityOption = Res("LN_Toolbar_Meeting_Info_Encryption_Security_1060393");

    // Taking a Bind lets the same helper accept a fixed resource string, such as the verify label,
    // and a state of the manager, such as titleText, whose later changes then reach the text.
    auto text = [](hui::Bind<std::string> t, hui::Text::Typography typography, const char* color) {
        return hui::Text(std::move(t)).typography(typography).color(EncryptionToken(color));
    };

    hui::View title = text(mgr->titleText, kTitle, hui::textStrongerNeutral)
                          .padding(8, 6, 18, 6)
                          .percentWidth(1.f)
                          .visible(mgr->titleVisible);
    hui::View dataCenter = text(mgr->dataCenterText, kBody, hui::textNeutral)
                               .padding(8, 6, 18, 6)
                               .percentWidth(1.f)
                               .visible(mgr->dataCenterTextVisible);
    hui::View dataCenterLink = hui::Link(mgr->dataCenterLinkText)
                                   .typography(kBody)
                                   .color(EncryptionToken(hui::textNeutral))
                                   .padding(8, 6, 18, 6)
                                   .percentWidth(1.f)
                                   .visible(mgr->dataCenterLinkVisible)
                                   .onLinkClicked([mgr](hui::Link::DestType, const std::string&) {
                                       // The address is read at the click, not at build time, so a
                                       // link that changed while the page was open is the one
                                       // used. The text and the address are separate states and
                                       // have to be updated together.
                                       OpenSafe(mgr->dataCenterUrl.Get());
                                       mgr->Close();
                                   });

    hui::View verifyText = text(verify, kBody, hui::textPrimary)
                               .padding(0, 0, 1, 0)
                               .visible(mgr->verifyVisible)
                               .forceFocusable(true)
                               .accessibilityName(verify)
                               .accessibilityCustomRole(hui::customRoleAction)
                               .idObserver(mgr->verifyLinkId)
                               .onClick([mgr] {
                                   // Same order as in the back button: flag, page, focus. The two
                                   // ids are published by the code page's frame and its title, so
                                   // focus lands on the title of the page just opened.
                                   mgr->forceShownOnce = true;
                                   mgr->SetPage(1);
                                   hui::Environment::Instance().FocusToView(mgr->codePageId.Get(),
                                                                            mgr->codeTitleId.Get());
                               });
    hui::View learnMoreLink = hui::Link(learnMore)
                                  .typography(kBody)
                                  .color(EncryptionToken(hui::textPrimary))
                                  .visible(mgr->learnMoreVisible)
                                  .onLinkClicked([mgr](hui::Link::DestType, const std::string&) {
                                      OpenSafe(mgr->learnMoreUrl.Get());
                                      mgr->Close();
                                  });
    // The id published here lets the list page's back button return the focus to this text.
    hui::View countText = text(mgr->unencryptedCountText, kBody, hui::fillWarning)
                              .enabled(mgr->unencryptedListAvailable)
                              .padding(0, 0, 1, 0)
                              .forceFocusable(true)
                              .accessibilityName(mgr->unencryptedCountText)
                              .accessibilityCustomRole(hui::customRoleAction)
                              .idObserver(mgr->unencryptedCountId)
                              .onClick([mgr] {
                                  // The same state already disables the text, and the handler
                                  // tests it again, so page 2 is not opened while the list is
                                  // unavailable.
                                  if (mgr->unencryptedListAvailable.Get()) mgr->SetPage(2);
                              });
    // Laid out as two columns: the label is 120 wide, and the rows beneath carry a padding of 120,
    // so the links and the count line up under the encryption kind rather than under the label.
    hui::View encryptionSection =
        hui::VerticalStack{
            hui::HorizontalStack{text(encryption, kBody, hui::textNeutral).width(120.f),
                                 text(mgr->encryptionKindText, kBody, hui::textStrongerNeutral)}
                .height(20.f)
                .percentWidth(1.f),
            hui::HorizontalStack{verifyText, learnMoreLink}
                .spacing(8)
                .alignItems(Layout::Alignment::centred)
                .height(20.f)
                .padding(120, 2, 0, 0)
                .percentWidth(1.f)
                .visible(mgr->verifyRowVisible),
            hui::HorizontalStack{countText}
                .height(20.f)
                .padding(120, 0, 0, 0)
                .percentWidth(1.f)
                .visible(mgr->unencryptedCountVisible)}
            .spacing(2)
            .padding(8, 6, 12, 6)
            .percentWidth(1.f)
            .visible(mgr->encryptionSectionVisible);

    // Makes a link handler from a member function pointer, so both authentication links share one
    // body. The data interface is fetched at each click instead of being captured, and the click
    // does nothing if there is none. Unlike the links above, these handlers do not close the
    // popover themselves.
    auto dataAction = [](void (uui::IMeetingInfoDataApi::*action)()) {
        return [action](hui::Link::DestType, const std::string&) {
            if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi()) (data->*action)();
        };
    };
    hui::View authSection =
        hui::VerticalStack{
            hui::HorizontalStack{text(authenticate, kBody, hui::textNeutral).width(120.f),
                                 text(mgr->authStateText, kBody, hui::textStrongerNeutral)}
                .height(20.f)
                .percentWidth(1.f),
            hui::Link(enableSetting)
                .typography(kBody)
                .color(EncryptionToken(hui::textPrimary))
                .padding(120, 0, 0, 0)
                .percentWidth(1.f)
                .visible(mgr->authEnableSettingVisible)
                .onLinkClicked(dataAction(&uui::IMeetingInfoDataApi::OpenAuthenticationSetting)),
            hui::Link(authenticate)
                .typography(kBody)
                .color(EncryptionToken(hui::textPrimary))
                .padding(120, 0, 0, 0)
                .percentWidth(1.f)
                .visible(mgr->authenticateVisible)
                .onLinkClicked(dataAction(&uui::IMeetingInfoDataApi::Authenticate))}
            .spacing(2)
            .padding(8, 6, 12, 6)
            .percentWidth(1.f)
            .visible(mgr->authSectionVisible);

    // The tip is a popover inside the popover, and two flags tie their lifetimes together. While
    // the tip is shown, keepOpen is true. If the pointer enters the tip, shownFlag becomes true,
    // so when the tip hides with that flag still set the outer popover stays. If the flag is false
    // at that moment, the outer popover is closed too.
    hui::View infoButton =
        hui::IconButton(std::string(hui::IconButton::kInformationIcon))
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(std::string("Learn more about deepfake risk detection"))
            .accessibilityDescription(notSupported)
            .forceFocusable(true)
            .visible(mgr->deepfakeExceptionsPresent)
            .popover(hui::Text(tip)
                         .typography(hui::Text::body)
                         .color(EncryptionToken(hui::textStrongerNeutral))
                         .accessibilityIntent(hui::intentText)
                         .padding(16)
                         .maxWidth(320.f))
            .popoverCanFocus(false)
            .onPopoverShown([mgr] { mgr->keepOpen = true; })
            .onPopoverHidden([mgr] {
                // Cleared before the test below, so that Close runs with keepOpen already false.
                mgr->keepOpen = false;
                if (!mgr->shownFlag) mgr->Close();
            })
            .onPopoverMouseEnter([mgr] { mgr->shownFlag = true; });
    // One state, deepfakeExceptionsPresent, selects the explanation and also shows the information
    // button and the exceptions row. The wording and the row therefore cannot disagree. The view
    // button has a further state of its own.
    hui::View deepfakeSection =
        hui::VerticalStack{
            hui::HorizontalStack{text(deepfakeOn, kTitle, hui::textStrongerNeutral), infoButton}
                .alignItems(Layout::Alignment::centred)
                .spacing(4)
                .percentWidth(1.f),
            hui::Conditional(mgr->deepfakeExceptionsPresent,
                             text(notSupported, kBody, hui::textNeutral).percentWidth(1.f).wrapMode(hui::Text::wrap),
                             text(checking, kBody, hui::textNeutral).percentWidth(1.f).wrapMode(hui::Text::wrap)),
            hui::HorizontalStack{
                hui::HorizontalStack{hui::Image(std::string("icon_exclamation_gray.svg")).size(16, 16),
                                     text(mgr->deepfakeExceptionsText, kBody, hui::textStrongerNeutral)}
                    .alignItems(Layout::Alignment::centred)
                    .spacing(4),
                hui::BasicButton(viewButton)
                    .style(hui::BasicButton::tertiary)
                    .buttonSize(hui::BasicButton::dialogButton)
                    .accessibilityName(mgr->deepfakeViewButtonName)
                    .accessibilityDescription(std::string("Open participant exceptions panel"))
                    .visible(mgr->deepfakeViewButtonVisible)
                    .onClick([] {
                        if (uui::IMeetingInfoDataApi* data = GetMeetingInfoDataApi()) data->ShowDeepfakeExceptions();
                    })}
                .alignItems(Layout::Alignment::centred)
                .justifyContent(Layout::JustifyContent::spaceBetween)
                .height(24.f)
                .percentWidth(1.f)
                .visible(mgr->deepfakeExceptionsPresent)}
            .spacing(8)
            .padding(8, 6, 12, 6)
            .percentWidth(1.f)
            .visible(mgr->deepfakeSectionVisible);

    // Only the text inside is bound to reportEnabled. The row around it keeps its focus, hover and
    // click handling, which is why the click handler has to test the state itself.
    auto reportRow = hui::HorizontalStack{text(report, kBody, hui::textError).width(360.f).enabled(mgr->reportEnabled)}
                         .height(20.f)
                         .padding(8, 6, 20, 6)
                         .width(376.f)
                         .borderRadius(4)
                         .forceFocusable(true)
                         .accessibilityName(report)
                         .accessibilityCustomRole(hui::customRoleAction)
                         .visible(mgr->reportVisible);
    HoverBackground(reportRow, reportBackground);
    // The hover state is copied into the handler under its own name, because the handler resets
    // the colour before anything else and so clears it even when reporting is disabled.
    reportRow.onClick([mgr, background = reportBackground]() mutable {
        background = EncryptionToken(hui::fillDefault);
        if (!mgr->reportEnabled.Get()) return;
        // The sink is told before the popover closes. Without a sink the click still closes it.
        if (mgr->Sink()) mgr->Sink()->OnReportClicked();
        mgr->Close();
    });
    auto securityRow =
        hui::HorizontalStack{text(securityOption, kBody, hui::textStrongNeutral).width(360.f)}
            .height(20.f)
            .padding(8, 6, 20, 6)
            .width(376.f)
            .borderRadius(4)
            .forceFocusable(true)
            .accessibilityName(securityOption)
            .accessibilityCustomRole(hui::customRoleAction)
            .visible(mgr->securityOptionVisible);
    HoverBackground(securityRow, securityOptionBackground);
    // Follows the report row's sequence without the enabled test: reset the highlight, tell the
    // sink if there is one, then close.
    securityRow.onClick([mgr, background = securityOptionBackground]() mutable {
        background = EncryptionToken(hui::fillDefault);
        if (mgr->Sink()) mgr->Sink()->OnSecurityOptionClicked();
        mgr->Close();
    });

    // The order here is the order on screen. Each divider is bound to a state matching what
    // follows it, the deepfake section for the first and the action rows for the second, so no
    // line is left above an empty area.
    hui::View page = hui::VerticalStack{title,
                                        dataCenter,
                                        dataCenterLink,
                                        encryptionSection,
                                        authSection,
                                        hui::Divider().padding(0, 8, 12, 8).percentWidth(1.f).visible(
                                            mgr->deepfakeSectionVisible),
                                        deepfakeSection,
                                        hui::Divider().padding(0, 8, 12, 8).percentWidth(1.f).visible(
                                            mgr->actionsDividerVisible),
                                        reportRow,
                                        securityRow}
                         .padding(12, 12, 0, 10)
                         .percentWidth(1.f);
    // Both back buttons pass the id published here to FocusToView together with the id of the view
    // to focus, so it has to stay on the outermost frame of this page.
    return PageFrame(page, mgr).idObserver(mgr->infoPageId);
}

// Uses mgr_ without a test and indexes codeGroups directly, so it may be called only after Build
// has checked the manager, and codeGroups must hold eight entries.
hui::View MeetingEncryptionCodeVerifyView::BuildCodeRow(int half) {
    // Half 1 starts at 0 and shows groups 0 to 3. Half 2 starts at 4 and shows groups 4 to 7.
    const std::size_t first = half == 1 ? 0 : 4;
    std::vector<hui::View> cells;
    // Every cell has the same fixed width, so the groups of the two rows stand exactly under each
    // other whatever their characters. Four cells of 67 with three gaps of 12 take 304 of the
    // frame's 400, before padding.
    for (std::size_t i = first; i < first + 4; ++i)
        cells.push_back(hui::Text(mgr_->codeGroups[i])
                            .typography(hui::Text::bodyLargeBold)
                            .color(EncryptionToken(hui::textStrongerNeutral))
                            .padding(0, 8, 0, 8)
                            .justifyContent(Layout::JustifyContent::centred)
                            .width(67.f));
    return hui::HorizontalStack(std::move(cells))
        .spacing(12)
        .padding(12, 0, 12, 0)
        .background(EncryptionToken(hui::fillSubtlerNeutral))
        .borderRadius(8);
}

// The explanation is either a pair of lines or a single message, each with its own visibility
// state, while the code rows and the footer have none. The title publishes the id that the verify
// link focuses when it opens this page.
hui::View MeetingEncryptionCodeVerifyView::Build() {
    MeetingEncryptionManager* mgr = mgr_;
    if (!mgr) return hui::View();
    auto body = [](hui::Bind<std::string> t) {
        return hui::Text(std::move(t)).typography(kBody).color(EncryptionToken(hui::textNeutral));
    };
    hui::View page =
        hui::VerticalStack{
            hui::Text(Res("LN_E2e_Encryption_Title_171867"))
                .typography(kTitle)
                .color(EncryptionToken(hui::textStrongerNeutral))
                .padding(8, 6, 18, 6)
                .percentWidth(1.f)
                .idObserver(mgr->codeTitleId),
            hui::VerticalStack{body(mgr->codeLine1Text).percentWidth(1.f), body(mgr->codeLine2Text).percentWidth(1.f)}
                .spacing(8)
                .padding(8, 6, 18, 6)
                .percentWidth(1.f)
                .visible(mgr->codeLinesVisible),
            body(mgr->codeMessageText).padding(8, 6, 18, 6).percentWidth(1.f).visible(mgr->codeMessageVisible),
            hui::VerticalStack{BuildCodeRow(1), BuildCodeRow(2)}.spacing(8).padding(24, 12, 36, 12).percentWidth(1.f),
            hui::HorizontalStack{BackButton(mgr, backBackground,
                                            [](MeetingEncryptionManager* m) {
                                                // Focus goes back to the verify link only while that
                                                // link is still shown. It may have been hidden while
                                                // this page was open, and then the focus is left
                                                // alone.
                                                if (m->verifyVisible.Get())
                                                    hui::Environment::Instance().FocusToView(m->infoPageId.Get(),
                                                                                             m->verifyLinkId.Get());
                                            }),
                                 body(mgr->codeTimeText).forceFocusable(true).padding(0, 6, 0, 6)}
                .justifyContent(Layout::JustifyContent::spaceBetween)
                .percentWidth(1.f)
                .padding(0, 0, 20, 0)}
            .padding(12, 12, 0, 12)
            .percentWidth(1.f);
    return PageFrame(page, mgr).idObserver(mgr->codePageId);
}

hui::View MeetingEncryptionExceptionView::Build() {
    MeetingEncryptionManager* mgr = mgr_;
    if (!mgr) return hui::View();
    // The lines come from the manager as untyped items, so each is read as a string, with an empty
    // string as the fallback. The model is made from unencryptedLines, so the wording of an entry
    // is decided there and not here.
    hui::View list = hui::Loop(hui::TypedListModel<hui::any>(mgr->unencryptedLines), [](const hui::any& item) {
        return hui::Text(item.value_or(std::string()))
            .typography(kBody)
            .color(EncryptionToken(hui::textStrongerNeutral))
            .percentWidth(1.f);
    });
    // The list scrolls inside a fixed height of 180, so a long list does not stretch the popover
    // or push the back button away. That button returns the focus to the count text, provided the
    // count is still visible.
    hui::View page =
        hui::VerticalStack{
            hui::Text(Res("LN_Unencrypted_Title_211916"))
                .typography(kTitle)
                .color(EncryptionToken(hui::textStrongerNeutral))
                .padding(8, 6, 18, 6)
                .percentWidth(1.f),
            hui::ScrollView(hui::VerticalStack{list}.spacing(8).padding(8, 6, 13, 6).percentWidth(1.f))
                .percentWidth(1.f)
                .height(180.f),
            BackButton(mgr, backBackground,
                       [](MeetingEncryptionManager* m) {
                           if (m->unencryptedCountVisible.Get())
                               hui::Environment::Instance().FocusToView(m->infoPageId.Get(),
                                                                        m->unencryptedCountId.Get());
                       })}
            .padding(12, 12, 0, 10)
            .percentWidth(1.f);
    return PageFrame(page, mgr);
}
