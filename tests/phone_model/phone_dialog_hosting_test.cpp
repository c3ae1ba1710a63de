// The phone model's dialog hosting: the window of each type, its title, the
// dialog it holds and what that dialog shares with the model.
#include <algorithm>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include <hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_holiday_hours_view.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_add_voicemail_dialog.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_blocklist_add_dialog.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_business_hours_dialogs.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_forward_dialogs.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_holiday_hours_dialogs.h>
#include <hVideoUIVelum/SettingDialog/setting_panel_phone_dialog/setting_ivr_menu_option_dialog.h>

#include "phone_model_fixture.h"

namespace phone_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class DialogHostingTest : public PhoneModelTest {
protected:

    template <class T>
    static T* Live(hui::DialogType type) {
        // Null covers a type with no window, a window without content and a root holding another
        // dialog class, so a null check proves that the right dialog is hosted.
        auto window = Model().DialogWindow(type);
        if (!window || !window->Content() || !window->Content()->Root()) return nullptr;
        return dynamic_cast<T*>(window->Content()->Root()->Custom());
    }
};

// What a write into the live dialog does to the model: shared values reach
// it, copied ones do not.
struct HostingCase {
    hui::DialogType type;
    // The routing type passed on opening: 1 selects the busy block in business hours, and 0 is
    // used for dialogs that are not tied to a routing block.
    std::uint32_t routing;
    float width;   // NaN: to content
    float height;
    // The expected windowDataFlag. In the table it is 0 for the voice menu and the
    // forward-to-extension dialog and 1 for the others.
    int flag;
    std::string title;
    // These are functions because the table is built before any dialog exists; each one looks the
    // live dialog up when it is called, after its window has opened.
    std::function<bool()> holdsItsDialog;
    std::function<void()> writeInDialog;
    // Must be false before the write for its result to mean anything, so each write uses a value
    // the model does not hold yet.
    std::function<bool()> modelSawWrite;
};

TEST_F(DialogHostingTest, EachTypeGetsItsWindowTitleAndDialogWithSharedAndCopiedInputs) {
    auto& m = Model();
    auto& busy = m.routingBusinessBusy;
    auto& unanswered = m.routingBusinessUnanswered;
    // These three values are seeded before the table runs so that the extension, contact and
    // number dialogs can show that they picked up the block's state on opening.
    busy.overflowPlayCalleeVmGreeting.Set(1);
    busy.pressOneBeforeConnectValue.Set(true);
    busy.externalPhoneNumberDesc.Set(Text("Front desk"));
    // NaN marks a size left to the content. It compares unequal to everything, itself included, so
    // the checks below compare isnan first and the number only when there is one.
    const float nan = NAN;
    // Shared members are written with Write, which reaches the model, and copied ones with Set,
    // which stays in the dialog. The voice menu and forward-to-extension rows both write the busy
    // block's extensionId; that works because each result is read right after its own write.
    const std::vector<HostingCase> cases = {
        {hui::kDialogBusinessHours, 0, nan, nan, 1, "Business hours",
         [] { return Live<SettingBusinessHoursDialog>(hui::kDialogBusinessHours) != nullptr; },
         [] { Live<SettingBusinessHoursDialog>(hui::kDialogBusinessHours)->hoursType.Set(0); },
         [&] { return m.businessHoursType.Get() == 0; }},
        {hui::kDialogBusinessHoursConflict, 0, nan, nan, 1, "Halvo Suite",
         [] { return Live<SettingCheckBusinessHoursConflictDialog>(hui::kDialogBusinessHoursConflict) != nullptr; },
         [] {}, [] { return false; }},
        {hui::kDialogAddGreeting, 1, nan, nan, 1, "Add voicemail greeting",
         [] { return Live<SettingAddVoicemailDialog>(hui::kDialogAddGreeting)->routingType == 1; },
         [] { Live<SettingAddVoicemailDialog>(hui::kDialogAddGreeting)->closedToggle.Write(true); },
         [] { return Helper().addGreetingClosedToggle.Get(); }},
        {hui::kDialogIvrMenuOptions, 1, nan, nan, 0, "Phone menu options",
         [] { return Live<SettingIVRMenuOptionDialog>(hui::kDialogIvrMenuOptions)->routingType == 1; },
         [] { Live<SettingIVRMenuOptionDialog>(hui::kDialogIvrMenuOptions)->operatorId.Write(Text("op-1")); },
         [&] { return busy.extensionId.Get() == Text("op-1"); }},
        {hui::kDialogForwardExtension, 1, nan, nan, 0, "Forward to another extension",
         [] { return Live<SettingForwardExtensionDialog>(hui::kDialogForwardExtension)->voicemailCheck.Get() == 1; },
         [] { Live<SettingForwardExtensionDialog>(hui::kDialogForwardExtension)->savedExtensionId.Write(Text("e-2")); },
         [&] { return busy.extensionId.Get() == Text("e-2"); }},
        {hui::kDialogForwardContact, 1, nan, nan, 1, "Forward to an external contact",
         [] { return Live<SettingForwardContactDialog>(hui::kDialogForwardContact)->pressOne.Get(); },
         [] { Live<SettingForwardContactDialog>(hui::kDialogForwardContact)->errorText.Write("gone"); },
         [&] { return busy.forwardErrorText.Get() == "gone"; }},
        {hui::kDialogForwardNumber, 1, nan, nan, 1, "Forward to an external number",
         [] { return Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->description.Get() == "Front desk"; },
         [] { Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->description.Set("Changed"); },
         [&] { return busy.externalPhoneNumberDesc.Get() != Text("Front desk"); }},
        {hui::kDialogAddBlockRule, 0, nan, nan, 1, "Halvo Suite",
         [] { return Live<SettingBlocklistAddDialog>(hui::kDialogAddBlockRule) != nullptr; },
         [] { Live<SettingBlocklistAddDialog>(hui::kDialogAddBlockRule)->inputText.Set("123"); },
         [] { return false; }},
        {hui::kDialogHolidayHours, 0, 518, 600, 1, "Holiday hours",
         [] { return Live<SettingHolidayHoursDialog>(hui::kDialogHolidayHours) != nullptr; },
         [] { Live<SettingHolidayHoursDialog>(hui::kDialogHolidayHours)->entries.Write({HolidayHoursEntry{}}); },
         [] { return HolidayHoursUiDataModel::GetInstance().entries.Get().size() == 1; }},
        {hui::kDialogHolidayHoursEditor, 0, 518, nan, 1, "Add a new holiday",
         [] { return Live<SettingHolidayHoursEditorDialog>(hui::kDialogHolidayHoursEditor) != nullptr; }, [] {},
         [] { return false; }},
        {hui::kDialogHolidayHoursDelete, 0, 518, nan, 1, "Delete holiday",
         [] { return Live<SettingHolidayHoursDeleteDialog>(hui::kDialogHolidayHoursDelete) != nullptr; },
         [] { Live<SettingHolidayHoursDeleteDialog>(hui::kDialogHolidayHoursDelete)->holidayId.Set("other"); },
         [] { return HolidayHoursUiDataModel::GetInstance().pendingDeleteId.Get() == "other"; }},
        {hui::kDialogHolidayHoursAlert, 0, 518, nan, 1, "Conflicting holiday",
         [] { return Live<SettingHolidayHoursAlertDialog>(hui::kDialogHolidayHoursAlert) != nullptr; },
         [] { Live<SettingHolidayHoursAlertDialog>(hui::kDialogHolidayHoursAlert)->title.Set("x"); },
         [] { return HolidayHoursUiDataModel::GetInstance().alertTitle.Get() == "x"; }},
    };
    (void)unanswered;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Sip().SetFeatureOptions(Options({23, 24}));
        // Cleared before each open, so finding it true afterwards can come only from this open
        // reading the options again, not from an earlier pass.
        m.sipOptionBit24.Set(false);
        // The second number of DialogData is the routing type, which picks the block that a
        // forwarding or greeting dialog binds.
        auto window = m.PopupDialog(c.type, DialogData{1, c.routing});
        ASSERT_TRUE(window);
        EXPECT_TRUE(m.sipOptionBit24.Get()) << "every open re-reads the options";
        EXPECT_EQ(window->Data().styleFlags, 0x10111u);
        EXPECT_EQ(std::isnan(window->Data().width), std::isnan(c.width));
        if (!std::isnan(c.width)) {
            EXPECT_EQ(window->Data().width, c.width);
        }
        EXPECT_EQ(std::isnan(window->Data().height), std::isnan(c.height));
        if (!std::isnan(c.height)) {
            EXPECT_EQ(window->Data().height, c.height);
        }
        EXPECT_EQ(window->Data().windowDataFlag, c.flag);
        EXPECT_EQ(window->GetTitle(), c.title);
        EXPECT_TRUE(window->IsVisible());
        // The model must hand back the same window it returned from the open, since Live finds its
        // dialogs through this lookup.
        EXPECT_EQ(m.DialogWindow(c.type), window);
        // An ASSERT, because the write that follows uses the dialog without a null check.
        ASSERT_TRUE(c.holdsItsDialog());
        c.writeInDialog();
        // The listed types are those that work on copies or have nothing to write. The other five,
        // add greeting, voice menu, forward to extension, forward to contact and holiday hours,
        // share a value with the model.
        EXPECT_EQ(c.modelSawWrite(), c.type != hui::kDialogForwardNumber && c.type != hui::kDialogBusinessHours &&
                                         c.type != hui::kDialogBusinessHoursConflict &&
                                         c.type != hui::kDialogAddBlockRule && c.type != hui::kDialogHolidayHoursEditor &&
                                         c.type != hui::kDialogHolidayHoursDelete &&
                                         c.type != hui::kDialogHolidayHoursAlert);
    }
    // One window for each type is still open: opening a dialog of one type does not close those of
    // the others.
    EXPECT_THAT(OpenWindows(), SizeIs(cases.size()));
}

// Title and text are taken from the holiday model at each open, so a test sets the model first and
// then opens.
TEST_F(DialogHostingTest, HolidayTitlesFollowTheHolidayModel) {
    auto& holidays = HolidayHoursUiDataModel::GetInstance();
    holidays.isEditing.Set(true);
    EXPECT_EQ(Model().PopupDialog(hui::kDialogHolidayHoursEditor, {1, 0})->GetTitle(), "Edit holiday");
    holidays.isEditing.Set(false);
    // The same type is opened a second time after the flag changed, which shows that the title is
    // worked out anew and not kept from the first window.
    EXPECT_EQ(Model().PopupDialog(hui::kDialogHolidayHoursEditor, {1, 0})->GetTitle(), "Add a new holiday");

    holidays.alertTitle.Set("Unable to save");
    holidays.alertMessage.Set("Try later");
    EXPECT_EQ(Model().PopupDialog(hui::kDialogHolidayHoursAlert, {1, 0})->GetTitle(), "Unable to save");
    auto* alert = Live<SettingHolidayHoursAlertDialog>(hui::kDialogHolidayHoursAlert);
    ASSERT_TRUE(alert);
    // The alert has two inputs: its title is also the window title, while the message goes to the
    // dialog alone.
    EXPECT_EQ(alert->message.Get(), "Try later");

    holidays.pendingDeleteId.Set("h-7");
    // The id tells which holiday to delete and the name is put into the question, so "New Year"
    // gives "Are you sure you want to delete New Year?".
    holidays.pendingDeleteName.Set("New Year");
    Model().PopupDialog(hui::kDialogHolidayHoursDelete, {1, 0});
    auto* del = Live<SettingHolidayHoursDeleteDialog>(hui::kDialogHolidayHoursDelete);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->holidayId.Get(), "h-7");
    EXPECT_EQ(del->message.Get(), "Are you sure you want to delete New Year?");
    // Its button closes its own type.
    Model().DialogWindow(hui::kDialogHolidayHoursDelete)->Content()->FindByText("Cancel")->Click();
    EXPECT_FALSE(Model().DialogWindow(hui::kDialogHolidayHoursDelete));
    // The alert opened earlier in this test is still there, so the button closed its own type and
    // not every holiday dialog.
    EXPECT_TRUE(Model().DialogWindow(hui::kDialogHolidayHoursAlert));
}

TEST_F(DialogHostingTest, ARoutingTypeOutsideOneToFourBindsTheBlockOfTypeTwo) {
    // 0 and 5 are the neighbours of the valid range 1 to 4, and 0xffffffff is the largest value,
    // which would turn into -1 if it were treated as signed.
    for (std::uint32_t routing : {0u, 5u, 0xffffffffu}) {
        Model().PopupDialog(hui::kDialogForwardExtension, {1, routing});
        Live<SettingForwardExtensionDialog>(hui::kDialogForwardExtension)->savedExtensionId.Write(Text("r2"));
        // The write shows which block was bound: type two is the unanswered block in business
        // hours, and the busy block must stay empty.
        EXPECT_EQ(Model().routingBusinessUnanswered.extensionId.Get(), Text("r2"));
        EXPECT_EQ(Model().routingBusinessBusy.extensionId.Get(), Text());
        // Emptied again so that the next value can't pass on the "r2" left by this one.
        Model().routingBusinessUnanswered.extensionId.Set(Text());
    }
}

// The voice menu has two sets of fields in a block, and the current routing action decides which
// one it uses. The binding is made on opening, so the test opens the dialog again after changing
// the action.
TEST_F(DialogHostingTest, TheVoiceMenuSharesTheOperatorOfItsAction) {
    // Routing type 3, passed to both opens below, is this block.
    auto& block = Model().routingClosedBusy;
    // The lists as every open rebuilds them, with all forwarding offered.
    Model().overflowType.SetWithoutNotify(halvo_sipcall_app::OverflowType(1));
    Model().InitRoutingAction();
    const auto& actions = block.routingActions.Get();
    // An action that is not in the list gives actions.size(), an index past the end; the ASSERT_LT
    // further down checks the second action for that.
    const auto indexOf = [&](halvo_sipcall_app::RoutingAction a) {
        return static_cast<int>(std::find(actions.begin(), actions.end(), a) - actions.begin());
    };
    // One field is set in each set, crosswise: the plain operator flag here and the
    // forward-to-extension voicemail flag next. The plain action must then show 1 and 0, the other
    // action 0 and 1, so reading the wrong set can't go unnoticed.
    block.allowToReachAnOperator.Set(1);
    block.forwardExtCheckVoicemailOverPhone.Set(1);
    // Set beforehand so that the check after opening proves it was cleared and not just false all
    // along.
    Helper().ivrWelcomeAdded.Set(true);

    block.actionIndex.SetWithoutNotify(indexOf(halvo_sipcall_app::kRoutingActionForwardToVoicemail));
    Model().PopupDialog(hui::kDialogIvrMenuOptions, {1, 3});
    auto* plain = Live<SettingIVRMenuOptionDialog>(hui::kDialogIvrMenuOptions);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(Helper().ivrWelcomeAdded.Get()) << "opening clears the greeting-added flag";
    EXPECT_EQ(plain->reachOperatorCheck.Get(), 1);
    EXPECT_EQ(plain->checkVoicemailCheck.Get(), 0);
    // The level is shared, so the write arrives in the block at once, unlike a change to the check
    // boxes.
    plain->operatorLevel.Write(4);
    EXPECT_EQ(block.extensionLevel.Get(), 4);

    block.actionIndex.SetWithoutNotify(indexOf(halvo_sipcall_app::kRoutingActionForwardToExtension));
    ASSERT_LT(block.actionIndex.Get(), static_cast<int>(actions.size()));
    // Opening the type again replaces the window, so the dialog has to be fetched anew; the
    // earlier pointer belongs to the replaced one.
    Model().PopupDialog(hui::kDialogIvrMenuOptions, {1, 3});
    auto* toExtension = Live<SettingIVRMenuOptionDialog>(hui::kDialogIvrMenuOptions);
    ASSERT_TRUE(toExtension);
    EXPECT_EQ(toExtension->reachOperatorCheck.Get(), 0);
    EXPECT_EQ(toExtension->checkVoicemailCheck.Get(), 1);
    toExtension->operatorId.Write(Text("ivr-op"));
    EXPECT_EQ(block.ivrExtensionId.Get(), Text("ivr-op"));
    // The plain operator id stays empty, which shows that the write went to the
    // forward-to-extension field alone.
    EXPECT_EQ(block.extensionId.Get(), Text());
    toExtension->reachOperatorCheck.Set(hui::Checkbox::checked);
    // The box is a copy: checking it in the dialog leaves the block at 0, whereas the operator id
    // written above went straight through.
    EXPECT_EQ(block.forwardExtConnectToOperator.Get(), 0);
}

// The dialog does not show the stored text but what the phone number service makes of it together
// with the country code: "+1 (415) 555-0100" with code "1" becomes "4155550100".
TEST_F(DialogHostingTest, TheForwardNumberStartsAsTheServicePresentsIt) {
    auto& block = Model().routingBusinessBusy;
    block.externalPhoneNumber.Set(Text("+1 (415) 555-0100"));
    block.externalPhoneNumberCountryCode.Set(Text("1"));
    Model().PopupDialog(hui::kDialogForwardNumber, {1, 1});
    EXPECT_EQ(Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->number.Get(), "4155550100");
    // Exactly one call is expected, with the stored text unaltered and the country code passed
    // separately.
    EXPECT_THAT(Sip().PhoneNumber().Calls(),
                ElementsAre(fake_host::FakePhoneNumberService::Call{"ParsePhoneNumber", "+1 (415) 555-0100", "1"}));

    Sip().PhoneNumber().SetFails("ParsePhoneNumber", true);
    Model().PopupDialog(hui::kDialogForwardNumber, {1, 1});
    // When parsing fails the field starts empty and does not fall back to the stored text.
    EXPECT_EQ(Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->number.Get(), "");

    // With no service at all the dialog must still open, so its presence is asserted before the
    // empty number is checked.
    Sip().SetPhoneNumberService(nullptr);
    Model().PopupDialog(hui::kDialogForwardNumber, {1, 1});
    ASSERT_TRUE(Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber));
    EXPECT_EQ(Live<SettingForwardNumberDialog>(hui::kDialogForwardNumber)->number.Get(), "");
}

TEST_F(DialogHostingTest, ClosingTheAddGreetingDialogNeverOpenedStillSignalsAndResetsTheSource) {
    SetAddVoicemailSource(kAddVoicemailDisconnectGreeting);
    // The toggle signals by changing, not by its value, so the old value is kept and the check is
    // for its opposite.
    const bool toggle = Helper().addGreetingClosedToggle.Get();
    Model().CloseDialog(hui::kDialogAddGreeting);
    EXPECT_EQ(Helper().addGreetingClosedToggle.Get(), !toggle);
    // The source is reset on close so that it can't carry over to the next greeting that is added.
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailNone);
}

// Replacing a window is not the same as closing it through CloseDialog. It stops the old dialog's
// preview, but it must neither flip the closed toggle nor reset the source, since both would hit
// the dialog just being opened.
TEST_F(DialogHostingTest, ReopeningATypeLeavesOneLiveWindowAndKeepsTheNewSource) {
    auto& m = Model();
    SetAddVoicemailSource(kAddVoicemailRoutingGreeting);
    auto first = m.PopupDialog(hui::kDialogAddGreeting, {1, 1});
    // Stands in for a running preview in the first dialog, so the later check can show that
    // replacing the window ends it.
    m._curPlayType = CPhoneSettingDataModel::kPlayTtsMessagePreview;
    const bool toggle = Helper().addGreetingClosedToggle.Get();

    // The new source is set before opening. If closing the first window reset it, the second
    // dialog would open with no source and the title check below would fail.
    SetAddVoicemailSource(kAddVoicemailIvrMenu);
    auto second = m.PopupDialog(hui::kDialogAddGreeting, {1, 1});
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
    EXPECT_THAT(OpenWindows(), ElementsAre(second));
    EXPECT_EQ(m._curPlayType, CPhoneSettingDataModel::kPlayNone) << "the earlier dialog's preview stopped";
    EXPECT_EQ(Helper().addVoicemailSource.Get(), kAddVoicemailIvrMenu);
    // An unchanged toggle means that whoever watches it is not told that the dialog was closed
    // while its replacement is on screen.
    EXPECT_EQ(Helper().addGreetingClosedToggle.Get(), toggle);
    // The title depends on the source: the voice menu gives this one, while the table test above,
    // which sets no source, gets "Add voicemail greeting".
    EXPECT_EQ(second->GetTitle(), "Add phone menu greeting");

    // Another dialog's playback goes on (opening the voice menu stops any
    // playback, so the page's starts after it).
    m.PopupDialog(hui::kDialogIvrMenuOptions, {1, 1});
    m.PopupDialog(hui::kDialogIvrMenuOptions, {1, 1});
    // This playback does not belong to the add greeting dialog. Closing that dialog stops its own
    // preview but must leave this one running.
    m._curPlayType = CPhoneSettingDataModel::kPlayRoutingGreeting;
    m.CloseDialog(hui::kDialogAddGreeting);
    EXPECT_EQ(m._curPlayType, CPhoneSettingDataModel::kPlayRoutingGreeting);
}

}  // namespace
}  // namespace phone_tests
