#pragma once
// Control of the application and notification-centre stand-ins, for tests and
// the demo host. The client library never includes this header.
#include <cstddef>
#include <string>

namespace velum_fake {

namespace app {
// Whether VHVApplication::Shared() has an object (true initially).
void SetPresent(bool present);
// Whether the object answers the dark-appearance query (true initially).
void SetRespondsToIsDarkMode(bool responds);
// What the query answers (0 initially).
void SetIsDarkMode(int answer);
// The user's appearance the application reports (0 initially: follow the system).
void SetUserAppearance(int appearance);
// The main bundle's path ("/Applications/Client.app" initially).
void SetMainBundlePath(const std::string& path);
// A boolean user default; cleared by ResetSystem.
void SetUserDefaultBool(const std::string& key, bool value);
// The folder of the host's resource bundle ("" for none, the default).
void SetHostResourceFolder(const std::string& folder);
}  // namespace app

namespace notifications {
// Settings requests waiting for an answer.
std::size_t PendingCount();
// Answers every waiting request with the given status, on the calling
// thread, in request order. Returns how many were answered.
std::size_t CompleteAll(int authorizationStatus);
}  // namespace notifications

// Application present, answering 0, at its initial bundle path; no waiting requests, user defaults or host bundle.
void ResetSystem();

}  // namespace velum_fake
