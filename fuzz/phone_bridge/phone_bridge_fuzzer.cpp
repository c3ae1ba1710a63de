// Fuzzes the bridge's outside input. Each input is one setting-transfer text,
// handed to every registered receiver (the holiday-hours service's 22 and the
// automatic-notes fields' 6) and read by every holiday-hours message type.
// A type that reads a text must write what reads back to the same JSON, and
// its text must be the compact text of its JSON form, plain JSON as are the
// receivers' answers. A state read from the
// text becomes holiday entries, and the text goes through every holiday date
// reader and text function: no crash, expansion within its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <vekbase/run_loop.h>
#include <vekbase/vek_guid_fake.h>
#include <test_support/strict_json.h>
#include <vekbiz/vekbiz_fake.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/field.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_entries.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_texts.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_ymd.h"

namespace {

using namespace halvo_sipcall_app;

template <class T>
void ReadBack(const std::string& text) {
    T first;
    if (!first.FromJsonString(text)) return;
    if (!test_support::ReadPlainJson(first.ToJsonString())) {
        std::fprintf(stderr, "phone_bridge_fuzzer: a message's text is no plain JSON\n");
        std::abort();
    }
    if (first.ToJsonString() != json_auto::WriteCompact(first.ToJson())) {
        std::fprintf(stderr, "phone_bridge_fuzzer: a message's text differs from its JSON form's\n");
        std::abort();
    }
    T second;
    if (!second.FromJsonString(first.ToJsonString()) || second.ToJson() != first.ToJson()) {
        std::fprintf(stderr, "phone_bridge_fuzzer: a message does not read back what it wrote\n");
        std::abort();
    }
}

struct Bridge {
    Bridge() {
        // Every call takes the id "id", so an input can answer a pending call.
        vekbase_fake::guid::SetRepeatedText("id");
    }
    HolidayHoursService& service = GetHolidayHoursService();
    field<bool> value{"PhoneSettings._autoStartMyNotesValue"};
    field<bool> enable{"PhoneSettings._autoStartMyNotesEnable"};
    field<bool> visible{"PhoneSettings._autoStartMyNotesVisible"};

    // One pending call per function.
    void Call() {
        if (service.refresh.pending_count() == 0) service.refresh();
        if (service.create.pending_count() == 0) service.create({HolidayHourDraft()});
        if (service.update.pending_count() == 0) service.update(HolidayHourUpdateParams());
        if (service.check.pending_count() == 0) service.check(HolidayHourCheckParams());
        if (service.remove.pending_count() == 0) service.remove(HolidayHourRemoveParams());
    }
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "phone_bridge_fuzzer: %s\n", what);
    std::abort();
}

// Every holiday text function over the text and the numbers at its start.
void HolidayTexts(const std::string& text) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    ParseHolidayDate(text, y, m, d);
    ParseHolidayDateTime(text, y, m, d, hh, mm, ss);
    ParseHolidayTime(text, hh, mm, ss);
    IsValidHolidayYmd(y, m, d);
    FormatHolidayShortDate(y, m, d);
    FormatHolidayDate(y, m, d, true);
    FormatHolidayDate(y, m, d, false);
    FormatHolidayMonthTitle(y, m);
    GetWeekdayName(d, m);
    GetMonthName(m, d);
    GetHolidayOrdinalText(d);
    FormatHolidayDateTime(text, false);
    FormatHolidayDateTime(text, true);
    const std::size_t half = text.size() / 2;
    FormatHolidayDuration(text.substr(0, half), text.substr(half), false);
    FormatHolidayDuration(text.substr(0, half), text.substr(half), true);
    FormatHolidayCountText(y, text, text);
    FormatHolidayText(text, text, text, text, text);
    FormatHolidayWeekdayList({text, text.substr(0, half)});
    HolidayYmd ymd;
    ParseHolidayYmd(text, ymd);
    ParseEditorDateTime(text, ymd, hh, mm);
    FormatHolidayYmd(ymd);
    GetWeekdayOfYmd(ymd);
    IsInLastWeekOfMonth(ymd);
    AddDaysToYmd(ymd, y);
    AddMonthsToYmd(ymd, y);
    HolidayDateTime moment;
    ParseHolidayMoment(text, moment);
    AddDaysToHolidayDateTime(moment, d);
}

// Entries for every holiday of a state read from the text, and the expansion
// of each recurrence held to its bounds.
void HolidayEntries(const std::string& text) {
    HolidayHoursStateDTO state;
    if (!state.FromJsonString(text)) {
        HolidayHourView one;
        if (!one.FromJsonString(text)) return;
        state.holidayHours.push_back(one);
    }
    const std::vector<HolidayHoursEntry> entries = MakeHolidayHoursEntries(state);
    if (entries.size() != state.holidayHours.size()) Fail("not one entry per holiday");
    for (const HolidayHourView& view : state.holidayHours) {
        const HolidayRecurrence& r = view.draft.recurrence;
        HolidayDateTime start;
        if (!ParseHolidayMoment(view.draft.startTime, start)) continue;
        for (int max : {1, 37}) {
            const auto occurrences = ExpandHolidayOccurrences(r, view.draft.allDay, max, start);
            if (occurrences.size() > static_cast<std::size_t>(max)) Fail("more occurrences than the maximum");
            if (r.count >= 1 && occurrences.size() > static_cast<std::size_t>(r.count)) Fail("more than the count");
            for (std::size_t i = 1; i < occurrences.size(); ++i)
                if (!(occurrences[i - 1] < occurrences[i])) Fail("occurrences out of order");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return 0;
    static Bridge bridge;
    const std::string text(reinterpret_cast<const char*>(data), size);
    bridge.Call();
    const Vek::CStringT<char> payload(text);
    for (hstref::ISettingTransferObserver* receiver : vekbiz_fake::transfer::Observers()) {
        if (receiver->InterestedIn(84)) receiver->OnTransferSettingUpdated(0, 84, payload);
    }
    // What the receivers answered (a field's value to a query) goes round once.
    Vek::RunLoop::Main().RunUntilIdle();
    for (const auto& sent : vekbiz_fake::transfer::SentMessages()) {
        if (!test_support::ReadPlainJson(sent.payload)) {
            std::fprintf(stderr, "phone_bridge_fuzzer: an answer is no plain JSON: %.200s\n", sent.payload.c_str());
            std::abort();
        }
    }
    vekbiz_fake::transfer::ClearSentMessages();
    if (bridge.service.state.value().holidayHours.size() > json_auto::kMaxListElements) {
        std::fprintf(stderr, "phone_bridge_fuzzer: a list over the bound was read\n");
        std::abort();
    }
    if (bridge.service.refresh.pending_count() > 1 || bridge.service.remove.pending_count() > 1) {
        std::fprintf(stderr, "phone_bridge_fuzzer: a repeated call id was recorded twice\n");
        std::abort();
    }

    ReadBack<async_error>(text);
    ReadBack<HolidayRecurrence>(text);
    ReadBack<HolidayHourDraft>(text);
    ReadBack<HolidayOccurrence>(text);
    ReadBack<HolidayHourView>(text);
    ReadBack<HolidayHoursStateDTO>(text);
    ReadBack<HolidayHourCheckParams>(text);
    ReadBack<HolidayHourUpdateParams>(text);
    ReadBack<HolidayHourRemoveParams>(text);
    ReadBack<HolidayHoursRefreshError>(text);
    ReadBack<HolidayHoursCreateError>(text);
    ReadBack<HolidayHoursUpdateError>(text);
    ReadBack<HolidayHoursCheckError>(text);
    ReadBack<HolidayHoursRemoveError>(text);

    HolidayTexts(text);
    HolidayEntries(text);
    return 0;
}
