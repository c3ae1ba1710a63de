/*
 * Sets the time zone for the C library and the wall clock together, and passes a locale identifier
 * to the fake application.
 */
#include <fake_host/host_locale.h>

#include <stdlib.h>
#include <time.h>

#include <Velum/velum_locale_fake.h>
#include <vekbase/time.h>

namespace fake_host {

void SetTimeZone(const std::string& name) {
    ::setenv("TZ", name.c_str(), 1);
    ::tzset();
    Vek::WallClock::SetTimeZoneName(name);
}

void SetLocaleIdentifier(const std::string& identifier) { velum_fake::app::SetLocaleIdentifier(identifier); }

}  // namespace fake_host
