/*
 * Builds one ringtone row and turns its clicks into calls on the shared settings model. The
 * constructor binds the row to states held by the model and the given group, so a choice or a
 * finished preview reaches the row through them. Build gives the row its own display states,
 * follows the shared ones and wires the handlers. A pick goes through the option text to a
 * ringtone record, which the model stores before an event is sent. Previews run through the
 * model's single playing id, so starting one first stops whichever is running.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_notifications_sounds/ring_tones_drop_down_view.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/HUIClientMgr.h"
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

namespace {

using Model = CNotifSoundsSettingDataModel;

constexpr const char kPlayIcon[] = "IconRingPlay.svg";
constexpr const char kPauseIcon[] = "IconRingPause.svg";
constexpr int kEventRingtoneSaved = 223;
constexpr int kContactButtonEventBase = 214;

bool RingToneEqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The length test comes first because this form of std::equal reads as many characters from b
    // as a has. The casts are needed since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string PlayRingtoneText() { return CSettingComponentString::GetInstance()->playRingtoneText; }

}  // namespace

RingTonesDropDownView::RingTonesDropDownView(const std::string& titleText, Model::RingtoneData& group,
                                             const int& ringtoneType, bool withContactButton)
    : title(titleText),
      selection(group.selectedIndex),
      playbackStopped(group.playbackStoppedTick),
      playText(PlayRingtoneText()),
      hasContactButton(withContactButton),
      type(ringtoneType),
      groupKey(group.key) {
    // The bindings below must be in place before RebuildOptions, which reads ringtones.
    Model* m = Model::GetInstance();
    ringtones = m->ringtoneList;
    previewingTitle = m->previewingRingtoneTitle;
    RebuildOptions();
}

void RingTonesDropDownView::MakeOwnStates() {
    // The options keep their present content while the icon, text and flag return to the stopped
    // state together, so the button never shows pause with playing false.
    options = hui::State<std::list<std::string>>(options.Get());
    playIcon = hui::State<std::string>(std::string(kPlayIcon));
    playText = hui::State<std::string>(PlayRingtoneText());
    background = hui::State<std::string>(std::string());
    playing = false;
}

void RingTonesDropDownView::RebuildOptions() {
    std::list<std::string> list;
    for (const auto& tone : ringtones.Get()) {
        // Leaving a tone out shifts the later options: with ids 1, 10, 2 the third tone becomes
        // option 1. An option's index is therefore no index into ringtones.
        if (type == Model::kVideoCall && RingToneEqualsIgnoringCase(tone.id.str(), "10")) continue;
        list.push_back(tone.name.str());
    }
    // Added last, so the ringtones before it keep their positions.
    if (Model::GetInstance()->ringtonesNotDownloaded.Get()) list.push_back(loadingText);
    options.Set(list);
}

// Goes from index to option text and then to the first ringtone of that name, because the two
// lists can differ in length. An index out of range, or the loading text when no ringtone bears
// that name, gives an empty record.
HalvoRingtone::tagRingtoneData RingTonesDropDownView::RingtoneAt(int index) const {
    const auto& list = options.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    const std::string& text = *std::next(list.begin(), index);
    for (const auto& tone : ringtones.Get())
        if (tone.name.str() == text) return tone;
    return {};
}

void RingTonesDropDownView::OnRingtoneSelected(int index) {
    Model* m = Model::GetInstance();
    // Only the default can be chosen until the catalogue is downloaded.
    if (index != 0 && m->ringtonesNotDownloaded.Get()) selection.Write(0);
    // Reads the bound selection rather than index, as it may just have been put back to 0: picking
    // option 3 before the download stores option 0. Otherwise the drop-down must have written the
    // selection before calling this.
    const HalvoRingtone::tagRingtoneData tone = RingtoneAt(selection.Get());
    m->SyncRingtones2db(Model::RingToneType(type), tone.id, Vek::CStringT<char>(groupKey));
    HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventRingtoneSaved));
}

void RingTonesDropDownView::TogglePreview() {
    const bool wasPlaying = playing;
    playing = !playing;
    if (wasPlaying) {
        playIcon.Set(std::string(kPlayIcon));
        playText.Set(PlayRingtoneText());
        StopPreview();
        return;
    }
    playIcon.Set(std::string(kPauseIcon));
    playText.Set(CSettingComponentString::GetInstance()->pauseText);
    // The running preview may belong to another row, so this looks at the model's id and not at
    // this row's flag.
    StopPreview();
    Model* m = Model::GetInstance();
    m->OnStartPlayRingtone(RingtoneAt(selection.Get()).path);
    // Makes the other rows reset their buttons; this row's own watcher sees its own title and
    // leaves the pause icon.
    previewingTitle.Write(title);
}

void RingTonesDropDownView::StopPreview() {
    Model* m = Model::GetInstance();
    if (m->playingRingtoneId != Model::kNoRingtonePlaying) m->OnStopPlayRingtone();
}

void RingTonesDropDownView::StopIfPlaying() {
    // Without this test, an idle row would stop a preview started by another row, since the
    // playing id is shared.
    if (!playing) return;
    StopPreview();
    ResetPlayButton();
}

void RingTonesDropDownView::ResetPlayButton() {
    playIcon.Set(std::string(kPlayIcon));
    playText.Set(PlayRingtoneText());
    playing = false;
}

void RingTonesDropDownView::OnContactButtonClicked() {
    // Types 3, 4 and 5 give events 217, 218 and 219; other types send nothing.
    if (type == Model::kSharedLineGroup || type == Model::kCallQueue || type == Model::kSharedLineAppearance)
        HUIClientMgr::NotifyEvent(HUINewSettingEvent(type + kContactButtonEventBase));
}

hui::View RingTonesDropDownView::Build() {
    // Must run before the controls below are given the states, or they would hold the ones being
    // replaced.
    MakeOwnStates();
    // The built copy is the one the tree keeps; its handlers reach it through this pointer.
    RingTonesDropDownView* self = this;
    // Keeps a repeated Build from following the same states twice.
    watches_.Clear();
    watches_.Follow(playbackStopped, [self] { self->StopIfPlaying(); });
    watches_.Follow(ringtones, [self] { self->RebuildOptions(); });
    watches_.Follow(previewingTitle, [self] {
        if (self->previewingTitle.Get() != self->title) self->ResetPlayButton();
    });

    hui::State<std::string> highlight = background;
    hui::Dropdown dropdown(std::string("default"));
    dropdown.option(options)
        .select(selection)
        .dropdownSize(hui::Dropdown::settingRow)
        .accessibilityName(title)
        .telemetryId(dropdownTelemetryId)
        .telemetryModule(telemetryModule)
        .width(hasContactButton ? 90.f : 118.f)
        .fullDisplay(true)
        .onOpened([] { (void)Model::GetInstance()->DownloadRingtone(); })
        .onChange([self](int index) {
            // Ends the preview of the earlier choice first; the new ringtone is stored but not
            // played.
            self->StopIfPlaying();
            self->OnRingtoneSelected(index);
        });
    return hui::HorizontalStack{
        hui::Text(title).typography(hui::Text::itemTitle).color(hui::textStrongerNeutral).maxWidth(364.f),
        hui::HorizontalStack{
            dropdown,
            hui::IconButton(playIcon)
                .style(hui::IconButton::pageIcon)
                .buttonSize(hui::IconButton::pageIconSize)
                .onClick([self] { self->TogglePreview(); })
                .accessibilityName(title)
                .accessibilityDescription(playText)
                .telemetryId(playTelemetryId)
                .telemetryModule(telemetryModule),
            hui::Conditional(hasContactButton, hui::IconButton(std::string("IconBtnContact.svg"))
                                                   .style(hui::IconButton::inlineIcon)
                                                   .buttonSize(hui::IconButton::pageIconSize)
                                                   .onClick([self] { self->OnContactButtonClicked(); })
                                                   .accessibilityName(title)
                                                   .accessibilityDescription(contactDescription)),
        }
            .spacing(4.f),
    }
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .percentWidth(1.f)
        .padding(8.f)
        .onHover([highlight](bool inside) mutable {
            highlight.Set(inside ? std::string(hui::stateSubtleNeutralHover) : std::string());
        })
        .background(highlight)
        .borderRadius(4.f);
}
