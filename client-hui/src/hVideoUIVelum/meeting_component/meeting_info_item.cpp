/*
 * Builds the rows of the meeting information card from bound strings, so that a mounted row
 * follows the manager's states without being rebuilt. The value row is the one with behaviour: a
 * click copies its text through the host's sink, a shared state swaps the copy button for a copied
 * one, and a delayed main-thread task swaps it back. That state lives outside the view because the
 * toolkit copies views, and all copies must agree on it. The other rows show a link, a tinted
 * label and a sentence with a logo inside it.
 */
#include "hVideoUIVelum/meeting_component/meeting_info_item.h"

#include <sstream>

#include <HalvoTask/halvo_task.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/meeting_component/meeting_info/meeting_info_mgr.h"

namespace {

// Used both in the task key and in the location given with the task.
constexpr const char* kItemSource = "client-hui/src/hVideoUIVelum/meeting_component/meeting_info_item";
constexpr std::int64_t kCopiedResetMs = 4000;

// The fixed width makes the values of different rows start at the same column.
hui::Text RowTitle(const hui::Bind<std::string>& title) {
    return hui::Text(title).typography(hui::Text::body).color(std::string(hui::textNeutral)).width(120.f);
}

}  // namespace

MeetingInfoItem::CopyState::CopyState() {
    // Each item has a key of its own, so one row's copy never drops another
    // row's pending reset.
    std::ostringstream name;
    // The address tells apart all states alive at once, and as a state cannot be copied it stays
    // the same for the state's whole life.
    name << kItemSource << ":28:RestCopyBtnStatus:" << static_cast<const void*>(this);
    taskKey = GenerateUniqueKey(name.str());
}

// Runs when the last copy of the item goes, so that no reset stays queued for a row that is gone.
MeetingInfoItem::CopyState::~CopyState() {
    if (IHVTManager* manager = GetHVTManager()) manager->CancelTasks(taskKey);
}

// The shared state is made only here; the default copy operations pass the pointer on, so a copy
// of the item shows the same copied state. No copy button appears until copyVisible is called, as
// that binding starts as false.
MeetingInfoItem::MeetingInfoItem(const hui::Bind<std::string>& title, const hui::Bind<std::string>& value,
                                 bool plainText, const std::string& valueColor)
    : title_(title), value_(value), plainText_(plainText), valueColor_(valueColor),
      copy_(std::make_shared<CopyState>()) {}

MeetingInfoItem::~MeetingInfoItem() = default;

hui::View MeetingInfoItem::Build() {
    hui::View value;
    if (plainText_) {
        // Plain text takes the caller's colour; the field below uses a fixed token and ignores it.
        value = hui::Text(value_)
                    .wrapMode(hui::Text::noWrap)
                    .typography(hui::Text::body)
                    .color(valueColor_)
                    .padding(10, 6, 0, 6);
    } else {
        // The field carries the row's title as its accessible name, as its own text is only the
        // value.
        value = hui::InputField(value_)
                    .readOnly(true)
                    .typography(hui::Text::itemTitle)
                    .textColor(std::string(hui::textStrongerNeutral))
                    .accessibilityName(title_)
                    .accessibilityCustomRole(hui::customRoleNone)
                    .accessibilityFocusable(false);
    }
    const std::string copyText = hResString::LoadResString("LN_Copy_Link_155923");
    const std::string copiedText = hResString::LoadResString("LN_Meeting_Info_URL_Copied_155923");
    hui::View copyButton = hui::IconButton(std::string("_VelumIcon_CopyV2"))
                               .style(hui::IconButton::inlineIcon)
                               .buttonSize(hui::IconButton::pageIconSize)
                               .tooltip(copyText)
                               .visible(copyVisible_)
                               .onClick([this] { CopyInviteLink(); })
                               .accessibilityHelp(copyText)
                               .padding(4, 0, 0, 0);
    // Has no click handler: while the success mark shows, another copy cannot be started from this
    // button. Its focus follows the shared state, so focus moves here when the copy button is
    // swapped out.
    hui::View copiedButton = hui::IconButton(std::string("meetinginfo_copy_success.svg"))
                                 .style(hui::IconButton::pageIcon)
                                 .buttonSize(hui::IconButton::pageIconSize)
                                 .tooltip(copiedText)
                                 .visible(copyVisible_)
                                 .accessibilityHelp(copiedText)
                                 .accessibilityCustomRole(hui::customRoleNone)
                                 .focused(copy_->focusCopied)
                                 .padding(4, 0, 0, 0);
    // Only one of the two buttons is shown, chosen by the shared state, and both obey the same
    // visibility binding.
    return hui::HorizontalStack{RowTitle(title_), value, hui::Conditional(copy_->copied, copiedButton, copyButton)}
        .alignItems(Layout::Alignment::centred)
        .padding(8, 0, 8, 0)
        .percentWidth(1.f);
}

// Copies whatever the bound value holds at the time of the click, link or not. An empty value or a
// missing manager leaves the button as it was.
void MeetingInfoItem::CopyInviteLink() {
    const std::string text = value_.Get();
    if (text.empty()) return;
    CMeetingInfoMgr* mgr = GetMeetingInfoMgr();
    if (!mgr) return;
    IHUIMeetingInfoMgrSink* sink = mgr->Sink();
    // Without a sink this counts as a failed copy: the copied mark goes off at once and no reset
    // is posted.
    copy_->copied = sink ? sink->CopyTextToClipboard(text) : false;
    if (!copy_->copied.Get()) return;
    copy_->focusCopied = true;
    IHVTManager* manager = GetHVTManager();
    if (!manager) return;
    // Restarts the wait. With copies at 0 and 3 seconds the mark goes at 7 seconds; without the
    // cancel the first task would remove it at 4.
    manager->CancelTasks(copy_->taskKey);
    TaskAttr attr;
    attr.location = std::string(kItemSource) + ":143:RestCopyBtnStatus";
    // The owner key ties the task to this item, which lets the cancel above and the state's
    // destructor find it.
    attr.ownerKey = copy_->taskKey;
    attr.delay = kCopiedResetMs;
    // The task holds the states, not the item: the copy that posted it may go first.
    std::weak_ptr<CopyState> weak = copy_;
    PostTaskToMainThread(CreateHalvoTask(std::move(attr), [weak] {
        // If the last copy has gone, the lock fails and the task does nothing.
        if (auto state = weak.lock()) {
            state->copied = false;
            state->focusCopied = false;
        }
    }));
}

// Title and value stay bound, while the address is a plain copy fixed for the life of the row.
MeetingInfoLinkItem::MeetingInfoLinkItem(const hui::Bind<std::string>& title, const hui::Bind<std::string>& value,
                                         const std::string& url)
    : title_(title), value_(value), url_(url) {}

hui::View MeetingInfoLinkItem::Build() {
    const std::string linkText = hResString::LoadResString("LN_SettingsLearnMore_167323");
    std::string accessible = hResString::LoadResString("LN_AX_LearnMoreAbout_%@_644461");
    // The placeholder is two characters long. With the title "Encryption", "About %@" becomes
    // "About Encryption". The title is read once per build, so a later change of it reaches this
    // name only with the next build.
    if (const auto at = accessible.find("%@"); at != std::string::npos) accessible.replace(at, 2, title_.Get());
    // A local copy lets the click handler capture the text instead of this item, which may be
    // destroyed before the mounted link.
    const std::string url = url_;
    return hui::HorizontalStack{
        RowTitle(title_),
        hui::Text(value_).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral)).padding(10, 0, 0, 0),
        hui::Spacer(),
        hui::Link(linkText)
            .typography(hui::Text::itemTitle)
            .color(std::string(hui::textPrimary))
            .accessibilityName(accessible)
            .padding(8, 6, 8, 6)
            .onLinkClicked([url](hui::Link::DestType, const std::string&) {
                // With an empty address the link still shows, but a click does nothing.
                if (!url.empty()) hui::Environment::Instance().OpenUrlWithDefaultBrowser(url);
            })}
        .alignItems(Layout::Alignment::centred)
        .padding(8, 0, 8, 0)
        .height(32.f)
        .percentWidth(1.f);
}

MeetingInfoSensitivityItem::MeetingInfoSensitivityItem(const hui::Bind<std::string>& title,
                                                       const hui::Bind<std::string>& labelName,
                                                       const hui::Bind<std::string>& iconColor1,
                                                       const hui::Bind<std::string>& iconColor2,
                                                       const hui::Bind<std::string>& labelTextColor)
    : title_(title), labelName_(labelName), iconColor1_(iconColor1), iconColor2_(iconColor2),
      labelTextColor_(labelTextColor) {}

hui::View MeetingInfoSensitivityItem::Build() {
    // All three colours are bindings, so a new label or a theme change recolours the mounted row.
    // The two icon colours may be equal when the host gives just one.
    return hui::HorizontalStack{
        RowTitle(title_),
        hui::Image(std::string("label_black.svg")).size(14, 14).hexColors(iconColor1_, iconColor2_).padding(10, 1, 8, 0),
        hui::Text(labelName_).typography(hui::Text::body).color(labelTextColor_)}
        .alignItems(Layout::Alignment::centred)
        .height(32.f)
        .padding(8, 0, 8, 0)
        .percentWidth(1.f);
}

std::pair<std::string, std::string> MeetingInfoPoweredItem::SplitAroundBrand(const std::string& sentence,
                                                                             const std::string& brand) {
    // An empty brand must be caught here: find would report it at position 0, and the whole
    // sentence would land after the logo.
    const auto at = brand.empty() ? std::string::npos : sentence.find(brand);
    if (at == std::string::npos) return {sentence, std::string()};
    // Splits at the first occurrence and keeps the blanks: "Made by Acme today" with "Acme" gives
    // "Made by " and " today".
    return {sentence.substr(0, at), sentence.substr(at + brand.size())};
}

hui::View MeetingInfoPoweredItem::Build() {
    const std::string sentence = hResString::LoadResString("LN_Powered_By_Halvo_1346539");
    // A translation that lacks the word yields the whole sentence as the leading part, so the logo
    // then follows the text.
    const auto [leading, trailing] = SplitAroundBrand(sentence, "Halvo");
    auto part = [](const std::string& text) {
        return hui::Text(text).typography(hui::Text::body).color(std::string(hui::textStrongerNeutral));
    };
    // Empty parts are left out, as in a language where the sentence begins or ends with the brand.
    // The whole sentence serves as the accessible name, because the logo would otherwise leave a
    // gap in what is read out.
    return hui::HorizontalStack{hui::Conditional(!leading.empty(), part(leading)),
                                hui::Image(std::string("meetinginfo_halvo_logo.svg")).size(35, 9),
                                hui::Conditional(!trailing.empty(), part(trailing))}
        .alignItems(Layout::Alignment::centred)
        .height(32.f)
        .padding(8, 0, 0, 0)
        .percentWidth(1.f)
        .accessibilityName(sentence)
        .accessibilityCustomRole(hui::customRoleNone)
        .accessibilityIntent(hui::intentText);
}
