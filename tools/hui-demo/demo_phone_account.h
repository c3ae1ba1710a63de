#pragma once
// The demo's cloud-phone account: feature options, fax, devices and volumes
// as a host with call handling, forwarding, the block list and phone audio
// would report them.
#include <fake_host/conf_app_fakes.h>
#include <fake_host/pt_app_fakes.h>

namespace hui_demo {

void SeedPhoneAccount(fake_host::FakePTApp& pt, fake_host::FakeConfApp& conf);

}  // namespace hui_demo
