#pragma once
// The pages of the security popover. The content view switches between them
// by the manager's current page; each page binds the manager's states and
// calls the manager, the host's meeting-information data interface or the
// host's sink. A page without a manager is empty.
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

class MeetingEncryptionManager;

class MeetingEncryptionInnerView : public hui::CustomView<MeetingEncryptionInnerView> {
public:
    explicit MeetingEncryptionInnerView(hui::Bind<int> page) : page_(std::move(page)) {}
    hui::View Build() override;

private:
    hui::Bind<int> page_;
};

// Page 0: title, data centres, encryption, authentication, deepfake detection
// and the two action rows.
class MeetingEncryptionInfoView : public hui::CustomView<MeetingEncryptionInfoView> {
public:
    explicit MeetingEncryptionInfoView(MeetingEncryptionManager* mgr) : mgr_(mgr) {}
    hui::View Build() override;

private:
    MeetingEncryptionManager* mgr_;
    hui::State<std::string> reportBackground{std::string(hui::fillDefault)};
    hui::State<std::string> securityOptionBackground{std::string(hui::fillDefault)};
};

// Page 1: the security code in two rows of four groups.
class MeetingEncryptionCodeVerifyView : public hui::CustomView<MeetingEncryptionCodeVerifyView> {
public:
    explicit MeetingEncryptionCodeVerifyView(MeetingEncryptionManager* mgr) : mgr_(mgr) {}
    hui::View Build() override;
    // The four groups of half 1, or of half 2 for any other value.
    hui::View BuildCodeRow(int half);

private:
    MeetingEncryptionManager* mgr_;
    hui::State<std::string> backBackground{std::string(hui::fillDefault)};
};

// Page 2: the media that are not end-to-end encrypted.
class MeetingEncryptionExceptionView : public hui::CustomView<MeetingEncryptionExceptionView> {
public:
    explicit MeetingEncryptionExceptionView(MeetingEncryptionManager* mgr) : mgr_(mgr) {}
    hui::View Build() override;

private:
    MeetingEncryptionManager* mgr_;
    hui::State<std::string> backBackground{std::string(hui::fillDefault)};
};
