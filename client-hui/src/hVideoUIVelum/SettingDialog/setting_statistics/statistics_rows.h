#pragma once
// The rows the statistics tabs are made of: a send/receive table row, a
// usage bar with its title, the CPU or memory card of two such bars, a
// label/value line and the network-type line with its Wi-Fi details button.
// Each binds display-model states handed in by its tab; copies bind the same
// states, so they show the same values.
#include <string>

#include <hUI/hui.h>

class CStatisticsItem : public hui::CustomView<CStatisticsItem> {
public:
    CStatisticsItem(std::string name, hui::State<std::string> send, hui::State<std::string> receive);
    // The names a screen reader gives the two value cells (the column titles).
    CStatisticsItem& SetAccessibilityNames(hui::Bind<std::string> send, hui::Bind<std::string> receive);
    hui::View Build() override;

    std::string itemName;
    hui::Bind<std::string> sendValue;
    hui::Bind<std::string> receiveValue;
    hui::Bind<std::string> sendAccessibilityName{std::string()};
    hui::Bind<std::string> receiveAccessibilityName{std::string()};
};

// A bar drawn blue up to 0.7 and red above, under a title and its value text.
class CProgressWithTitle : public hui::CustomView<CProgressWithTitle> {
public:
    CProgressWithTitle(std::string title, hui::State<float> progress, hui::State<std::string> valueText);
    hui::View Build() override;

    hui::Bind<std::string> valueText;
    hui::Bind<float> progress;
    std::string title;
};

class CPropertyItem : public hui::CustomView<CPropertyItem> {
public:
    CPropertyItem(std::string label, hui::State<std::string> value);
    hui::View Build() override;

    hui::Bind<std::string> value;
    std::string label;
};

// The network type, and a button opening the Wi-Fi details while they apply.
class CPropertyNetWork : public hui::CustomView<CPropertyNetWork> {
public:
    hui::View Build() override;

    hui::Bind<std::string> networkType{std::string()};
    std::string label;
    std::string wifiButtonText;
    hui::Bind<bool> wifiButtonVisible{false};
    hui::Bind<std::string> wifiDetails{std::string()};
};

// The share of a usage bar below which it is drawn blue.
inline constexpr float kStatisticsBarLowEnd = 0.7f;

// What a CPU or memory card shows: the client's and the whole system's
// share with their texts, and the machine's summary beneath.
struct StatisticsUsageStates {
    hui::State<float>* appRatio;
    hui::State<std::string>* appText;
    hui::State<float>* totalRatio;
    hui::State<std::string>* totalText;
    hui::State<std::string>* infoText;
};

// The settings page's cards have fixed widths and stand side by side; the
// meeting window's narrower panel stacks them at its whole width.
enum class UsageCardWidth { kFixed, kFullWidth };

// One usage bar of a card: its title, share and value text.
using UsageBarView = hui::View (*)(const std::string& title, hui::State<float>& share,
                                   hui::State<std::string>& valueText);

// A usage card: the client's and the system's bars, the machine's summary
// beneath, read out as one element named by the title.
hui::View StatisticsUsageCard(const std::string& title, const StatisticsUsageStates& s, UsageCardWidth width,
                              UsageBarView bar);
