// The builders of the security popover: one host record into the manager's
// states. Placeholders are replaced at their first occurrence, as plain text
// and in one pass, so a name holding a placeholder is never replaced again.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hUIModule/HUIClientMgr.h"
#include "hUIModule/hResString.h"
#include "hUIModule/hres_text.h"
#include "hUIModule/hUIModule/hui_setting_queries.h"
#include "hVideoUIVelum/AlertDialog/alert_dialog_text.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_manager.h"
#include "hVideoUIVelum/meeting_component/encryption/meeting_encryption_texts.h"

namespace uui = ns_hv_conf_universal_ui;

namespace {

using hres::Res;

}  // namespace

namespace encryption_text {

// Works in three steps: finds each placeholder in the untouched text, sorts the finds by position,
// then copies the text between them and puts the values in. A placeholder that is not found is
// skipped; with no finds the text comes back unchanged. For "@1 via @2" with "@1" given as "@2"
// and "@2" given as "X", the result is "@2 via X".
std::string ReplacePlaceholders(const std::string& text,
                                const std::vector<std::pair<std::string, std::string>>& replacements) {
    // Each placeholder's first occurrence in the original text, replaced
    // left to right; overlapping finds keep the earlier one.
    struct Hit {
        std::size_t at;
        std::size_t length;
        // Points into the caller's list, which outlives the call. The loop that fills the hits has
        // to bind its pairs by reference, or this pointer would dangle.
        const std::string* with;
    };
    std::vector<Hit> hits;
    for (const auto& [placeholder, with] : replacements) {
        // Searching for an empty string succeeds at position 0, which would put the value in front
        // of the text.
        if (placeholder.empty()) continue;
        const std::size_t at = text.find(placeholder);
        if (at != std::string::npos) hits.push_back(Hit{at, placeholder.size(), &with});
    }
    // The copy loop only moves forward, so the finds must be in text order and not in the order of
    // the pairs: a translation may well put "@2" before "@1".
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    std::string out;
    std::size_t from = 0;
    for (const Hit& hit : hits) {
        // from is the first character not yet copied. A find before it starts inside a placeholder
        // already replaced; without the skip, the unsigned hit.at - from would wrap round to a
        // huge length.
        if (hit.at < from) continue;
        out.append(text, from, hit.at - from);
        out += *hit.with;
        from = hit.at + hit.length;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// Square brackets mark the link in the data-centre text, so a name carrying them could be taken
// for one. They become round brackets of the same length: "Site [A]" turns into "Site (A)".
std::string NeutraliseLinkMarkup(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        if (c == '[') c = '(';
        if (c == ']') c = ')';
    }
    return out;
}

// Returns eight groups whatever the length of the code: four of up to five characters from each
// half. Forty characters fill all eight; twelve give 5, 1, 0 and 0 characters per half. An odd
// length puts the extra character in the second half, and whatever lies past the twentieth
// character of a half is dropped.
std::vector<std::string> CodeGroups(const std::string& code) {
    std::vector<std::string> groups;
    const std::size_t half = code.size() / 2;
    const std::string halves[2] = {code.substr(0, half), code.substr(half)};
    for (const std::string& h : halves) {
        // substr throws when the start lies past the end, so the length is checked first and a
        // short half is padded with empty groups.
        for (std::size_t start = 0; start < 20; start += 5)
            groups.push_back(start < h.size() ? h.substr(start, 5) : std::string());
    }
    return groups;
}

// Picks the wording by age, with whole-number division rounding down: 119 seconds is still the
// single minute, 120 gives 2 minutes, 3599 gives 59 minutes, 3600 to 7199 is the single hour, and
// 10799 gives 2 hours.
std::string CodeTimeText(std::uint64_t seconds) {
    if (seconds < 60) return Res("LN_Security_Code_Second_203013");
    if (seconds < 120) return Res("LN_Security_Code_Minute_203013");
    if (seconds <= 3599)
        return ReplacePlaceholders(Res("LN_Security_Code_Minutes_203013"), {{"%ld", std::to_string(seconds / 60)}});
    if (seconds <= 7199) return Res("LN_Security_Code_Hour_203013");
    return ReplacePlaceholders(Res("LN_Security_Code_Hours_203013"), {{"%ld", std::to_string(seconds / 3600)}});
}

}  // namespace encryption_text

using encryption_text::NeutraliseLinkMarkup;
using encryption_text::ReplacePlaceholders;

// Fills the title, the encryption section and the unencrypted count from one record. verifyVisible
// is also written by UpdateSecurityCode, and unencryptedCountVisible by
// UpdateUnencryptedExceptions, so for these two the builder that runs last decides.
void MeetingEncryptionManager::UpdateEncryptionStatus(const uui::EncryptionStatusInfo& info) {
    titleText = Res(info.endToEndOn ? "LN_Toolbar_E2EE_Encryption_Title_1060393"
                                  : "LN_Toolbar_Meeting_Info_Encryption_Title_1060393");
    titleVisible = info.kind != 0 && info.kind != 4;
    // The fallback wording: kinds 2 and 3 replace it only while endToEndOn is set, so kind 2
    // without that flag still reads as enhanced encryption.
    const char* kindKey = "LN_NonE2e_Enhanced_211916";
    if (info.endToEndOn && info.kind == 2) kindKey = "LN_E2e_Encrypted_211916";
    if (info.endToEndOn && info.kind == 3) kindKey = "LN_PQe2e_Encrypted_211916";
    encryptionKindText = Res(kindKey);
    encryptionSectionVisible = info.sectionShown != 0;
    verifyVisible = info.canVerify != 0;
    learnMoreVisible = info.learnMoreShown != 0;
    learnMoreUrl = info.learnMoreUrl.str();
    unencryptedCountVisible = info.unencryptedPresent != 0 && info.unencryptedCount != 0;
    // A count of 0 also takes the single wording, but it is not seen, since the line above hides
    // the count then.
    unencryptedCountText =
        info.unencryptedCount < 2
            ? Res("LN_Unencrypted_Single_Count_211916")
            : ReplacePlaceholders(Res("LN_Unencrypted_Count_211916"), {{"%ld", std::to_string(info.unencryptedCount)}});
}

void MeetingEncryptionManager::UpdateAuthenticationInfo(const uui::AuthenticationFlags& flags) {
    authSectionVisible = flags.sectionShown != 0;
    authEnableSettingVisible = flags.enableSettingShown != 0;
    authenticateVisible = flags.authenticateShown != 0;
    authStateText = Res(flags.authenticated ? "On" : "Off");
}

namespace {

// The data-centre sentence of the record, names made safe for link markup;
// empty for none.
std::string DataCenterSentence(const uui::DataCenterInfo& info) {
    const std::string text1 = NeutraliseLinkMarkup(info.text1.str());
    const std::string text3 = NeutraliseLinkMarkup(info.text3.str());
    std::vector<std::string> names;
    for (const auto& n : info.dataCenterNames) names.push_back(NeutraliseLinkMarkup(n.str()));
    switch (info.kind) {
        case uui::CONF_DC_REGION_TYPE_PUBLIC: {
            std::vector<std::pair<std::string, std::string>> with;
            // With firstFlag set, only the first name is used and text3 chooses between the two
            // sentences. Without it, the number of names chooses the sentence, and having none
            // gives no sentence at all.
            if (info.firstFlag) {
                const std::string s = Res(text3.empty() ? "LN_HUIST_You_Are_Connected_22_819462"
                                                      : "LN_HUIST_You_Are_Connected_33_819462");
                if (!text1.empty()) with.emplace_back("@1", text1);
                if (!names.empty()) with.emplace_back("@2", names.front());
                if (!text3.empty()) with.emplace_back("@3", text3);
                return ReplacePlaceholders(s, with);
            }
            if (names.empty()) return std::string();
            if (names.size() == 1)
                return ReplacePlaceholders(Res("LN_HUIST_You_Are_Connected_2_819462"), {{"@1", text1}, {"@2", names[0]}});
            std::string leading;
            // Joins all names but the last, which has a placeholder of its own: A, B and C give
            // "A,B" for "@2" and "C" for "@3".
            for (std::size_t i = 0; i + 1 < names.size(); ++i) leading += (i ? "," : "") + names[i];
            return ReplacePlaceholders(Res("LN_HUIST_You_Are_Connected_3_819462"),
                                       {{"@1", text1}, {"@2", leading}, {"@3", names.back()}});
        }
        case uui::CONF_DC_REGION_TYPE_HYBRID: {
            if (!GetActiveConfContext()) return std::string();
            if (QueryConfContextFlag128()) return info.hybridSentence.str();
            if (!info.firstFlag) return Res("LN_Security_Connect_Halvo_On_Premise_Data_Center_151956");
            const std::string controller = NeutraliseLinkMarkup(info.controllerName.str());
            if (!controller.empty() && info.showController) {
                const std::string s = Res("LN_Security_Connect_Controlled_By_Host_959483");
                // A translation without the placeholder could not name the controller, so no
                // sentence is returned and the caller hides the whole line.
                if (s.find("%@") == std::string::npos) return std::string();
                return ReplacePlaceholders(s, {{"%@", controller}});
            }
            return Res("LN_Security_Connect_Controlled_By_Host_435564");
        }
        case uui::CONF_DC_REGION_TYPE_ONPREM:
            return Res("LN_Security_Connect_On_Premise_Data_Center_151956");
        default:
            return std::string();
    }
}

}  // namespace

// Shows the sentence either as plain text or as text with a link, never both; kind 0 or an empty
// sentence hides both. The hidden form keeps its old string, so the visibility states must be
// respected by whoever reads the texts.
void MeetingEncryptionManager::UpdateDataCenterInfo(const uui::DataCenterInfo& info) {
    dataCenterTextVisible = info.kind != 0;
    if (info.kind == 0) {
        dataCenterLinkVisible = false;
        return;
    }
    dataCenterUrl = info.learnMoreUrl.str();
    const std::string sentence = DataCenterSentence(info);
    if (sentence.empty()) {
        dataCenterTextVisible = false;
        dataCenterLinkVisible = false;
        return;
    }
    if (!info.learnMoreShown) {
        dataCenterText = sentence;
        dataCenterTextVisible = true;
        dataCenterLinkVisible = false;
        return;
    }
    // The link reads as a sentence of its own: a blank after the full stop,
    // except in languages whose punctuation is full-width.
    const char* gap = HUIClientMgr::getInstance()->IsFullWidthPunctuation() ? "" : " ";
    // The square brackets mark the part that acts as the link, which is why names lose theirs
    // before they reach the sentence.
    dataCenterLinkText = sentence + gap + "([" + Res("LN_SettingsLearnMore_167323") + "])";
    dataCenterTextVisible = false;
    dataCenterLinkVisible = true;
}

// Without a code only the verify entry is hidden and the other states keep their last values. With
// one, either the two lines or the single message is shown, and the strings of the unused form are
// cleared.
void MeetingEncryptionManager::UpdateSecurityCode(const uui::SecurityCodeInfo& info) {
    verifyVisible = info.hasCode != 0;
    if (!info.hasCode) return;
    const bool breakout = info.breakoutRoom != 0;
    if (info.twoLines) {
        codeLinesVisible = true;
        codeMessageVisible = false;
        codeLine1Text = Res(breakout ? "LN_Toolbar_Meeting_Info_Encryption_Code_BO_1_1060393"
                                   : "LN_Toolbar_Meeting_Info_Encryption_Code_Meeting_1_1060393");
        codeLine2Text = Res(breakout ? "LN_Toolbar_Meeting_Info_Encryption_Code_BO_2_1060393"
                                   : "LN_Toolbar_Meeting_Info_Encryption_Code_Meeting_2_1060393");
        codeMessageText = std::string();
    } else {
        codeLinesVisible = false;
        codeMessageVisible = true;
        codeMessageText =
            ReplacePlaceholders(Res(breakout ? "LN_E2e_Encryption_Message_331603" : "LN_E2e_Main_Encryption_Message_331603"),
                                {{"%@", info.name.str()}});
        codeLine1Text = std::string();
        codeLine2Text = std::string();
    }
    const std::vector<std::string> groups = encryption_text::CodeGroups(info.code.str());
    // Indexing is in range because CodeGroups returns eight entries even for an empty code,
    // matching the size of the codeGroups array. Change the two together.
    for (std::size_t i = 0; i < codeGroups.size(); ++i) codeGroups[i] = groups[i];
    codeTimeText = encryption_text::CodeTimeText(info.seconds);
}

void MeetingEncryptionManager::UpdateUnencryptedExceptions(const uui::UnencryptedExceptionsInfo& info) {
    // Emptied before the early returns below, so that lines of an earlier record do not stay when
    // the list is unavailable or its count is 0.
    unencryptedLines = std::vector<hui::any>();
    unencryptedListAvailable = info.listAvailable != 0;
    if (!info.listAvailable) return;
    if (info.count == 0) {
        unencryptedCountVisible = false;
        // The emptied list leaves its own page; the code page stays with the user.
        if (currentPage.Get() != 1) SetPage(0);
        return;
    }
    // Built in a local list and assigned once at the end, so the state goes from empty to complete
    // without passing through partial lists.
    std::vector<hui::any> lines;
    if (info.livestream) lines.emplace_back(std::string("- ") + Res("LN_Unencrypted_Livestream_211916"));
    AppendUnencryptedEntries(info.entries, lines);
    if (info.includeSecondList) AppendUnencryptedEntries(info.secondEntries, lines);
    unencryptedLines = lines;
}

// Adds to the lines already there, so both lists of a record can go into one vector in turn.
// Entries without a name are left out.
void MeetingEncryptionManager::AppendUnencryptedEntries(const std::vector<uui::UnencryptedEntry>& entries,
                                                        std::vector<hui::any>& lines) {
    static const char* const kSentences[8] = {nullptr,
                                              "LN_Unencrypted_Audio_211916",
                                              "LN_Unencrypted_Video_211916",
                                              "LN_Unencrypted_Video_Audio_211916",
                                              "LN_Unencrypted_Share_211916",
                                              "LN_Unencrypted_Audio_Share_211916",
                                              "LN_Unencrypted_Video_Share_211916",
                                              "LN_Unencrypted_Video_Audio_Share_211916"};
    for (const auto& entry : entries) {
        const std::string name = entry.name.str();
        if (name.empty()) continue;
        // Audio counts 1, video 2 and share 4, so the sum is the index into kSentences: audio with
        // share gives 5. The order of that table must follow these weights. An entry with no
        // medium gives 0, the null slot, which must not reach Res.
        const int index = (entry.audio ? 1 : 0) + (entry.video ? 2 : 0) + (entry.share ? 4 : 0);
        const std::string sentence = kSentences[index] ? Res(kSentences[index]) : std::string();
        // With no sentence, or a translation lacking the placeholder, the line falls back to the
        // bare name, so the participant is still listed.
        const std::string line =
            sentence.find("%@") == std::string::npos ? name : ReplacePlaceholders(sentence, {{"%@", name}});
        lines.emplace_back(std::string("- ") + line);
    }
}

void MeetingEncryptionManager::UpdateSecurityActions(const uui::SecurityActionFlags& flags) {
    reportVisible = flags.reportShown != 0;
    securityOptionVisible = flags.securityOptionShown != 0;
}

// The texts are rebuilt even when the section or button is hidden. An exceptionCount of 3 names
// the button "View 3 participant exceptions".
void MeetingEncryptionManager::UpdateDeepfakeInfo(const uui::DeepfakeDetectionInfo& info) {
    deepfakeSectionVisible = info.sectionShown != 0;
    deepfakeExceptionsPresent = info.exceptionsPresent != 0;
    const std::string count = std::to_string(info.exceptionCount);
    // Never a printf format: the translation's "%s" takes the count as plain text.
    deepfakeExceptionsText = FillTemplate(Res("LN_Deepfake_Participant_Exceptions_1161823"), count);
    deepfakeViewButtonName = "View " + count + " participant exceptions";
    deepfakeViewButtonVisible = info.viewButtonShown != 0;
}
