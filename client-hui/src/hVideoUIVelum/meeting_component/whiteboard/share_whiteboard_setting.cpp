/*
 * Shows the whiteboard share options as toggles and radio groups bound to states, and translates
 * between those states and the bits of the host's option word. Build first runs Init, which fills
 * the states from the host, then installs the update functions and lays out the rows. User changes
 * go back by two routes: the toggles write from their onChange handlers, the radio groups from the
 * update functions of their states. Both writers read the current word again and replace only
 * their own bits. The enabled state of the radio buttons and the lock banner's visibility are
 * derived from the other states.
 */
#include "hVideoUIVelum/meeting_component/whiteboard/share_whiteboard_setting.h"

#include <host/conf_app.h>
#include <hUI/controls.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"
#include "hVideoUIVelum/SettingDialog/setting_item_state.h"

namespace {

// The two writers own separate bits: SetSharePermissions this one, ApplyWhiteboardShareOption the
// start, role and facilitate bits. A new option needs a bit outside all of these and one writer
// that masks it.
constexpr std::uint32_t kAllowShareBit = 0x01;
constexpr std::uint32_t kAllStartBit = 0x02;
// Read only: Init turns it into notLocked, and both writers carry it over as they find it.
constexpr std::uint32_t kLockedBit = 0x04;
// A two-bit field holding 0 to 3. It must stay in step with kRoleShift: role 2 is stored as 2 << 3
// = 0x10.
constexpr std::uint32_t kRoleBits = 0x18;
constexpr int kRoleShift = 3;
// Stored inverted: a set bit means that facilitating is off, so a word of 0 reads as allowed.
constexpr std::uint32_t kNoFacilitateBit = 0x40;
constexpr hui::Text::Typography kTitleTypography = hui::Text::introTitle;

// Null when the host offers no share settings or no whiteboard options, so callers test the
// result. It is fetched again for each use and not cached.
IWhiteboardShareOptionAPI* WhiteboardOptions() {
    IShareSettingAPI* share = GetShareSettingAPI();
    return share ? share->GetWhiteboardShareOptionAPI() : nullptr;
}

// Loaded on the first build of the process and kept.
struct WhiteboardTexts {
    std::string disabledTip;
    std::string titleW, titleM, descriptionW, descriptionM;
    std::string facilitateTitleW, facilitateTitleM, facilitateTextW, facilitateTextM;
    std::string locked, whoCanStart, hostOnly, hostAndPanelists, allParticipants;
    std::string whoCanInitiate, allCreated, roomsTip, hostAndInternal, internalUsers, hostAndAllPanelists;

    // The static is initialised on the first call only, so a later change of the string resources
    // does not reach these texts. The references that Build takes into it stay valid between
    // builds.
    static const WhiteboardTexts& Get() {
        static const WhiteboardTexts texts = Load();
        return texts;
    }

private:
    static WhiteboardTexts Load() {
        auto L = [](const char* key) { return hResString::LoadResString(key); };
        WhiteboardTexts t;
        // Loaded directly because it takes two keys, while L passes one.
        t.disabledTip = hResString::LoadResString("LN_WB_Setting_Is_Disabled_487798",
                                                  "LN_WB_Setting_Allow_Participants_Share_487798");
        t.titleW = L("LN_WB_Setting_Allow_Panelists_Share_487798");
        t.titleM = L("LN_WB_Setting_Allow_Participants_Share_487798");
        t.descriptionW = L("LN_WB_Setting_By_Disabling_W_487798");
        t.descriptionM = L("LN_WB_Setting_By_Disabling_M_487798");
        t.facilitateTitleW = L("LN_WB_Facilitate_Title_W_770231");
        t.facilitateTitleM = L("LN_WB_Facilitate_Title_M_770231");
        t.facilitateTextW = L("LN_WB_Facilitate_Content_W_770231");
        t.facilitateTextM = L("LN_WB_Facilitate_Content_M_770231");
        t.locked = L("LN_WB_Setting_Administrator_Has_Locked_M_487798");
        t.whoCanStart = L("LN_WB_Setting_Who_Can_Start_487798");
        t.hostOnly = L("LN_WB_Setting_Host_Only_487798");
        t.hostAndPanelists = L("LN_WB_Setting_Host_And_Panelists_487798");
        t.allParticipants = L("LN_WB_Setting_All_Participants_487798");
        t.whoCanInitiate = L("LN_WB_Setting_Who_Can_Initiate_M_487798");
        t.allCreated = L("LN_WB_Setting_All_Whiteboards_Created_M_487798");
        t.roomsTip = L("LN_WB_NA_Shared_Halvo_Rooms_661339");
        t.hostAndInternal = L("LN_WB_Setting_Host_And_Internal_Panelists_487798");
        t.internalUsers = L("LN_WB_Setting_Internal_Users_487798");
        t.hostAndAllPanelists = L("LN_WB_Setting_Host_And_All_Panelists_487798");
        return t;
    }
};

// The caption of the row serves as the accessible name, since the button itself shows only an
// icon; the tip appears in the popover.
hui::IconButton InfoButton(const std::string& tip, const std::string& name) {
    return hui::IconButton(std::string("whiteboard_setting_info.svg"))
        .style(hui::IconButton::pageIcon)
        .buttonSize(hui::IconButton::pageIconSize)
        .popover(BuildPopoverTextView(tip))
        .accessibilityDescription(std::string())
        .accessibilityName(name);
}

}  // namespace

// Carries over the ten states, including a banner already closed. handlersInstalled_ and reading_
// are left at false, since the source's update functions capture the source's own this pointer.
ShareWhiteboardSetting::ShareWhiteboardSetting(const ShareWhiteboardSetting& other) : hui::CustomView<ShareWhiteboardSetting>(other) {
    isWebinar = other.isWebinar.Get();
    allowShare = other.allowShare.Get();
    notLocked = other.notLocked.Get();
    newWbOptionsVisible = other.newWbOptionsVisible.Get();
    lockTipsClosed = other.lockTipsClosed.Get();
    allowAllTofacilitate = other.allowAllTofacilitate.Get();
    radioButtonEnable = other.radioButtonEnable.Get();
    whoCanBreakShare = other.whoCanBreakShare.Get();
    newWbShareRole = other.newWbShareRole.Get();
    lockTipsVisible = other.lockTipsVisible.Get();
}

ShareWhiteboardSetting::~ShareWhiteboardSetting() = default;

void ShareWhiteboardSetting::Init() {
    // Assigning a state can run its update function. Without this flag, setting whoCanBreakShare
    // would write to the host at once, together with facilitate and role values not yet read.
    reading_ = true;
    // Without a conference context these two keep their previous values, as do the option states
    // below when the host offers no options.
    if (GetConfContext()) {
        isWebinar = IsWebinarConference();
        newWbOptionsVisible = QueryConfContextFlag767();
    }
    if (IWhiteboardShareOptionAPI* options = WhiteboardOptions()) {
        // For example 0x12 reads as sharing off, not locked, start choice 1 and facilitating
        // allowed.
        const std::uint32_t word = options->GetWhiteboardShareOption();
        allowShare = (word & kAllowShareBit) != 0;
        notLocked = (word & kLockedBit) == 0;
        whoCanBreakShare = (word & kAllStartBit) ? 1 : 0;
        allowAllTofacilitate = (word & kNoFacilitateBit) == 0;
        // The role is asked for by its own call instead of being taken from bits 3-4, so its range
        // is checked before it is written back.
        newWbShareRole = options->GetWhiteboardShareRole();
    }
    // Called directly because on the first build the update functions that would do this are not
    // installed yet.
    UpdateRadioButtonEnable();
    UpdateLockTipsVisible();
    reading_ = false;
}

void ShareWhiteboardSetting::SetSharePermissions() {
    IWhiteboardShareOptionAPI* options = WhiteboardOptions();
    if (!options) return;
    const std::uint32_t old = options->GetWhiteboardShareOption();
    // Clears the bit, then sets it again if sharing is on: 0x12 becomes 0x13 when switched on, and
    // 0x13 goes back to 0x12 when switched off.
    const std::uint32_t word = (old & ~kAllowShareBit) | (allowShare.Get() ? kAllowShareBit : 0u);
    if (word != old) options->SetWhiteboardShareOption(word);
}

void ShareWhiteboardSetting::ApplyWhiteboardShareOption() {
    if (logging::GetMinLogLevel() < 3)
        HUI_CLIENT_LOG(2) << "ShareWhiteboardSetting::ApplyWhiteboardShareOption(), newWbShareRole = "
                          << newWbShareRole.Get() << ", whoCanBreakShare = " << whoCanBreakShare.Get()
                          << ", allowAllTofacilitate = " << (allowAllTofacilitate.Get() ? 1 : 0) << " ";
    IWhiteboardShareOptionAPI* options = WhiteboardOptions();
    if (!options) return;
    // The role comes from the host: one outside the two-bit field would spill
    // into the bits beside it, so it leaves the field as the word has it.
    const int role = newWbShareRole.Get();
    // The upper limit is 0x18 >> 3 = 3. A role of 4 would shift to 0x20, outside the field, and a
    // negative one would set bits all over the word.
    const bool roleFits = role >= 0 && role <= static_cast<int>(kRoleBits >> kRoleShift);
    if (!roleFits)
        HUI_LOG(logging::LOG_WARNING) << "ShareWhiteboardSetting::ApplyWhiteboardShareOption(), role " << role
                                      << " out of range, role bits kept";
    // Bits listed here are cleared and rebuilt from the states. With old word 0x45, start choice
    // 1, facilitating allowed and role 2, the mask is 0x5A, which leaves 0x05; adding 0x02 and
    // 0x10 gives 0x17.
    const std::uint32_t owned = kAllStartBit | kNoFacilitateBit | (roleFits ? kRoleBits : 0u);
    std::uint32_t word = options->GetWhiteboardShareOption() & ~owned;
    if (whoCanBreakShare.Get() != 0) word |= kAllStartBit;
    if (!allowAllTofacilitate.Get()) word |= kNoFacilitateBit;
    if (roleFits) word |= static_cast<std::uint32_t>(role) << kRoleShift;
    options->SetWhiteboardShareOption(word);
}

// Closing the banner only sets lockTipsClosed, and nothing in this class resets it, so the banner
// stays away for this object even if the lock is lifted and set again.
void ShareWhiteboardSetting::UpdateLockTipsVisible() { lockTipsVisible = !notLocked.Get() && !lockTipsClosed.Get(); }

// The radio choices need sharing to be on as well as unlocked, whereas the two toggles depend on
// the lock alone.
void ShareWhiteboardSetting::UpdateRadioButtonEnable() { radioButtonEnable = notLocked.Get() && allowShare.Get(); }

void ShareWhiteboardSetting::InstallUpdateFunctions() {
    // Build can run many times on one object, but the functions capture only this and need
    // installing once.
    if (handlersInstalled_) return;
    handlersInstalled_ = true;
    notLocked.SetUpdate([this](const bool&) {
        UpdateRadioButtonEnable();
        UpdateLockTipsVisible();
    });
    // Does not write to the host; that is left to the toggle's onChange, so reading the value in
    // Init needs no guard here.
    allowShare.SetUpdate([this](const bool&) { UpdateRadioButtonEnable(); });
    lockTipsClosed.SetUpdate([this](const bool&) { UpdateLockTipsVisible(); });
    // Fires for a radio selection, since the group is bound to this state.
    // ApplyWhiteboardShareOption then writes the other choices along with it, which is why they
    // must all have been read before.
    whoCanBreakShare.SetUpdate([this](const int&) {
        if (!reading_) ApplyWhiteboardShareOption();
    });
    newWbShareRole.SetUpdate([this](const int&) {
        if (!reading_) ApplyWhiteboardShareOption();
    });
}

hui::View ShareWhiteboardSetting::Build() {
    // Must come before the layout: the wording below is picked once per build from isWebinar,
    // while visibility and enabling are bound to states and can change later.
    Init();
    InstallUpdateFunctions();
    const WhiteboardTexts& t = WhiteboardTexts::Get();
    const bool webinar = isWebinar.Get();
    const std::string& title = webinar ? t.titleW : t.titleM;
    const std::string& description = webinar ? t.descriptionW : t.descriptionM;
    const std::string& facilitateTitle = webinar ? t.facilitateTitleW : t.facilitateTitleM;
    const std::string& facilitateText = webinar ? t.facilitateTextW : t.facilitateTextM;
    const std::string neutral = hui::textNeutral;

    // The handler ignores its argument and SetSharePermissions reads allowShare, the state the
    // toggle is bound to.
    hui::View titleRow = hui::HorizontalStack{hui::Text(title).typography(kTitleTypography).width(550.f),
                                              hui::Toggle(allowShare)
                                                  .onChange([this](bool) { SetSharePermissions(); })
                                                  .enabled(notLocked)
                                                  .accessibilityName(title)
                                                  .padding(8, 2, 0, 0)}
                             .alignItems(Layout::Alignment::centred)
                             .padding(0, 10, 0, 0);
    hui::View descriptionText =
        hui::Text(description).typography(hui::Text::itemTitle).color(neutral).wrapMode(hui::Text::wrap).width(550.f);
    hui::View banner = hui::HorizontalStack{hui::Text(t.locked).typography(hui::Text::itemTitle).width(481.f),
                                            hui::IconButton(std::string("whiteboard_close.svg"))
                                                .style(hui::IconButton::pageIcon)
                                                .buttonSize(hui::IconButton::pageIconSize)
                                                .accessibilityName(t.locked)
                                                .onClick([this] { lockTipsClosed = true; })}
                           .alignItems(Layout::Alignment::centred)
                           .spacing(8)
                           .background(std::string(hui::fillSubtlerWarning))
                           .padding(16, 8, 16, 8)
                           .visible(lockTipsVisible);
    // The info button explains why the choices are disabled, so it is hidden while sharing is
    // allowed.
    hui::View startHeader =
        hui::HorizontalStack{hui::Text(t.whoCanStart).typography(hui::Text::sectionTitle),
                             InfoButton(t.disabledTip, t.whoCanStart).hidden(allowShare)}
            .alignItems(Layout::Alignment::centred)
            .spacing(8)
            .padding(24, 8, 0, 4);
    // The value given here is what the group stores in its state on selection, so it must match
    // the encoding used by the writer.
    auto radio = [this](const std::string& text, int value, const std::string& name) {
        return hui::RadioButton(text, value).enabled(radioButtonEnable).accessibilityName(name);
    };
    // Value 0 leaves the start bit clear and 1 sets it; only the label of 1 differs between
    // webinar and meeting.
    hui::View startChoice =
        hui::RadioButtonGroup(whoCanBreakShare,
                              {radio(t.hostOnly, 0, t.whoCanStart).padding(24, 0, 0, 0),
                               radio(webinar ? t.hostAndPanelists : t.allParticipants, 1, t.whoCanStart)
                                   .padding(24, 0, 0, 0)});
    // Values 0, 1 and 2 become 0x00, 0x08 and 0x10 in the word. A role of 3 from the host would
    // match none of these buttons, yet it still fits the field and is kept when another option is
    // written.
    hui::View initiate = hui::VerticalStack{
        hui::HorizontalStack{hui::Text(t.whoCanInitiate).typography(hui::Text::sectionTitle),
                             InfoButton(t.disabledTip, t.whoCanInitiate).hidden(allowShare)}
            .alignItems(Layout::Alignment::centred)
            .spacing(8)
            .padding(24, 0, 24, 0),
        hui::HorizontalStack{hui::Text(t.allCreated).typography(hui::Text::itemTitle).color(neutral),
                             InfoButton(t.roomsTip, t.allCreated)}
            .alignItems(Layout::Alignment::centred)
            .padding(24, 0, 24, 0),
        hui::RadioButtonGroup(newWbShareRole,
                              {radio(t.hostOnly, 0, t.whoCanInitiate).padding(24, 10, 24, 0),
                               radio(webinar ? t.hostAndInternal : t.internalUsers, 1, t.whoCanInitiate)
                                   .padding(24, 0, 0, 0),
                               radio(webinar ? t.hostAndAllPanelists : t.allParticipants, 2, t.whoCanInitiate)
                                   .padding(24, 0, 0, 0)})}
                             .visible(newWbOptionsVisible);
    // allowAllTofacilitate has no update function, so this onChange is what sends the choice to
    // the host. The row shares its visibility state with the initiate section.
    hui::View facilitate =
        hui::HorizontalStack{
            hui::VerticalStack{hui::Text(facilitateTitle).typography(kTitleTypography).wrapMode(hui::Text::wrap),
                               hui::Text(facilitateText).color(neutral).wrapMode(hui::Text::wrap)}
                .width(550.f),
            hui::Toggle(allowAllTofacilitate)
                .onChange([this](bool) { ApplyWhiteboardShareOption(); })
                .enabled(notLocked)
                .accessibilityName(facilitateTitle)
                .padding(0, 4, 0, 0)}
            .spacing(8)
            .visible(newWbOptionsVisible);

    // The second divider follows newWbOptionsVisible like the sections around it; otherwise two
    // dividers would be left at the end when those are hidden.
    return hui::VerticalStack{titleRow,
                              descriptionText,
                              banner,
                              startHeader,
                              startChoice,
                              hui::Divider().padding(24, 8, 24, 8),
                              initiate,
                              hui::Divider().padding(24, 8, 24, 8).visible(newWbOptionsVisible),
                              facilitate}
        .padding(24, 8, 24, 24);
}
