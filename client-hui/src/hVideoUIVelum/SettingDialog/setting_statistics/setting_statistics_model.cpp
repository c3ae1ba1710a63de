/*
 * Copies the host's computer, audio, video and share figures into the model on each Update and
 * answers most getters from those copies. Update finds its services and reads the computer record
 * before it writes a member, so a refusal leaves the last snapshot whole. Figures are handed out
 * as stored, missing marks included, and IsValidValue tells them apart using the availability
 * noted by that same Update. Encryption, data centre, Wi-Fi and peer-to-peer answers bypass the
 * snapshot and ask the conference instance or context at the moment of the call.
 */
#include "hVideoUIVelum/SettingDialog/setting_statistics/setting_statistics_model.h"

#include "hUIModule/hUIModule/hui_vek_interface.h"

namespace {

constexpr int kFreshFigures = 1;
// Handed to the host's media queries along with the record; being a sizeof, it follows a change to
// the struct.
constexpr std::uint32_t kRecordSize = sizeof(MediaStatisticsRecord);

// States 13 and 15 of a conference instance: in the meeting, figures flowing.
bool StatisticsFlow(IVekConfInst* inst) { return inst && (inst->GetConfInstState() & ~2) == 13; }

}  // namespace

// The records are allocated once here; Update later writes into them and does not replace the
// pointers.
SettingStatisticsModel::SettingStatisticsModel()
    : systemStats_(std::make_unique<SystemStatisticsRecord>()),
      audioStats_(std::make_unique<MediaStatisticsRecord>()),
      videoStats_(std::make_unique<MediaStatisticsRecord>()),
      shareStats_(std::make_unique<MediaStatisticsRecord>()) {}

SettingStatisticsModel::~SettingStatisticsModel() = default;

bool SettingStatisticsModel::Update() {
    if (!systemStats_ || !audioStats_ || !shareStats_) return false;
    IVekConfInst* inst = GetDefaultConfInst();
    // The context is not read in this method; its presence is only a condition for taking a
    // snapshot.
    if (!inst || !GetConfContext()) return false;
    IConfInstExtQueryAPI* network = GetActiveConfInstSlot9Interface();
    IAudioSettingAPI* audio = GetActiveAudioSettingAPI();
    IVideoSettingAPI* video = GetActiveVideoSettingAPI();
    IShareSettingAPI* share = GetActiveShareSettingAPI();
    IConfUserList* users = GetActiveConfUserList();
    if (!network || !audio || !video || !share || !users) return false;
    IShareOptionAPI* shareOptions = share->GetOptionAPI();
    // Either step behind the share service may give null, and both cases end in a null shareStats,
    // so the one test below covers them.
    IShareStatisticsAPI* shareStats = shareOptions ? shareOptions->GetShareStatisticsAPI() : nullptr;
    if (!shareStats) return false;
    // A computer record the host cannot give counts as a missing service.
    SystemStatisticsRecord system;
    // Read into a local, because a failure here must still leave the stored record untouched.
    if (!video->QuerySystemStatistics(system, kFreshFigures)) return false;

    // The mask in StatisticsFlow clears bit 1: 15 (1111) becomes 13 and 13 (1101) stays, while 14
    // (1110) becomes 12 and fails.
    statisticsAvailable_ = StatisticsFlow(inst) ? 1 : 0;

    // The send blocks are looked up by the user's own id; while the list has no such user, they
    // keep what an earlier snapshot put there.
    if (IConfUser* myself = users->GetMyself()) {
        const std::uint32_t userId = myself->GetUserId();
        shareStats->QuerySendInfo(userId, shareSendInfo_);
        // The call wants a second record to fill; its content is dropped, as the video figures
        // come from QueryVideoStatistics below.
        MediaStatisticsRecord scratch;
        video->QueryVideoSendInfo(userId, videoSendInfo_, scratch);
    }

    *systemStats_ = system;
    // Audio and video are filled directly in the stored records, and the outcome of these queries
    // does not affect the return value.
    audio->QueryAudioStatistics(*audioStats_, kRecordSize);
    if (videoStats_) video->QueryVideoStatistics(*videoStats_, kRecordSize);
    networkType_ = network->GetNetworkType();
    network->GetProxy(proxy_, 0);

    if (shareStats_) {
        // Share goes through a fresh record that then replaces the stored one whole, so no field
        // of the previous snapshot is left in it.
        MediaStatisticsRecord scratch;
        shareStats->QueryShareStatistics(scratch, kRecordSize);
        *shareStats_ = scratch;
    }
    // Also reached when the meeting is in another state than 13 or 15; callers learn that from
    // IsStatisticsAvailable, not from this result.
    return true;
}

// Defines one getter that returns the field unfiltered. A 0 can mean that there is no record,
// while a figure the host lacks comes back as its missing mark, so callers test the value with
// IsValidValue before showing it.
#define HUI_STAT_FIELD(getter, record, field) \
    std::uint32_t SettingStatisticsModel::getter() { return record ? record->field : 0; }

std::uint32_t SettingStatisticsModel::GetCpuCoreCount() { return systemStats_ ? systemStats_->cpuCores : 0; }
float SettingStatisticsModel::GetCpuFrequency() { return systemStats_ ? systemStats_->cpuGhz : 0.f; }
HUI_STAT_FIELD(GetAppCpuUsage, systemStats_, cpuUsageApp)
HUI_STAT_FIELD(GetTotalCpuUsage, systemStats_, cpuUsageTotal)
HUI_STAT_FIELD(GetAppMemoryUsage, systemStats_, memoryUsedAppMb)
HUI_STAT_FIELD(GetTotalMemory, systemStats_, memoryMb)
HUI_STAT_FIELD(GetUsedMemory, systemStats_, memoryUsedTotalMb)

HUI_STAT_FIELD(GetAudioSendLatency, audioStats_, sendLatency)
HUI_STAT_FIELD(GetAudioSendJitter, audioStats_, sendJitter)
HUI_STAT_FIELD(GetAudioSendPacketLossAvg, audioStats_, sendLossAvg)
HUI_STAT_FIELD(GetAudioSendPacketLossMax, audioStats_, sendLossMax)
HUI_STAT_FIELD(GetAudioReceiveLatency, audioStats_, receiveLatency)
HUI_STAT_FIELD(GetAudioReceiveJitter, audioStats_, receiveJitter)
HUI_STAT_FIELD(GetAudioReceivePacketLossAvg, audioStats_, receiveLossAvg)
HUI_STAT_FIELD(GetAudioReceivePacketLossMax, audioStats_, receiveLossMax)

HUI_STAT_FIELD(GetVideoSendLatency, videoStats_, sendLatency)
HUI_STAT_FIELD(GetVideoSendJitter, videoStats_, sendJitter)
HUI_STAT_FIELD(GetVideoSendPacketLossAvg, videoStats_, sendLossAvg)
HUI_STAT_FIELD(GetVideoSendPacketLossMax, videoStats_, sendLossMax)
HUI_STAT_FIELD(GetVideoReceiveWidth, videoStats_, videoReceiveWidth)
HUI_STAT_FIELD(GetVideoReceiveHeight, videoStats_, videoReceiveHeight)
HUI_STAT_FIELD(GetVideoReceiveLatency, videoStats_, receiveLatency)
HUI_STAT_FIELD(GetVideoReceiveJitter, videoStats_, receiveJitter)
HUI_STAT_FIELD(GetVideoReceivePacketLossAvg, videoStats_, receiveLossAvg)
HUI_STAT_FIELD(GetVideoReceivePacketLossMax, videoStats_, receiveLossMax)
HUI_STAT_FIELD(GetVideoReceiveFps, videoStats_, videoReceiveFps)

HUI_STAT_FIELD(GetShareSendLatency, shareStats_, sendLatency)
HUI_STAT_FIELD(GetShareSendJitter, shareStats_, sendJitter)
HUI_STAT_FIELD(GetShareSendPacketLossAvg, shareStats_, sendLossAvg)
HUI_STAT_FIELD(GetShareSendPacketLossMax, shareStats_, sendLossMax)
HUI_STAT_FIELD(GetShareReceiveWidth, shareStats_, shareReceiveWidth)
HUI_STAT_FIELD(GetShareReceiveLatency, shareStats_, receiveLatency)
HUI_STAT_FIELD(GetShareReceiveJitter, shareStats_, receiveJitter)
HUI_STAT_FIELD(GetShareReceivePacketLossAvg, shareStats_, receiveLossAvg)
HUI_STAT_FIELD(GetShareReceivePacketLossMax, shareStats_, receiveLossMax)
HUI_STAT_FIELD(GetShareReceiveFps, shareStats_, shareReceiveFps)

#undef HUI_STAT_FIELD

std::uint32_t SettingStatisticsModel::GetAudioSendFrequency() {
    // This figure and the share receive height come from methods of the record rather than plain
    // fields, so the macro above does not fit them.
    return audioStats_ ? audioStats_->audioSendFrequency() : 0;
}
std::uint32_t SettingStatisticsModel::GetShareReceiveHeight() {
    return shareStats_ ? shareStats_->shareReceiveHeight() : 0;
}

std::vector<std::uint32_t> SettingStatisticsModel::GetAudioReceiveFrequencies() {
    if (!audioStats_) return {};
    // The length follows the host's array, and missing entries keep their positions; callers must
    // test each element.
    return std::vector<std::uint32_t>(std::begin(audioStats_->audioReceiveFrequencies),
                                      std::end(audioStats_->audioReceiveFrequencies));
}

std::uint32_t SettingStatisticsModel::GetSendBandwidth() {
    // The sum needs all three records; without one of them the answer is 0, not a partial total.
    if (!audioStats_ || !videoStats_ || !shareStats_) return 0;
    std::uint32_t sum = 0;
    // Missing marks are skipped so that they do not distort the total: share 300, audio 40 and a
    // missing video figure give 340. While statistics are unavailable each term is rejected and
    // the sum is 0.
    for (const MediaStatisticsRecord* r : {shareStats_.get(), audioStats_.get(), videoStats_.get()})
        if (IsValidValue(r->sendBandwidth)) sum += r->sendBandwidth;
    return sum;
}

std::uint32_t SettingStatisticsModel::GetReceiveBandwidth() {
    // Same rules as GetSendBandwidth, applied to the receive side.
    if (!audioStats_ || !videoStats_ || !shareStats_) return 0;
    std::uint32_t sum = 0;
    for (const MediaStatisticsRecord* r : {shareStats_.get(), audioStats_.get(), videoStats_.get()})
        if (IsValidValue(r->receiveBandwidth)) sum += r->receiveBandwidth;
    return sum;
}

std::uint32_t SettingStatisticsModel::IsP2PConnection() {
    IVekConfInst* inst = GetDefaultConfInst();
    IConfInstExtQueryAPI* network = inst ? inst->GetExtQueryAPI() : nullptr;
    // Checks the instance's state now instead of the stored availability, so the answer can change
    // between two snapshots. A 0 covers both "not peer to peer" and "cannot tell".
    if (!network || !StatisticsFlow(inst)) return 0;
    return network->IsP2PConnection();
}

std::uint32_t SettingStatisticsModel::GetEncryptionAlgorithm() {
    IConfContext* context = GetConfContext();
    // 0 also stands for a missing context, so it does not by itself identify an algorithm.
    return context ? context->GetEncryptionAlgorithm() : 0;
}

std::uint32_t SettingStatisticsModel::IsE2EEncryption() {
    IConfContext* context = GetConfContext();
    return context ? context->IsE2EEncryption() : 0;
}

bool SettingStatisticsModel::IsValidValue(std::uint32_t value) {
    // Availability dates from the last successful Update; before the first one it is 0 and each
    // value is rejected.
    return statisticsAvailable_ != 0 && value != kStatisticsNoValue;
}

bool SettingStatisticsModel::IsValidShortValue(std::uint32_t value) {
    // Same availability test but a different mark, so the two checks are not interchangeable.
    return statisticsAvailable_ != 0 && value != kStatisticsNoShortValue;
}

std::uint32_t SettingStatisticsModel::IsDataCenterControlledByOwner() {
    IConfContext* context = GetConfContext();
    return context ? context->IsDataCenterControlledByOwner() : 0;
}

std::uint32_t SettingStatisticsModel::HasCustomDataCenterText() {
    IConfContext* context = GetConfContext();
    return context ? context->HasCustomDataCenterText() : 0;
}

Vek::CStringT<char> SettingStatisticsModel::GetDataCenterOwnerName() {
    // Asks the instance of the active kind, whereas GetHostDataCenterName asks the default one.
    IVekConfInst* inst = GetConfInstByKind(GetActiveConfInstKind());
    return inst ? inst->GetDataCenterOwnerName() : Vek::CStringT<char>();
}

Vek::CStringT<char> SettingStatisticsModel::GetCustomDataCenterText() {
    IConfContext* context = GetConfContext();
    return context ? context->GetCustomDataCenterText() : Vek::CStringT<char>();
}

std::uint32_t SettingStatisticsModel::GetDataCenterRegionType() {
    IConfContext* context = GetConfContext();
    return context ? context->GetDataCenterRegionType() : 0;
}

void SettingStatisticsModel::GetDataCenterList(Vek::CStringT<char>* region,
                                               std::vector<Vek::CStringT<char>>* locations) {
    IConfContext* context = GetConfContext();
    // With a null argument or no context the caller's outputs keep their old content, so clear
    // them beforehand if they are reused.
    if (!context || !region || !locations) return;
    context->GetDataCenterList(*region, *locations);
}

std::uint32_t SettingStatisticsModel::GetWifiInfo(WifiInfo* info) {
    IVekConfInst* inst = GetDefaultConfInst();
    IConfInstExtQueryAPI* network = inst ? inst->GetExtQueryAPI() : nullptr;
    // Unlike IsP2PConnection, this does not require the meeting to be in state 13 or 15.
    if (!network || !info) return 0;
    return network->GetWifiInfo(*info);
}

std::uint32_t SettingStatisticsModel::IsHostDataCenterNameShown() {
    IConfContext* context = GetConfContext();
    return context ? context->IsHostDataCenterNameShown() : 0;
}

Vek::CStringT<char> SettingStatisticsModel::GetHostDataCenterName() {
    IVekConfInst* inst = GetDefaultConfInst();
    return inst ? inst->GetHostDataCenterName() : Vek::CStringT<char>();
}
