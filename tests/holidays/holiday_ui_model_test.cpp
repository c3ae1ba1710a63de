// The holiday screens' model against the simulated phone application: the
// state mirror, refresh, remove and check-then-save with their alerts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include <fake_host/phone_application_fake.h>
#include <hVideoUIVelum/SettingDialog/phone_bridge/holiday_hours_service.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/holiday_hours_ui_data_model.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h>
#include <vekbase/logging.h>

#include "../phone_model/phone_model_fixture.h"

namespace phone_tests {
namespace {

using namespace halvo_sipcall_app;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kState[] = "phone.holiday_hours.state";

// Malformed text records a non-fatal test failure that prints it, and the value is returned all
// the same, so the calling test carries on.
Json::Value ParseJson(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(json_auto::ParseText(text, v)) << text;
    return v;
}

// Every holiday covers the same whole day, so two calls with equal arguments give equal views. The
// test that publishes an equal state twice depends on this.
HolidayHourView Holiday(const std::string& id, const std::string& name) {
    HolidayHourView view;
    view.holidayHourId = id;
    view.draft.description = name;
    view.draft.startTime = "2026-05-01 00:00:00";
    view.draft.endTime = "2026-05-01 23:59:59";
    view.draft.allDay = true;
    return view;
}

class HolidayUiModelTest : public PhoneModelTest {
public:  // the answer table's steps act on the fixture
    // The flag goes on before the service is first fetched, and the pending work is run here so
    // that each test starts with nothing left over from this setup.
    HolidayUiModelTest() {
        Model().holidayHoursEnabled.Set(true);
        (void)GetHolidayHoursService();  // it hears what the application publishes from now on
        host.RunPending();
    }
    static HolidayHoursUiDataModel& Holidays() { return HolidayHoursUiDataModel::GetInstance(); }
    // Takes the same route as the application: the holidays become a state DTO, then JSON under
    // kState. The model's entries follow only once the pending work has run, so callers can read
    // Ids() straight afterwards.
    void Publish(const std::vector<HolidayHourView>& holidays) {
        HolidayHoursStateDTO state;
        state.holidayHours = holidays;
        phone.Publish(kState, state.ToJson());
        host.RunPending();
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> out;
        for (const auto& e : Holidays().entries.Get()) out.push_back(e.id);
        return out;
    }
    // Runs the pending work first, because a request the model has just made may still be queued.
    // The result is empty when no such call was recorded, which is how the tests assert that
    // nothing was sent.
    std::optional<fake_host::FakePhoneApplication::Call> Latest(const std::string& function) {
        host.RunPending();
        return phone.LatestCall("phone.holiday_hours." + function);
    }
    // The open alert's title and message, or "" when none is open.
    std::pair<std::string, std::string> Alert() {
        auto window = Model().DialogWindow(hui::kDialogHolidayHoursAlert);
        if (!window) return {};
        return {window->Content()->FindById("holidayAlertDialog.title")->Text(),
                window->Content()->FindById("holidayAlertDialog.text0")->Text()};
    }

    // A default member initialiser, so the reference is bound before the constructor body runs.
    // The fake belongs to the host, not to this fixture.
    fake_host::FakePhoneApplication& phone = host.Family<fake_host::FakePhoneApplication>();
};

TEST_F(HolidayUiModelTest, WithHolidayHoursOffNothingIsSent) {
    Model().holidayHoursEnabled.Set(false);
    Holidays().Refresh();
    Holidays().Remove("");
    EXPECT_FALSE(Latest("refresh"));
    EXPECT_FALSE(Latest("remove"));

    // Built while on, the model refreshes once and applies the answer.
    HolidayHoursUiDataModel::ReleaseInstance();
    // The order matters: the old instance has been released and the flag is on before Holidays()
    // builds a new one, so the refresh caught below comes from that construction and not from an
    // explicit Refresh().
    Model().holidayHoursEnabled.Set(true);
    (void)Holidays();
    auto refresh = Latest("refresh");
    ASSERT_TRUE(refresh);
    // The lambda is called on the spot to build the JSON. The field is given its value first and
    // the same value is then published, so a read and a notification agree on h1.
    phone.SetFieldValue(kState, [] {
        HolidayHoursStateDTO s;
        s.holidayHours = {Holiday("h1", "May Day")};
        return s.ToJson();
    }());
    phone.Publish(kState, *phone.FieldValue(kState));
    phone.Resolve(refresh->id);
    host.RunPending();
    EXPECT_THAT(Ids(), ElementsAre("h1"));
    EXPECT_TRUE(Holidays().hasEntries.Get());
}

TEST_F(HolidayUiModelTest, AnEqualStateChangesNothingOnScreen) {
    Publish({Holiday("h1", "May Day")});
    int updates = 0;
    // A copy of the state object, not of the list alone. It must share its updates with the
    // model's own entries, or the count could not reach 1 when the list is emptied.
    hui::State<std::vector<HolidayHoursEntry>> watched = Holidays().entries;
    watched.SetUpdate([&updates] { ++updates; });
    Publish({Holiday("h1", "May Day")});
    EXPECT_EQ(updates, 0);
    Publish({});
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Holidays().hasEntries.Get());
    // The callback holds a reference to the local counter, while the model is a singleton that can
    // outlive this test body, so the callback is removed before the counter goes.
    watched.SetUpdate(nullptr);
}

TEST_F(HolidayUiModelTest, CheckThenSaveShowsEachOutcomeAndAnswersOnce) {
    struct Case {
        const char* what;
        // Chooses the path: true checks with the id "h9" and must end in an update, false checks
        // with an empty id and must end in a create.
        bool edit;
        // How the phone application answers: the check, then the save when it is reached.
        std::function<void(HolidayUiModelTest&, const std::string& checkId)> answer;
        // Both are empty for a successful save, matching the empty pair that Alert() returns when
        // no window is open.
        std::string title, message;
        // The loop dereferences this without testing it, so a new case has to give a value.
        std::optional<bool> done;
        std::string logged;  // "" for no log line
    };
    // The error text is captured by value because the returned function runs long after this call
    // has ended.
    auto rejectCheck = [](const std::string& error) {
        return [error](HolidayUiModelTest& t, const std::string& id) { t.phone.Reject(id, ParseJson(error)); };
    };
    // A check that succeeds with a non-empty list means a conflict. The alert names the draft,
    // "Staff Day", and not the holiday found, "Other".
    auto conflict = [](HolidayUiModelTest& t, const std::string& id) {
        Json::Value list(Json::arrayValue);
        list.append(Holiday("other", "Other").ToJson());
        t.phone.Resolve(id, list);
    };
    // An empty array answers the check with no conflict, which makes the model send its save. That
    // second call has its own id, looked up by function name and passed to the save step. The
    // ASSERT leaves only this lambda, so the rest of the case still runs.
    auto noConflictThen = [](std::function<void(HolidayUiModelTest&, const std::string&)> save, const char* function) {
        return [save, function](HolidayUiModelTest& t, const std::string& id) {
            t.phone.Resolve(id, Json::Value(Json::arrayValue));
            auto call = t.Latest(function);
            ASSERT_TRUE(call) << function;
            save(t, call->id);
        };
    };
    auto saved = [](HolidayUiModelTest& t, const std::string& id) {
        t.Publish({Holiday("new", "Staff Day")});  // the application publishes before it answers
        t.phone.Resolve(id, Json::Value(Json::arrayValue));
    };
    const std::string retry = "Unable to save the holiday. Please try again.";
    // The service's own message is shown only when the code is not 0 and the message is not empty.
    // Code 7 with "Quota" shows "Quota", while code 0 with "Quota" and code 7 with "" both show
    // the retry text. A transport failure is logged as code 0, whatever number it was rejected
    // with.
    const Case cases[] = {
        {"check refused without a code", false, rejectCheck(R"({"backendCode":0,"message":"Quota"})"),
         "Unable to save the holiday", retry, false, "backend_code = 0, use_web_message = 0"},
        {"check refused with a code and a message", false, rejectCheck(R"({"backendCode":7,"message":"Quota"})"),
         "Unable to save the holiday", "Quota", false, "backend_code = 7, use_web_message = 1"},
        {"check refused with a code only", false, rejectCheck(R"({"backendCode":7,"message":""})"),
         "Unable to save the holiday", retry, false, "backend_code = 7, use_web_message = 0"},
        {"check lost in transport", false,
         [](HolidayUiModelTest& t, const std::string& id) { t.phone.RejectTransport(id, 3); }, "Unable to save the holiday",
         retry, false, "backend_code = 0, use_web_message = 0"},
        {"conflict while adding", false, conflict, "Conflicting holiday",
         "Unable to add Staff Day: it conflicts with another holiday", false, ""},
        {"conflict while editing", true, conflict, "Conflicting holiday",
         "Unable to edit Staff Day: it conflicts with another holiday", false, ""},
        {"created", false, noConflictThen(saved, "create"), "", "", true, ""},
        {"updated", true, noConflictThen(saved, "update"), "", "", true, ""},
        {"create refused", false,
         noConflictThen([](HolidayUiModelTest& t, const std::string& id) {
             t.phone.Reject(id, ParseJson(R"({"backendCode":9,"message":"Too many"})"));
         }, "create"),
         "Unable to save the holiday", "Too many", false, "backend_code = 9, use_web_message = 1"},
        {"update lost in transport", true,
         noConflictThen([](HolidayUiModelTest& t, const std::string& id) { t.phone.RejectTransport(id, 2); }, "update"),
         "Unable to save the holiday", retry, false, "backend_code = 0, use_web_message = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture and one model. Without this reset, an alert, a list or a
        // recorded call from the case before could satisfy the checks of this one.
        Model().CloseDialog(hui::kDialogHolidayHoursAlert);
        Publish({});
        phone.ClearReceived();
        logging::CapturedLogs logs;

        HolidayHourDraft draft;
        draft.description = "Staff Day";
        draft.startTime = "2026-06-01 00:00:00";
        HolidayHourCheckParams check;
        check.holidayHourId = c.edit ? "h9" : "";
        check.draft = draft;
        HolidayHourUpdateParams update;
        update.holidayHourId = "h9";
        update.draft = draft;
        std::vector<bool> answers;
        std::vector<std::string> idsAtAnswer;
        // Answers are collected in a vector so that a second callback would show up as a second
        // element. The list is copied inside the callback, since reading it later could not prove
        // that it was current when the answer came.
        Holidays().CheckThenSave(check, c.edit, draft, update, [&](bool ok) {
            answers.push_back(ok);
            idsAtAnswer = Ids();
        });
        auto call = Latest("check");
        ASSERT_TRUE(call);
        EXPECT_EQ(call->args[0]["holidayHourId"].asString(), check.holidayHourId);
        c.answer(*this, call->id);
        host.RunPending();

        // Exactly one element is accepted, so both a missing and a repeated answer fail.
        EXPECT_THAT(answers, ElementsAre(*c.done));
        EXPECT_EQ(Alert(), std::make_pair(c.title, c.message));
        if (*c.done) {
            EXPECT_THAT(idsAtAnswer, ElementsAre("new"));  // the list is re-read before the answer
        }
        bool logged = false;
        // The text must stand at the very start of the line, but more may follow it. With an empty
        // expectation the search matches any line from ShowSaveFailedAlert, so success and
        // conflict cases require that no such line exists.
        for (const std::string& line : logs.Texts())
            logged = logged || line.find("[HolidayHoursUiDataModel::ShowSaveFailedAlert] , " + c.logged) == 0;
        EXPECT_EQ(logged, !c.logged.empty());
        // The other save function was never called.
        EXPECT_FALSE(Latest(c.edit ? "create" : "update"));
    }
}

TEST_F(HolidayUiModelTest, ARemoveRereadsTheListOrSaysWhyItFailed) {
    Publish({Holiday("h1", "May Day"), Holiday("h2", "Labour Day")});
    Holidays().Remove("");
    // The flag is on here, so it is the empty id alone that holds the request back.
    EXPECT_FALSE(Latest("remove"));

    struct Case {
        const char* what;
        std::function<void(const std::string& id)> answer;
        std::string message;  // "" when it succeeds
    };
    // The successful case has to stay last: it leaves only h2 in the list, while the failing cases
    // expect h1 and h2 and the loop does not publish them again.
    const Case cases[] = {
        {"refused with the service's text",
         [this](const std::string& id) { phone.Reject(id, ParseJson(R"({"backendCode":4,"message":"Locked"})")); },
         "Locked"},
        {"refused without a code",
         [this](const std::string& id) { phone.Reject(id, ParseJson(R"({"backendCode":0,"message":"Locked"})")); },
         "Unable to delete the holiday. Please try again."},
        {"lost in transport", [this](const std::string& id) { phone.RejectTransport(id, 2); },
         "Unable to delete the holiday. Please try again."},
        {"removed",
         [this](const std::string& id) {
             // The new list is published before the call is answered, as the application does when
             // it saves.
             Publish({Holiday("h2", "Labour Day")});
             phone.Resolve(id);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model().CloseDialog(hui::kDialogHolidayHoursAlert);
        phone.ClearReceived();
        Holidays().Remove("h1");
        auto call = Latest("remove");
        ASSERT_TRUE(call);
        EXPECT_EQ(call->args[0]["holidayHourId"].asString(), "h1");
        c.answer(call->id);
        host.RunPending();
        // An empty message stands for success: no alert window may be open and h1 must be gone.
        // After a failure the list must be untouched.
        if (c.message.empty()) {
            EXPECT_EQ(Alert(), std::make_pair(std::string(), std::string()));
            EXPECT_THAT(Ids(), ElementsAre("h2"));
        } else {
            EXPECT_EQ(Alert(), std::make_pair(std::string("Delete holiday"), c.message));
            EXPECT_THAT(Ids(), ElementsAre("h1", "h2"));
        }
    }
}

TEST_F(HolidayUiModelTest, TheDeleteAndAlertWindowsActOnTheModel) {
    Publish({Holiday("h1", "May Day")});
    auto& h = Holidays();
    h.pendingDeleteId.Set("h1");
    // The name contains text that looks like a format placeholder. It must reach the question
    // unchanged, so the name may not itself be treated as a format once it has been inserted.
    h.pendingDeleteName.Set("May %1$@ Day");
    Model().NotifyPopupDialog(hui::kDialogHolidayHoursDelete, {1, 0});
    auto window = Model().DialogWindow(hui::kDialogHolidayHoursDelete);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTitle(), "Delete holiday");
    EXPECT_EQ(window->Content()->FindById("holidayDeleteDialog.text0")->Text(),
              "Are you sure you want to delete May %1$@ Day?");

    // Cancel closes and sends nothing.
    ASSERT_TRUE(window->Content()->FindByText("Cancel")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursDelete));
    EXPECT_FALSE(Latest("remove"));

    // Delete closes before the answer, then removes; a refusal shows its alert.
    Model().NotifyPopupDialog(hui::kDialogHolidayHoursDelete, {1, 0});
    // The window is looked up again because Cancel closed the earlier one.
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursDelete)->Content()->FindByText("Delete")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursDelete));
    auto call = Latest("remove");
    ASSERT_TRUE(call);
    // The code is not 0 and there is a message, so the alert shows "Try later" in place of the
    // general text.
    phone.Reject(call->id, ParseJson(R"({"backendCode":1,"message":"Try later"})"));
    host.RunPending();
    auto alert = Model().DialogWindow(hui::kDialogHolidayHoursAlert);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->GetTitle(), "Delete holiday");
    EXPECT_EQ(Alert().second, "Try later");
    ASSERT_TRUE(alert->Content()->FindByText("OK")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursAlert));

    // An empty id closes the confirmation and sends nothing.
    h.pendingDeleteId.Set("");
    // Forgets the remove sent above, which Latest would otherwise still find.
    phone.ClearReceived();
    Model().NotifyPopupDialog(hui::kDialogHolidayHoursDelete, {1, 0});
    ASSERT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursDelete)->Content()->FindByText("Delete")->Click());
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursDelete));
    EXPECT_FALSE(Latest("remove"));

    // An alert without a title still has the conflict title.
    h.alertTitle.Set("");
    h.alertMessage.Set("Odd");
    Model().NotifyPopupDialog(hui::kDialogHolidayHoursAlert, {1, 0});
    EXPECT_EQ(Alert(), std::make_pair(std::string("Conflicting holiday"), std::string("Odd")));
}

}  // namespace
}  // namespace phone_tests
