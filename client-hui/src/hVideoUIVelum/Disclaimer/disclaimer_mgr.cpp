/*
 * Creates the whole sink chain at construction, so the getters hand out non-null raw pointers;
 * these do not keep the form managers alive, which the shared pointers here do.
 */
#include "hVideoUIVelum/Disclaimer/disclaimer_mgr.h"

namespace uui = ns_hv_conf_universal_ui;

CustomDisclaimerMgr::CustomDisclaimerMgr()
    : consolidated_(std::make_shared<ConsolidatedDisclaimerMgr>()),
      standalone_(std::make_shared<StandaloneDisclaimerMgr>()) {}

uui::IUuiConsolidatedDisclaimerApiSink* CustomDisclaimerMgr::GetConsolidatedDisclaimerApiSink() {
    return consolidated_.get();
}

uui::IUuiStandaloneDisclaimerApiSink* CustomDisclaimerMgr::GetStandaloneDisclaimerApiSink() {
    return standalone_.get();
}

DisclaimerMgr::DisclaimerMgr() : custom_(std::make_shared<CustomDisclaimerMgr>()) {}
