// Fuzzes the bridge's outside input. Each input is one setting-transfer text,
// handed to every registered receiver (the holiday-hours service's 22 and the
// automatic-notes fields' 6) and read by every holiday-hours message type.
// A type that reads a text must write what reads back to the same JSON, and
// its text must be the compact text of its JSON form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <vekbase/run_loop.h>
#include <vekbase/vek_guid_fake.h>
#include <vekbiz/vekbiz_fake.h>

#include "hVideoUIVelum/SettingDialog/phone_bridge/field.h"
#include "hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h"

namespace {

using namespace halvo_sipcall_app;

template <class T>
void ReadBack(const std::string& text) {
    T first;
    if (!first.FromJsonString(text)) return;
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
    return 0;
}
