/*
 * Turns the raw figures of SettingStatisticsModel into the texts, ratios and flags that the
 * statistics page displays. A refresh comes from the timer, from a change of tab or from Start; it
 * updates the model and then writes only the states of the selected tab, plus the connection type.
 * For the two phone tabs it sends an event in place of writing figures. InitUI has to run before a
 * refresh for the translated words to be present, since the formatting reads them from the shared
 * StatisticsTexts. A figure the model calls invalid is shown as a dash.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <hUIModule/HUIClientMgr.h>
#include <vekbase/logging.h>
#include <vekbase/run_loop.h>
#include <vekbiz/app_services.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hUIModule/hui_placeholders.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h"
#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_texts.h"

namespace {

// Owned here: made by EnsureInstance and deleted by ReleaseInstance. No lock guards it, so both
// belong on the same thread.
SettingStatisticsController* g_controller = nullptr;

constexpr int kProcessInfoKind = 3;
constexpr int kEventPhoneFigures = 142;
constexpr int kEventSipPhoneFigures = 143;
// A fixed text that InitUI copies into the security version row; it is not read from the model.
constexpr const char kSecurityVersion[] = "7.2.1 (88430)";

#if defined(__GNUC__) || defined(__clang__)
// Lets GCC and Clang check the arguments against the format, as they do for printf. It works for
// literal formats, which is one more reason to keep translations out of this function.
__attribute__((format(printf, 1, 2)))
#endif
std::string Printf(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n <= 0) return std::string();
    // vsnprintf returns the length the full text would have had. For 300 characters the buffer
    // holds just 255 and the terminator, so the length is capped there to avoid reading past the
    // end. A long text is therefore cut, and an error or empty output has already returned an
    // empty string.
    return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// A for loop that runs once at most: if logging is off or the level is above 2, the body is
// skipped and the streamed operands are not evaluated. Unlike an if, it cannot capture an else
// that follows the log statement.
#define STATS_LOG                                                                                    \
    for (bool once_ = ::logging::IsClientLogEnabled() && ::logging::GetMinLogLevel() <= 2; once_; \
         once_ = false)                                                                              \
    ::logging::LogMessage("client-hui/src/hVideoUIVelum/SettingDialog/controller/setting_statistics_controller", \
                          __LINE__, 2)                                                                 \
        .stream()

// Megabytes as "N MB" below a gigabyte, else "N.NN GB" (0 reads 0.00 GB).
std::string MemoryText(int megabytes) {
    // Examples: 512 gives "512 MB", 1024 gives "1.00 GB" and 1536 gives "1.50 GB".
    const float gigabytes = static_cast<float>(megabytes) / 1024.f;
    if (gigabytes > 0.f && gigabytes < 1.f) return Printf("%d MB", megabytes);
    return Printf("%0.2f GB", static_cast<double>(gigabytes));
}

// The host's transmit rate cut to whole megabits; nothing for a NaN, an
// infinity or a rate no long long holds, which the cast cannot take.
std::optional<long long> WholeMegabits(double rate) {
    constexpr double kBound = 9223372036854775808.0;  // 2^63
    // The upper bound is exclusive because 2^63 is one more than the largest long long, while
    // -2^63 itself still fits. A NaN fails both comparisons, so the negated test catches it as
    // well. A rate of 866.7 becomes 866.
    if (!(rate >= -kBound && rate < kBound)) return std::nullopt;
    return static_cast<long long>(rate);
}

// A label: the translation cut just before its first "%@".
std::string LabelText(const char* key) {
    // For a translation such as "Channel: %@" this leaves "Channel: ", and the caller appends the
    // value. A text without the placeholder is kept whole.
    std::string text = hResString::LoadResString(key);
    const std::size_t at = text.find("%@");
    if (at != std::string::npos) text.resize(at);
    return text;
}

}  // namespace

SettingStatisticsController* SettingStatisticsController::EnsureInstance() {
    if (!g_controller) g_controller = new SettingStatisticsController();
    return g_controller;
}

void SettingStatisticsController::ReleaseInstance() {
    // Deleting null is harmless, so a second release does nothing. Clearing the pointer lets the
    // next EnsureInstance build a fresh controller.
    delete g_controller;
    g_controller = nullptr;
}

SettingStatisticsController::SettingStatisticsController() : model_(std::make_unique<SettingStatisticsModel>()) {
    // The destructor stops the timer on the main loop: it must outlive the controller.
    (void)Vek::RunLoop::Main();
}

SettingStatisticsController::~SettingStatisticsController() {
    // The model goes first: a refresh that still arrives during teardown finds model_ empty and
    // returns early.
    model_.reset();
    timer_.Stop();
}

void SettingStatisticsController::FollowModel() {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // InitUI runs for each build of the page and UpdateUI for each refresh, so the usual case is
    // that the right state is already being watched. SameAs notices when the data model has been
    // replaced and its selectedTab is a different state.
    if (watching_ && watchedTab_.SameAs(m->selectedTab)) return;
    watchedTab_ = m->selectedTab;
    // Refreshing on a tab change fills the new tab immediately instead of leaving old texts there
    // until the next tick. The callback captures this, so it must not be called after the
    // controller is gone.
    watchedTab_.SetUpdate([this](const int&) { RefreshStatistics(); });
    watching_ = true;
}

void SettingStatisticsController::InitUI() {
    FollowModel();
    // A reference to the shared texts, so the assignments below are what the formatting methods
    // read later. Running InitUI again loads them afresh.
    CStatisticsTexts& t = StatisticsTexts();
    t.cores = hResString::LoadResString("LN_HUIST_Cores_819462");
    t.high = hResString::LoadResString("LN_High_39041");
    t.medium = hResString::LoadResString("LN_Medium_148704");
    t.send = hResString::LoadResString("LN_HUIST_Send_819462");
    t.receive = hResString::LoadResString("LN_HUIST_Receive_819462");
    t.wired = hResString::LoadResString("LN_HUIST_Wired_819462");
    t.wifi = "Wi-Fi";
    t.threeG = "3G";
    t.ppp = "PPP";
    t.e2eSuffix = hResString::LoadResString("LN_HUIST_E2E_819462");
    t.onPremise = hResString::LoadResString("LN_Security_Connect_On_Premise_Data_Center_151956");
    t.twoPlace = hResString::LoadResString("LN_HUIST_You_Are_Connected_2_819462");
    t.threePlace = hResString::LoadResString("LN_HUIST_You_Are_Connected_3_819462");
    t.namedOwner = hResString::LoadResString("LN_HUIST_You_Are_Connected_33_819462");
    t.ownOwner = hResString::LoadResString("LN_HUIST_You_Are_Connected_22_819462");
    t.direct = hResString::LoadResString("Direct");
    t.cloud = hResString::LoadResString("Cloud");
    t.hostOwner = hResString::LoadResString("LN_Security_Connect_Controlled_By_Host_435564");
    t.globalOnPremise = hResString::LoadResString("LN_Security_Connect_Halvo_On_Premise_Data_Center_151956");
    t.namedHostOwner = hResString::LoadResString("LN_Security_Connect_Controlled_By_Host_959483");
    CStatisticsDataModel::GetInstance()->securityVersionText.Set(std::string(kSecurityVersion));
    // Comes last because it picks between the direct and cloud texts loaded above.
    UpateConnectionP2PStatus();
}

void SettingStatisticsController::OnTimer(unsigned int timerId) {
    // Ignores ticks of other timers, and also a tick that was already on its way when Stop was
    // called.
    if (timerId != kRefreshTimerId || !timer_.IsRunning()) return;
    RefreshStatistics();
}

void SettingStatisticsController::RefreshStatistics() {
    // The result of Update is dropped on purpose of the display: the states are rewritten either
    // way, and figures without a valid value turn into dashes.
    if (!model_) return;
    (void)model_->Update();
    UpdateUI();
}

void SettingStatisticsController::Start() {
    // A handle of 0 means not registered. A second Start therefore does not register twice, and a
    // registration that returned 0 is tried again.
    if (processInfoHandle_ == 0)
        processInfoHandle_ = halvo_process_info::RegisterProcessInfoCollection(kProcessInfoKind, kRefreshIntervalMs);
    // Done before the timer starts, so the page has figures at once and not only after the first
    // interval.
    RefreshStatistics();
    timer_.Start(kRefreshIntervalMs);
}

void SettingStatisticsController::Stop() {
    // Zeroing the handle makes a repeated Stop harmless and sends UpdateOverall back to the
    // model's own application figures.
    if (processInfoHandle_ != 0) {
        halvo_process_info::UnregisterProcessInfoCollection(processInfoHandle_);
        processInfoHandle_ = 0;
    }
    timer_.Stop();
}

void SettingStatisticsController::UpateConnectionP2PStatus() {
    if (!model_) return;
    // The dash stays unless statistics are available, so neither direct nor cloud is claimed
    // without a connection to judge by.
    std::string text = kStatisticsDash;
    if (model_->IsStatisticsAvailable())
        text = model_->IsP2PConnection() ? StatisticsTexts().direct : StatisticsTexts().cloud;
    CStatisticsDataModel::GetInstance()->connectionTypeText.Set(text);
}

void SettingStatisticsController::UpdateNetWorkDataCenter() {
    STATS_LOG << "UpdateNetWorkDataCenter" << " ";
    if (!model_) return;
    const CStatisticsTexts& t = StatisticsTexts();
    std::string text;
    // Each branch only chooses the text, which is stored once at the end. An unknown type leaves
    // it empty, and that clears whatever the row showed before.
    switch (model_->GetDataCenterRegionType()) {
        case kDataCenterRegionPublic: {
            STATS_LOG << "UpdateNetWorkDataCenter" << "dc_type is CONF_DC_REGION_TYPE_PUBLIC" << " ";
            Vek::CStringT<char> regionText;
            std::vector<Vek::CStringT<char>> list;
            model_->GetDataCenterList(&regionText, &list);
            const std::string region = regionText.str();
            // An owner takes precedence over the number of data centers: only the first entry of
            // the list is used here. Placeholders are supplied just for the values that exist, and
            // the owner's name decides between the two templates.
            if (model_->IsDataCenterControlledByOwner()) {
                const std::string owner = model_->GetDataCenterOwnerName().str();
                std::vector<std::pair<std::string, std::string>> values;
                if (!region.empty()) values.emplace_back("@1", region);
                if (!list.empty()) values.emplace_back("@2", list.front().str());
                if (!owner.empty()) values.emplace_back("@3", owner);
                text = FillPlaceholders(owner.empty() ? t.ownOwner : t.namedOwner, values, PlaceholderFill::kEvery);
            } else if (list.size() == 1) {
                text = FillPlaceholders(t.twoPlace, {{"@1", region}, {"@2", list[0].str()}}, PlaceholderFill::kEvery);
            } else if (list.size() >= 2) {
                std::string first;
                // Joins all but the last entry, which gets a placeholder of its own. For A, B and
                // C, @2 becomes "A,B" and @3 becomes "C"; for two entries @2 is simply the first.
                for (std::size_t i = 0; i + 1 < list.size(); ++i) {
                    if (i) first += ",";
                    first += list[i].str();
                }
                text = FillPlaceholders(t.threePlace, {{"@1", region}, {"@2", first}, {"@3", list.back().str()}},
                                        PlaceholderFill::kEvery);
            } else {
                // With no owner and an empty list there is nothing to name, so the row is left
                // empty.
                STATS_LOG << "UpdateNetWorkDataCenter" << "vecDCInfo size is error" << " ";
            }
            break;
        }
        case kDataCenterRegionOnPremise:
            STATS_LOG << "UpdateNetWorkDataCenter" << " dc_type is CONF_DC_REGION_TYPE_ONPREM" << " ";
            text = t.onPremise;
            break;
        case kDataCenterRegionHybrid: {
            STATS_LOG << "UpdateNetWorkDataCenter" << " dc_type is CONF_DC_REGION_TYPE_HYBRID" << " ";
            if (!model_->IsDataCenterControlledByOwner()) {
                text = t.globalOnPremise;
                break;
            }
            const std::string name = model_->GetHostDataCenterName().str();
            // The host's name appears only if it is present and the model allows it to be shown;
            // otherwise the general wording is used.
            if (!name.empty() && model_->IsHostDataCenterNameShown())
                text = FillPlaceholders(t.namedHostOwner, {{"%@", name}}, PlaceholderFill::kEvery);
            else
                text = t.hostOwner;
            break;
        }
        default: break;
    }
    CStatisticsDataModel::GetInstance()->dataCenterText.Set(text);
}

std::string SettingStatisticsController::FormatMilliseconds(std::uint32_t value) {
    // A missing model and an invalid value look alike to the user: both give the dash. A value of
    // 45 gives "45 ms".
    if (!model_ || !model_->IsValidValue(value)) return kStatisticsDash;
    return Printf("%d ms", static_cast<int>(value));
}

std::string SettingStatisticsController::FormatPacketLoss(std::uint32_t average, std::uint32_t maximum) {
    if (!model_ || !model_->IsValidValue(average) || !model_->IsValidValue(maximum)) return kStatisticsDash;
    // Both figures come in tenths of a percent: 25 and 120 give "2.5%  (12.0%)", the average first
    // and the maximum in brackets. If either is invalid, the whole text is a dash.
    return Printf("%0.1f%%  (%0.1f%%)", static_cast<double>(static_cast<float>(average) / 10.f),
                  static_cast<double>(static_cast<float>(maximum) / 10.f));
}

std::string SettingStatisticsController::FormatResolution(std::uint32_t width, std::uint32_t height) {
    // Both dimensions must pass the short and the full validity check, so a half-known size such
    // as a width without a height is not shown.
    if (!model_ || !model_->IsValidShortValue(width) || !model_->IsValidShortValue(height) ||
        !model_->IsValidValue(width) || !model_->IsValidValue(height))
        return kStatisticsDash;
    return Printf("%dx%d", static_cast<int>(width), static_cast<int>(height));
}

std::string SettingStatisticsController::FormatFrameRate(std::uint32_t value) {
    if (!model_ || !model_->IsValidValue(value)) return kStatisticsDash;
    return Printf("%d fps", static_cast<int>(value));
}

void SettingStatisticsController::UpdateUI() {
    // A model made after a release gets the tab-change refresh once a view hung it on the old one.
    if (watching_) FollowModel();
    CStatisticsDataModel& m = *CStatisticsDataModel::GetInstance();
    // The numbers follow the order in which SettingPanelStatistics::Build adds its tabs. Tabs that
    // are not selected keep their last texts.
    switch (m.selectedTab.Get()) {
        case 0:
            // UpdateOverall and UpdateShare use model_ without a check of their own, so it is made
            // here. UpdateAudio and UpdateVideo check it themselves.
            if (model_) UpdateOverall(m);
            break;
        case 1: UpdateAudio(m); break;
        case 2: UpdateVideo(m); break;
        case 3:
            if (model_) UpdateShare(m);
            break;
        case 4: HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventPhoneFigures)); break;
        case 5: HUIClientMgr::NotifyEvent(HUINewSettingEvent(kEventSipPhoneFigures)); break;
        default: break;
    }
    UpateConnectionP2PStatus();
}

void SettingStatisticsController::UpdateOverall(CStatisticsDataModel& m) {
    const CStatisticsTexts& t = StatisticsTexts();
    SettingStatisticsModel& s = *model_;
    // The cores text is a translation: its "%d" is filled as plain text, never by printf.
    m.cpuInfoText.Set(Printf("%0.1fGHz ", static_cast<double>(s.GetCpuFrequency())) +
                      FillTemplate(t.cores, std::to_string(s.GetCpuCoreCount()), "%d"));

    // The unclamped value is kept for the load word, while the number and the bar use the one
    // limited to 0 to 100. A raw 104 reads as 100% with the high word.
    const int raw = static_cast<int>(s.GetTotalCpuUsage());
    const int total = std::max(std::min(raw, 100), 0);
    std::uint64_t realtime = 0;
    std::uint32_t count = 0;
    int app = 0;
    // The figure for all processes is preferred, but it counts only if collection is registered,
    // the call succeeds and at least one process was counted. Otherwise the model's figure is
    // used.
    if (processInfoHandle_ != 0 && halvo_process_info::GetRealtimeAllProcCPUUsage(realtime, count) && count != 0)
        app = static_cast<int>(static_cast<std::uint32_t>(realtime));
    else
        app = static_cast<int>(s.GetAppCpuUsage());
    // The two figures come from different sources and can disagree. With 30 for the application
    // and 25 in total, the application is shown as 25%, so its bar cannot be longer than the
    // total's.
    app = std::max(std::min(app, total), 0);
    m.appCpuText.Set(Printf("%d%%", app));
    m.appCpuRatio.Set(static_cast<float>(app) / 100.f);
    m.totalCpuRatio.Set(static_cast<float>(total) / 100.f);
    std::string totalText = Printf("%d%%", total);
    if (raw >= 90)
        totalText += " (" + t.high + ")";
    else if (raw >= 80)
        totalText += " (" + t.medium + ")";
    m.totalCpuText.Set(totalText);

    // Memory is counted in megabytes. The limits form a chain, application up to used up to
    // installed, which keeps both ratios between 0 and 1.
    const int installed = std::max(static_cast<int>(s.GetTotalMemory()), 0);
    const int used = std::max(std::min(static_cast<int>(s.GetUsedMemory()), installed), 0);
    int appMemory = 0;
    // The variables were used for the CPU query; without the reset, a count left from there could
    // make an unfilled answer look valid.
    realtime = 0;
    count = 0;
    if (processInfoHandle_ != 0 && halvo_process_info::GetRealtimeAllProcMemUsage(realtime, count) && count != 0)
        appMemory = static_cast<int>(static_cast<std::uint32_t>(realtime));
    else
        appMemory = static_cast<int>(s.GetAppMemoryUsage());
    appMemory = std::max(std::min(appMemory, used), 0);
    m.memoryTotalText.Set(Printf("%0.2f GB", static_cast<double>(static_cast<float>(installed) / 1024.f)));
    m.appMemoryText.Set(MemoryText(appMemory));
    // Guards the division. Without installed memory the bar keeps its previous ratio, though the
    // texts are still set.
    if (installed > 0) m.appMemoryRatio.Set(static_cast<float>(appMemory) / static_cast<float>(installed));
    std::string usedText = MemoryText(used);
    // No load word without installed memory: the share of nothing is no load.
    if (installed > 0) {
        const float load = static_cast<float>(used) / static_cast<float>(installed);
        // With 16384 installed and 12288 used the load is 0.75, which adds the medium word.
        if (load >= 0.85f)
            usedText += " (" + t.high + ")";
        else if (load >= 0.7f)
            usedText += " (" + t.medium + ")";
    }
    m.totalMemoryText.Set(usedText);
    if (installed > 0) m.totalMemoryRatio.Set(static_cast<float>(used) / static_cast<float>(installed));

    if (s.IsStatisticsAvailable())
        m.bandwidthText.Set(Printf("%u kb/s ", s.GetSendBandwidth() >> 10) + t.send + "   " +
                            Printf("%u kb/s ", s.GetReceiveBandwidth() >> 10) + t.receive);
    else
        m.bandwidthText.Set(std::string(kStatisticsDash));

    const std::uint32_t networkType = s.GetNetworkType();
    switch (networkType) {
        case 0: m.networkTypeText.Set(t.wired); break;
        case 1: m.networkTypeText.Set(t.wifi); break;
        case 2: m.networkTypeText.Set(t.ppp); break;
        case 3: m.networkTypeText.Set(t.threeG); break;
        default: m.networkTypeText.Set(std::string(kStatisticsDash)); break;
    }
    const std::string proxy = s.GetProxy().str();
    m.proxyText.Set(proxy.empty() ? std::string(kStatisticsDash) : proxy);

    std::string encryption;
    switch (s.GetEncryptionAlgorithm()) {
        case 1: encryption = "AES-256-ECB"; break;
        case 2: encryption = "AES-256-GCM"; break;
        default: encryption = kStatisticsDash; break;
    }
    // Added to whatever was chosen above, including the dash for an algorithm without a name here.
    if (s.IsE2EEncryption()) encryption += t.e2eSuffix;
    m.encryptionText.Set(encryption);

    if (networkType == 1 && s.IsStatisticsAvailable()) {
        m.wifiStatsVisible.Set(true);
        m.wifiStatsText.Set(WifiText());
    } else {
        // Hiding the button is enough; the old details text stays in its state and is rewritten
        // before the button is shown again.
        m.wifiStatsVisible.Set(false);
    }
    UpdateNetWorkDataCenter();
}

std::string SettingStatisticsController::WifiText() {
    const std::string channel = LabelText("LN_Settings_Statistics_Channel_%@_475211");
    const std::string signal = LabelText("LN_Settings_Statistics_RSSI_%@_475211");
    const std::string noise = LabelText("LN_Settings_Statistics_Noise_%@_475211");
    const std::string rate = LabelText("LN_Settings_Statistics_Tx_Rate_%@_475211");
    const std::string phy = LabelText("LN_Settings_Statistics_PHY_Mode_%@_475211");
    const std::string dbm = hResString::LoadResString("LN_Settings_Statistics_dBm_475211");
    const std::string mbps = hResString::LoadResString("LN_Settings_Statistics_Mbps_475211");
    WifiInfo info;
    // Preset to a failure code, so a call that reports success without filling in info still fails
    // the test below.
    info.resultCode = 3;
    if (model_->GetWifiInfo(&info) != 0 && info.resultCode == 0) {
        std::string text = channel + std::to_string(info.channel) + "\r\n";
        // Signal strength is shown as negative: a positive 55 gets a minus sign, while -55 already
        // has one and 0 gets none. The noise on the next line is printed with the sign it has.
        text += signal + (info.rssi > 0 ? "-" : "") + std::to_string(info.rssi) + " " + dbm + "\r\n";
        text += noise + std::to_string(info.noiseDbm) + " " + dbm + "\r\n";
        const std::optional<long long> rateMbps = WholeMegabits(info.txRateMbps);
        text += rate + (rateMbps ? std::to_string(*rateMbps) + " " + mbps : std::string("-")) + "\r\n";
        text += phy + info.phyMode.str();
        return text;
    }
    // Keeps the same five labelled lines as the successful case, with a dash for each value.
    return channel + "- \r\n" + signal + "-\r\n" + noise + "-\r\n" + rate + "-\r\n" + phy + "-";
}

void SettingStatisticsController::UpdateAudio(CStatisticsDataModel& m) {
    if (!model_) return;
    SettingStatisticsModel& s = *model_;
    const std::uint32_t sendFrequency = s.GetAudioSendFrequency();
    // Whole kilohertz by integer division: 48000 gives "48 KHz" and 44100 gives "44 KHz".
    m.audioSendFrequency.Set(s.IsValidValue(sendFrequency) ? Printf("%d KHz", static_cast<int>(sendFrequency / 1000))
                                                          : std::string(kStatisticsDash));
    std::string receive;
    if (s.IsStatisticsAvailable()) {
        for (std::uint32_t f : s.GetAudioReceiveFrequencies()) {
            // Entries without a value are skipped, so they leave no empty place between the bars.
            // 48000, 0 and 16000 give "48|16", and the unit is added once at the end. Equal
            // frequencies are not merged.
            if (f == 0 || f == kStatisticsNoValue) continue;
            if (!receive.empty()) receive += "|";
            receive += Printf("%d", static_cast<int>(f / 1000));
        }
    }
    m.audioReceiveFrequency.Set(receive.empty() ? std::string(kStatisticsDash) : receive + " KHz");
    m.audioSendLatency.Set(FormatMilliseconds(s.GetAudioSendLatency()));
    m.audioReceiveLatency.Set(FormatMilliseconds(s.GetAudioReceiveLatency()));
    m.audioSendJitter.Set(FormatMilliseconds(s.GetAudioSendJitter()));
    m.audioReceiveJitter.Set(FormatMilliseconds(s.GetAudioReceiveJitter()));
    m.audioSendPacketLoss.Set(FormatPacketLoss(s.GetAudioSendPacketLossAvg(), s.GetAudioSendPacketLossMax()));
    m.audioReceivePacketLoss.Set(FormatPacketLoss(s.GetAudioReceivePacketLossAvg(), s.GetAudioReceivePacketLossMax()));
}

void SettingStatisticsController::UpdateVideo(CStatisticsDataModel& m) {
    if (!model_) return;
    SettingStatisticsModel& s = *model_;
    m.videoSendLatency.Set(FormatMilliseconds(s.GetVideoSendLatency()));
    m.videoReceiveLatency.Set(FormatMilliseconds(s.GetVideoReceiveLatency()));
    m.videoSendJitter.Set(FormatMilliseconds(s.GetVideoSendJitter()));
    m.videoReceiveJitter.Set(FormatMilliseconds(s.GetVideoReceiveJitter()));
    m.videoSendPacketLoss.Set(FormatPacketLoss(s.GetVideoSendPacketLossAvg(), s.GetVideoSendPacketLossMax()));
    m.videoReceivePacketLoss.Set(FormatPacketLoss(s.GetVideoReceivePacketLossAvg(), s.GetVideoReceivePacketLossMax()));
    m.videoSendResolution.Set(FormatResolution(s.GetVideoSendWidth(), s.GetVideoSendHeight()));
    m.videoReceiveResolution.Set(FormatResolution(s.GetVideoReceiveWidth(), s.GetVideoReceiveHeight()));
    // The sent rate is converted to the unsigned type that FormatFrameRate checks; the received
    // one is passed as it is.
    m.videoSendFrameRate.Set(FormatFrameRate(static_cast<std::uint32_t>(s.GetVideoSendFps())));
    m.videoReceiveFrameRate.Set(FormatFrameRate(s.GetVideoReceiveFps()));
}

void SettingStatisticsController::UpdateShare(CStatisticsDataModel& m) {
    // Relies on the caller's check of model_. The formatting helpers turn each invalid figure into
    // a dash separately, so one missing value does not blank the others.
    SettingStatisticsModel& s = *model_;
    m.shareSendLatency.Set(FormatMilliseconds(s.GetShareSendLatency()));
    m.shareReceiveLatency.Set(FormatMilliseconds(s.GetShareReceiveLatency()));
    m.shareSendJitter.Set(FormatMilliseconds(s.GetShareSendJitter()));
    m.shareReceiveJitter.Set(FormatMilliseconds(s.GetShareReceiveJitter()));
    m.shareSendPacketLoss.Set(FormatPacketLoss(s.GetShareSendPacketLossAvg(), s.GetShareSendPacketLossMax()));
    m.shareReceivePacketLoss.Set(FormatPacketLoss(s.GetShareReceivePacketLossAvg(), s.GetShareReceivePacketLossMax()));
    m.shareSendResolution.Set(FormatResolution(s.GetShareSendWidth(), s.GetShareSendHeight()));
    m.shareReceiveResolution.Set(FormatResolution(s.GetShareReceiveWidth(), s.GetShareReceiveHeight()));
    m.shareSendFrameRate.Set(FormatFrameRate(static_cast<std::uint32_t>(s.GetShareSendFps())));
    m.shareReceiveFrameRate.Set(FormatFrameRate(s.GetShareReceiveFps()));
}
