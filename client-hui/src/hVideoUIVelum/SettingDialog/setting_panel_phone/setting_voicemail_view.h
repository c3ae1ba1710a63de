#pragma once
// One page of the call-handling card: for business hours (routing types 1
// and 2) or closed hours (3 and 4), the action drop-down for calls that find
// the user busy and for unanswered calls, each with its routing options.
#include <list>
#include <string>
#include <vector>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/view.h>
#include <host/sip_call_records.h>

class SettingVoicemailView : public hui::CustomView<SettingVoicemailView> {
public:
    using Actions = std::vector<halvo_sipcall_app::RoutingAction>;

    SettingVoicemailView(hui::Bind<int> busyActionIndex, hui::Bind<int> unansweredActionIndex, bool businessHours);
    SettingVoicemailView(const SettingVoicemailView&) = default;
    ~SettingVoicemailView() override;

    hui::View Build() override;
    void ApplyLabelRule();
    void ApplyVisibilityRule();

    bool businessHours = true;
    hui::Bind<int> busyActionIndex;
    hui::Bind<int> unansweredActionIndex;
    hui::State<bool> busyOptionsShown{true};
    hui::Bind<Actions> busyActions;
    hui::State<std::list<std::string>> busyLabels;
    hui::Bind<Actions> unansweredActions;
    hui::State<std::list<std::string>> unansweredLabels;
};
