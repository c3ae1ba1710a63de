#pragma once
// The whole content of the meeting-information window: the topic (editable by
// those allowed), the rows of meeting information, an optional powered-by
// line and the two entries that hand over to the host. It reads the host only
// through the meeting-information manager, and writes a saved topic to the
// default conference instance.
#include <string>

#include <hUI/bind.h>
#include <hUI/state.h>
#include <hUI/tokens.h>
#include <hUI/view.h>

class MeetingInfoCard : public hui::CustomView<MeetingInfoCard> {
public:
    hui::View Build() override;

    // An edit made while the field has the focus starts an edit; one made
    // without the focus does not.
    void OnTopicEdited(const std::string& text);
    // Cleans the topic and sends it once when it differs from the conference's.
    void SaveTopic();
    // The host's topic comes back.
    void CancelTopicEdit();
    void UpdateLinksDivider();

    hui::State<bool> isEditingTopic{false};
    hui::State<std::string> viewDetailsBackground{std::string(hui::fillDefault)};
    hui::State<std::string> hostToolsBackground{std::string(hui::fillDefault)};
    hui::State<bool> topicFocused{false};
    hui::Bind<bool> showViewDetails{false};
    hui::Bind<bool> showHostTools{false};
    hui::State<bool> showLinksDivider{true};
    std::string savedTopic;

    // Line breaks and vertical tabs become spaces; blanks at both ends go.
    static std::string CleanTopic(const std::string& topic);

private:
    void EndTopicEditing();
};
