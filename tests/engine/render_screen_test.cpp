/*
 * Checks flat shapes, pictures and textures drawn on the screen. Tests queue rectangles in
 * ScreenBatch or add widgets to a canvas, run a frame through Draw, and read pixels by position
 * from the bottom left. Queued rectangles last for one frame, so they are added again before each
 * draw that should show them. Draw-call counts show which shapes were joined into one draw.
 */
#include "engine/render/screen_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render_scene.h"

namespace kestrun {
namespace {

class RenderScreenTest : public RenderTest {
protected:
    /// The pixel at that screen position, counted from the bottom left.
    static Color At(const Image& picture, Vec2 screen) {
        // Picture rows count from the top, so the height is turned round: y = 10 in a picture 120
        // high is row 109.
        return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
    }
};

const Color red = Color::Hex(0xff0000);
const Color blue = Color::Hex(0x0000ff);

TEST_F(RenderScreenTest, PaintsInOrderWithinTheirClips) {
    // Drawing happens late in the frame, so what a component adds in its tick shows in the same frame.
    struct Painter : Component {
        void Tick() override {
            ScreenBatch::AddRect({{10, 10}, {60, 60}}, red);
            // A rectangle is its corner and its size. Red covers 10 to 70 and blue 40 to 100, but
            // the clip ends blue at x = 80: (60, 60) lies in both, and (90, 60) is cut away.
            ScreenBatch::AddRect({{40, 40}, {60, 60}}, blue, {}, {0, 0}, {1, 1}, ScreenRect{{0, 0}, {80, 120}});
        }
    };
    Spawn<Painter>();
    const Image picture = Draw();
    EXPECT_EQ(At(picture, {20, 20}), red);
    EXPECT_EQ(At(picture, {60, 60}), blue) << "later over earlier";
    EXPECT_EQ(At(picture, {90, 60}), Color::Hex(0x000000)) << "outside the clip";
    Frames(1);
    EXPECT_EQ(At(renderer->ReadFrame(), {20, 20}), red) << "filled again each frame";
}

TEST_F(RenderScreenTest, ClearShapesAreLeftOutAndDoNotBreakTheDraw) {
    struct Painter : Component {
        void Tick() override {
            ScreenBatch::AddRect({{10, 10}, {30, 30}}, red);
            // Clear but as large as the picture, and with a clip of its own. Were it kept, that
            // clip could split the two red squares into separate draws.
            ScreenBatch::AddRect({{0, 0}, pictureSize}, blue.WithAlpha(0), {}, {0, 0}, {1, 1},
                                 ScreenRect{{0, 0}, {5, 5}});
            ScreenBatch::AddRect({{50, 10}, {30, 30}}, red);
        }
    };
    Spawn<Painter>();
    const Image picture = Draw();
    EXPECT_EQ(At(picture, {20, 20}), red);
    EXPECT_EQ(At(picture, {60, 20}), red);
    EXPECT_EQ(renderer->Stats().drawCalls, 1) << "the two red squares in one draw";
}

TEST_F(RenderScreenTest, AnOutlinedPictureLosesOnlyItsClearMargin) {
    // A disc whose edge blends over the last pixel inside the circle that fits the square, over a clear ground, and
    // a square inset by a quarter.
    constexpr int side = 64;
    Image disc(side, side, red.WithAlpha(0)), inset(side, side, blue.WithAlpha(0));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float out = Length(Vec2{x + 0.5f, y + 0.5f} - Vec2{side / 2.f}) - side / 2.f;
            // out is negative inside the circle, so alpha is 1 from one pixel inwards, 0.4 at 0.4
            // of a pixel inside, and 0 outside.
            disc.Set(x, y, red.WithAlpha(Clamp01(-out)));
            // Pixels 16 to 47 of 64 are filled, which is half the side and matches the outline
            // share of 0.5 set below.
            if (std::min(x, y) >= side / 4 && std::max(x, y) < side * 3 / 4) inset.Set(x, y, blue);
        }
    }
    Object& canvas = NewObject("Canvas");
    // With the reference size equal to the picture, one canvas unit is one pixel and the widgets'
    // places can be sampled directly.
    canvas.Add<ui::Canvas>().referenceSize = pictureSize;
    const auto add = [&](const Image& picture, Vec2 middle) -> ui::Image& {
        Object& widget = canvas.AddChild("Picture");
        ui::RectTransform& rect = widget.Add<ui::RectTransform>();
        rect.Anchor({0, 0});
        rect.position = middle;
        rect.size = Vec2{side};
        ui::Image& image = widget.Add<ui::Image>();
        image.texture = Textures::Create(picture);
        return image;
    };
    ui::Image& round = add(disc, {side / 2.f, side / 2.f});
    // Centred at x = 160 - 32 = 128, so it spans 96 to 160 and stays clear of the disc at 0 to 64.
    ui::Image& box = add(inset, {pictureSize.x - side / 2.f, side / 2.f});
    // Drawn before either outline is set, as the reference for the comparison.
    const Image whole = Draw();
    round.outline = ui::Image::Outline::Round;
    box.outlineShare = 0.5f;
    const Image outlined = Draw();
    EXPECT_EQ(At(whole, {side / 2.f, side / 2.f}), red) << "the pictures show";
    EXPECT_EQ(At(whole, {pictureSize.x - side / 2.f, side / 2.f}), blue);
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const Color a = whole.At(x, y), b = outlined.At(x, y);
            // Each pixel may differ by two steps of 255, enough for rounding, while an outline
            // that cuts into the visible part would exceed it. ASSERT stops at the first such
            // pixel instead of reporting thousands.
            ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 2.f / 255)
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(RenderScreenTest, TexturesMadeBeforeDrawingShowTheRightWayUp) {
    Restart();
    Image image(2, 2, red);
    image.Set(0, 1, blue);  // the bottom-left pixel
    image.Set(1, 1, blue);
    // Created after the restart and before the renderer is installed again, so the renderer must
    // take up a texture that already exists.
    const TextureId texture = Textures::Create(image, TextureFilter::Pixelated);
    renderer = &engine->Install<Renderer>(window);
    ScreenBatch::AddRect({{0, 0}, pictureSize}, {}, texture);
    const Image picture = Draw();
    EXPECT_EQ(At(picture, {80, 10}), blue);
    EXPECT_EQ(At(picture, {80, 110}), red);

    // The same id gets another size as well as another colour, so the update cannot rely on the
    // former dimensions.
    Textures::Update(texture, Image(1, 1, Color::Hex(0x00ff00)));
    ScreenBatch::AddRect({{0, 0}, pictureSize}, {}, texture);
    EXPECT_EQ(At(Draw(), {80, 10}), Color::Hex(0x00ff00));
}

TEST_F(RenderScreenTest, AWorldSeenIntoATextureShowsOnTheScreen) {
    Camera& map = AddCamera({0, 0, 0}, {0, 0, 1});
    map.target = RenderTexture::Make(32, 32);
    map.clear = CameraClear::Color;
    map.clearColor = blue;
    AddBox({0, 0, 5}, Vec3(1), red).materials[0]->shader = ShaderKind::Unlit;
    // Fills the camera's texture. The rectangle that shows it is queued for the following frame.
    Draw();
    ScreenBatch::AddRect({{0, 0}, pictureSize}, {}, map.target->Texture());
    const Image picture = Draw();
    // Hues are enough here, as 32 pixels are stretched over 160 by 120.
    EXPECT_EQ(Hue(At(picture, pictureSize / 2.f)), 'r');
    EXPECT_EQ(Hue(At(picture, {5, 5})), 'b');
}

TEST_F(RenderScreenTest, SmallPicturesShareOneDrawAndEachShowsItsOwn) {
    const TextureId reds = Textures::Create(Image(8, 8, red));
    const TextureId blues = Textures::Create(Image(12, 4, blue));
    const TextureId large = Textures::Create(Image(300, 8, Color::Hex(0x00ff00)));
    Draw();
    // The number of draws without any shapes, so the counts below measure what the shapes add.
    const int bare = renderer->Stats().drawCalls;
    const auto paint = [&](bool tiled) {
        ScreenBatch::AddRect({{0, 0}, {40, 40}}, {1, 1, 1, 1}, reds);
        ScreenBatch::AddRect({{40, 0}, {40, 40}}, Color::Hex(0xffff00));  // flat colour between them
        // The blue one overlaps the red at 20 to 40. When tiled, its texture coordinate runs to 2,
        // so the picture repeats across the rectangle.
        ScreenBatch::AddRect({{20, 20}, {40, 40}}, {1, 1, 1, 1}, blues, {0, 0}, {1, tiled ? 2.f : 1.f});
    };
    paint(false);
    Image picture = Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, bare + 1);
    EXPECT_EQ(At(picture, {5, 5}), red);
    EXPECT_EQ(At(picture, {70, 5}), Color::Hex(0xffff00));
    EXPECT_EQ(At(picture, {30, 30}), blue) << "later over earlier";

    // A picture that repeats across its rectangle, or one too large to share, keeps a texture of its own; a draw
    // reads the page and one such.
    paint(true);
    // Three draws in all: the shared page with the tiled blue, then the page with this large
    // picture, which also serves the next red square, then the tiled blue again, since the second
    // draw already has its own texture.
    ScreenBatch::AddRect({{100, 0}, {40, 40}}, {1, 1, 1, 1}, large);
    ScreenBatch::AddRect({{145, 50}, {10, 10}}, {1, 1, 1, 1}, reds);
    ScreenBatch::AddRect({{145, 70}, {10, 10}}, {1, 1, 1, 1}, blues, {0, 0}, {2, 2});
    picture = Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, bare + 3);
    EXPECT_EQ(At(picture, {30, 30}), blue);
    EXPECT_EQ(At(picture, {120, 20}), Color::Hex(0x00ff00));
    EXPECT_EQ(At(picture, {150, 55}), red);
    EXPECT_EQ(At(picture, {150, 75}), blue);

    Textures::Update(reds, Image(8, 8, Color::Hex(0x00ffff)));
    ScreenBatch::AddRect({{0, 0}, {40, 40}}, {1, 1, 1, 1}, reds);
    EXPECT_EQ(At(Draw(), {5, 5}), Color::Hex(0x00ffff)) << "a changed picture is copied again";
}

TEST_F(RenderScreenTest, APaintedTextureIsPaintedOnceWhenFirstDrawn) {
    int paintings = 0;
    // The painter runs later, during a draw, and counts through a reference, so the counter has to
    // outlive it.
    const TextureId texture = Textures::CreatePainted([&] {
        ++paintings;
        return Image(4, 4, red);
    });
    Draw();
    EXPECT_EQ(paintings, 0) << "not shown yet";
    // Shown in two frames, while the count must stay at one.
    for (int frame = 0; frame < 2; ++frame) {
        ScreenBatch::AddRect({{0, 0}, {40, 40}}, {1, 1, 1, 1}, texture);
        EXPECT_EQ(At(Draw(), {20, 20}), red);
    }
    EXPECT_EQ(paintings, 1);
}

}  // namespace
}  // namespace kestrun
