#pragma once
// A meeting process with every universal-UI feature and the conference
// manager present and trace logging on.
#include <gtest/gtest.h>

#include <fake_host/conf_app_fakes.h>
#include <fake_host/fake_host.h>
#include <fake_host/universal_ui_fakes.h>
#include <hUIModule/HUIClientMgr.h>
#include <vekbase/logging.h>

class HubWorld : public ::testing::Test {
protected:
    HubWorld() {
        logging::SetTraceLogEnabled(true);
        logging::SetMinLogLevel(logging::LOG_INFO);
    }

    fake_host::FakeHost host;
    fake_host::FakeUniversalUi& uui = host.UniversalUi();
    fake_host::FakeConfApp* conf = &host.ConfApp();
};
