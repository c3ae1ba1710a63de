#pragma once
// A host with every service of the accessors present and connected.
#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/pt_app_fakes.h>
#include <fake_host/universal_ui_fakes.h>

struct World {
    World() { pt.ConnectStandardModules(); }
    fake_host::FakeHost host;
    fake_host::FakeConfApp& conf = host.ConfApp();
    fake_host::FakePTApp& pt = host.PTApp();
    fake_host::FakeUniversalUi& uui = host.UniversalUi();
};
