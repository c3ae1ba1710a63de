#pragma once
// The assistant's answers of the fake conference context, kept apart from
// the rest of FakeConfContext.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include <host/halvo_data.h>
#include <vekbase/vek_string.h>

namespace fake_host {

class FakeBvaConfContext {
public:
    void SetWebinar(bool v) { webinar_ = v; }
    // A custom policy text; unset (kind, item) pairs have none.
    void SetCustomPolicyText(int kind, int item, const std::string& text) { policyTexts_[{kind, item}] = text; }
    void SetHasOtherBvaAssets(bool v) { otherAssets_ = v; }
    void SetNotesTranscriptRequestTexts(bool sameOrg, std::string title, std::string description) {
        requestTexts_[sameOrg] = {std::move(title), std::move(description)};
    }
    void SetTranscriptDeleteOptionHidden(bool v) { deleteHidden_ = v; }
    void SetTranscriptPolishFlags(std::uint32_t flags) { polishFlags_ = flags; }
    // Unset: the host has no topic.
    void SetMeetingTopic(std::string topic) {
        topic_ = std::move(topic);
        hasTopic_ = true;
    }
    std::uint32_t GetTranscriptPolishFlags() const { return polishFlags_; }
    bool GetMeetingTopic(Vek::CStringT<char>& out) const {
        if (hasTopic_) out = topic_;
        return hasTopic_;
    }

    bool IsWebinar() const { return webinar_; }
    bool GetCustomPolicyText(int kind, int item, Vek::CStringT<char>& out) const {
        auto it = policyTexts_.find({kind, item});
        if (it == policyTexts_.end()) return false;
        out = it->second;
        return true;
    }
    bool HasOtherBvaAssets() const { return otherAssets_; }
    void GetNotesTranscriptRequestTexts(bool sameOrg, Vek::CStringT<char>& title,
                                        Vek::CStringT<char>& description) const {
        auto it = requestTexts_.find(sameOrg);
        if (it == requestTexts_.end()) return;
        title = it->second.first;
        description = it->second.second;
    }
    bool IsTranscriptDeleteOptionHidden() const { return deleteHidden_; }
    // The assistant's privilege settings; empty until set.
    void SetBvaPrivilegeSettings(halvo_data::BVAPrivilegeSettings s) { privileges_ = std::move(s); }
    halvo_data::BVAPrivilegeSettings& BvaPrivilegeSettings() { return privileges_; }
    halvo_data::BVAPrivilegeSettings GetBvaPrivilegeSettings() const { return privileges_; }

private:
    bool webinar_ = false;
    std::map<std::pair<int, int>, std::string> policyTexts_;
    bool otherAssets_ = false;
    std::map<bool, std::pair<std::string, std::string>> requestTexts_;
    bool deleteHidden_ = false;
    std::uint32_t polishFlags_ = 0;
    std::string topic_;
    bool hasTopic_ = false;
    halvo_data::BVAPrivilegeSettings privileges_;
};

}  // namespace fake_host
