#pragma once
// Addresses of the help articles the library opens through the host's
// URL-opening function. Kept together so a deployment changes them in one place.

// The article about live-performance audio (audio settings).
inline constexpr const char kLivePerformanceAudioHelpUrl[] =
    "https://support.halvo.com/hc/en-us/articles/live-performance-audio";

// The article about background noise suppression (audio settings).
inline constexpr const char kNoiseSuppressionHelpUrl[] =
    "https://support.halvo.com/hc/en-us/articles/background-noise-suppression";

// The mobile app's pages in the two app stores (mobile-app download dialog).
inline constexpr const char appStorePageUrl[] = "https://apps.example.invalid/app-store/halvo-suite";
inline constexpr const char googlePlayPageUrl[] = "https://apps.example.invalid/google-play/halvo-suite";
