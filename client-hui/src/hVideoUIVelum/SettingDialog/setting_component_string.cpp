/*
 * Hands out one lazily created holder of control texts and leaves the filling of it to
 * hResString::LoadComponentResString().
 */
#include "hVideoUIVelum/SettingDialog/setting_component_string.h"

#include "hUIModule/hResString.h"

CSettingComponentString* CSettingComponentString::instance_ = nullptr;

CSettingComponentString* CSettingComponentString::GetInstance() {
    if (!instance_) {
        // Stored first: the loader asks for the instance again.
        instance_ = new CSettingComponentString();
        hResString::LoadComponentResString();
    }
    return instance_;
}

void CSettingComponentString::ReleaseInstance() {
    delete instance_;
    // Without this reset, GetInstance() would return the deleted object.
    instance_ = nullptr;
}

void CSettingComponentString::initializeState() { hResString::LoadComponentResString(); }
