/*
 * Lays out the about dialog's card and turns its clicks into calls on the controller, the host's
 * sink or the host's app API. The constructor takes the version text once but binds the logo and
 * the copied flag to the controller's states. While the copied flag is set, a confirmation row
 * stands in place of the version row. The copy button appears only on hover or focus, which the
 * row and the button report through states that UpdateCopyButtonVisible combines.
 */
#include "hPTUIVelum/VersionDialog/version_dialog_view.h"

#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <vekbase/time.h>

#include "hPTUIVelum/VersionDialog/version_dialog_controller.h"
#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

constexpr float kVersionCardWidth = 400;      // points
constexpr float kLogoWidth = 134;      // points
constexpr float kLogoHeight = 51;      // points
constexpr float kVersionRowHeight = 36;  // points
constexpr float kCheckmarkSize = 16;   // points
// Space the copy button takes after the version text.
constexpr float kCopyButtonSpace = 32;  // points
constexpr hui::Link::LinkType kInlineLink = hui::Link::inlineLink;
constexpr hui::AccessibilityChildrenPolicy kChildrenAsOneElement = hui::childrenAsTextBlock;

// Fills the first "%@" of the notice with the current local year. It runs on each Build, so a card
// built in 2031 shows 2031; a text without the placeholder is returned unchanged.
std::string LegalNotice() {
    std::string text = hResString::LoadResString("LN_HUI_About_Legal_Notice_1352150");
    const std::size_t at = text.find("%@");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(Vek::WallClock::LocalTime().year));
    return text;
}

}  // namespace

VersionDialogView::VersionDialogView(CVersionDialogController* controller) : controller_(controller) {
    // With no controller the text stays empty and the binds keep their defaults; the click
    // handlers make the same check, so such a card can be built but does nothing.
    if (!controller_) return;
    versionText_ = controller_->VersionText();
    logo_ = controller_->Logo();
    copied_ = controller_->Copied();
}

void VersionDialogView::UpdateCopyButtonVisible(bool flag) {
    // Callers store their own hover or focus state first and then pass the same value. If the
    // pointer leaves the row while the button has focus, flag and rowHovered_ are false, but
    // copyButtonFocused_ keeps the button visible.
    copyButtonVisible_ = flag || rowHovered_.Get() || rowFocused_.Get() || copyButtonFocused_.Get();
}

void VersionDialogView::OnClose() {
    if (!controller_) return;
    // The sink hears of the click while the window is still open. CloseDialog then releases the
    // controller's own window; a card the host placed through GetView is not in that window, so
    // the host has to remove it.
    if (IVersionDialogSink* sink = controller_->GetSink()) sink->OnCloseClicked();
    controller_->CloseDialog();
}

void VersionDialogView::OnCopy() {
    // Without a sink nothing reached the clipboard: nothing to confirm.
    if (!controller_ || !controller_->CopyVersion()) return;
    // The row and its button have left the tree and hear no pointer or focus
    // leaving: when the row returns, the button waits for the next hover or focus.
    rowHovered_ = false;
    rowFocused_ = false;
    copyButtonFocused_ = false;
    copyButtonVisible_ = false;
    // The copied row is only drawn, so the confirmation is also sent as an accessibility message.
    hui::Environment& env = hui::Environment::Instance();
    env.NotifyAccessibilityMessage(hResString::LoadResString("LN_STRING_COPIED_1352150"));
    // The copy button has just left the tree; the keyboard goes to More info.
    hui::State<std::string> moreInfo = moreInfoControlId_;
    // The focus move is posted so that it runs after this click handler. The task captures the id
    // state instead of this view, so it does not depend on the view still existing, and it does
    // nothing when no id has been recorded.
    env.PostTask([moreInfo] {
        if (!moreInfo.Get().empty()) hui::Environment::Instance().FocusToView(moreInfo.Get());
    });
}

// Unlike OnClose, this leaves the dialog open; what follows is up to the sink.
void VersionDialogView::OnMoreInfo() {
    if (!controller_) return;
    if (IVersionDialogSink* sink = controller_->GetSink()) sink->OnMoreInfoClicked();
}

// Goes from the client language to a page index, and from there to an address supplied by the
// host's app API. Without a controller, the API or a registered openUrl function, the click has no
// effect.
void VersionDialogView::OnOpenSource() {
    if (!controller_) return;
    IKTPTAppAPI* api = GetPTAppAPI();
    if (!api) return;
    // Language 1031 gives index 7, for example. A language without an entry gives 0, which is
    // still passed on, so the host picks the address for that case too.
    const int index = OpenSourceLanguageIndex(static_cast<unsigned int>(HUIClientMgr::getInstance()->GetLanguageID()));
    const Vek::CStringT<char> url = api->GetOpenSourceLinkURL(index, Vek::CStringT<char>());
    // The host's address opens through the host's own function: the host decides.
    if (auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl)) open(Vek::ToStd(url));
}

hui::View VersionDialogView::Build() {
    // The toolkit mounts a copy: its callbacks act on that copy's states.
    VersionDialogView* self = this;
    // Has the same height as the version row it replaces, 36 points, so the controls below do not
    // move when the two are swapped.
    hui::View copiedRow = hui::HorizontalStack{
        hui::Image(std::string("Menu_Checkmark.svg")).size(kCheckmarkSize, kCheckmarkSize),
        hui::Text(hResString::LoadResString("LN_STRING_COPIED_1352150"))
            .typography(hui::Text::display2)
            .color(std::string(hui::textPrimary))
            .id("version.copied"),
    }
                              .alignItems(Layout::Alignment::centred)
                              .spacing(4)
                              .height(kVersionRowHeight);
    // Built before the version row because that row embeds it. Its visibility is tied to
    // copyButtonVisible_, so the handlers change that state and need not rebuild the card.
    hui::View copyButton = hui::IconButton(std::string("_VelumIcon_CopyV2"))
                               .buttonSize(hui::IconButton::pageIconSize)
                               .style(hui::IconButton::pageIcon)
                               .accessibilityName(hResString::LoadResString("LN_ACC_COPY_VERSION_1352150"))
                               .visible(copyButtonVisible_)
                               .id("version.copy")
                               .onFocus([self](bool f) {
                                   // The state is stored before the update, which reads it. In the
                                   // other order, a lost focus would still count and the button
                                   // would stay visible.
                                   self->copyButtonFocused_ = f;
                                   self->UpdateCopyButtonVisible(f);
                               })
                               .onClick([self] { self->OnCopy(); });
    // Two layers share one centred layout. The first draws the text followed by a 32 point gap;
    // the second repeats the text hidden, purely to take up its width, and puts the button where
    // the gap is. The visible text therefore stays in place when the button comes and goes.
    // Changes to the text's style or the padding must be made in both layers.
    hui::View versionRow =
        hui::Pressable(hui::LayeredStack{
                           hui::HorizontalStack{
                               hui::Spacer(),
                               hui::Text(versionText_)
                                   .typography(hui::Text::display2)
                                   .color(std::string(hui::textStrongerNeutral))
                                   .id("version.text"),
                               hui::Spacer().width(kCopyButtonSpace),
                               hui::Spacer(),
                           }
                               .alignItems(Layout::Alignment::centred)
                               .padding(20, 0, 0, 0),
                           hui::HorizontalStack{
                               hui::Spacer(),
                               hui::Text(versionText_)
                                   .typography(hui::Text::display2)
                                   .color(std::string(hui::textStrongerNeutral))
                                   .hidden(true),
                               copyButton,
                               hui::Spacer(),
                           }
                               .alignItems(Layout::Alignment::centred)
                               .padding(20, 0, 0, 0),
                       }
                           .height(kVersionRowHeight))
            .accessibilityFocusable(true)
            .accessibilityName(versionText_)
            .id("version.row")
            .onHover([self](bool h) {
                // Hover is kept apart from focus, so a pointer leaving the row does not hide the
                // button from a keyboard user.
                self->rowHovered_ = h;
                self->UpdateCopyButtonVisible(h);
            })
            .onFocus([self](bool f) {
                // Focus on the row alone reveals the button, which lets a keyboard user find it
                // and move on to it.
                self->rowFocused_ = f;
                self->UpdateCopyButtonVisible(f);
            });

    const std::string legal = LegalNotice();
    const std::string legalSecond = hResString::LoadResString("LN_HUI_About_Legal_Terms_1352150");
    const std::string openSource = hResString::LoadResString("LN_Open_Source_231659");
    // Assistive technology gets the notice as one element: the container takes the focus and the
    // link does not. The spoken name joins the same three texts but leaves out the square brackets
    // of the drawn line. The link's own arguments are ignored, since OnOpenSource works out the
    // address.
    hui::View legalBlock =
        hui::VerticalStack{
            hui::Text(legal).typography(hui::Text::smallCaption).color(std::string(hui::textNeutral)).alignment(Layout::Alignment::centred),
            hui::Link(legalSecond + " [" + openSource + "]")
                .linkType(kInlineLink)
                .typography(hui::Text::smallCaption)
                .color(std::string(hui::textNeutral))
                .alignment(Layout::Alignment::centred)
                .accessibilityFocusable(false)
                .id("version.openSource")
                .onLinkClicked([self](hui::Link::DestType, const std::string&) { self->OnOpenSource(); }),
        }
            .alignItems(Layout::Alignment::centred)
            .accessibilityFocusable(true)
            .accessibilityName(legal + " " + legalSecond + " " + openSource)
            .accessibilityChildrenPolicy(kChildrenAsOneElement);

    // Conditional shows copiedRow while copied_ is true and versionRow otherwise, so the
    // controller's timer brings the version row back without a call to this view. The idObserver
    // on the more-info button fills moreInfoControlId_, which OnCopy's posted task needs to move
    // the focus there.
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Spacer(),
            hui::IconButton(std::string("_VelumIcon_Close"))
                .buttonSize(hui::IconButton::pageIconSize)
                .style(hui::IconButton::pageIcon)
                .accessibilityName(hResString::LoadResString("Close"))
                .id("version.close")
                .onClick([self] { self->OnClose(); }),
        }
            .percentWidth(1.f)
            .padding(0, 20, 20, 8),
        hui::VerticalStack{
            hui::VerticalStack{hui::Image(logo_).size(kLogoWidth, kLogoHeight).id("version.logo")}.alignItems(Layout::Alignment::centred),
            hui::Conditional(copied_, copiedRow, versionRow),
            hui::BasicButton(hResString::LoadResString("LN_SMS_MoreInfo_117771"))
                .style(hui::BasicButton::secondary)
                .buttonSize(hui::BasicButton::dialogButton)
                .padding(0, 16, 0, 16)
                .idObserver(moreInfoControlId_)
                .id("version.moreInfo")
                .onClick([self] { self->OnMoreInfo(); }),
            legalBlock,
        }
            .alignItems(Layout::Alignment::centred)
            .percentWidth(1.f)
            .padding(32, 16, 32, 32),
    }
        .background(std::string(hui::fillDefault))
        .borderRadius(32)
        .width(kVersionCardWidth);
}
