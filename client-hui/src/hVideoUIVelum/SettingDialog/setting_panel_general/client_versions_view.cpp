/*
 * Builds the sub-page of version numbers and reports what the user does on it to the host. The
 * client's own line and the product rows are all drawn by VersionLine, and each of them brings
 * four states that CopyVisibility combines to decide when the copy button shows. A click on a copy
 * button goes through SendCopy, which sends the text as an event and then has a screen reader
 * announce it. When the page appears it tells the host and posts a task that moves focus to the
 * back button; when it disappears it writes false to the shown binding.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_general/client_versions_view.h"

#include <functional>
#include <limits>
#include <utility>

#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/tokens.h>
#include <vekbase/vek_string.h>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_panel_view_helper.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_general/general_setting_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/setting_title_view.h"

namespace {

// These numbers are cast to HUINewSettingEvent when they are sent, so they have to agree with the
// numbering the host uses for its settings events.
constexpr int kEventCopyText = 5;
constexpr int kEventCopyAll = 6;
constexpr int kEventVersionsShown = 7;

constexpr const char kCopyIcon[] = "_VelumIcon_CopyV2";

// Both copy paths end here: the button of a single line passes kEventCopyText, the copy-all button
// kEventCopyAll. The announcement is the same for both.
void SendCopy(int event, const std::string& text) {
    // The any holds a Vek string and not a std::string. A receiver that unpacks it has to ask for
    // exactly this type.
    hui::any value{Vek::CStringT<char>(text)};
    HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(event), value);
    hui::Environment::Instance().NotifyAccessibilityMessage(hResString::LoadResString("LN_STRING_COPIED_1352150"));
}

// The copy button of a version line shows while its row is hovered or
// focused, or while the button itself has focus.
struct CopyVisibility {
    hui::State<bool> rowHovered;
    hui::State<bool> rowFocused;
    hui::State<bool> copyFocused;
    // Derived from the other three by Handler. A value set from elsewhere lasts only until the
    // next hover or focus change.
    hui::State<bool> copyVisible;

    // Returns a callback that records one flag and then recomputes the button's visibility from
    // all three. It captures copies of the states and depends on such copies sharing one value, so
    // the callback stays usable after the CopyVisibility that made it is gone.
    std::function<void(bool)> Handler(hui::State<bool> flag) const {
        return [flag, self = *this](bool v) mutable {
            // The flag has to be stored before the others are read. When the pointer leaves the
            // row, v is false, and reading first would still find rowHovered true and keep the
            // button shown. With the flag stored, the button stays only if the row or the button
            // has focus.
            flag.Set(v);
            self.copyVisible.Set(v || self.rowHovered.Get() || self.rowFocused.Get() || self.copyFocused.Get());
        };
    }
};

// A version text with its copy button right after the text's end: the first
// layer leaves room of width 28 after the text, the second puts the button
// behind an invisible copy of the text.
hui::View VersionLine(const std::string& text, float height, const std::string& copyText,
                      const CopyVisibility& visibility, const std::string& accessibleName,
                      int accessibilityChildrenPolicy) {
    const std::string copyTooltip = hResString::LoadResString("LN_Phone_CopyNumber_241026");
    // Captures text by reference, which holds because both calls are made inside this function.
    // Two equal texts are needed, one per layer, so that the hidden one takes exactly the width of
    // the visible one.
    auto label = [&text] { return hui::Text(text).typography(hui::Text::display3).color(hui::textNeutral); };

    // The click handler runs long after this function has returned, so it keeps its own copy of
    // copyText.
    auto copyButton = hui::IconButton(kCopyIcon)
                          .buttonSize(hui::IconButton::pageIconSize)
                          .style(hui::IconButton::pageIcon)
                          .tooltip(copyTooltip)
                          .width(24.f)
                          .height(24.f)
                          .onClick([copyText] { SendCopy(kEventCopyText, copyText); })
                          .onFocus(visibility.Handler(visibility.copyFocused))
                          .visible(visibility.copyVisible);

    // The 28 is the 4 of spacing plus the button's width of 24. Both layers therefore come out
    // equally wide, and the line does not shift when the button appears; a change to either number
    // has to be carried into the spacer.
    auto layers = hui::LayeredStack{
        hui::HorizontalStack{label(), hui::Spacer().width(28.f)}.alignItems(Layout::Alignment::centred),
        hui::HorizontalStack{label().hidden(true), copyButton}.alignItems(Layout::Alignment::centred).spacing(4),
    }.height(height);

    auto pressable = hui::Pressable(layers)
                         .accessibilityFocusable(true)
                         .accessibilityName(accessibleName)
                         .onHover(visibility.Handler(visibility.rowHovered))
                         .onFocus(visibility.Handler(visibility.rowFocused));
    // A negative policy means that the property is left unset. Both callers pass -1.
    if (accessibilityChildrenPolicy >= 0) pressable.prop(hui::props::kAccessibilityChildrenPolicy, accessibilityChildrenPolicy);
    return pressable;
}

// One product row.
class HalvoSuiteVersionItemView : public hui::CustomView<HalvoSuiteVersionItemView> {
public:
    explicit HalvoSuiteVersionItemView(CGeneralSettingDataModel::AppVersionItem v) : item(std::move(v)) {}

    hui::View Build() override {
        // The order has to follow the declaration in CopyVisibility: all four are of the same
        // type, so a swapped pair would still compile and tie the button to the wrong flag.
        const CopyVisibility visibility{rowHovered, rowFocused, copyFocused, copyVisible};
        // The copied text carries the product's name, as in "Name: 1.2.3", so that it makes sense
        // when pasted alone, while the line itself shows just the version.
        auto line = VersionLine(item.version, 24.f, item.name + ": " + item.version, visibility, item.version, -1);
        auto row = hui::HorizontalStack{
            hui::Image(item.icon).prop(hui::props::kColor, hui::textStrongerNeutral).size(16.f, 16.f),
            hui::Text(item.name).typography(hui::Text::listTitle).color(hui::textStrongerNeutral),
            hui::Spacer(),
            line,
        }
                       .alignItems(Layout::Alignment::centred)
                       .spacing(8)
                       .padding(8, 16, 8, 8)
                       .percentWidth(1.f);
        return hui::Pressable(row)
            .accessibilityFocusable(true)
            .accessibilityName(item.name + " " + item.version)
            .accessibilityChildrenPolicy(hui::childrenAsTextBlock)
            .onHover(visibility.Handler(rowHovered))
            .onFocus(visibility.Handler(rowFocused));
    }

    // The row owns a copy of its item, so it does not depend on the list element it was made from.
    CGeneralSettingDataModel::AppVersionItem item;
    hui::State<bool> rowHovered{false};
    hui::State<bool> rowFocused{false};
    hui::State<bool> copyFocused{false};
    hui::State<bool> copyVisible{false};
};

}  // namespace

HalvoSuiteVersionsView::HalvoSuiteVersionsView(const hui::Bind<bool>& shownState,
                                               const hui::Bind<bool>& hasVersionsState,
                                               const hui::Bind<std::vector<hui::any>>& versionList)
    : shown(shownState),
      versionText(CGeneralPanelViewHelper::GetInstance()->versionText),
      hasVersions(hasVersionsState),
      versions(versionList) {}

hui::View HalvoSuiteVersionsView::Build() {
    const std::string title = hResString::LoadResString("LN_LB_VERSION_NUMBERS_1352150");
    const std::string copyAllLabel = hResString::LoadResString("LN_ACC_COPY_ALL_1352150");
    const std::string productName = hResString::LoadResString("Halvo");

    AdvancedTitleComponent heading(hui::Bind<std::string>(title), shown);
    heading.typography = hui::Text::pageTitle;
    // The state starts out empty. The task posted in the appear handler reads it to find the view
    // that gets focus.
    heading.backButtonIdObserver = backButtonId;
    // The second id is the one the application section gives to the row that opens this page. The
    // two strings have to stay equal, or focus cannot return to that row.
    heading.BindStates(std::string("general.scrollView"), std::string("general.versionNumberView"));

    // The client's own version line: the row handlers report hover and focus
    // of the whole line, the button's handler its own focus.
    const CopyVisibility visibility{rowHovered, rowFocused, copyFocused, copyVisible};
    auto ownLine = hui::View(VersionLine(versionText, 36.f, versionText, visibility, versionText, -1));

    auto product = hui::VerticalStack{
        hui::Text(productName).typography(hui::Text::sectionTitle).color(hui::textStrongerNeutral),
        ownLine,
    }.spacing(4);

    auto copyAll = hui::BasicButton(copyAllLabel)
                       .style(hui::BasicButton::secondary)
                       .buttonSize(hui::BasicButton::dialogButton)
                       .icon(std::string(kCopyIcon))
                       .prop(hui::props::kFixedSizeHorizontal, true)
                       .prop(hui::props::kFixedSizeVertical, true)
                       .onClick([] {
                           // The text is fetched from the model at the click and not when the page
                           // is built, so it reflects the versions known at that moment.
                           SendCopy(kEventCopyAll, CGeneralSettingDataModel::GetInstance()->GetHalvoSuiteVersionsText());
                       })
                       .visible(hasVersions)
                       .padding(0, 0, 24, 0);

    auto header = hui::HorizontalStack{product, copyAll}
                      .alignItems(Layout::Alignment::centred)
                      .justifyContent(Layout::JustifyContent::spaceBetween)
                      .percentWidth(1.f)
                      .maxWidth(hui::kUnbounded)
                      .padding(8, 8, 8, 8);

    // Follows the same state as the copy-all button. Without product versions both go, and the
    // card is left with the client's own line.
    auto divider = hui::VerticalStack{hui::Divider().percentWidth(1.f)}
                       .percentWidth(1.f)
                       .padding(8, 0, 8, 0)
                       .visible(hasVersions);

    auto list = hui::ScrollView(
                    hui::VerticalStack{hui::Loop(hui::TypedListModel<hui::any>(versions),
                                                 [](const hui::any& element) {
                                                     const auto* item =
                                                         element.get_if<CGeneralSettingDataModel::AppVersionItem>();
                                                     // An element of another type gives a null pointer.
                                                     // It then becomes a row with empty texts, which
                                                     // avoids reading through null and keeps one row per
                                                     // list element.
                                                     return HalvoSuiteVersionItemView(
                                                         item ? *item : CGeneralSettingDataModel::AppVersionItem{});
                                                 })}
                        .percentWidth(1.f))
                    .percentWidth(1.f);

    auto card = hui::VerticalStack{header, divider, list}
                    .percentWidth(1.f)
                    .padding(16, 16, 16, 16)
                    .border(hui::borderSubtleNeutral)
                    .borderWidth(1)
                    .borderRadius(10);

    // The appear and disappear handlers capture copies of the state and the binding instead of
    // this, so they do not depend on the view object they were set up in.
    return hui::VerticalStack{hui::View(heading), card}
        .spacing(12)
        .percentWidth(1.f)
        .padding(16, 16, 16, 40)
        .onAppear([backId = backButtonId] {
            HUIClientMgr::NotifyEvent(static_cast<HUINewSettingEvent>(kEventVersionsShown));
            // Focus is moved in a posted task so that the appear handler can finish first. The id
            // is read inside the task for the same reason, and an empty id leaves the focus where
            // it is.
            hui::Environment::Instance().PostTask([backId] {
                const std::string id = backId.Get();
                if (!id.empty()) hui::Environment::Instance().FocusToView(std::string(), id);
            });
        })
        .onDisappear([flag = shown]() mutable { flag.Write(false); });
}
