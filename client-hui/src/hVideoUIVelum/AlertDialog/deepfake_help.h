#pragma once
// The help article about deepfake risk detection that the deepfake dialogs
// link to. A placeholder until the real address is known.
inline constexpr const char kDeepfakeHelpUrl[] = "https://support.halvo.com/hc/en-us/articles/deepfake-risk-detection";
