/*
 * Lays out a signed-out page as a short chat exchange: Build stacks a header with logo and
 * question, a scrolling answer with a bulleted list, a spacer and a footer drawn like an input
 * box. Each part comes from its own builder, which loads its texts from the string resources while
 * the view is being built. Pictures other than SVGs go through ResolveLoginImage to become file
 * paths where one can be found. The view keeps no data between builds, and no click handler is
 * attached to anything it draws.
 */
#include "hPTUIVelum/Login/hui_login_bva_view.h"

#include <vector>

#include <Velum/app_system.h>
#include <hUI/tokens.h>
#include <vekbase/logging.h>

#include "hUIModule/hResString.h"
#include "hUIModule/hui_resource.h"
#include "hVideoUIVelum/SettingDialog/setting_widgets/widget_support.h"

namespace {

constexpr float kLogoSize = 50;  // points
// The array order is the order of the bullets on screen. These are resource keys, so a new entry
// needs a matching string resource.
constexpr const char* kIntroductionKeys[] = {
    "LN_Search_Meetings_Chats_Emails_HALVO_1258880", "LN_Summarize_Or_Answer_HALVO_1258880",
    "LN_Prepare_For_Upcoming_Meetings_HALVO_1258880", "LN_Find_People_HALVO_1258880",
    "LN_Get_Someone_HALVO_1258880",                  "LN_Answer_Questions_HALVO_1258880",
};

// The size test has to come first: sizes are unsigned, so for a text shorter than the suffix the
// subtraction would wrap to a huge offset and compare would throw. For "ai_logo.svg" and ".svg"
// the comparison starts at 11 - 4 = 7.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string ResolveLoginImage(const char* name) {
    // Tested before the conversion below, because building a std::string from a null pointer is
    // undefined.
    if (!name) return std::string();
    const std::string image = name;
    // "ai_logo.svg" leaves here unchanged, while "ai-in-halvo-suite.png" goes on to the bundle
    // searches. An empty name also stops here, so no bundle is searched for it.
    if (image.empty() || EndsWith(image, ".svg")) return image;
    std::string path = FindResourcePathInBundle(HUIClientResource::Bundle(), image);
    if (path.empty()) {
        const std::string hostFolder = VHVHostResourceBundle::ResourceFolder();
        // The host's bundle is consulted only when the library's own has no such picture, so the
        // library wins when both have one. Without a host folder there is no bundle to open, and
        // the name itself is the result.
        if (!hostFolder.empty()) {
            const HUIBundle hostBundle(hostFolder);
            path = FindResourcePathInBundle(&hostBundle, image);
        }
    }
    return path.empty() ? image : path;
}

hui::View HUILoginBvaView::Build() {
    // The spacer between the answer and the footer takes up the spare height, which keeps the
    // footer at the bottom edge.
    return hui::VerticalStack{BuildBVAHeaderView(), BuildBVAIntroductionView(), hui::Spacer(), BuildBVAFooterView()}
        .maxWidth(hui::kUnbounded)
        .maxHeight(hui::kUnbounded)
        .background(std::string(hui::bgDefault))
        .borderRadius(10)
        .borderWidth(2.5f)
        .borderGradient({"#76C7EA", "#76C7EA", "#A864E4", "#A864E4"})
        .padding(0, 6, 8, 8)
        .onAppear([] { HUI_LOG(logging::LOG_INFO) << "[HUILoginBvaView] onAppear"; });
}

hui::View HUILoginBvaView::BuildBVAHeaderView() {
    // Two rows: logo and tagline on the leading side, then the question. The spacer in the second
    // row pushes the question to the trailing side, and its 70% width limit keeps it looking like
    // a sent message.
    return hui::VerticalStack{
        hui::HorizontalStack{
            hui::Image(ResolveLoginImage("ai_logo.svg")).size(kLogoSize, kLogoSize).id("loginBva.logo"),
            hui::VerticalStack{
                hui::Text(hResString::LoadResString("LN_Work_Happy_With_HALVO_1258880"))
                    .typography(hui::Text::bodyLarge)
                    .color(std::string(hui::textStrongNeutral)),
                hui::Image(ResolveLoginImage("ai-in-halvo-suite.png")).size(243, 28).id("loginBva.wordmark"),
            }
                .spacing(0),
        }
            .spacing(6)
            .alignItems(Layout::Alignment::leading)
            .padding(4, 30, 0, 0)
            .maxWidth(hui::kUnbounded),
        hui::HorizontalStack{
            hui::Spacer(),
            hui::VerticalStack{
                hui::Text(hResString::LoadResString("LN_What_is_Brava_HALVO_1082164"))
                    .typography(hui::Text::body)
                    .color(std::string(hui::textStrongerNeutral)),
            }
                .percentMaxWidth(0.7f)
                .padding(8)
                .background(std::string(hui::fillSubtlerPrimary))
                .borderRadius(6)
                .id("loginBva.question"),
        }
            .alignItems(Layout::Alignment::trailing)
            .padding(0, 28, 15, 0)
            .maxWidth(hui::kUnbounded),
    };
}

hui::View HUILoginBvaView::BuildBVAIntroductionView() {
    std::vector<hui::any> items;
    // The strings are resolved here, once per build, so the rows keep these texts until the view
    // is built again.
    for (const char* key : kIntroductionKeys) items.emplace_back(hResString::LoadResString(key));
    hui::State<std::vector<hui::any>> list(items);
    // The row builder below holds this bare pointer, so it may run only while the view exists.
    HUILoginBvaView* self = this;
    return hui::ScrollView(hui::VerticalStack{
                               hui::Text(hResString::LoadResString("LN_Im_Brava_HALVO_1082164"))
                                   .typography(hui::Text::body)
                                   .color(std::string(hui::textStrongerNeutral)),
                               hui::VerticalStack{
                                   hui::Loop(hui::TypedListModel<hui::any>(list),
                                             [self](const hui::any& item) {
                                                 // An item that holds no string becomes an empty row
                                                 // text. The named local is needed because
                                                 // BuildBVAIntroductionItemView takes a non-const
                                                 // reference, which cannot bind to a temporary.
                                                 std::string text = item.value_or(std::string());
                                                 return self->BuildBVAIntroductionItemView(text);
                                             }),
                               }
                                   .spacing(0)
                                   .id("loginBva.items"),
                               hui::Text(hResString::LoadResString("LN_SignIn_To_Halvo_Suite_HALVO_1258880"))
                                   .typography(hui::Text::body)
                                   .color(std::string(hui::textStrongerNeutral)),
                           }
                               .spacing(6)
                               .padding(16))
        .accessibilityIntent(hui::intentScrollArea)
        .accessibilityName(std::string("AI Said:"))
        .padding(16, 0, 0, 0)
        .percentWidth(1.f);
}

hui::View HUILoginBvaView::BuildBVAIntroductionItemView(std::string& text) {
    // The bullet is a text of its own beside the sentence, so a sentence that wraps continues next
    // to the bullet and not beneath it.
    return hui::HorizontalStack{
        hui::Text(std::string("\u2022")).typography(hui::Text::display2).color(std::string(hui::textStrongerNeutral)),
        hui::Text(text)
            .typography(hui::Text::body)
            .color(std::string(hui::textStrongerNeutral))
            .maxWidth(hui::kUnbounded)
            .padding(0, 5, 0, 0),
    }
        .spacing(8)
        .alignItems(Layout::Alignment::leading);
}

hui::View HUILoginBvaView::BuildBVAFooterView() {
    // The send button is a plain image. The text is held to 85% of the width to leave room for it.
    return hui::HorizontalStack{
        hui::Text(hResString::LoadResString("LN_Sign_in_to_use_AI_HALVO_1082164"))
            .typography(hui::Text::subtitle)
            .color(std::string(hui::textStrongNeutral))
            .percentMaxWidth(0.85f)
            .padding(16, 0, 0, 0),
        hui::Image(ResolveLoginImage("ai_send_btn.svg")).size(24, 24).padding(0, 8, 16, 8),
    }
        .spacing(4)
        .alignItems(Layout::Alignment::centred)
        .justifyContent(Layout::JustifyContent::spaceBetween)
        .borderWidth(1)
        .border(std::string(hui::borderSubtleNeutral))
        .borderRadius(20)
        .maxWidth(hui::kUnbounded)
        .padding(14, 12, 14, 12);
}
