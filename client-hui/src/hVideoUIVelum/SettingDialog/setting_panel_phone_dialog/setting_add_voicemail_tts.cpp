// The add-greeting dialog's text-to-speech editor: one message, or a list of
// up to five, each with its language, voice, counter and preview.
#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/menu.h>
#include <hUI/tokens.h>

#include "hUIModule/hUIModule/hui_help_links.h"
#include "hUIModule/hUIModule/hui_text_functions.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_internal.h"

using add_greeting_detail::Fill;
using add_greeting_detail::Position;

namespace {

constexpr const char kPlayCircleIcon[] = "IconBluePlayCircle.svg";
constexpr const char kRingPlayIcon[] = "IconRingPlay.svg";
constexpr const char kRingPauseIcon[] = "IconBlueRingPause.svg";

const std::string& PlayText() { return CSettingComponentString::GetInstance()->playRingtoneText; }
const std::string& PauseText() { return CSettingComponentString::GetInstance()->pauseText; }

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

bool SettingAddVoicemailDialog::TtsMessage::operator==(const TtsMessage& o) const {
    // Two messages are never one another's, however alike their values: a
    // row of the list must not take over another message.
    return text.SameAs(o.text) && text.Get() == o.text.Get() && languageIndex.Get() == o.languageIndex.Get() &&
           voiceIndex.Get() == o.voiceIndex.Get() && playing.Get() == o.playing.Get() &&
           previewIcon.Get() == o.previewIcon.Get() && previewVisible.Get() == o.previewVisible.Get() &&
           index == o.index && voiceOptions.Get() == o.voiceOptions.Get() &&
           previewLoading.Get() == o.previewLoading.Get() && languageName.Get() == o.languageName.Get() &&
           voiceName.Get() == o.voiceName.Get() && menuName.Get() == o.menuName.Get() &&
           messageName.Get() == o.messageName.Get() && counterText.Get() == o.counterText.Get();
}

void SettingAddVoicemailDialog::TtsMessage::CopyValuesFrom(const TtsMessage& o) {
    text.Set(o.text.Get());
    languageIndex.Set(o.languageIndex.Get());
    voiceIndex.Set(o.voiceIndex.Get());
    playing.Set(o.playing.Get());
    previewIcon.Set(o.previewIcon.Get());
    previewVisible.Set(o.previewVisible.Get());
    index = o.index;
    voiceOptions.Set(o.voiceOptions.Get());
    previewLoading.Set(o.previewLoading.Get());
    previewName.Set(o.previewName.Get());
    languageName.Set(o.languageName.Get());
    voiceName.Set(o.voiceName.Get());
    menuName.Set(o.menuName.Get());
    messageName.Set(o.messageName.Get());
    counterText.Set(o.counterText.Get());
    focused.Set(o.focused.Get());
}

std::vector<SettingAddVoicemailDialog::TtsMessage> SettingAddVoicemailDialog::Messages() const {
    std::vector<TtsMessage> out;
    for (const auto& entry : messages.Get())
        if (const auto* m = entry.get_if<TtsMessage>()) out.push_back(*m);
    return out;
}

void SettingAddVoicemailDialog::SetMessages(const std::vector<TtsMessage>& list) {
    std::vector<hui::any> entries;
    entries.reserve(list.size());
    for (const auto& m : list) entries.emplace_back(m);
    messages.Set(entries);
}

void SettingAddVoicemailDialog::UpdateVoiceOptions(int languageIndex, hui::State<std::list<std::string>>& target) {
    const auto& languages = ttsLanguages.Get();
    if (!InRange(languageIndex, languages.size())) return;
    std::list<std::string> names;
    for (const auto& voice : languages[static_cast<std::size_t>(languageIndex)].voices)
        if (voice.name) names.push_back(voice.name->str());
    target.Set(names);
}

void SettingAddVoicemailDialog::UpdateCharacterCounter(std::size_t length, hui::State<std::string>& target) const {
    // Bytes of the text, while the field limits characters.
    const std::string limit = std::to_string(kTtsCharacterLimit);
    if (length >= kTtsCharacterLimit) {
        target.Set(Fill(texts.characterLimitReached, "%@", limit));
    } else {
        target.Set(Fill(Fill(texts.characterLimit, "%1$@", std::to_string(length)), "%2$@", limit));
    }
}

void SettingAddVoicemailDialog::UpdatePreviewEnabled() {
    if (!severalMessages.Get()) {
        previewEnabled.Set(!singleMessage.text.Get().empty());
        return;
    }
    bool all = true;
    for (const auto& m : Messages()) all = all && !m.text.Get().empty();
    previewEnabled.Set(all);
}

void SettingAddVoicemailDialog::RefreshMessagePreviewVisibility() {
    auto list = Messages();
    for (auto& m : list) m.previewVisible.Set(!m.text.Get().empty());
    SetMessages(list);
}

void SettingAddVoicemailDialog::ResetMessagePreviews() {
    for (auto& m : Messages()) {
        m.playing.Set(false);
        m.previewIcon.Set(kPlayCircleIcon);
        m.previewLoading.Set(false);
        m.previewName.Set(PlayText());
    }
}

void SettingAddVoicemailDialog::StopTtsPreview() {
    previewLoading.Set(false);
    playerShown.Set(false);
    CPhoneSettingDataModel::GetInstance()->StopPlayUrl();
}

void SettingAddVoicemailDialog::ClearMessageFocus() {
    for (auto& m : Messages()) m.focused.Set(false);
}

std::string SettingAddVoicemailDialog::GetVoiceId(int languageIndex, int voiceIndex) const {
    const auto& languages = ttsLanguages.Get();
    if (!InRange(languageIndex, languages.size())) return {};
    const auto& voices = languages[static_cast<std::size_t>(languageIndex)].voices;
    if (!InRange(voiceIndex, voices.size())) return {};
    const auto& id = voices[static_cast<std::size_t>(voiceIndex)].voiceId;
    return id ? id->str() : std::string();
}

std::string SettingAddVoicemailDialog::GetTtsLanguageCode(int languageIndex) const {
    const auto& languages = ttsLanguages.Get();
    if (!InRange(languageIndex, languages.size())) return "en-US";
    const auto& code = languages[static_cast<std::size_t>(languageIndex)].code;
    return code ? code->str() : std::string();
}

namespace {

SettingAddVoicemailDialog::TtsDto DtoOf(const SettingAddVoicemailDialog& dialog,
                                        const SettingAddVoicemailDialog::TtsMessage& m) {
    SettingAddVoicemailDialog::TtsDto dto;
    dto.text = Vek::CStringT<char>(m.text.Get());
    dto.language = Vek::CStringT<char>(dialog.GetTtsLanguageCode(m.languageIndex.Get()));
    dto.voice = Vek::CStringT<char>(dialog.GetVoiceId(m.languageIndex.Get(), m.voiceIndex.Get()));
    return dto;
}

}  // namespace

std::vector<SettingAddVoicemailDialog::TtsDto> SettingAddVoicemailDialog::BuildTtsDtos() const {
    std::vector<TtsDto> out;
    if (!severalMessages.Get()) {
        out.push_back(DtoOf(*this, singleMessage));
        return out;
    }
    for (const auto& m : Messages()) out.push_back(DtoOf(*this, m));
    return out;
}

void SettingAddVoicemailDialog::AddMessage() {
    auto list = Messages();
    if (list.size() >= kMaxMessages) return;
    // The single view edits the single message, also after deletions left one
    // entry: it becomes the first entry again, so nothing typed there is lost.
    if (!severalMessages.Get()) {
        singleMessage.previewIcon.Set(kPlayCircleIcon);
        singleMessage.index = 0;
        list.assign(1, singleMessage);
    }
    TtsMessage added;
    added.index = static_cast<int>(list.size());
    added.previewIcon.Set(kPlayCircleIcon);
    list.push_back(added);
    RefreshRowNames(list);
    SetMessages(list);
    severalMessages.Set(list.size() >= 2);
    addMessageEnabled.Set(list.size() <= kMaxMessages - 1);
    RefreshMessagePreviewVisibility();
    // Preview, like Add, needs text in every message, also the one just added.
    UpdatePreviewEnabled();
    UpdateAddEnabled();
}

void SettingAddVoicemailDialog::MoveMessage(int index, int by) {
    auto list = Messages();
    const int other = index + by;
    if (!InRange(index, list.size()) || !InRange(other, list.size())) return;
    ClearMessageFocus();
    auto& moved = list[static_cast<std::size_t>(index)];
    auto& swapped = list[static_cast<std::size_t>(other)];
    moved.focused.Set(true);
    std::swap(moved.index, swapped.index);
    std::swap(moved, swapped);
    RefreshRowNames(list);
    SetMessages(list);
}

void SettingAddVoicemailDialog::DeleteMessage(int index) {
    auto list = Messages();
    if (!InRange(index, list.size())) return;
    if (list[static_cast<std::size_t>(index)].playing.Get()) StopTtsPreview();
    list.erase(list.begin() + index);
    for (std::size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<int>(i);
    RefreshRowNames(list);
    SetMessages(list);
    if (list.size() == 1) {
        singleMessage.CopyValuesFrom(list.front());
        severalMessages.Set(false);
    }
    addMessageEnabled.Set(list.size() <= kMaxMessages - 1);
    RefreshMessagePreviewVisibility();
    UpdatePreviewEnabled();
    UpdateAddEnabled();
}

void SettingAddVoicemailDialog::PreviewAll() {
    ResetMessagePreviews();
    previewLoading.Set(true);
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->_curPlayType = CPhoneSettingDataModel::kPlayTtsAllPreview;
    model->RequestPlayTts(static_cast<halvo_sipcall_app::RoutingType>(routingType), BuildTtsDtos());
}

void SettingAddVoicemailDialog::PreviewMessage(int index) {
    auto list = Messages();
    if (!InRange(index, list.size())) return;
    TtsMessage m = list[static_cast<std::size_t>(index)];
    const bool wasPlaying = m.playing.Get();
    StopTtsPreview();
    ResetMessagePreviews();
    if (wasPlaying) return;
    auto* model = CPhoneSettingDataModel::GetInstance();
    model->_curPlayType = CPhoneSettingDataModel::kPlayTtsMessagePreview;
    model->RequestPlayTts(static_cast<halvo_sipcall_app::RoutingType>(routingType), {DtoOf(*this, m)});
    m.previewIcon.Set("");
    m.previewLoading.Set(true);
    m.playing.Set(true);
    m.previewName.Set(PauseText());
}

hui::View SettingAddVoicemailDialog::BuildMessageHeader() {
    const std::string helpName = Fill(CSettingComponentString::GetInstance()->learnMoreAboutText, "%@", texts.messageToPlay);
    const std::string ssml = texts.ssmlHelp;
    const std::string learnMore = texts.learnMore;
    return hui::HorizontalStack{
        hui::Text(texts.messageToPlay),
        hui::IconButton(hui::IconButton::kInformationIcon)
            .style(hui::IconButton::pageIcon)
            .buttonSize(hui::IconButton::pageIconSize)
            .accessibilityName(helpName)
            .popoverCanFocus(true)
            .popover([ssml, learnMore] {
                return hui::View(hui::VerticalStack{
                    hui::Text(ssml)
                        .typography(hui::Text::body)
                        .color(hui::textStrongerNeutral)
                        .accessibilityIntent(hui::intentText)
                        .padding(16, 16, 16, 0)
                        .maxWidth(320),
                    hui::Link(learnMore).padding(16, 0, 0, 16).onLinkClicked([](hui::Link::DestType, const std::string&) {
                        if (auto open = hui::Environment::Instance().GetFunc(hui::Environment::openUrl))
                            open(kTtsSsmlTagsHelpUrl);
                    }),
                }
                                     .spacing(8));
            }),
    }
        .spacing(4)
        .alignItems(Layout::Alignment::centred);
}

hui::View SettingAddVoicemailDialog::BuildSingleMessgaeView() {
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::VerticalStack{
                hui::Text(texts.languageLabel),
                hui::Dropdown(std::string())
                    .option(ttsLanguageOptions)
                    .select(singleMessage.languageIndex)
                    .width(259)
                    .accessibilityName(texts.languageLabel)
                    .id("addVoicemailDialog.language"),
            }
                .spacing(4),
            hui::VerticalStack{
                hui::Text(texts.voiceLabel),
                hui::Dropdown(std::string())
                    .option(singleMessage.voiceOptions)
                    .select(singleMessage.voiceIndex)
                    .width(259)
                    .accessibilityName(texts.voiceLabel)
                    .id("addVoicemailDialog.voice"),
            }
                .spacing(4),
        }
            .spacing(12),
        hui::VerticalStack{
            BuildMessageHeader(),
            hui::InputField(singleMessage.text)
                .style(hui::InputField::styleBoxed)
                .multiLine(true)
                .showCount(true)
                .maxLength(static_cast<int>(kTtsCharacterLimit))
                .size(552, 134)
                .borderRadius(8)
                .borderWidth(1)
                .border(hui::borderSubtleNeutral)
                .accessibilityName(texts.messageToPlay)
                .accessibilityDescription(counterText)
                .id("addVoicemailDialog.message")
                .onChange([this](const std::string& text) {
                    previewIcon.Set(text.empty() ? kRingPlayIcon : kPlayCircleIcon);
                    UpdatePreviewEnabled();
                    UpdateAddEnabled();
                    UpdateCharacterCounter(text.size(), counterText);
                }),
        }
            .spacing(4),
    }
        .spacing(16);
}

void SettingAddVoicemailDialog::NameRow(TtsMessage& m, std::size_t position, std::size_t count) const {
    const std::string prefix = texts.message + " " + Position(texts.positionPattern, position + 1, count);
    m.languageName.Set(prefix + ", " + texts.languageLabel);
    m.voiceName.Set(prefix + ", " + texts.voiceLabel);
    m.menuName.Set(prefix + ", " + texts.moreOptions);
    m.messageName.Set(prefix + ", " + texts.messageToPlay);
    m.previewName.Set(m.playing.Get() ? PauseText() : PlayText());
}

// Rows kept across a change of the list keep their nodes: their names follow
// the new count here.
void SettingAddVoicemailDialog::RefreshRowNames(std::vector<TtsMessage>& list) const {
    for (std::size_t i = 0; i < list.size(); ++i) NameRow(list[i], i, list.size());
}

hui::View SettingAddVoicemailDialog::BuildSingleMessgaeView2(const TtsMessage& entry, std::size_t position) {
    TtsMessage m = entry;
    UpdateVoiceOptions(m.languageIndex.Get(), m.voiceOptions);
    NameRow(m, position, messages.Get().size());
    UpdateCharacterCounter(m.text.Get().size(), m.counterText);
    const int k = m.index;

    hui::IconButton menuButton("_VelumIcon_EllipsesHorizontalSmall");
    menuButton.style(hui::IconButton::pageIcon).buttonSize(hui::IconButton::pageIconSize).accessibilityName(m.menuName).id("addVoicemailDialog.messageMenu");
    hui::WithMenu(menuButton, hui::Menu{
                                  hui::MenuItem(texts.moveUp).onClick([this, k] { MoveMessage(k, -1); }),
                                  hui::MenuItem(texts.moveDown).onClick([this, k] { MoveMessage(k, +1); }),
                                  hui::MenuItem(texts.deleteText).onClick([this, k] { DeleteMessage(k); }),
                              });

    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::HorizontalStack{
                hui::Dropdown(std::string())
                    .option(ttsLanguageOptions)
                    .select(m.languageIndex)
                    .width(160)
                    .accessibilityName(m.languageName)
                    .onChange([this, k](int) {
                        auto list = Messages();
                        if (InRange(k, list.size())) {
                            auto& at = list[static_cast<std::size_t>(k)];
                            UpdateVoiceOptions(at.languageIndex.Get(), at.voiceOptions);
                        }
                    }),
                hui::Dropdown(std::string())
                    .option(m.voiceOptions)
                    .select(m.voiceIndex)
                    .width(160)
                    .accessibilityName(m.voiceName),
            }
                .spacing(8),
            hui::HorizontalStack{
                menuButton,
                hui::IconButton(m.previewIcon)
                    .style(hui::IconButton::pageIcon)
                    .buttonSize(hui::IconButton::pageIconSize)
                    .loading(m.previewLoading)
                    .visible(m.previewVisible)
                    .accessibilityName(m.previewName)
                    .id("addVoicemailDialog.messagePreview")
                    .onClick([this, k] { PreviewMessage(k); }),
            },
        }
            .percentWidth(1.0f)
            .justifyContent(Layout::JustifyContent::spaceBetween),
        hui::InputField(m.text)
            .style(hui::InputField::styleBoxed)
            .multiLine(true)
            .showCount(true)
            .maxLength(static_cast<int>(kTtsCharacterLimit))
            .size(552, 116)
            .borderRadius(8)
            .borderWidth(1)
            .border(hui::borderSubtleNeutral)
            .accessibilityName(m.messageName)
            .accessibilityDescription(m.counterText)
            .focused(m.focused)
            .id("addVoicemailDialog.message")
            .onChange([this](const std::string& text) {
                previewIcon.Set(text.empty() ? kRingPlayIcon : kPlayCircleIcon);
                RefreshMessagePreviewVisibility();
                UpdatePreviewEnabled();
                UpdateAddEnabled();
                auto list = Messages();
                for (auto& each : list) UpdateCharacterCounter(each.text.Get().size(), each.counterText);
                SetMessages(list);
            }),
        hui::Divider().padding(0, 8, 0, 8).visible(hui::calc([messages = messages, position] {
            return position + 1 != messages.Get().size();
        })),
    }
        .spacing(8)
        .width(552);
}

hui::View SettingAddVoicemailDialog::BuildMutilMessgaeView() {
    return hui::ScrollView(hui::VerticalStack{
                               BuildMessageHeader(),
                               hui::Loop(hui::TypedListModel<hui::any>(messages),
                                         [this](const hui::any& entry, std::size_t position) -> hui::View {
                                             const auto* m = entry.get_if<TtsMessage>();
                                             return m ? BuildSingleMessgaeView2(*m, position) : hui::View();
                                         }),
                           }
                                  .spacing(16))
        .width(568)
        .maxHeight(474);
}

hui::View SettingAddVoicemailDialog::BuildPreviewView() {
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::IconButton(kRingPauseIcon)
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .id("addVoicemailDialog.stopPreview")
                .onClick([this] { StopTtsPreview(); }),
            hui::Text(playerElapsedText),
            hui::Text(" / "),
            hui::Text(playerTotalText),
            hui::Progress(allMessagesProgress).width(228),
        }
            .spacing(4)
            .alignItems(Layout::Alignment::centred)
            .padding(12, 6, 12, 6),
    }
        .borderRadius(8)
        .borderWidth(1)
        .border(hui::borderNeutral);
}

hui::View SettingAddVoicemailDialog::BuildTtsEditor() {
    return hui::VerticalStack{
        hui::Conditional(severalMessages, BuildMutilMessgaeView(), BuildSingleMessgaeView()),
        hui::BasicButton(texts.addMessage)
            .icon("IconBluePlus.svg")
            .style(hui::BasicButton::tertiary)
            .enabled(addMessageEnabled)
            .visible(severalMessagesAllowed)
            .id("addVoicemailDialog.addMessage")
            .onClick([this] { AddMessage(); }),
        hui::Conditional(playerShown, BuildPreviewView(),
                         hui::BasicButton(texts.preview)
                             .icon(previewIcon)
                             .style(hui::BasicButton::secondary)
                             .loading(previewLoading)
                             .enabled(previewEnabled)
                             .id("addVoicemailDialog.preview")
                             .onClick([this] { PreviewAll(); })),
    }
        .spacing(16)
        .percentWidth(1.0f);
}
