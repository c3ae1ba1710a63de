/*
 * Collects option titles from the settings pages and answers keyword searches over them. The first
 * Search, or the first after ResetSearchIndex, has BuildIndex walk the control trees of enabled
 * sources; the video page's items arrive only through BuildVideoTabOptions. Search then splits
 * keyword and titles into lower-case words, keeps the items whose title matches each keyword word,
 * and calls Publish, which fills the bound states and then notifies the host. Sources, results and
 * states live in one instance, so enabling a page or resetting the index shows only at the next
 * Search.
 */
#include "hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hVideoUIVelum/SettingDialog/setting_panel_teamchat/team_chat_setting_data_model.h"

namespace {

constexpr const char* kItemMarker = "setting.item";
// The %ld is part of the key, which is looked up as it stands; only kCountPlaceholder in the
// loaded text is replaced.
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
    // Only leaves supply text: a node with children has its own text passed over.
    if (node.children.empty()) return node.text;
    for (const auto& child : node.children) {
        std::string label = LabelOf(child);
        if (!label.empty()) return label;
    }
    return {};
}

// Calls take(word) for each word of text, split at spaces, "_" and "-";
// multi-byte UTF-8 sequences are kept whole and never end a word. The words
// are views into text.
template <class Take>
void ForEachWord(std::string_view text, Take&& take) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;  // of the current word
    const char* p = begin;
    while (p != end) {
        const auto lead = static_cast<unsigned char>(*p);
        if (lead == ' ' || lead == '_' || lead == '-') {
            // The p != start test drops empty words, so "a--b" gives just "a" and "b".
            if (p != start) take(std::string_view(start, static_cast<std::size_t>(p - start)));
            start = ++p;
            continue;
        }
        std::ptrdiff_t length = 1;
        // The lead byte gives the sequence length: 0xE2 & 0xF0 is 0xE0, so three bytes. Any other
        // byte, a stray continuation byte included, counts as one.
        if ((lead & 0xF8) == 0xF0) {
            length = 4;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
        }
        // A sequence cut off at the end would carry p past end, and the loop would miss its stop
        // condition.
        p = end - p < length ? end : p + length;
    }
    if (p != start) take(std::string_view(start, static_cast<std::size_t>(p - start)));
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    ForEachWord(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

// The distinct words of a keyword, each with how often it occurs: a word
// matches or not wherever it stands, and a keyword of millions of words
// needs no million copies.
std::vector<std::pair<std::string, std::int64_t>> CountedWords(const std::string& text) {
    std::vector<std::pair<std::string, std::int64_t>> words;
    std::unordered_map<std::string_view, std::size_t> at;  // views into text
    std::string_view last;
    // An index stays valid when words reallocates; a reference to the entry would not.
    std::size_t lastAt = 0;
    ForEachWord(text, [&](std::string_view word) {
        if (words.empty() || word != last) {  // a run of one word is looked up once
            // A known word keeps its first index. For "a a b a" the map is asked three times and
            // words ends as a: 3, b: 1.
            const auto [it, added] = at.try_emplace(word, words.size());
            if (added) words.emplace_back(std::string(word), 0);
            last = word;
            lastAt = it->second;
        }
        ++words[lastAt].second;
    });
    return words;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, hence the cast through unsigned
    // char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// score plus kScorePerWord for each of count words, held at the largest
// score instead of overflowing.
std::int32_t SaturatedScore(std::int32_t score, std::int64_t count) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Tested before multiplying: from score 0, a count of 21474836 still fits (2147483600), while
    // 21474837 gives the maximum.
    if (count >= (kMax - score) / kScorePerWord + 1) return static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(score + count * kScorePerWord);
}

// Text without the placeholder stays unchanged. Inserted text is not searched again, so a keyword
// containing "%s" appears literally.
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
    // Pointers obtained from GetInstance earlier are invalid from here on.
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
    // A node with its flag off hides its whole subtree, items further down included.
    if (!root.flag) return;
    if (root.id.find(kItemMarker) != std::string::npos) {
        SettingTabItem item{root.id, root.text};
        // The title can still end up empty; such an item is stored, but it has no words and so
        // never matches.
        if (item.title.empty() && !root.children.empty()) item.title = LabelOf(root);
        target.items.push_back(std::move(item));
    }
    // The walk continues below an item, so a nested item gets its own entry after its parent.
    for (const auto& child : root.children) BuildSettingSearchOptions(child, target);
}

void CSettingSearchDataModel::BuildIndex() {
    for (auto& source : sources) {
        // Skipped sources keep their items, which for the video page preserves what
        // BuildVideoTabOptions stored.
        if (!source.enabled || source.tab == kVideoTab) continue;
        source.items.items.clear();
        if (source.tab == kTeamChatTab) {
            // The team chat page shows either its normal views or its disabled view.
            const bool normal = CTeamChatSettingDataModel::GetInstance()->teamChatEnabled.Get();
            const bool isDisabledView = source.scrollViewId == kTeamChatDisabledView;
            // The items were cleared before this skip, so the view not shown leaves no old ones
            // behind. With team chat on, the disabled view is skipped; with it off, the other two
            // are.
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
    // An empty keyword still reaches Publish, with no results.
    if (!keyword.empty()) {
        const std::string lowered = Lower(keyword);
        const std::vector<std::pair<std::string, std::int64_t>> keywordWords = CountedWords(lowered);
        for (const auto& source : sources) {
            if (!source.enabled) continue;
            for (const auto& item : source.items.items) {
                std::vector<std::string> titleWords = SplitWords(item.title);
                for (auto& word : titleWords) word = Lower(std::move(word));
                std::int32_t score = 0;
                bool allMatched = true;
                // This name hides the parameter inside the loop; Publish below gets the keyword as
                // typed, not lowered.
                for (const auto& keyword : keywordWords) {
                    // Named copies: a lambda cannot capture a structured binding in every compiler.
                    const std::string& kw = keyword.first;
                    const std::int64_t count = keyword.second;
                    const bool matched = std::any_of(titleWords.begin(), titleWords.end(), [&](const std::string& tw) {
                        // A substring is enough: "mic" matches "microphone", but not the other way
                        // round.
                        return tw.find(kw) != std::string::npos;
                    });
                    if (matched) {
                        score = SaturatedScore(score, count);
                    } else {
                        allMatched = false;
                    }
                }
                // A keyword of separators alone, such as "- -", has no words and leaves allMatched
                // true; the score test keeps it from matching everything. For "a a b" a match
                // scores 300.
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
    // With results present, noResultsText keeps its former value, so it is current only while
    // hasResults is false.
    if (results.empty()) {
        // The keyword is user input: it is substituted as plain text, never
        // read as a format.
        std::string text = hResString::LoadResString(kNoResultsKey);
        ReplaceFirst(text, kKeywordPlaceholder, keyword);
        noResultsText = text;
    }

    hui::Environment::Instance().ScrollToTop(kResultsScrollView);

    // Sent last, because the value is read back from the states set above.
    HUIClientSettingEventParam param;
    param.event = static_cast<HUINewSettingEvent>(kStatusEvent);
    param.value = hui::any(hasResults.Get() ? resultCountText.Get() : noResultsText.Get());
    HUIClientMgr::NotifyEvent(param);
}

void CSettingSearchDataModel::SetTabEnabled(int tab, bool enabled) {
    for (auto& source : sources)
        if (source.tab == tab) source.enabled = enabled;
}

// Items stay in place until BuildIndex clears and refills them source by source.
void CSettingSearchDataModel::ResetSearchIndex() { indexBuilt = false; }

void CSettingSearchDataModel::BuildVideoTabOptions(const hui::HUIControlNode& root) {
    for (auto& source : sources) {
        if (source.tab != kVideoTab) continue;
        // Cleared first, so a root with its flag off leaves the page without options.
        source.items.items.clear();
        BuildSettingSearchOptions(root, source.items);
        return;
    }
}
