/*
 * Holds a local copy of the host's block rules, publishes them in display form to the phone model
 * and draws them as rows. Rules travel one way: from the block service into entries_, through
 * PublishBlockedItems into CPhoneSettingDataModel, and from its blockedItems list into one
 * SettingPhoneBlockedItemView per rule. Build starts this by registering as a sink when the page
 * flag is set; later service events and country changes publish again. Unblocking runs the other
 * way: a row only sends a delete request, and the page's list changes when the service reports it
 * through OnBlockListChanged.
 */
#include "hVideoUIVelum/SettingDialog/setting_panel_phone/setting_phone_blocklist_manage.h"

#include <algorithm>
#include <cctype>

#include <hUI/controls.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

const std::string kBlocklistStrong = "textStrongerNeutral";
const std::string kBlocklistNeutral = "textNeutral";

struct BlocklistTextSet {
    std::string title = hResString::LoadResString("LN_HUIST_Blocklist_819462");
    std::string subtitle = hResString::LoadResString("LN_HUIST_Blocklist_Subtitle_819462");
    std::string add = hResString::LoadResString("LN_Add_819462");
    std::string empty = hResString::LoadResString("LN_HUIST_Blocklist_Empty_819462");
    std::string back = hResString::LoadResString("LN_Back_819462");
    std::string prefix = hResString::LoadResString("LN_HUIST_Blocklist_Prefix_1317848");
    std::string shortCode = hResString::LoadResString("LN_HUIST_Blocklist_SMS_Short_Code_1317848");
    std::string countryCode = hResString::LoadResString("LN_HUIST_Blocklist_Country_Code_1317848");
    std::string number = hResString::LoadResString("LN_HUIST_Blocklist_Number_1317848");
    std::string unblock = hResString::LoadResString("Unblock");
};

// Loaded once per process, on first use.
const BlocklistTextSet& BlocklistTexts() {
    // The strings are looked up when this static is first constructed and then stay as loaded, so
    // a later language switch in the same process does not reach them.
    static const BlocklistTextSet texts;
    return texts;
}

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, and char may be signed, so the cast
    // to unsigned char has to come first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

SettingPhoneBlocklistManage::SettingPhoneBlocklistManage(
    hui::Bind<std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>> countries, hui::Bind<bool> pageFlag)
    : countries_(std::move(countries)), pageFlag_(std::move(pageFlag)) {}

// service_ is left out of the list, so its default null applies. Copying it would make
// RegisterBlockServiceSink see an unchanged service and skip AddBlockServiceSink for the copy.
SettingPhoneBlocklistManage::SettingPhoneBlocklistManage(const SettingPhoneBlocklistManage& other)
    : hui::CustomView<SettingPhoneBlocklistManage>(other),
      halvo_sipcall_app::VekBlockServiceSink(other),
      entries_(other.entries_),
      countries_(other.countries_),
      pageFlag_(other.pageFlag_) {}

// Build hands both binds callbacks that capture this, so they are cleared here along with the
// sink; otherwise a later change could call into a destroyed page.
SettingPhoneBlocklistManage::~SettingPhoneBlocklistManage() {
    UnregisterBlockServiceSink();
    countries_.SetUpdate(nullptr);
    pageFlag_.SetUpdate(nullptr);
}

// May be called repeatedly: the sink is added only when the service differs from the one held,
// while a call that finds a service reads all rules again, publishes them and asks for the country
// list. Without a service it returns early and leaves entries_ and the model as they were.
void SettingPhoneBlocklistManage::RegisterBlockServiceSink() {
    halvo_sipcall_app::IBlockService* current = GetBlockService();
    if (current != service_) {
        UnregisterBlockServiceSink();
        service_ = current;
        if (!service_) return;
        service_->AddBlockServiceSink(this);
    }
    if (!service_) return;
    service_->GetAllBlockItems(entries_);
    PublishBlockedItems();
    CPhoneSettingDataModel::GetInstance()->RequestRequestAllCountries();
}

void SettingPhoneBlocklistManage::UnregisterBlockServiceSink() {
    // Only the sink this page added, and only on the service that still stands.
    if (service_ && service_ == GetBlockService()) service_->RemoveBlockServiceSink(this);
    // Cleared even when no sink was removed, so the next registration adds the sink afresh.
    service_ = nullptr;
}

// Applies a change in fixed order: full reload, removals, then updates. An id in both removed and
// changed therefore ends up in the list. For example, with rules A and B, removed {A} and changed
// {B, C} leave the new B and C.
void SettingPhoneBlocklistManage::OnBlockListChanged(const halvo_sipcall_app::VekBlockListChange& change) {
    if (change.reload != 0) {
        if (service_) service_->GetAllBlockItems(entries_);
        else entries_.clear();
    }
    for (const auto& id : change.removed)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.id == id; }),
                       entries_.end());
    // A known id is replaced in place and an unknown one appended, so an update does not double a
    // rule. The position does not matter yet, because PublishBlockedItems sorts.
    for (const auto& item : change.changed) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.id == item.id; });
        if (it != entries_.end()) *it = item;
        else entries_.push_back(item);
    }
    PublishBlockedItems();
}

std::string SettingPhoneBlocklistManage::MatchTypeText(std::int32_t matchType) {
    const BlocklistTextSet& t = BlocklistTexts();
    switch (matchType) {
        case 1: return t.prefix;
        case 2: return t.shortCode;
        case 3: return t.countryCode;
        default: return t.number;
    }
}

// Only match type 3 is reformatted; its pattern is read as dial code, underscore, region. "1_us"
// gives dial "+1" and region "US"; if the country list has a name for US, say United States, the
// result is "+1 (United States)", else "+1 (US)".
std::string SettingPhoneBlocklistManage::DisplayText(
    const halvo_sipcall_app::VekBlockItem& entry,
    const std::vector<halvo_sipcall_app::VekCallHandlingPhoneNumberCountry>& countries) {
    const std::string pattern = entry.pattern.str();
    if (entry.matchType != 3) return pattern;
    const auto split = pattern.rfind('_');
    // With no underscore, or nothing on one side of it, the pattern is shown as it stands. The
    // test for position 0 also keeps dial non-empty, which dial.front() below requires.
    if (split == std::string::npos || split == 0 || split + 1 == pattern.size()) return pattern;
    std::string dial = pattern.substr(0, split);
    const std::string region = Upper(pattern.substr(split + 1));
    if (dial.front() != '+') dial = "+" + dial;
    std::string name = region;
    for (const auto& c : countries) {
        // Both sides are upper-cased, so case does not matter. The search ends at the first match
        // even if that country has no name, which leaves the region code in its place.
        if (c.isoCode && Upper(c.isoCode->str()) == region) {
            if (c.name && !c.name->IsEmpty()) name = c.name->str();
            break;
        }
    }
    return dial + " (" + name + ")";
}

void SettingPhoneBlocklistManage::PublishBlockedItems() {
    // Highest orderKey first; the stable sort keeps rules with equal keys in their present order,
    // so their rows do not swap places between publications.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const auto& a, const auto& b) { return a.orderKey > b.orderKey; });
    const auto countries = countries_.Get();
    std::vector<CPhoneSettingDataModel::BlockedItem> items;
    items.reserve(entries_.size());
    // The fields are positional. The name goes out empty, so rows built from these items use the
    // display text as their title, and a rule of level 1 gets canUnblock false.
    for (const auto& e : entries_)
        items.push_back({e.id.str(), e.pattern.str(), MatchTypeText(e.matchType), "", DisplayText(e, countries),
                         e.level != 1});
    CPhoneSettingDataModel::GetInstance()->UpdateBlockedItems(items);
}

hui::View SettingPhoneBlocklistManage::Build() {
    const BlocklistTextSet& t = BlocklistTexts();
    auto* model = CPhoneSettingDataModel::GetInstance();
    // The observer set below reacts to later changes, so a page already shown when built has to
    // register here.
    if (pageFlag_.Get()) RegisterBlockServiceSink();
    pageFlag_.SetUpdate([this](bool shown) {
        if (shown) RegisterBlockServiceSink();
    });
    // Rules published before the country names are there show the region code; publishing again
    // when the list changes fills in the names.
    countries_.SetUpdate([this] { PublishBlockedItems(); });

    auto header =
        hui::HorizontalStack(
            {hui::IconButton("_VelumIcon_ArrowLeftSmall")
                 .style(hui::IconButton::pageIcon)
                 .buttonSize(hui::IconButton::pageIconSize)
                 .accessibilityName(t.back)
                 .id("setting.item.PhoneBlocklistBack")
                 .onClick([] { CPhoneSettingDataModel::GetInstance()->showBlocklistManage.Set(false); }),
             hui::VerticalStack({hui::Text(t.title).typography(hui::Text::display3).color(kBlocklistStrong),
                                 hui::Text(t.subtitle).typography(hui::Text::subtitle).color(kBlocklistNeutral)})
                 .spacing(4)
                 .padding(8, 0, 0, 0),
             hui::Spacer(),
             hui::BasicButton(t.add).buttonSize(hui::BasicButton::dialogButton).style(hui::BasicButton::secondary).id("blocklist.btn.add").onClick([] {
                 CPhoneSettingDataModel::GetInstance()->NotifyPopupDialog(hui::kDialogAddBlockRule, DialogData{1, 0});
             })})
            .alignItems(Layout::Alignment::centred)
            .padding(0, 0, 16, 16);

    // A row stands for its rule: a new order of the rules moves their rows.
    auto ruleId = [](const hui::any& item) {
        const auto* blocked = item.get_if<CPhoneSettingDataModel::BlockedItem>();
        return blocked ? blocked->id : std::string();
    };
    auto list = hui::VerticalStack({hui::Loop(hui::TypedListModel<hui::any>(model->blockedItems), ruleId,
                                              [](const hui::any& item) { return SettingPhoneBlockedItemView(item); })})
                    .spacing(0)
                    .percentWidth(hui::kFullWidth)
                    .background(std::string("fillDefault"))
                    .border(std::string("borderSubtleNeutral"))
                    .borderWidth(1)
                    .borderRadius(8)
                    .padding(0, 0, 0, 40);
    auto empty = hui::VerticalStack({hui::Text(t.empty).typography(hui::Text::body).color(kBlocklistNeutral).alignment(Layout::Alignment::centred)})
                     .height(488.0f)
                     .percentWidth(hui::kFullWidth)
                     .justifyContent(Layout::JustifyContent::centred)
                     .background(std::string("fillDefault"))
                     .border(std::string("borderSubtleNeutral"))
                     .borderWidth(1)
                     .borderRadius(8);

    auto page = hui::VerticalStack({header, hui::Conditional(model->hasBlockedItems, list, empty)})
                    .spacing(0)
                    .percentWidth(hui::kFullWidth)
                    .background(std::string("fillDefault"))
                    .padding(16, 16, 16, 40);
    return hui::ScrollView(page)
        .percentWidth(hui::kFullWidth)
        .id("phone.blocklist");
}

hui::View SettingPhoneBlockedItemView::Build() {
    const BlocklistTextSet& t = BlocklistTexts();
    const auto item = item_.value_or(CPhoneSettingDataModel::BlockedItem());
    const bool named = !item.name.empty();
    std::vector<hui::View> texts;
    if (named) texts.push_back(hui::Text(item.name).typography(hui::Text::itemTitle).color(kBlocklistStrong));
    // With a name present the pattern steps down to the description style; without one it becomes
    // the title, so the row has a title line in both cases.
    texts.push_back(hui::Text(item.displayText).typography(named ? hui::Text::itemDescription : hui::Text::itemTitle).color(named ? kBlocklistNeutral : kBlocklistStrong));
    texts.push_back(hui::Text(item.matchTypeText).typography(hui::Text::itemDescription).color(kBlocklistNeutral));
    std::vector<hui::View> row = {
        hui::VerticalStack(std::move(texts)).spacing(0).alignItems(Layout::Alignment::leading).maxWidth(360.0f).padding(0, 12, 0, 0),
        hui::Spacer()};
    // The handler captures the item by value and calls OnUnblockClicked on a temporary view, so a
    // click does not depend on this view object still existing.
    if (item.canUnblock)
        row.push_back(hui::BasicButton(t.unblock)
                          .style(hui::BasicButton::tertiary)
                          .buttonSize(hui::BasicButton::dialogButton)
                          .padding(0, 17, 0, 0)
                          .accessibilityName(t.unblock + " " + (named ? item.name + ", " : "") + item.displayText)
                          .onClick([item = item_] { SettingPhoneBlockedItemView(item).OnUnblockClicked(); }));
    return hui::VerticalStack({hui::HorizontalStack(std::move(row))
                                   .alignItems(Layout::Alignment::leading)
                                   .justifyContent(Layout::JustifyContent::spaceBetween)
                                   .height(named ? 73.0f : 57.0f)
                                   .percentWidth(hui::kFullWidth)
                                   .padding(12, 0, 12, 0)
                                   .id("setting.item.PhoneBlockedItem"),
                               hui::Divider().padding(24, 0, 24, 0)});
}

// Leaves the model and the row alone: the row goes once the service reports the removal and
// OnBlockListChanged publishes again. The request id is only logged, not matched to a reply.
void SettingPhoneBlockedItemView::OnUnblockClicked() {
    const auto item = item_.value_or(CPhoneSettingDataModel::BlockedItem());
    if (!item.canUnblock) {
        HUI_LOG(logging::LOG_WARNING)
            << "SettingPhoneBlockedItemView::OnUnblockClicked, account-level item cannot be unblocked";
        return;
    }
    if (item.id.empty()) {
        HUI_LOG(logging::LOG_WARNING) << "SettingPhoneBlockedItemView::OnUnblockClicked, empty block item id";
        return;
    }
    auto* service = GetBlockService();
    if (!service) {
        HUI_LOG(logging::LOG_WARNING) << "SettingPhoneBlockedItemView::OnUnblockClicked, block service is unavailable";
        return;
    }
    const Vek::CStringT<char> requestId = service->DeleteBlockItems({Vek::CStringT<char>(item.id)});
    HUI_LOG(logging::LOG_INFO) << "OnUnblockClicked, output.req_id = " << requestId.str();
}
