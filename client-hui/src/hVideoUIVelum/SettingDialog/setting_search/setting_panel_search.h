#pragma once
// The page the settings window shows while the user searches: one row per
// result of the search model, or a no-results view. Activating a row (click
// or keyboard focus) selects it and asks the host to open the option.
#include <cstdint>
#include <string>

#include <hUI/any.h>
#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

// What the host gets with the "open this option" event (244).
struct SearchResultItem {
    std::int32_t tab = 0;  // page id
    std::string text;      // always empty
    std::string id;        // the option's row id on its page
    bool advanced = false; // the option lies in the page's advanced view

    // The host tells results apart by option id.
    friend bool operator==(const SearchResultItem& a, const SearchResultItem& b) { return a.id == b.id; }
};

class SettingPanelSearch : public hui::CustomView<SettingPanelSearch> {
public:
    SettingPanelSearch() = default;

    hui::View Build() override;
};

// One result row. The list keys its rows by the option they stand for, so a
// row keeps its look across searches and follows its element; the live copy
// the toolkit mounts is the one that can become the selected row.
class SearchListCell : public hui::CustomView<SearchListCell> {
public:
    static constexpr int kEventOpenResult = 244;
    static constexpr int kEventSelectedRow = 245;

    explicit SearchListCell(const hui::Derived<hui::any>& element);
    explicit SearchListCell(const hui::any& element);
    // Copies the element, the current look into fresh states, and the flag.
    SearchListCell(const SearchListCell& other);
    SearchListCell& operator=(const SearchListCell&) = delete;
    // The selected row tells the host that no row is selected any more.
    ~SearchListCell() override;

    hui::View Build() override;

    // Selects this row, then sends 244 (open the option) and 245 (this row's
    // view id). Run by the row's click and focus handlers.
    void Activate();

    // Page icons by page id; "" for a page without one.
    static std::string NormalIcon(int tab);
    static std::string SelectedIcon(int tab);
    // The item name of a row id: the letters, digits and "_" after the last
    // "setting.item."; "" when there is none.
    static std::string ItemNameOfId(const std::string& id);
    // The localised override of an item's title, "" when it has none. The
    // texts are loaded once, on the first call that finds any.
    static std::string OverrideTitle(const std::string& itemName);
    // The row selected last, or null.
    static SearchListCell* SelectedRow();
    // What identifies the row of a result: its page, region, id and title
    // (rows of a page may share a bare "setting.item." id).
    static std::string RowKey(const hui::any& element);

    hui::Derived<hui::any> item;
    hui::State<std::string> background{std::string()};
    hui::State<std::string> titleColor{std::string(hui::textStrongerNeutral)};
    hui::State<std::string> icon{std::string()};
    bool selected = false;
    hui::State<std::string> accessibilityDescription{std::string()};
    hui::State<std::string> viewId{std::string()};

private:
    void ShowNormalLook();
};
