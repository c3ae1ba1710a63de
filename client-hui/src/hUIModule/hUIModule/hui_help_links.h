#pragma once
// Addresses of the help articles the library opens through the host's
// URL-opening function. Kept together so a deployment changes them in one place.

// The article about live-performance audio (audio settings).
inline constexpr const char kLivePerformanceAudioHelpUrl[] =
    "https://support.halvo.com/hc/en-us/articles/live-performance-audio";

// The article about background noise suppression (audio settings).
inline constexpr const char kNoiseSuppressionHelpUrl[] =
    "https://support.halvo.com/hc/en-us/articles/background-noise-suppression";

// The article about enhanced media (meeting information window). The path and
// query are the article's; the support host is this deployment's.
inline constexpr const char kEnhancedMediaHelpUrl[] =
    "https://support.halvo.com/hc/en/article?id=hv_kb&sysparm_article=KB0084387";
// The mobile app's pages in the two app stores (mobile-app download dialog).
inline constexpr const char appStorePageUrl[] = "https://apps.example.invalid/app-store/halvo-suite";
inline constexpr const char googlePlayPageUrl[] = "https://apps.example.invalid/google-play/halvo-suite";
// The article about managing advanced screen-sharing settings (share-screen settings).
inline constexpr const char kAdvancedScreenShareHelpUrl[] =
    "https://support.halvo.com/hc/en-us/articles/advanced-screen-sharing-settings";

// The maker's help centre, where the SIP-phone page sends a user with a problem.
inline constexpr const char kSupportCenterUrl[] = "https://support.halvo.com/hc/en-us";

// The speech vendor's list of the SSML tags a text-to-speech greeting may use
// (add-greeting dialog).
inline constexpr const char kTtsSsmlTagsHelpUrl[] = "https://docs.speech.example.invalid/ssml-tags";
