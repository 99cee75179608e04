// Where a canvas lays its content out on the screen.
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace kestrun {
namespace {

TEST_F(InterfaceTest, ACanvasThatKeepsClearOfTakenEdgesFitsItsLayoutIntoWhatIsLeft) {
    ui::Canvas& clear = NewObject("Clear").Add<ui::Canvas>();
    clear.keepsClearOfEdges = true;
    Object& corner = clear.Self().AddChild("Corner");
    ui::RectTransform& rect = corner.Add<ui::RectTransform>();
    rect.Anchor({1, 1});
    rect.pivot = {1, 1};
    rect.size = {100, 100};
    const int owner = 0;
    Screen::TakeEdges(&owner, {.bottom = 0.1f, .top = 0.2f});
    // The top right corner drops under the top band, and the reference height fits the 70% left.
    EXPECT_NEAR(clear.Scale(), 0.7f, 1e-5f);
    EXPECT_NEAR(rect.ScreenBounds().min.y + rect.ScreenBounds().size.y, 1080 * 0.8f, 1e-3f);
    EXPECT_NEAR(rect.ScreenBounds().size.y, 70, 1e-3f);
    EXPECT_NEAR(canvas.Get<ui::Canvas>()->Scale(), 1, 1e-6f) << "a canvas that does not keep clear is untouched";
    Screen::TakeEdges(&owner, {});
    EXPECT_NEAR(rect.ScreenBounds().min.y + rect.ScreenBounds().size.y, 1080, 1e-3f);
}

}  // namespace
}  // namespace kestrun
