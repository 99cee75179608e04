#include "content/missions/story_screens.h"

#include "content/hud/cut_scene_cover.h"
#include "content/hud/hud_layout.h"
#include "engine/time/tween_preset.h"
#include "engine/ui/canvas.h"

namespace kestrun::content::missions {
namespace {

using namespace hud;

constexpr int storyLayer = 43;        ///< canvas order: over the HUD, under the vehicle screens and the popups
constexpr float coverLeg = 0.75f;     // s into black, and as long out of it
constexpr Vec2 noteButton{320, 112};  // reference px
constexpr Vec2 cueSize{520, 140};     // reference px
constexpr float cueRise = 260;        // reference px above the bottom
constexpr float cueGrow = 1.08f;      ///< of the cue as it beats
constexpr float cueBeat = 0.45f;      // s

}  // namespace

Object& StoryScreens(Object& root) {
    if (const Ref<Object> made = root.Find("StoryScreens")) return *made;
    Object& layer = root.AddChild("StoryScreens");
    layer.Add<ui::Canvas>().order = storyLayer;
    return layer;
}

Object& AddCover(Object& layer, std::string_view name, bool whenShown) {
    Object& cover = AddBlackCover(layer, name, coverLeg,
                                  whenShown ? TweenPreset::Start::WhenEnabled : TweenPreset::Start::WhenAsked);
    cover.Hide();
    return cover;
}

ui::Button& AddNote(Object& layer, std::string_view name, std::string_view title, std::string_view words,
                    std::string_view button, Vec2 size) {
    Object& panel = AddPopup(layer, name, size, title);
    ui::Text& text = AddLabel(panel, "Words", words, style::bodyText, style::textDim);
    // Clear of the title above and of the button below.
    text.Rect().size = {size.x - 2 * style::padding, size.y - 260};
    text.Rect().position = {0, 10};
    ui::Button& next = AddButton(panel, "Next", button, ButtonLook::Primary, noteButton);
    Place(next.Self(), {0.5f, 0}, {0, style::padding});
    panel.Parent()->Hide();
    return next;
}

ui::Button& AddCue(Object& layer, std::string_view name, std::string_view words) {
    ui::Button& cue = AddButton(layer, name, words, ButtonLook::Primary, cueSize);
    Place(cue.Self(), {0.5f, 0}, {0, cueRise});
    cue.Self().Add<TweenPreset>(tween::ScaleTo(cue.Self(), Vec3{cueGrow}, cueBeat).PingPong(),
                                TweenPreset::Start::WhenEnabled);
    cue.Self().Hide();
    return cue;
}

}  // namespace kestrun::content::missions
