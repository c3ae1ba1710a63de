#pragma once
// The search over the options of all settings pages. Options are harvested
// from the live control trees of the pages' scroll views (views whose id
// contains "setting.item"), matched word by word against the keyword, and
// published in states that the search results page binds to.
#include <cstdint>
#include <string>
#include <vector>

#include <hUI/any.h>
#include <hUI/environment.h>
#include <hUI/state.h>

// One harvested option: its view id and title.
struct SettingTabItem {
    std::string id;
    std::string title;
};

// The options harvested from one source, in harvest order.
struct SettingTab {
    std::vector<SettingTabItem> items;
};

// One harvested region of one settings page.
struct SettingSearchSource {
    std::int32_t tab = 0;
    std::string scrollViewId;
    bool enabled = true;
    SettingTab items;
};

// One search result.
struct SettingSearchOption {
    std::string id;
    std::string title;
    std::string scrollViewId;
    std::int32_t tab = 0;
    std::int32_t score = 0;

    friend bool operator==(const SettingSearchOption&, const SettingSearchOption&) = default;
};

// The host-facing search interface. The instance behind it lives until
// process exit; it is never deleted through this interface.
class CSettingSearchDataInterface {
public:
    // Runs a search and publishes its outcome; sends event 246 with the
    // status text afterwards.
    virtual void Search(const std::string& keyword) = 0;
    // Includes or excludes every source of a page; harvested items are kept.
    virtual void SetTabEnabled(int tab, bool enabled) = 0;
    // The next search harvests the pages again.
    virtual void ResetSearchIndex() = 0;
    // Replaces the options of the video page with those found under root.
    virtual void BuildVideoTabOptions(const hui::HUIControlNode& root) = 0;

protected:
    ~CSettingSearchDataInterface() = default;
};

class CSettingSearchDataModel final : public CSettingSearchDataInterface {
public:
    // Creates the instance on first call; it lives until process exit.
    static void EnsureInstance();
    // The instance, created first if needed; never null.
    static CSettingSearchDataModel* GetInstance();
    // Drops the instance; the next GetInstance() makes a fresh one.
    static void ReleaseInstance();

    void Search(const std::string& keyword) override;
    void SetTabEnabled(int tab, bool enabled) override;
    void ResetSearchIndex() override;
    void BuildVideoTabOptions(const hui::HUIControlNode& root) override;

    // Appends the options found under root (depth first) to target.
    static void BuildSettingSearchOptions(const hui::HUIControlNode& root, SettingTab& target);

    // The matches of the last search, highest score first.
    const std::vector<SettingSearchOption>& Results() const { return results; }
    const std::vector<SettingSearchSource>& Sources() const { return sources; }
    bool IndexBuilt() const { return indexBuilt; }

    // Published for the results page. Each element of resultList holds a
    // SettingSearchOption.
    hui::State<std::vector<hui::any>> resultList;
    hui::State<std::string> resultCountText;
    hui::State<bool> hasResults{true};
    hui::State<std::string> noResultsText;

    CSettingSearchDataModel(const CSettingSearchDataModel&) = delete;
    CSettingSearchDataModel& operator=(const CSettingSearchDataModel&) = delete;

private:
    static CSettingSearchDataModel* instance_;
    CSettingSearchDataModel();
    ~CSettingSearchDataModel() = default;

    void BuildIndex();
    void Publish(const std::string& keyword);

    std::vector<SettingSearchOption> results;
    std::vector<SettingSearchSource> sources;
    bool indexBuilt = false;
};
