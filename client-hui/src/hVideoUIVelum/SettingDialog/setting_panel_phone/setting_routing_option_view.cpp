/*
 * Decides which rows appear for the chosen routing action, and plays, selects and adds the
 * greetings of the two picker rows. The view and its greeting slots hold bindings into the
 * RoutingTypeData block that the phone model keeps for the routing type, so changes made elsewhere
 * reach the rows through view updates. The constructor takes the bindings, Build computes the row
 * states and installs the update functions, and the destructor removes them. On a change of action
 * the status bindings must be pointed anew before the rows are refreshed, because the rules read
 * them.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_routing_option_view.h"

#include <hUI/controls.h>
#include <hUI/tokens.h>

#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/new_setting_panel_phone_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/phone_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_forward_view.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_greeting_dropdown_view.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_button_view.h"

namespace {

using halvo_sipcall_app::RoutingAction;
using halvo_sipcall_app::RoutingType;

CPhoneSettingDataModel& Model() { return *CPhoneSettingDataModel::GetInstance(); }

RoutingTypeData& Block(std::uint32_t routingType) {
    return Model().GetRoutingTypeData(static_cast<RoutingType>(routingType));
}

}  // namespace

// Takes over the group's bindings, not a snapshot of their values, so a write through the slot
// reaches the model's group. The routing type and action index are not set here; Build fills them
// in.
void GreetingSlot::BindTo(const VoiceSetting& group) {
    voices = group.voiceDtos;
    value = group.value;
    playing = group.isPlaying;
    playRequested = group.activityIndicator;
}

// The playing flag is flipped first and then decides the path. Stopping passes kRoutingTypeNone to
// StopPlayOtherGreeting, whereas starting passes the slot's own type.
void GreetingSlot::PlayOrPause() {
    auto& model = Model();
    const bool nowPlaying = !playing.Get();
    playing.Write(nowPlaying);
    if (!nowPlaying) {
        model.StopPlayUrl();
        model.StopPlayOtherGreeting(halvo_sipcall_app::kRoutingTypeNone);
        return;
    }
    model.StopPlayOtherGreeting(static_cast<RoutingType>(routingType));
    const Vek::CStringT<char> selected = value.Get();
    for (const auto& voice : voices.Get()) {
        // The optional id is tested before it is dereferenced, so a voice without one is skipped.
        if (!voice.fileId || *voice.fileId != selected) continue;
        const Vek::CStringT<char> fileId = voice.playFileId.value_or(Vek::CStringT<char>());
        Vek::CStringT<char> custom;
        // The file name is a fallback for voices without a play id. A voice with playFileId "a1"
        // sends "a1" and an empty custom name; one with just a url sends an empty id and the name
        // taken from that url.
        if (fileId.IsEmpty() && voice.url) custom = CNewSettingPanelPhoneViewHelper::GetFileNameFromPath(*voice.url);
        playRequested.Write(true);
        model.SendIpcEventReqeustPlayGreeting(static_cast<RoutingType>(routingType), fileId, custom);
        // Ends at the first match, so a duplicate id in the list does not send a second request.
        return;
    }
}

// Playback is stopped before the change is requested, so the old greeting does not go on sounding
// under the new choice. The slot's value is not written here: the request goes to the model, and
// the picker follows the value binding.
void GreetingSlot::Select(const Vek::CStringT<char>& fileId) {
    auto& model = Model();
    if (playing.Get()) {
        model.StopPlayUrl();
        model.StopPlayOtherGreeting(halvo_sipcall_app::kRoutingTypeNone);
    }
    playing.Write(false);
    model.RequestUpdateVoiemail(static_cast<RoutingType>(routingType), fileId);
}

void GreetingSlot::Add() {
    // The source is taken from the routing action now selected, not from which slot was clicked.
    // It is recorded before the dialog is requested, so it is in place when the dialog opens.
    const bool disconnect = Block(routingType).GetSelectedRoutingAction() ==
                            halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect;
    SetAddVoicemailSource(disconnect ? kAddVoicemailDisconnectGreeting : kAddVoicemailRoutingGreeting);
    Model().NotifyPopupDialog(hui::kDialogAddGreeting, DialogData{1, routingType});
}

SettingRoutingOptionView::SettingRoutingOptionView(std::uint32_t routing) : routingType(routing) {
    RoutingTypeData& block = Block(routing);
    forwardText = block.forwardText;
    actionIndex = block.actionIndex;
    routingActions = block.routingActions;
    voicemailSlot.BindTo(block.voicemailGreeting);
    disconnectSlot.BindTo(block.disconnectGreeting);
    errorText = block.updateRoutingErrorText;
    errorVisible = block.updateRoutingErrorTextEnable;
    extensionMenuFlag = Model().ExtensionPhoneMenuFeature();
    savePending = block.saveForwardExtensionVisible;
    // built_ is still false here, so this call just points the bindings. Functions that capture
    // this are left to Build, which runs on the object they have to refer to.
    PointStatusBindings();
}

SettingRoutingOptionView::~SettingRoutingOptionView() {
    // Takes off the seven functions that Build and InstallStatusUpdates put on model states. They
    // capture this, and the model's block can outlive the view.
    actionIndex.SetViewUpdate(nullptr);
    routingActions.SetViewUpdate(nullptr);
    reachOperatorStatus.SetViewUpdate(nullptr);
    checkVoicemailStatus.SetViewUpdate(nullptr);
    extensionMenuFlag.SetViewUpdate(nullptr);
    overflowStatus.SetViewUpdate(nullptr);
    savePending.SetViewUpdate(nullptr);
}

RoutingAction SettingRoutingOptionView::SelectedAction() const {
    return Block(routingType).GetSelectedRoutingAction();
}

void SettingRoutingOptionView::PointStatusBindings() {
    RoutingTypeData& block = Block(routingType);
    // Rebinding drops what this view installed on the old states; the live
    // view installs its functions on the new ones.
    if (SelectedAction() == halvo_sipcall_app::kRoutingActionForwardToExtension) {
        // Forwarding to an extension keeps its own pair of operator and voicemail settings; the
        // other actions share the allow pair. The overflow state is the same one in both cases.
        reachOperatorStatus = block.forwardExtConnectToOperator;
        checkVoicemailStatus = block.forwardExtCheckVoicemailOverPhone;
    } else {
        reachOperatorStatus = block.allowToReachAnOperator;
        checkVoicemailStatus = block.allowToCheckVoicemail;
    }
    overflowStatus = block.overflowPlayCalleeVmGreeting;
    if (built_) InstallStatusUpdates();
}

void SettingRoutingOptionView::InstallStatusUpdates() {
    // A rebinding to the same state keeps what this view installed there.
    // View updates: the host's and the peer's quiet sets are followed too.
    reachOperatorStatus.SetViewUpdate(nullptr);
    checkVoicemailStatus.SetViewUpdate(nullptr);
    overflowStatus.SetViewUpdate(nullptr);
    reachOperatorStatus.SetViewUpdate([this] { UpdatePhoneMenuSummary(); });
    checkVoicemailStatus.SetViewUpdate([this] { UpdatePhoneMenuSummary(); });
    // The overflow setting decides two rows for the extension action, the voicemail picker and the
    // phone menu, so both rules run.
    overflowStatus.SetViewUpdate([this] {
        ApplyVoicemailSlotRule();
        ApplyPhoneMenuRuleB();
    });
}

// For an extension, the picker needs overflow status 1 and no unsaved extension. With status 1 and
// a save pending it stays hidden, and the savePending update brings it back once the save is done.
void SettingRoutingOptionView::ApplyVoicemailSlotRule() {
    switch (SelectedAction()) {
        case halvo_sipcall_app::kRoutingActionForwardToVoicemail: voicemailSlot.visible.Set(true); break;
        case halvo_sipcall_app::kRoutingActionForwardToExtension:
            voicemailSlot.visible.Set(!savePending.Get() && overflowStatus.Get() == 1);
            break;
        default: voicemailSlot.visible.Set(false); break;
    }
}

// Sets the row for whichever action is selected and does not look at savePending. It runs from
// Refresh, from Build and when the extension menu flag changes.
void SettingRoutingOptionView::ApplyPhoneMenuRuleA() {
    switch (SelectedAction()) {
        case halvo_sipcall_app::kRoutingActionForwardToVoicemail: phoneMenuRowVisible.Set(true); break;
        case halvo_sipcall_app::kRoutingActionForwardToExtension:
            phoneMenuRowVisible.Set(extensionMenuFlag.Get() && overflowStatus.Get() == 1);
            break;
        default: phoneMenuRowVisible.Set(false); break;
    }
}

// Narrower than rule A: it leaves the row alone unless the action is forwarding to an extension,
// and it also requires that no save is pending. It runs when the overflow status or savePending
// changes.
void SettingRoutingOptionView::ApplyPhoneMenuRuleB() {
    if (SelectedAction() != halvo_sipcall_app::kRoutingActionForwardToExtension) return;
    phoneMenuRowVisible.Set(overflowStatus.Get() == 1 && extensionMenuFlag.Get() && !savePending.Get());
}

// A setting counts only while its feature flag is on and its status is exactly 1. Operator status
// 1 with the operator flag off, and no voicemail option, therefore gives Off.
void SettingRoutingOptionView::UpdatePhoneMenuSummary() {
    static const std::string off = hResString::LoadResString("Off");
    auto& model = Model();
    // The feature flags as they are now; the row does not follow them.
    const bool on = (model.reachOperatorOptionEnabled.Get() && reachOperatorStatus.Get() == 1) ||
                    (model.checkVoicemailOptionEnabled.Get() && checkVoicemailStatus.Get() == 1);
    phoneMenuSummary.Set(on ? hResString::LoadResString("On") : off);
}

void SettingRoutingOptionView::Refresh() {
    const auto actions = routingActions.Get();
    const int index = actionIndex.Get();
    // While a new list and its index are out of step, the index can fall outside the list. The
    // forward row and the greeting slots then keep their last state; the phone menu row and
    // summary are still updated below.
    if (index >= 0 && index < static_cast<int>(actions.size())) {
        const RoutingAction a = actions[static_cast<std::size_t>(index)];
        forwardRowVisible.Set(a == halvo_sipcall_app::kRoutingActionForwardToExternalContact ||
                              a == halvo_sipcall_app::kRoutingActionForwardToExtension ||
                              a == halvo_sipcall_app::kRoutingActionForwardToExternalNumber);
        disconnectSlot.visible.Set(a == halvo_sipcall_app::kRoutingActionPlayMessageThenDisconnect);
        ApplyVoicemailSlotRule();
    }
    ApplyPhoneMenuRuleA();
    UpdatePhoneMenuSummary();
}

hui::View SettingRoutingOptionView::Build() {
    // Set first, so that from now on PointStatusBindings also reinstalls the status functions
    // after it changes the bindings.
    built_ = true;
    Refresh();
    // The host's routing answer and the peer's choice move the index
    // quietly: the rows follow every change of the action it names, while
    // the model's write-back stays with notifying sets.
    const auto followAction = [this] {
        // Must come before Refresh. In the reverse order the summary and the row rules would read
        // the settings of the previous action.
        PointStatusBindings();
        Refresh();
    };
    actionIndex.SetViewUpdate(followAction);
    routingActions.SetViewUpdate(followAction);
    // Has to happen before the pickers are made, since their callbacks copy the whole slot; a
    // routing type set later would not reach those copies.
    voicemailSlot.routingType = disconnectSlot.routingType = routingType;
    voicemailSlot.actionIndex = actionIndex;
    disconnectSlot.actionIndex = actionIndex;
    InstallStatusUpdates();
    ApplyPhoneMenuRuleA();
    extensionMenuFlag.SetViewUpdate([this] { ApplyPhoneMenuRuleA(); });
    savePending.SetViewUpdate([this] {
        ApplyVoicemailSlotRule();
        ApplyPhoneMenuRuleB();
    });

    auto& model = Model();
    auto picker = [](const std::string& titleKey, const GreetingSlot& slot) {
        SettingPhoneGreetingDropdownView view(hResString::LoadResString(titleKey));
        view.voices = slot.voices;
        view.value = slot.value;
        view.playing = slot.playing;
        view.playRequested = slot.playRequested;
        // The slot's bindings travel by value: nothing here refers to this view.
        view.menu.onSelectGreeting = [slot = slot](const Vek::CStringT<char>& fileId) mutable { slot.Select(fileId); };
        // The initialiser in the capture drops the const of the slot parameter, and mutable lets
        // the copy be changed. A plain [slot] would keep the const, and the non-const Add would
        // not compile.
        view.menu.onAddNewGreeting = [slot = slot]() mutable { slot.Add(); };
        view.onPlay = [slot = slot]() mutable { slot.PlayOrPause(); };
        return hui::View(view).visible(slot.visible);
    };
    SettingButtonView2 phoneMenu(hResString::LoadResString("LN_HUIST_Phone_Menu_Options_917148"),
                                 hResString::LoadResString("LN_Manage_19946"), phoneMenuSummary);
    phoneMenu.telemetryId = "d5wqhrp0";
    phoneMenu.telemetryModule = hui::settingsWindowModule;
    // A local copy, so the click handler does not have to capture this.
    const std::uint32_t routing = routingType;
    phoneMenu.onClick = [routing] {
        CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogIvrMenuOptions, DialogData{1, routing});
    };
    auto errorLine = hui::HorizontalStack({hui::Image(std::string("IconAlert.svg")).size(12, 12),
                                           hui::Text(errorText)
                                               .typography(hui::Text::subtitle)
                                               .color(std::string(hui::textError))})
                         .alignItems(Layout::Alignment::centred)
                         .spacing(4)
                         .padding(8)
                         .visible(errorVisible);
    // The forward row and the phone menu are also enabled or disabled by sipOptionWord2Bit16; the
    // greeting pickers and the error line are not. The routing type in the id keeps the views of
    // different types apart.
    return hui::VerticalStack({hui::View(SettingPhoneForwardView(routingType))
                                   .visible(forwardRowVisible)
                                   .enabled(model.sipOptionWord2Bit16),
                               picker("LN_HUIST_Disconnect_Greeting_917148", disconnectSlot),
                               picker("LN_HUIST_Voicemail_Greeting_917148", voicemailSlot),
                               hui::View(phoneMenu).visible(phoneMenuRowVisible).enabled(model.sipOptionWord2Bit16),
                               errorLine})
        .id("phone.routingOptions." + std::to_string(routingType));
}
