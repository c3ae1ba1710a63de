/*
 * Turns typed commands into figures of the fake conference and into fields of the statistics
 * display model, and prints that model back. ExecuteStatisticsCommand splits the text and hands
 * "host stats" commands to HostStats, which writes either to the conference instance or straight
 * to the shared CStatisticsDataModel. Conference figures are the source the refresh reads from, so
 * they are set apart from the display texts. After a host or refresh command the host's pending
 * work is run, so a later "state stats" prints the model after that work.
 */
#include "demo_statistics.h"

#include <optional>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <hUI/print_escape.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_controller.h>
#include <hVideoUIVelum/SettingDialog/setting_statistics/statistics_data_model.h>

#include "demo_input.h"

namespace hui_demo {

namespace {

// This is 1073741824, which fits a 32-bit int, so an accepted figure of 0 or more converts to an
// unsigned 32-bit value unchanged.
constexpr int kMaxFigure = 1 << 30;

// Reads exactly count words, from index from to the end of the command. "stats system 35 4 16384
// 8000 300" has 7 words, which matches from 2 and count 5. Use out only after true: a bad word
// leaves the figures before it in the list.
bool Numbers(const std::vector<std::string>& w, std::size_t from, std::size_t count, std::vector<int>& out) {
    if (w.size() != from + count) return false;
    out.clear();
    for (std::size_t i = from; i < w.size(); ++i) {
        int v = 0;
        // -1 stands for a missing figure.
        if (!ParseInt(w[i], -1, kMaxFigure, v)) return false;
        out.push_back(v);
    }
    return true;
}

// Maps the typed -1 to the model's marker for a missing figure; 35 stays 35.
std::uint32_t Figure(int v) { return v < 0 ? kStatisticsNoValue : static_cast<std::uint32_t>(v); }

// The switch is the third word, after "stats" and its subject, as in "stats phone on". When the
// form does not match, on is left as it was.
bool ReadOnOffWord(const std::vector<std::string>& w, bool& on) {
    if (w.size() != 3 || (w[2] != "on" && w[2] != "off")) return false;
    on = w[2] == "on";
    return true;
}

// Tries one form after another; words that fit none end in false, which the caller reports. Each
// branch checks its words before it writes, so a refused command changes neither the conference
// nor the model. Keep that order when adding a form.
bool HostStats(DemoHost& host, const std::vector<std::string>& w) {
    if (w.size() < 2) return false;
    fake_host::FakeConfInst& inst = host.ConfApp().DefaultInst();
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    const std::string& what = w[1];
    std::vector<int> n;
    if (what == "system" && Numbers(w, 2, 5, n)) {
        SystemStatisticsRecord r;
        // The core count and clock speed are fixed here; the command supplies just the five
        // figures below, in the order TOTAL APP MEMORY USED APPMEMORY.
        r.cpuCores = 8;
        r.cpuGhz = 2.4f;
        r.cpuUsageTotal = Figure(n[0]);
        r.cpuUsageApp = Figure(n[1]);
        r.memoryMb = Figure(n[2]);
        r.memoryUsedTotalMb = Figure(n[3]);
        r.memoryUsedAppMb = Figure(n[4]);
        inst.Video().SetSystemStatistics(r);
        return true;
    }
    if (what == "meeting" && Numbers(w, 2, 1, n)) {
        // The state is passed on as typed, without Figure, so -1 arrives as -1 and not as the
        // missing marker.
        inst.SetConfInstState(n[0]);
        return true;
    }
    if (what == "network" && (w.size() == 3 || w.size() == 4)) {
        int kind = 0;
        if (!ParseInt(w[2], 0, 9, kind)) return false;
        inst.ExtQuery().Network().networkType = static_cast<std::uint32_t>(kind);
        // The proxy is assigned either way: leaving out the fourth word clears one set by an
        // earlier command.
        inst.ExtQuery().Network().proxy = w.size() == 4 ? w[3] : std::string();
        return true;
    }
    // The medium sits at index 2, so the four figures start at index 3 and the command has 7
    // words.
    if (what == "media" && w.size() == 7 && Numbers(w, 3, 4, n)) {
        MediaStatisticsRecord r;
        // One figure serves both directions: a LATENCY of 40 gives a send and a receive latency of
        // 40. The same holds for jitter and for average and maximum loss.
        r.sendLatency = r.receiveLatency = Figure(n[0]);
        r.sendJitter = r.receiveJitter = Figure(n[1]);
        r.sendLossAvg = r.receiveLossAvg = Figure(n[2]);
        r.sendLossMax = r.receiveLossMax = Figure(n[3]);
        // Each medium adds fixed values of its own to the shared figures, then stores the record
        // in its own place. An unknown medium is refused before the record has been stored
        // anywhere.
        if (w[2] == "audio") {
            r.audioSendFrequency() = 48000;
            r.audioReceiveFrequencies[0] = 48000;
            inst.Audio().SetAudioStatistics(r);
        } else if (w[2] == "video") {
            r.videoReceiveWidth = 1280;
            r.videoReceiveHeight = 720;
            r.videoReceiveFps = 30;
            inst.Video().SetVideoStatistics(r);
        } else if (w[2] == "share") {
            r.shareReceiveWidth = 1920;
            r.shareReceiveHeight() = 1080;
            r.shareReceiveFps = 15;
            inst.Share().Options().ShareStatistics().record = r;
        } else {
            return false;
        }
        return true;
    }
    bool on = false;
    if (what == "phone" && ReadOnOffWord(w, on)) {
        // The tab and its parts are switched together, so one command shows or hides the whole
        // phone page.
        m->phoneTabVisible.Set(on);
        m->phoneNodesVisible.Set(on);
        m->phoneSurvivabilityVisible.Set(on);
        return true;
    }
    if (what == "sip" && ReadOnOffWord(w, on)) {
        m->sipPhoneTabVisible.Set(on);
        m->sipPhoneNodesVisible.Set(on);
        return true;
    }
    if (what == "node" && w.size() == 3) {
        // Works on a copy of the list and hands it back through Set, so the change goes through
        // the state object.
        std::vector<PhoneNodeData> nodes = m->phoneNodes.Get();
        PhoneNodeData node;
        node.texts[1] = w[2];
        // The peer goes in column 1 and the later columns get a placeholder; column 0 keeps its
        // default text.
        for (std::size_t i = 2; i < node.texts.size(); ++i) node.texts[i] = "--";
        nodes.push_back(node);
        m->phoneNodes.Set(nodes);
        return true;
    }
    if (what == "nodes" && w.size() == 3 && w[2] == "clear") {
        m->phoneNodes.Set({});
        return true;
    }
    if (what == "timer" && ReadOnOffWord(w, on)) {
        m->ToggleTimer(on);
        return true;
    }
    // The conference's bandwidth limit, then the notice composed from it.
    if (what == "limit" && w.size() == 3 && (w[2] == "off" || w[2] == "unreadable")) {
        // Both words remove the limits and differ in the switch: "off" sets it to 0, while
        // "unreadable" sets it to 1 with no limits to read, which exercises the case where a limit
        // applies but its values cannot be had.
        inst.Status().SetBandwidthLimitSwitch(w[2] == "off" ? 0 : 1);
        inst.Status().SetBandwidthLimits(std::nullopt);
        m->UpdateBandLimitInfo();
        return true;
    }
    if (what == "limit" && w.size() == 6 && Numbers(w, 2, 4, n)) {
        // The figures are taken in the order UP DOWN SENDOFF RECVOFF and passed on as typed.
        // Switch and limits must both be set before UpdateBandLimitInfo, which composes the notice
        // from them.
        inst.Status().SetBandwidthLimitSwitch(1);
        inst.Status().SetBandwidthLimits(BandLimitInfo{n[0], n[1], n[2], n[3]});
        m->UpdateBandLimitInfo();
        return true;
    }
    if (what == "register" && w.size() == 3) {
        m->phoneRegisterId.Set(w[2]);
        return true;
    }
    if (what == "vdi" && ReadOnOffWord(w, on)) {
        m->phoneVdiVisible.Set(on);
        return true;
    }
    if (what == "address" && w.size() == 3) {
        // Addresses add up from command to command. The word "clear" is reserved, so it empties
        // the list and is not added to it.
        std::vector<std::string> addresses = m->phoneIpAddressList.Get();
        if (w[2] == "clear")
            addresses.clear();
        else
            addresses.push_back(w[2]);
        m->phoneIpAddressList.Set(addresses);
        return true;
    }
    return false;
}

void PrintStatisticsState(std::ostream& out) {
    CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
    // Texts are escaped on the way out, since some of them, such as the register id and the proxy,
    // can come from typed words.
    auto line = [&](const char* name, const hui::State<std::string>& s) {
        out << "  " << name << ": " << hui::EscapeForPrint(s.Get()) << "\n";
    };
    // The running flag comes from the controller, not from the data model that supplies the rest
    // of the lines.
    out << "  selected tab: " << m->selectedTab.Get()
        << " refresh: " << (SettingStatisticsController::EnsureInstance()->IsRunning() ? "running" : "stopped") << "\n";
    line("processor", m->cpuInfoText);
    line("application processor", m->appCpuText);
    line("computer processor", m->totalCpuText);
    line("installed memory", m->memoryTotalText);
    line("application memory", m->appMemoryText);
    line("computer memory", m->totalMemoryText);
    line("bandwidth", m->bandwidthText);
    line("network", m->networkTypeText);
    line("connection", m->connectionTypeText);
    line("data centre", m->dataCenterText);
    line("encryption", m->encryptionText);
    line("proxy", m->proxyText);
    out << "  band limit notice: " << (m->bandLimitVisible.Get() ? "shown" : "hidden") << "\n";
    line("band limit", m->bandLimitText);
    line("phone register id", m->phoneRegisterId);
    line("audio send latency", m->audioSendLatency);
    line("audio send packet loss", m->audioSendPacketLoss);
    line("video receive resolution", m->videoReceiveResolution);
    line("share receive resolution", m->shareReceiveResolution);
}

}  // namespace

bool StatisticsRefreshRunning() {
    return SettingStatisticsController::EnsureInstance()->IsRunning();
}

bool ExecuteStatisticsCommand(DemoHost& host, const std::string& command, const std::string& rest, std::ostream& out) {
    const std::vector<std::string> w = Words(rest);
    if (command == "host" && !w.empty() && w[0] == "stats") {
        // A malformed "host stats" command still counts as handled: it is reported here and true
        // is returned, so no other handler should try it.
        if (!HostStats(host, w)) out << "bad host stats command: " << hui::EscapeForPrint(rest) << "\n";
        host.RunPending();
        return true;
    }
    // Only these three single words are taken; any other "stats" command falls through to false.
    // Start and stop use the same ToggleTimer call as "host stats timer".
    if (command == "stats" && w.size() == 1 && (w[0] == "start" || w[0] == "stop" || w[0] == "reset")) {
        CStatisticsDataModel* m = CStatisticsDataModel::GetInstance();
        if (w[0] == "reset")
            m->Reset();
        else
            m->ToggleTimer(w[0] == "start");
        host.RunPending();
        return true;
    }
    if (command == "state" && w.size() == 1 && w[0] == "stats") {
        PrintStatisticsState(out);
        return true;
    }
    return false;
}

void PrintStatisticsHelp(std::ostream& out) {
    out << "  host stats system TOTAL APP MEMORY USED APPMEMORY   the computer's figures (percent, MB)\n"
           "  host stats meeting STATE   the conference state (13 and 15: figures flow)\n"
           "  host stats network KIND [PROXY]   0 wired, 1 Wi-Fi, 2 PPP, 3 3G\n"
           "  host stats media audio|video|share LATENCY JITTER LOSSAVG LOSSMAX   (-1: missing)\n"
           "  host stats phone|sip on|off   the phone or SIP-phone tab present\n"
           "  host stats node PEER | nodes clear   the phone tab's call nodes\n"
           "  host stats timer on|off   the host switches the refresh (ToggleTimer)\n"
           "  host stats limit off|unreadable | limit UP DOWN SENDOFF RECVOFF   the bandwidth limit\n"
           "  host stats register ID | vdi on|off | address A|clear   the phone tab's registration\n"
           "  stats start|stop|reset   the statistics refresh (page statistics shows it)\n"
           "  state stats     the statistics figures\n";
}

}  // namespace hui_demo
