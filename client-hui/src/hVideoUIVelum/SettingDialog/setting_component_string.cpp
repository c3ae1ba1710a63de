#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

#include "hUIModule/hResString.h"

namespace {
bool loaded = false;
}

CSettingComponentString* CSettingComponentString::GetInstance() {
    static CSettingComponentString instance;
    if (!loaded) {
        // Set first: the loader asks for the instance again.
        loaded = true;
        hResString::LoadComponentResString();
    }
    return &instance;
}

void CSettingComponentString::initializeState() { hResString::LoadComponentResString(); }
