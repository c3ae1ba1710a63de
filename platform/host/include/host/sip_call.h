/*
 * Declares the abstract services behind cloud-phone calling and its settings; apart from empty
 * listener defaults there is no logic or state here. ISIPCallAPI is the root from which callers
 * take the phone-number, call-handling, volume, fax and block-list services as raw pointers.
 * Number and volume calls answer through return values and out parameters, while call-handling
 * requests and block-list edits answer later through a registered listener or sink. A caller
 * therefore registers first, then starts the request, keeps the id it gets and compares it when an
 * answer arrives. The audio-file player follows a similar pattern, with a play id that the caller
 * obtains before playback starts.
 */
#pragma once
// The SIP-call interface of the main application (interface 16 of its module
// 14) and its cloud-phone services. Requests return at once with an out
// request id; the answer comes later, on the main thread, through the
// listener operation named after the request with "Done", whose first
// arguments are the request id, the result (0 = success) and an error text.
#include <cstdint>
#include <optional>
#include <vector>

#include <host/sip_call_records.h>

namespace halvo_sipcall_app {

// Presents, validates and formats phone numbers. Every call returns at once.
class IPhoneNumberService {
public:
    virtual ~IPhoneNumberService() = default;
    // Nonzero on success.
    virtual int ParsePhoneNumber(ParsedPhoneNumber& out, const Text& number, const Text& countryCode,
                                 const Text& extra, int flags) = 0;
    virtual bool IsValidPhoneNumber(const Text& number, const Text& countryCode, const Text& extra) = 0;
    // E.164 is the international form: a plus sign, the country calling code and the national
    // number, at most 15 digits in all. The US number 4155550123, for example, is +14155550123.
    // Test the returned bool before using out.
    virtual bool FormatE164Number(Text& out, const Text& number, const Text& countryCode, const Text& extra) = 0;
};

// Receives the block service's reports. Every operation has an empty default.
class VekBlockServiceSink {
public:
    virtual ~VekBlockServiceSink() = default;
    virtual void OnBlockServiceReady() {}
    // Carries the result but no entries; a sink that needs the list reads it with
    // GetAllBlockItems. The void casts in these default bodies mark the parameters as used, so an
    // empty default compiles without unused-parameter warnings.
    virtual void OnGetAllBlockItemsResult(std::int32_t result) { (void)result; }
    // Reports the deleted ids and not the request id that DeleteBlockItems returned, so a sink has
    // to match the outcome by item id.
    virtual void OnDeleteBlockItemsResult(std::int32_t result, const std::vector<Text>& ids) { (void)result, (void)ids; }
    virtual void OnUpdateBlockItemResult(std::int32_t result, const Text& id) { (void)result, (void)id; }
    // The answer to SaveBlockNumberInList, with the request id it handed back.
    virtual void OnSaveBlockNumberInListResult(std::int32_t result, const Text& requestId) {
        (void)result, (void)requestId;
    }
    virtual void OnBlockListSyncStateChanged(std::int32_t state) { (void)state; }
    // A sink that keeps its own copy merges by id: with "a" in changed and "b" in removed, it adds
    // or replaces entry "a" and drops entry "b".
    virtual void OnBlockListChanged(const VekBlockListChange& change) { (void)change; }
};

// The block list is read synchronously but edited asynchronously: a delete or save hands back an
// id at once, and the list itself changes later. An empty id from DeleteBlockItems means there is
// no outcome to wait for.
class IBlockService {
public:
    virtual ~IBlockService() = default;
    // Register before calling DeleteBlockItems or SaveBlockNumberInList, because their outcomes
    // are delivered to sinks. The raw pointer conveys no ownership, so the sink must outlive its
    // registration.
    virtual void AddBlockServiceSink(VekBlockServiceSink* sink) = 0;
    virtual void RemoveBlockServiceSink(VekBlockServiceSink* sink) = 0;
    // Clears out, then copies every entry; false when the list is not available.
    virtual bool GetAllBlockItems(std::vector<VekBlockItem>& out) = 0;
    // The request id, empty when refused; the change arrives on the sinks.
    virtual Text DeleteBlockItems(const std::vector<Text>& ids) = 0;
    // Starts saving one rule; the outcome arrives on the sinks.
    virtual BlockRuleSaveOutput SaveBlockNumberInList(const BlockRuleRequest& request) = 0;
};

// Loads, checks and saves business hours, call routings and greetings. Most requests return void,
// so the id written to the last parameter is what ties an answer to its request; a listener
// compares it with the id it kept before acting on the answer.
class ICallHandlingSettingsAPI {
public:
    // The answers; every operation has an empty default.
    class CallHandlingSettingsListener {
    public:
        virtual ~CallHandlingSettingsListener() = default;
        virtual void OnRequestBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                 const VekBusinessHourEx& hours) {
            (void)requestId, (void)result, (void)errorText, (void)hours;
        }
        // Delivers the same record type as OnRequestBusinessHourExDone, but with generated
        // defaults in it. Keep the two handlers apart, or defaults could be taken for the stored
        // hours.
        virtual void OnGenerateBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                  const VekBusinessHourEx& hours) {
            (void)requestId, (void)result, (void)errorText, (void)hours;
        }
        // The answer to CheckBusinessHour. Result and hasConflict are independent: result 0 with
        // hasConflict true means that the check itself succeeded and found a conflict.
        virtual void OnRequestCheckBusinessHourDone(const Text& requestId, unsigned int result,
                                                    const Text& errorText, bool hasConflict) {
            (void)requestId, (void)result, (void)errorText, (void)hasConflict;
        }
        virtual void OnUpdateBusinessHourExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                const VekBusinessHourEx& hours) {
            (void)requestId, (void)result, (void)errorText, (void)hours;
        }
        // One answer can hold several routings. Find each by its routingType, which is optional
        // and must be tested first, and not by its position in the requested list.
        virtual void OnRequestRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                            const std::vector<VekCallHandlingRoutingEx>& routings) {
            (void)requestId, (void)result, (void)errorText, (void)routings;
        }
        // Hands back the request parameters with the voices, so a listener can tell which library
        // type, routing type and categories the list belongs to.
        virtual void OnRequestAvailableLibrariesDone(const Text& requestId, unsigned int result,
                                                     const Text& errorText, const VekCallHandlingVoiceInfo& voices,
                                                     const VekCallHandlingRequestAvailableLibrariesParam& request) {
            (void)requestId, (void)result, (void)errorText, (void)voices, (void)request;
        }
        // The caller's own record comes in answer.self, apart from the extensions list, and may be
        // absent; test it before reading.
        virtual void OnSearchExtensionInfoDone(const Text& requestId, unsigned int result, const Text& errorText,
                                               const VekCallHandlingExtensionInfo& answer) {
            (void)requestId, (void)result, (void)errorText, (void)answer;
        }
        virtual void OnSearchExternalExtensionInfoExDone(
            const Text& requestId, unsigned int result, const Text& errorText,
            const std::vector<VekCallHandlingExternalExtensionInfoEx>& contacts) {
            (void)requestId, (void)result, (void)errorText, (void)contacts;
        }
        // The answer is a list although UpdateRoutingEx sends a single routing, so look up the
        // entry by its type.
        virtual void OnUpdateRoutingExDone(const Text& requestId, unsigned int result, const Text& errorText,
                                           const std::vector<VekCallHandlingRoutingEx>& routings) {
            (void)requestId, (void)result, (void)errorText, (void)routings;
        }
        virtual void OnRequestTtsLanguageDone(const Text& requestId, unsigned int result, const Text& errorText,
                                              const std::vector<VekCallHandlingTtsLanguage>& languages) {
            (void)requestId, (void)result, (void)errorText, (void)languages;
        }
        // These languages have a code and a name only, unlike the text-to-speech languages, which
        // also carry their voices.
        virtual void OnRequestAudioLanguagesDone(const Text& requestId, unsigned int result, const Text& errorText,
                                                 const std::vector<VekCallHandlingAudioLanguage>& languages) {
            (void)requestId, (void)result, (void)errorText, (void)languages;
        }
        virtual void OnAddTtsLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                                         const Text& fileId) {
            (void)requestId, (void)result, (void)errorText, (void)fileId;
        }
        virtual void OnUploadFileLibraryDone(const Text& requestId, unsigned int result, const Text& errorText,
                                             const Text& fileId) {
            (void)requestId, (void)result, (void)errorText, (void)fileId;
        }
        virtual void OnRequestPlayUrlDone(const Text& requestId, unsigned int result, const Text& errorText,
                                          const Text& url) {
            (void)requestId, (void)result, (void)errorText, (void)url;
        }
        virtual void OnRequestAllCountriesDone(const Text& requestId, unsigned int result, const Text& errorText,
                                               const std::vector<VekCallHandlingPhoneNumberCountry>& countries) {
            (void)requestId, (void)result, (void)errorText, (void)countries;
        }
        virtual void OnRequestFileUrlDone(const Text& requestId, unsigned int result, const Text& errorText,
                                          const Text& url) {
            (void)requestId, (void)result, (void)errorText, (void)url;
        }
        // OverflowType names no enumerators but has a fixed 32-bit base, so any 32-bit number is a
        // valid value of it; a switch over it needs a default.
        virtual void OnRequestCallOverflowPolicyDone(const Text& requestId, unsigned int result,
                                                     const Text& errorText, OverflowType type) {
            (void)requestId, (void)result, (void)errorText, (void)type;
        }
        // Here path plays the part of localPath in RequestAudioFile, for a file that was not yet
        // on disk when the request was made.
        virtual void OnRequestAudioFileDone(const Text& requestId, unsigned int result, const Text& errorText,
                                            const Text& url, const Text& path, unsigned int param) {
            (void)requestId, (void)result, (void)errorText, (void)url, (void)path, (void)param;
        }
    };

    virtual ~ICallHandlingSettingsAPI() = default;
    virtual IBlockService* GetBlockService() = 0;

    virtual void AddListener(CallHandlingSettingsListener* listener) = 0;
    virtual void RemoveListener(CallHandlingSettingsListener* listener) = 0;

    virtual void RequestBusinessHourEx(Text& requestId) = 0;
    // Does not save. A caller that wants to avoid conflicts waits for
    // OnRequestCheckBusinessHourDone before it calls UpdateBusinessHourEx.
    virtual void CheckBusinessHour(const VekBusinessHourEx& hours, Text& requestId) = 0;
    virtual void UpdateBusinessHourEx(const VekBusinessHourEx& hours, Text& requestId) = 0;
    // hours: the defaults asked for.
    virtual void GenerateBusinessHourEx(const VekBusinessHourEx& hours, Text& requestId) = 0;
    virtual void RequestRoutingEx(const std::vector<RoutingType>& types, Text& requestId) = 0;
    // Takes one routing per call, so changing all four situations means four calls and four
    // request ids to track.
    virtual void UpdateRoutingEx(const VekCallHandlingRoutingEx& routing, Text& requestId) = 0;
    virtual void SearchExtensionInfo(const VekCallHandlingSearchExtensionParam& param, Text& requestId) = 0;
    virtual void SearchExternalExtensionInfoEx(const VekCallHandlingSearchExternalExtensionParam& param,
                                               Text& requestId) = 0;
    virtual void RequestTtsLanguage(Text& requestId) = 0;
    virtual void AddTtsLibrary(const VekCallHandlingTtsLibrary& library, Text& requestId) = 0;
    // True when the upload started.
    virtual bool UploadFileLibrary(const VekCallHandlingUploadFile& file, Text& requestId) = 0;
    // The kind in the request decides which fields matter: kind 1 is played from messages, kind 2
    // from a greeting file.
    virtual void RequestPlayUrl(const VekCallHandlingPlayRequest& request, Text& requestId) = 0;
    virtual void RequestAudioLanguages(Text& requestId) = 0;
    virtual void RequestAvailableLibraries(const VekCallHandlingRequestAvailableLibrariesParam& param,
                                           Text& requestId) = 0;
    virtual void RequestCallOverflowPolicy(Text& requestId) = 0;
    virtual void RequestAllCountries(const Text& filter, Text& requestId) = 0;
    // localPath is set when the file is already on disk; otherwise it arrives
    // in OnRequestAudioFileDone.
    virtual void RequestAudioFile(const Text& url, unsigned int param, std::optional<Text>& localPath,
                                  Text& requestId) = 0;
};

// The second provider of the block-list service.
class IBlockServiceProvider {
public:
    virtual ~IBlockServiceProvider() = default;
    // Returns the same interface as ICallHandlingSettingsAPI::GetBlockService, but the types don't
    // promise the same object. Remove a sink through the service it was added to.
    virtual IBlockService* GetBlockService() = 0;
};

// Phone call volumes, 0 to 255.
class ISIPAudioSettingAPI {
public:
    virtual ~ISIPAudioSettingAPI() = default;
    // The parameter type admits more than the 0 to 255 range, so scale first: 50 percent is 50 *
    // 255 / 100 = 127 in integer arithmetic.
    virtual void SetSpeakerVolume(unsigned int volume) = 0;
    // Success is returned apart from the volume because 0 is itself a valid volume.
    virtual bool GetSpeakerVolume(unsigned int& volume) = 0;
    virtual void SetMicVolume(unsigned int volume) = 0;
    virtual bool GetMicVolume(unsigned int& volume) = 0;
};

// Fax options are booleans addressed by name, separate from the option words that IFaxCapability
// returns.
class VekFaxSetting {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // One handler receives changes of different options, so compare name before using value.
        virtual void OnOptionChanged(const Text& name, bool value) { (void)name, (void)value; }
    };

    virtual ~VekFaxSetting() = default;
    virtual void AddListener(Listener* listener) = 0;
    virtual void RemoveListener(Listener* listener) = 0;
    virtual void SetOption(const Text& name, bool value) = 0;
    // A plain bool cannot tell an option that is off from a name that is not known.
    virtual bool GetOption(const Text& name) = 0;
};

// Reports of the audio-file player.
class ISIPAudioFilePlayerEventSinkV2 {
public:
    virtual ~ISIPAudioFilePlayerEventSinkV2() = default;
    virtual void OnPlayStatus(unsigned int playId, unsigned int status, unsigned int code) {
        (void)playId, (void)status, (void)code;
    }
    virtual void OnPlayProgressChanged(unsigned int playId, unsigned int position) { (void)playId, (void)position; }
    virtual void OnPlayTerminated(unsigned int playId) { (void)playId; }
};

// Plays local audio files; positions and durations in milliseconds.
class ISIPAudioFilePlayerV2 {
public:
    virtual ~ISIPAudioFilePlayerV2() = default;
    virtual void AddSink(ISIPAudioFilePlayerEventSinkV2* sink) = 0;
    virtual void RemoveSink(ISIPAudioFilePlayerEventSinkV2* sink) = 0;
    // Call this before StartPlayFile. The caller then knows the id before playback begins and can
    // match even the earliest report to it.
    virtual unsigned int NewPlayId() = 0;
    virtual bool StartPlayFile(unsigned int playId, const Text& path, unsigned int param, const Text& extra1,
                               const Text& extra2) = 0;
    virtual bool StopPlay(unsigned int playId) = 0;
    virtual bool PausePlay(unsigned int playId) = 0;
    virtual bool ResumePlay(unsigned int playId) = 0;
    // The position is in milliseconds, so 1 minute 30 seconds is 90000.
    virtual bool SeekPlay(unsigned int playId, unsigned int position) = 0;
    virtual unsigned int GetPosition(unsigned int playId) = 0;
    // Test for 0 before dividing a position by it to compute progress.
    virtual unsigned int GetDuration(unsigned int playId) = 0;  // 0 when unset
};

class ISIPCallAPI {
public:
    virtual ~ISIPCallAPI() = default;
    virtual IPhoneNumberService* GetPhoneNumberService() = 0;
    virtual ICallHandlingSettingsAPI* GetCallHandlingSettingsAPI() = 0;
    virtual ISIPAudioSettingAPI* GetAudioSettingAPI() = 0;
    virtual VekFaxSetting* GetFaxSetting() = 0;
    virtual IBlockServiceProvider* GetBlockServiceProvider() = 0;
    // Returned by value, so the caller holds a snapshot that later changes don't reach. To test
    // bit 3 of mask1, use (mask1 >> 3) & 1, which gives 1 for mask1 = 8.
    virtual VekSIPFeatureOptions GetFeatureOptions() = 0;
    // Null when the account has no fax.
    virtual IFaxCapability* GetFaxCapability() = 0;
};

}  // namespace halvo_sipcall_app
