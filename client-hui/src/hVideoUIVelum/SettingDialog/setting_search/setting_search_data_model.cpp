#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"

#include <algorithm>
#include <cctype>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

namespace {

constexpr const char* kItemMarker = "setting.item";
constexpr const char* kCountKey = "LN_Accessibility_%ld_Results_60775";
constexpr const char* kCountPlaceholder = "[%ld]";
constexpr const char* kNoResultsKey = "LN_HUIST_No_Results_Found_819462";
constexpr const char* kKeywordPlaceholder = "%s";
constexpr const char* kResultsScrollView = "setting.search.scrollView";
constexpr std::int32_t kScorePerWord = 100;
constexpr std::int32_t kVideoTab = 1;
constexpr std::int32_t kTeamChatTab = 9;
constexpr int kStatusEvent = 246;

constexpr const char* kTeamChatDisabledView = "teamChat.disabledView";

// The label of a node: a leaf's own text, else the first non-empty label
// among its children.
std::string LabelOf(const hui::HUIControlNode& node) {
    if (node.children.empty()) return node.text;
    for (const auto& child : node.children) {
        std::string label = LabelOf(child);
        if (!label.empty()) return label;
    }
    return {};
}

// Splits text into words at spaces, "_" and "-"; multi-byte UTF-8 sequences
// are kept whole and never end a word.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if ((lead & 0xF8) == 0xF0) {
            length = 4;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
        }
        length = std::min(length, text.size() - i);
        if (length == 1 && (lead == ' ' || lead == '_' || lead == '-')) {
            if (!current.empty()) words.push_back(std::move(current));
            current.clear();
        } else {
            current.append(text, i, length);
        }
        i += length;
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

void CSettingSearchDataModel::EnsureInstance() { (void)GetInstance(); }

CSettingSearchDataModel* CSettingSearchDataModel::instance_ = nullptr;

CSettingSearchDataModel* CSettingSearchDataModel::GetInstance() {
    if (!instance_) instance_ = new CSettingSearchDataModel();
    return instance_;
}

void CSettingSearchDataModel::ReleaseInstance() {
    delete instance_;
    instance_ = nullptr;
}

CSettingSearchDataModel::CSettingSearchDataModel()
    : sources{
          {0, "general.scrollView", true, {}},
          {1, "", true, {}},
          {2, "audio.scrollView", true, {}},
          {2, "audio.advanced", true, {}},
          {3, "notification.scrollView", true, {}},
          {4, "meeting.scrollView", true, {}},
          {4, "meeting.advanced", true, {}},
          {10, "halvos.scrollView", true, {}},
          {5, "recording.scrollView", true, {}},
          {5, "recording.advanced", true, {}},
          {6, "shareScreen.scrollView", true, {}},
          {6, "shareScreen.advanced", true, {}},
          {7, "phone.scrollView", true, {}},
          {9, "teamChat.scrollView", true, {}},
          {9, "teamChat.advanced", true, {}},
          {9, kTeamChatDisabledView, true, {}},
          {11, "accessibility.scrollView", true, {}},
      } {}

void CSettingSearchDataModel::BuildSettingSearchOptions(const hui::HUIControlNode& root, SettingTab& target) {
    if (!root.flag) return;
    if (root.id.find(kItemMarker) != std::string::npos) {
        SettingTabItem item{root.id, root.text};
        if (item.title.empty() && !root.children.empty()) item.title = LabelOf(root);
        target.items.push_back(std::move(item));
    }
    for (const auto& child : root.children) BuildSettingSearchOptions(child, target);
}

void CSettingSearchDataModel::BuildIndex() {
    for (auto& source : sources) {
        if (!source.enabled || source.tab == kVideoTab) continue;
        source.items.items.clear();
        if (source.tab == kTeamChatTab) {
            // The team chat page shows either its normal views or its disabled view.
            const bool normal = CTeamChatSettingDataModel::GetInstance()->teamChatEnabled.Get();
            const bool isDisabledView = source.scrollViewId == kTeamChatDisabledView;
            if (normal == isDisabledView) continue;
        }
        hui::HUIControlNode root;
        root.id = source.scrollViewId;
        root.flag = true;
        hui::Environment::Instance().GetControlTree(source.scrollViewId, root);
        BuildSettingSearchOptions(root, source.items);
    }
    indexBuilt = true;
}

void CSettingSearchDataModel::Search(const std::string& keyword) {
    if (!indexBuilt) BuildIndex();
    results.clear();
    if (!keyword.empty()) {
        std::vector<std::string> keywordWords = SplitWords(keyword);
        for (auto& word : keywordWords) word = Lower(std::move(word));
        for (const auto& source : sources) {
            if (!source.enabled) continue;
            for (const auto& item : source.items.items) {
                std::vector<std::string> titleWords = SplitWords(item.title);
                for (auto& word : titleWords) word = Lower(std::move(word));
                std::int32_t score = 0;
                bool allMatched = true;
                for (const auto& kw : keywordWords) {
                    const bool matched = std::any_of(titleWords.begin(), titleWords.end(), [&](const std::string& tw) {
                        return tw.find(kw) != std::string::npos;
                    });
                    if (matched) {
                        score += kScorePerWord;
                    } else {
                        allMatched = false;
                    }
                }
                if (score > 0 && allMatched)
                    results.push_back({item.id, item.title, source.scrollViewId, source.tab, score});
            }
        }
        std::sort(results.begin(), results.end(),
                  [](const SettingSearchOption& a, const SettingSearchOption& b) { return a.score > b.score; });
    }
    Publish(keyword);
}

void CSettingSearchDataModel::Publish(const std::string& keyword) {
    std::string countText = hResString::LoadResString(kCountKey);
    ReplaceFirst(countText, kCountPlaceholder, std::to_string(results.size()));
    resultCountText = countText;

    std::vector<hui::any> list;
    list.reserve(results.size());
    for (const auto& option : results) list.emplace_back(option);
    resultList = std::move(list);

    hasResults = !results.empty();
    if (results.empty()) {
        // The keyword is user input: it is substituted as plain text, never
        // read as a format.
        std::string text = hResString::LoadResString(kNoResultsKey);
        ReplaceFirst(text, kKeywordPlaceholder, keyword);
        noResultsText = text;
    }

    hui::Environment::Instance().ScrollToTop(kResultsScrollView);

    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(kStatusEvent);
    param.value = hui::any(hasResults.Get() ? resultCountText.Get() : noResultsText.Get());
    HUIClientMgr::NotifyEvent(param);
}

void CSettingSearchDataModel::SetTabEnabled(int tab, bool enabled) {
    for (auto& source : sources)
        if (source.tab == tab) source.enabled = enabled;
}

void CSettingSearchDataModel::ResetSearchIndex() { indexBuilt = false; }

void CSettingSearchDataModel::BuildVideoTabOptions(const hui::HUIControlNode& root) {
    for (auto& source : sources) {
        if (source.tab != kVideoTab) continue;
        source.items.items.clear();
        BuildSettingSearchOptions(root, source.items);
        return;
    }
}
