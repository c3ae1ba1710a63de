/*
 * Lays out the upload popup and the rows of its recording list. The popup binds its icon, texts
 * and buttons to the model's states, so they follow the model while the window is open, and it
 * shows the list only during an upload. Each row watches the progress and paused states of its
 * item and derives from them the bar value, the percentage, the bar color and the accessibility
 * text. A finished row swaps the percentage for an image.
 */
#include "hChatUIVelum/UploadRecord/upload_record_popup_view.h"

#include <algorithm>
#include <cmath>

#include <hUI/tokens.h>

#include "hChatUIVelum/UploadRecord/upload_record_popup_model.h"
#include "hUIModule/hResString.h"

namespace {

constexpr const char* kPausedBarColor = "state/state-disable";
constexpr const char* kActiveBarColor = "fill/fill-primary";
constexpr const char* kDoneImage = "UploadSuccess.svg";
// From this many rows on, each row is a stop of the keyboard.
constexpr std::size_t kFocusableRowsFrom = 5;
constexpr float kPopupWidth = 400;    // points
constexpr float kListMaxHeight = 192;  // points
constexpr float kHeaderIconSize = 20;  // points
constexpr float kDoneIconSize = 14;    // points

// A basic button over a dialog button record; the click calls the record's
// function when it has one.
hui::BasicButton RecordButton(DialogButtonState& record) {
    // The click holds a pointer to the record, so the record must outlive the button. The function
    // is looked up at the click, so the host can set or replace it after the popup is built.
    DialogButtonState* r = &record;
    return hui::BasicButton(record.text).style(hui::Bind<hui::BasicButton::Style>(record.style)).onClick([r] {
        if (r->onClick) r->onClick();
    });
}

}  // namespace

hui::View UploadRecordPopupView::Build() {
    CUploadRecordPopupModel* m = model_;
    // Without a model there is nothing to bind, so an empty stack is returned.
    if (!m) return hui::VerticalStack{};
    m->Initialize();
    auto row = [m](const hui::any& element, std::size_t) {
        // The copy shares the element's states, so a row bound to it follows later calls of
        // UpdateProgressValue and UpdatePausedState.
        const CUploadRecordPopupModel::ProgressData item = CUploadRecordPopupModel::ItemOf(element);
        // With four recordings no row takes the focus; with five, each does. The size is read when
        // the row is made.
        const bool focusable = m->progressList.Get().size() >= kFocusableRowsFrom;
        return UploadRecordingProgressView(item.name, focusable, item.progress, item.paused,
                                           item.paused.Get() ? kPausedBarColor : kActiveBarColor);
    };
    // The scroll area grows with its rows up to kListMaxHeight and scrolls beyond that.
    hui::View list = hui::ScrollView(hui::VerticalStack{hui::Loop(hui::TypedListModel<hui::any>(m->progressList), row)})
                         .maxHeight(kListMaxHeight)
                         .accessibilityName(hResString::LoadResString("LN_CMCAssetsCard_Recording"))
                         .accessibilityIntent(hui::intentScrollArea)
                         .id("upload.list");
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Image(m->iconName).size(kHeaderIconSize, kHeaderIconSize).id("upload.icon"),
            hui::Text(m->title)
                .typography(hui::Text::bodyLargeBold)
                .color(std::string(hui::textStrongerNeutral))
                .id("upload.title"),
        }
            .spacing(8),
        hui::Conditional(m->isUploading, hui::VerticalStack{list}.padding(0, 0, 0, 8)),
        hui::Text(m->description)
            .typography(hui::Text::body)
            .color(std::string(hui::textStrongerNeutral))
            .padding(28, 8, 0, 0)
            .id("upload.description"),
        hui::HorizontalStack{
            RecordButton(m->primaryButton).visible(m->primaryButton.visible).id("upload.primary"),
            RecordButton(m->secondaryButton).id("upload.secondary"),
        }
            .spacing(8)
            .padding(0, 16, 0, 0)
            .alignment(Layout::Alignment::trailing),
    }
        .padding(16)
        .background(std::string(hui::fillDefault))
        .width(kPopupWidth)
        .justifyContent(Layout::JustifyContent::spaceBetween);
}

UploadRecordingProgressView::UploadRecordingProgressView(std::string name, bool focusable, hui::Bind<float> progress,
                                                         hui::Bind<bool> paused, std::string progressColor)
    : name_(std::move(name)),
      focusable_(focusable),
      progress_(std::move(progress)),
      paused_(std::move(paused)),
      progressColor_(std::move(progressColor)) {}

void UploadRecordingProgressView::UpdateTexts() {
    // The host's figure: a NaN keeps the last one shown, anything else is held
    // to 0..1 before it becomes a percentage.
    const float reported = progress_.Get();
    // A reported 1.7 becomes 1 and counts as done, -0.2 becomes 0. A NaN before any readable
    // figure leaves the initial 0. It must be filtered out here because clamp would pass it
    // through and converting it to an integer below is undefined.
    if (!std::isnan(reported)) shownProgress_ = std::clamp(reported, 0.f, 1.f);
    const float progress = shownProgress_.Get();
    if (progress >= 1.f) {
        // A finished row reads 100% whether or not it is paused. percentText_ keeps its old value,
        // which does no harm since the image takes its place.
        accessibilityText_ = name_ + ", " + "100%";
        done_ = true;
        return;
    }
    // Progress may fall again: going from 1 to 0.3 removes the image and brings the percentage
    // back.
    done_ = false;
    const bool paused = paused_.Get();
    // Truncated toward zero: 0.987 shows 98.
    std::string percent = std::to_string(static_cast<long long>(progress * 100.f));
    // At 0.5 the row shows 50%, or 50% followed by the paused text in brackets. 0.999 gives 99, so
    // 100% is left to the finished branch.
    percent += paused ? "% (" + hResString::LoadResString("LN_HUI_Upload_Paused_1066814") + ")" : "%";
    percentText_ = percent;
    progressColor_ = std::string(paused ? kPausedBarColor : kActiveBarColor);
    // Built after percentText_ is set, so a screen reader gets the name with the same figure and
    // paused note that the row shows.
    accessibilityText_ = name_ + ", " + percentText_.Get();
}

hui::View UploadRecordingProgressView::Build() {
    // Old watches are cleared first, so a second Build does not leave two callbacks on the same
    // state.
    watches_.Clear();
    watches_.Follow(progress_, [this] { UpdateTexts(); });
    watches_.Follow(paused_, [this] { UpdateTexts(); });
    // Fills the texts from the present values, so the row is right before the first change
    // arrives.
    UpdateTexts();
    // The bar, color, text and image are bound to the row's own states, so UpdateTexts changes
    // them without another Build. The inner stack carries the focus and the accessibility text,
    // which makes bar and percentage one stop for the keyboard.
    return hui::VerticalStack{
        hui::Text(name_).typography(hui::Text::subtitle).color(std::string(hui::textStrongNeutral)),
        hui::HorizontalStack{
            hui::Progress(shownProgress_)
                .color(progressColor_)
                .scale(hui::Progress::fraction)
                .maxWidth(hui::kUnbounded)
                .padding(0, 5, 0, 5),
            hui::Conditional(done_, hui::Image(std::string(kDoneImage)).size(kDoneIconSize, kDoneIconSize),
                             hui::Text(percentText_).typography(hui::Text::subtitle).color(std::string(hui::textNeutral))),
        }
            .spacing(8)
            .percentWidth(1.f)
            .accessibilityFocusable(focusable_)
            .accessibilityName(accessibilityText_)
            .accessibilityCustomRole(hui::customRoleProgress),
    }
        .percentWidth(1.f)
        .padding(28, 8, 16, 0);
}
