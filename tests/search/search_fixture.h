#pragma once
// A fresh host, and with it a fresh search: every page enabled, no video
// options, the index not yet harvested.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fake_host/fake_host.h>
#include <hUI/hui.h>
#include <hVideoUIVelum/SettingDialog/setting_search/setting_search_data_model.h>
#include <test_support/test_support.h>

namespace search_tests {

using test_support::Res;

// A control-tree node.
inline hui::HUIControlNode N(std::string id, std::string text, std::vector<hui::HUIControlNode> children = {},
                             bool shown = true) {
    hui::HUIControlNode n;
    n.id = std::move(id);
    n.text = std::move(text);
    n.flag = shown;
    n.children = std::move(children);
    return n;
}

// A live page region: a stack with the given id holding one row per title;
// each row is "setting.item.<name>" around its title text.
struct Row {
    std::string name;
    std::string title;
};
inline hui::View Region(const std::string& id, const std::vector<Row>& rows) {
    std::vector<hui::View> children;
    for (const auto& r : rows) children.push_back(hui::HorizontalStack{hui::Text(r.title)}.id("setting.item." + r.name));
    return hui::VerticalStack(std::move(children)).id(id);
}

class SearchTest : public ::testing::Test {
protected:
    void TearDown() override { trees.clear(); }

    static CSettingSearchDataModel& Model() { return *CSettingSearchDataModel::GetInstance(); }

    void Mount(hui::View view) { trees.push_back(hui::Mount(std::move(view))); }

    // The ids of the last search's results, in result order.
    static std::vector<std::string> ResultIds() {
        std::vector<std::string> ids;
        for (const auto& r : Model().Results()) ids.push_back(r.id);
        return ids;
    }

    // The texts sent with event 246, in order.
    std::vector<std::string> StatusTexts() {
        std::vector<std::string> out;
        for (const auto& e : host.SettingEvents().EventsNumbered(246)) out.push_back(e.value.value_or(std::string("<none>")));
        return out;
    }

    fake_host::FakeHost host;
    std::vector<std::unique_ptr<hui::MountedTree>> trees;
};

}  // namespace search_tests
