/*
 * Edits the start and end time of one weekday through two drop-downs and keeps their lists,
 * indexes and times in step. The times live in states shared with the dialog's row: picking an
 * option writes the time, and a changed time rebuilds the lists or moves the index. A new start
 * rebuilds both lists, because the end options are counted from the start, while a new end only
 * looks up its index. Build removes the old callbacks, fills lists and indexes from the stored
 * times, and then installs the callbacks that react to the user.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_custom_hours_view.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include <hUI/controls.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"

namespace {

using CustomHours = CPhoneSettingDataModel::CustomHours;

constexpr int kMinutesPerDay = 24 * 60;
// 48 half-hour steps make one full day, so the last end option lies 24 hours after the start's
// half-hour slot.
constexpr int kEndOptions = 48;

struct RowTexts {
    std::string from = hResString::LoadResString("From");
    std::string to = hResString::LoadResString("LN_To_135960");
    std::string repeat = hResString::LoadResString("LN_HUIST_Repeat_Every_Day_917148");
};

const RowTexts& HoursRowTexts() {
    static const RowTexts texts;
    return texts;
}

// The time without the next-weekday suffix of an end option.
std::string CutSuffix(const std::string& text) {
    // "12:30 AM (Tue)" becomes "12:30 AM"; a text without " (" comes back whole.
    const auto at = text.find(" (");
    return at == std::string::npos ? text : text.substr(0, at);
}

// The element at index of a list; null outside it.
const std::string* At(const std::list<std::string>& list, int index) {
    // The sign is tested before the cast, since -1 would turn into a huge size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &*std::next(list.begin(), index);
}

bool AllDigits(const std::string& s) {
    // all_of is true for an empty string, hence the separate test. isdigit is undefined for a
    // negative char, hence the unsigned char.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Writes minutes since midnight in the form UpdateToOptions reads back: 0 gives "12:00 AM", 750
// gives "12:30 PM" and 810 gives "1:30 PM".
std::string TwelveHourText(int minutes) {
    const int hour = (minutes / 60) % 24;
    const int minute = minutes % 60;
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(shown) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + (hour < 12 ? " AM" : " PM");
}

}  // namespace

// The conversion runs when texts is set, so this must be called before a list is filled. Order and
// count stay the same, which lets one index name an option in both lists.
void SettingCustomHoursView::HourData::InitCallback() {
    hui::State<std::list<std::string>> shown = displayTexts;
    texts.SetUpdate([shown](const std::list<std::string>& list) mutable {
        std::list<std::string> out;
        for (const auto& text : list) out.push_back(CNewSettingPanelPhoneViewHelper::FormatTimeAmPm(text));
        shown.Set(out);
    });
}

SettingCustomHoursView::SettingCustomHoursView(hui::Bind<std::vector<hui::any>> list, const hui::any& row)
    : rows(std::move(list)) {
    // The row's own states, so the dialog's row is what this view edits.
    if (const auto* hours = row.get_if<CustomHours>()) {
        day = hours->day;
        status = hours->openStatus;
        fromText = hours->fromTime;
        toText = hours->toTime;
    } else {
        // A row of another type gets fresh states, so the view can still be built while its
        // checkbox and drop-downs change nothing in rows.
        status = hui::State<int>(0);
        fromText = hui::State<std::string>();
        toText = hui::State<std::string>();
    }
}

// If the start is "9:10 AM" and timePoints has no such entry, the time goes to the front of a copy
// of the list and index 0 selects it.
void SettingCustomHoursView::UpdateFromOptions() {
    const auto* model = CPhoneSettingDataModel::GetInstance();
    std::list<std::string> options = model->timePoints;
    const std::string from = fromText.Get();
    int index = 0;
    auto found = std::find(options.begin(), options.end(), from);
    if (found != options.end()) index = static_cast<int>(std::distance(options.begin(), found));
    else options.push_front(from);
    // The list first: the index names an element of the list it is shown with.
    fromData.texts.Set(options);
    // Set quietly, because fromIndex's callback writes fromText, and this also runs inside
    // fromText's own callback.
    fromIndex.SetWithoutNotify(index);
}

// A start of "9:10 AM" lies in the slot at 540 minutes, so the list opens at 570, "9:30 AM", and
// ends with "9:00 AM" of the next day. "11:45 PM" gives 1440 and opens with "12:00 AM" of the next
// day.
void SettingCustomHoursView::UpdateToOptions(const std::string& from) {
    const auto colon = from.find(':');
    // Two minute digits and one more character must follow the colon, so none of the substr calls
    // below starts past the end.
    if (colon == std::string::npos || from.size() < colon + 4) return;
    const std::string hourText = from.substr(0, colon);
    const std::string minuteText = from.substr(colon + 1, 2);
    // Only a time this dialog could have written is read; anything else keeps the options.
    if (!AllDigits(hourText) || hourText.size() > 2 || !AllDigits(minuteText)) return;
    int hour = std::stoi(hourText);
    const int minute = std::stoi(minuteText);
    const std::string mark = from.substr(colon + 4);
    if (hour != 12 && mark == "PM") hour += 12;
    else if (mark == "AM" && hour == 12) hour = 0;
    // Also catches "13:00 PM", which the step above turned into hour 25.
    if (hour > 23 || minute > 59) return;

    // The slot after the start's half-hour slot, counted from the start's midnight.
    const int first = hour * 60 + (minute < 30 ? 0 : 30) + 30;
    const std::string chosen = CutSuffix(toText.Get());
    const std::string nextDay = CPhoneSettingDataModel::GetInstance()->GetNextDay(day);
    std::list<std::string> options;
    int match = -1;
    for (int i = 0; i < kEndOptions; ++i) {
        const int t = first + 30 * i;
        std::string text = TwelveHourText(t % kMinutesPerDay);
        // Compared before the suffix is added, since chosen has none. The 48 steps cover each time
        // of day once, so at most one matches.
        if (text == chosen) match = i;
        if (t >= kMinutesPerDay) text += " (" + nextDay + ")";
        options.push_back(std::move(text));
    }
    toData.texts.Set(options);
    // The list has shifted, so the chosen end needs its new index: "5:00 PM" (1020) is at 15 for a
    // 9:00 AM start, (1020 - 570) / 30, and at 13 for 10:00 AM. Without a match toIndex keeps its
    // value.
    if (match >= 0) toIndex.Set(match);
}

void SettingCustomHoursView::SyncToIndex() {
    const std::string to = toText.Get();
    const auto& options = toData.texts.Get();
    // The prefix test lets "1:00 AM" find "1:00 AM (Tue)"; an empty toText matches the first
    // option.
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const std::string& option) { return option.compare(0, to.size(), to) == 0; });
    if (found != options.end()) toIndex.Set(static_cast<int>(std::distance(options.begin(), found)));
}

void SettingCustomHoursView::UpdateRepeatVisibility() {
    // The button's own focus counts too; otherwise it would vanish when the keyboard moves from a
    // drop-down onto it.
    repeatHidden.Set(!(checkboxFocused.Get() || fromFocused.Get() || toFocused.Get() || repeatFocused.Get() ||
                       hovered.Get()));
}

void SettingCustomHoursView::Repeat() {
    const std::string from = fromText.Get();
    const std::string to = toText.Get();
    std::vector<hui::any> list;
    for (const auto& element : rows.Get()) {
        CustomHours row = CustomHours::Of(element);  // a copy with states of its own
        row.fromTime.Set(from);
        row.toTime.Set(to);
        list.emplace_back(row);
    }
    // Rebuilds every row, this one included: nothing of this view is used after it.
    rows.Write(list);
}

hui::View SettingCustomHoursView::Build() {
    const RowTexts& texts = HoursRowTexts();
    // A view built again installs its functions once.
    for (auto* focus : {&checkboxFocused, &fromFocused, &toFocused, &repeatFocused, &hovered}) focus->SetUpdate(nullptr);
    // Removed before the lists are refilled, or a callback left from an earlier build would run
    // meanwhile: setting toIndex would write toText.
    fromText.SetUpdate(nullptr);
    toText.SetUpdate(nullptr);
    fromIndex.SetUpdate(nullptr);
    toIndex.SetUpdate(nullptr);

    fromData.InitCallback();
    toData.InitCallback();
    UpdateFromOptions();
    UpdateToOptions(fromText.Get());

    fromText.SetUpdate([this](const std::string& text) {
        UpdateFromOptions();
        UpdateToOptions(text);
    });
    // CutSuffix returns a new string, so the write may replace the list that text points into.
    fromIndex.SetUpdate([this](int index) {
        if (const std::string* text = At(fromData.texts.Get(), index)) fromText.Write(CutSuffix(*text));
    });
    // Runs before toIndex has its callback, so finding the stored end time does not write toText
    // back.
    SyncToIndex();
    toText.SetUpdate([this] { SyncToIndex(); });
    // The suffix is for display only: picking "1:00 AM (Tue)" stores "1:00 AM".
    toIndex.SetUpdate([this](int index) {
        if (const std::string* text = At(toData.texts.Get(), index)) toText.Write(CutSuffix(*text));
    });
    for (auto* focus : {&checkboxFocused, &fromFocused, &toFocused, &repeatFocused, &hovered})
        focus->SetUpdate([this] { UpdateRepeatVisibility(); });

    hui::Bind<int> open = status;
    hui::State<bool> hover = hovered;
    return hui::HorizontalStack(
               {hui::Checkbox(hui::calc([open] { return hui::Checkbox::Status(open.Get() == 1 ? 1 : 0); }), day)
                    .onChange([open](hui::Checkbox::Status s) mutable { open.Write(s == hui::Checkbox::checked ? 1 : 0); })
                    .focused(checkboxFocused)
                    .width(65)
                    .id("businessHours.day." + day),
                hui::Text(texts.from),
                hui::Dropdown(std::string())
                    .option(fromData.displayTexts)
                    .select(fromIndex)
                    .placeholder(std::string())
                    .dropdownSize(hui::Dropdown::panelRow)
                    .accessibilityName(texts.from)
                    .width(130)
                    .focused(fromFocused)
                    .id("businessHours.from." + day),
                hui::Text(texts.to),
                hui::Dropdown(std::string())
                    .option(toData.displayTexts)
                    .select(toIndex)
                    .dropdownSize(hui::Dropdown::panelRow)
                    .accessibilityName(texts.to)
                    .width(130)
                    .focused(toFocused)
                    .id("businessHours.to." + day),
                hui::IconButton(std::string("IconRepeat.svg"))
                    .style(hui::IconButton::pageIcon)
                    .tooltip(texts.repeat)
                    .accessibilityName(texts.repeat)
                    .focused(repeatFocused)
                    .hidden(repeatHidden)
                    .onClick([this] { Repeat(); })
                    .id("businessHours.repeat." + day)})
        .alignItems(Layout::Alignment::leading)
        .spacing(12)
        .onHover([hover](bool inside) mutable { hover.Set(inside); })
        .id("businessHours.row." + day);
}
