/*
 * Shared ground for the voice-translator tests: a fake host is filled with one known meeting, and
 * the model singleton reads it. A test changes the fake's info or answers first and then refreshes
 * the model or mounts a view, so that the read picks the change up. Calls made on the fake
 * interface come back as text, which lets a test compare a whole ordered list at once.
 */
#pragma once
// A meeting whose voice translator the fake host describes: three listening
// languages, two speaking languages, two voice styles with their voices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUI/environment.h>
#include <hUIModule/hResString.h>
#include <hVideoUIVelum/conf_voice_translation/conf_voice_translation_data_model.h>

namespace voice_test {

using Calls = std::vector<std::string>;

// Names and ids pair up by position, so both lists must change together: listening index 1 is id
// 2, the Japanese entry. Ids 12 and 13 have no localised name, so Klingon and Esperanto keep the
// host's text.
inline ns_hv_conf_universal_ui::AiInterpretationInfo MeetingInfo() {
    ns_hv_conf_universal_ui::AiInterpretationInfo info;
    info.speakingLanguageNames = {"English (host)", "Klingon"};
    info.speakingLanguageIds = {0, 12};
    info.speakingIndex = 1;
    info.listeningLanguageNames = {"English (host)", "Japanese (host)", "Esperanto"};
    info.listeningLanguageIds = {0, 2, 13};
    info.listeningIndex = 1;
    info.myVoiceTargetNames = {"English (host)", "Japanese (host)"};
    info.myVoiceTargetIndex = 1;
    info.voiceStyleNames = {"Calm", "Bright"};
    info.voiceStyleIndex = 0;
    info.audioBalance = 0.3f;
    info.feedbackEntrance = true;
    return info;
}

class VoiceTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so host must stay declared above the references
    // taken from it.
    VoiceTest() : uui(host.UniversalUi()), conf(host.ConfApp()), api(uui.AiInterpret()) {
        api.SetInfo(MeetingInfo());
        api.SetAnswer("IsTranslatorOnForMe", 1);
        api.SetAnswer("IsMyVoiceTranslationAvailable", 1);
        conf.DefaultInst().TranslationVoices().SetVoices({{Vek::CStringT<char>("Calm"), 41},
                                                          {Vek::CStringT<char>("Bright"), 42}});
    }

    CVoiceTranslationDataModel& Model() { return *CVoiceTranslationDataModel::GetInstance(); }
    static std::string L(const char* key) { return hResString::LoadResString(key); }
    static std::vector<std::string> Spoken() {
        std::vector<std::string> out;
        for (const auto& c : hui::Environment::Instance().CallsNamed("NotifyAccessibilityMessage"))
            out.push_back(c.args.empty() ? std::string() : c.args[0]);
        return out;
    }
    // Drops the three information reads, so a test compares what the model does beyond them. The
    // empty default prefix matches whatever is left.
    Calls HostCalls(const std::string& prefix = "") {
        Calls out;
        for (const auto& c : api.Calls())
            if (c.rfind("PrepareInfo", 0) != 0 && c.rfind("GetInterpretationInfo", 0) != 0 &&
                c.rfind("GetVoiceEngine", 0) != 0 && c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi& uui;
    fake_host::FakeConfApp& conf;
    fake_host::FakeAiInterpretApi& api;
};

}  // namespace voice_test
