// A native view of the host's embedded by its opaque handle: the node keeps
// the handle, prints it, and is placed in the room its ancestors offer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <hUI/external_view.h>
#include <hUI/hui.h>

namespace {

using ::testing::HasSubstr;

// The tests wrap made-up numbers as opaque handles, embed them in view trees and check what the
// node reports. The handle is only stored, compared and printed, so it need not point to anything.
// The frame is worked out from the outside in: it starts from a given area, the window or the
// screen, and each ancestor's padding and size narrows it before the view's own margin and size
// apply.
void* Handle(std::uintptr_t v) { return reinterpret_cast<void*>(v); }

// As a maximum, infinity sets no limit, so the view may take all the room it is offered.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

TEST(ExternalViewTest, TheNodeKeepsAndPrintsItsHandle) {
    auto tree = hui::Mount(hui::VerticalStack{hui::Text("Video"), hui::ExternalView(Handle(0x51de0)).id("preview")});
    hui::Node* preview = tree->FindById("preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Kind(), "ExternalView");
    EXPECT_EQ(hui::ExternalViewHandle(*preview), Handle(0x51de0));
    EXPECT_THAT(tree->Print(), HasSubstr("ExternalView#preview handle=0x51de0"));
    EXPECT_FALSE(preview->Click()) << "the host's view takes its own input";

    EXPECT_EQ(hui::ExternalViewHandle(*tree->FindByText("Video")), nullptr) << "not an external view";
    // A node of another kind has no frame at all, which differs from the empty frame an external
    // view gets when no room is left.
    EXPECT_EQ(hui::ExternalViewFrame(*tree->FindByText("Video"), hui::Rect{0, 0, 10, 10}), std::nullopt);

    auto empty = hui::Mount(hui::ExternalView(nullptr));
    EXPECT_EQ(hui::ExternalViewHandle(*empty->Root()), nullptr);
    EXPECT_THAT(empty->Print(), HasSubstr("ExternalView handle=null"));
}

// The view's own settings are applied first by own, and wrap then places the result inside its
// ancestors.
struct FrameCase {
    const char* what;
    std::function<hui::View(hui::View)> wrap;  // puts the external view into its ancestors
    std::function<hui::View(hui::ExternalView)> own;
    hui::Rect expected;  // in the area (100, 50, 500, 350)
};

TEST(ExternalViewTest, TheFrameIsTheRoomItsAncestorsOffer) {
    auto plain = [](hui::View v) { return v; };
    auto bare = [](hui::ExternalView v) { return hui::View(v); };
    // Rectangles are left, top, right, bottom. A width of 200 ends at 100 + 200 = 300. A padding
    // of 300 moves the left edge to 400 and would put the right one at 200, so the right edge is
    // held at 400 and the frame is empty, not inverted.
    const std::vector<FrameCase> cases = {
        {"alone, it fills the area", plain, bare, {100, 50, 500, 350}},
        {"unbounded in a stack padded on the trailing edge",
         [](hui::View v) {
             return hui::View(hui::VerticalStack{v}.maxWidth(kUnbounded).maxHeight(kUnbounded).padding(
                 Layout::EdgeSet::Right, 12));
         },
         [](hui::ExternalView v) { return hui::View(v.maxWidth(kUnbounded).maxHeight(kUnbounded)); },
         {100, 50, 488, 350}},
        {"paddings and margins add up, its own padding is inside it",
         [](hui::View v) {
             // Left is 100 + 1 + 8 + 10 = 119, top 50 + 2 + 8 = 60, right 500 - 3 - 8 = 489 and
             // bottom 350 - 4 - 8 - 10 = 328. The view's own padding of 20 appears in none of
             // them.
             return hui::View(hui::ScrollView(hui::VerticalStack{v}.padding(8)).padding(1, 2, 3, 4));
         },
         [](hui::ExternalView v) { return hui::View(v.margin({10, 0, 0, 10}).padding(20)); },
         {119, 60, 489, 328}},
        {"a fixed-size ancestor narrows the room",
         [](hui::View v) { return hui::View(hui::HorizontalStack{v}.width(200.f)); }, bare, {100, 50, 300, 350}},
        {"its own size and maximum bound it",
         plain, [](hui::ExternalView v) { return hui::View(v.maxWidth(150.f).height(40.f)); }, {100, 50, 250, 90}},
        {"padding wider than the room leaves an empty frame",
         [](hui::View v) { return hui::View(hui::VerticalStack{v}.padding(300)); }, bare, {400, 350, 400, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tree = hui::Mount(c.wrap(c.own(hui::ExternalView(Handle(7)))));
        hui::Node* v = tree->FindByKind("ExternalView");
        ASSERT_NE(v, nullptr);
        const auto frame = hui::ExternalViewFrame(*v, hui::Rect{100, 50, 500, 350});
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(*frame, c.expected);
    }
}

TEST(ExternalViewTest, InAWindowItIsPlacedInTheWindowsFrame) {
    hui::HUIWindow::WindowData data;
    data.width = 400;
    data.height = 300;
    auto window = hui::HUIWindow::Create(data);
    ASSERT_TRUE(window);
    window->SetContent(hui::VerticalStack{hui::ExternalView(Handle(9))}.padding(Layout::EdgeSet::Right, 12));
    hui::Node* v = window->Content()->FindByKind("ExternalView");
    ASSERT_NE(v, nullptr);
    const hui::Rect w = window->GetFrame();
    // With no area passed, the window's frame is the starting area, and only the right edge moves,
    // by the stack's padding.
    EXPECT_EQ(hui::ExternalViewFrame(*v), (hui::Rect{w.left, w.top, w.right - 12, w.bottom}));

    auto standalone = hui::Mount(hui::ExternalView(Handle(9)));
    EXPECT_EQ(hui::ExternalViewFrame(*standalone->Root()), (hui::Rect{0, 0, 1920, 1080})) << "the screen";
    // There is no fixture here to close the window, so the test does it itself.
    hui::HUIWindow::CloseAll();
}

}  // namespace
