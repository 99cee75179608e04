#include "content/hud/large_map.h"

#include <string>

#include "content/art/palette.h"
#include "content/hud/hud_layout.h"
#include "content/hud/minimap.h"
#include "content/missions/ambulance_missions.h"
#include "content/missions/missions.h"
#include "content/missions/taxi_missions.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/camera_frame.h"
#include "game/core/gameplay_controller.h"
#include "game/missions/large_map.h"
#include "game/missions/large_map_icons.h"
#include "game/missions/mission_manager.h"
#include "kits/minimap/minimap_item.h"
#include "kits/minimap/minimap_renderer.h"

namespace kestrun::content::hud {
namespace {

using game::DecideIconType;
using IconType = DecideIconType::IconType;

constexpr float mapWorld = 1800;      // m: the island's picture, as the minimap paints it
constexpr float shownWorld = 1100;    // m across the full-screen map's square
constexpr float mapSquare = 820;      // reference px across it: beside the legend on a 4:3 screen
constexpr float centreHeight = 400;   // m: the map's centre hangs over the city, out of the way
constexpr Vec2 legendSize{380, 570};  // reference px
constexpr float legendTitle = 66;     // reference px from the legend's top padding to its first row
constexpr float legendRow = 50;
/// Reference px right of the screen's middle that the square's middle stands: in the middle of the room between the
/// legend and the column of the close button.
constexpr float squareShift = (style::margin + legendSize.x - (-layout::pauseCorner.x + layout::iconButton)) / 2;
constexpr float offerWords = 120;  // reference px: up to three lines, the offer and the mission's kind
constexpr float offerKind = 64;    // reference px across the kind's star, over the words
constexpr float offerGap = 16;     // reference px between the star, the words and the button
/// In the column under the legend and as wide as it, so that it leaves the whole square to tap, on a 4:3 screen too.
constexpr Vec2 offerSize{
    legendSize.x, style::padding + offerKind + offerGap + offerWords + offerGap + style::buttonSize.y + style::padding};
static_assert(style::margin + legendSize.y + style::spacing + offerSize.y + style::margin <= 1080,
              "the offer fits under the legend");
/// Under the square, in the band that the square leaves at the foot of the screen.
constexpr Vec2 noteSize{480, 84};
constexpr Color cover = Color::Hex(0x10141d);  // opaque: the HUD's buttons under it would read as clutter

/// What the map says of the pickups that a running story mission sends the hero to.
constexpr std::pair<const char*, const char*> storyPickups[] = {
    {missions::supportCarPickup, "Pick up the delivery car here"},
    {missions::stolenCar, "The stolen police car"},
};

/// What each kind of icon looks like, and what the legend calls it.
struct Kind {
    IconType type;
    const char* name;
    Icon icon;
    Color color;
};

constexpr Kind kinds[] = {
    {IconType::Player, "You", Icon::Up, palette::heroGold},
    {IconType::SupportIcon, "Support Mission", Icon::Star, palette::orange},
    {IconType::FbiIcon, "FBI Mission", Icon::Star, Color::Hex(0xda00ff)},
    {IconType::RescueIcon, "Rescue Mission", Icon::Star, Color::Hex(0x007fff)},
    {IconType::TaxiIcon, "Taxi Missions", Icon::Coin, palette::taxiYellow},
    {IconType::AmbulanceIcon, "Ambulance Missions", Icon::Health, palette::health},
    {IconType::HeliIcon, "Helicopter Missions", Icon::Fly, palette::sky},
    {IconType::CheckpointIcon, "Stunt Checkpoint", Icon::Check, palette::success},
    {IconType::EnemyIcon, "Police", Icon::Aim, palette::policeBlue},
};

const Kind& KindOf(IconType type) {
    for (const Kind& kind : kinds) {
        if (kind.type == type) return kind;
    }
    return kinds[0];
}

/// A tappable icon of `type` on `place`, on both maps.
void Mark(Object& place, IconType type, std::string text) {
    const Kind& kind = KindOf(type);
    Object& mark = place.AddChild(place.Name() + "Icon");
    auto& item = mark.Add<minimap::MinimapItem>();
    item.icon = IconTexture(kind.icon);
    item.color = kind.color;
    item.size = Vec2{26};
    item.largeMapSize = Vec2{48};
    item.highlightSize = 40;
    item.largeMapHighlightSize = 66;
    item.order = 1;
    // Story missions' starts pulse over the places about them, so that the eye finds them first.
    item.addScaleAnimation = type == IconType::SupportIcon || type == IconType::FbiIcon || type == IconType::RescueIcon;
    if (item.addScaleAnimation) item.order = 3;
    mark.Add<game::HighlightIcon>().IsDefaulRott = true;
    auto& popup = mark.Add<game::IconsPopup>();
    popup.Icon_type = type;
    popup.sb = std::move(text);
}

void MarkPlaces(Object& root) {
    for (Object* child : root.Children()) {
        if (const Ref<Object> start = child->Find("SupportStart")) Mark(*start, IconType::SupportIcon, "Support");
        if (const Ref<Object> start = child->Find("FbiStart")) Mark(*start, IconType::FbiIcon, "FBI");
        if (const Ref<Object> start = child->Find("RescueStart")) Mark(*start, IconType::RescueIcon, "Rescue");
    }
    if (const Ref<Object> taxi = root.Find(missions::taxiMark)) Mark(*taxi, IconType::TaxiIcon, "Taxi Missions");
    if (const Ref<Object> ambulance = root.Find(missions::ambulanceMark)) {
        Mark(*ambulance, IconType::AmbulanceIcon, "Ambulance Missions");
    }
    if (const Ref<Object> points = root.Find("Checkpoints")) {
        for (Object* point : points->Children()) Mark(*point, IconType::CheckpointIcon, "Stunt Checkpoint");
    }
}

void AddLegend(Object& screen) {
    Object& legend = AddPanel(screen, "Legend", legendSize);
    Place(legend, layout::topLeft, {style::margin, -style::margin});
    ui::Text& title = AddLabel(legend, "Title", "Map", style::headingText);
    title.style.bold = true;
    Place(title.Self(), {0.5f, 1}, {0, -style::padding});
    float y = -style::padding - legendTitle;
    for (const Kind& kind : kinds) {
        ui::Image& icon = AddIcon(legend, kind.name, kind.icon, 40, kind.color);
        Place(icon.Self(), {0, 1}, {style::padding, y});
        ui::Text& name = AddLabel(legend, "Name", kind.name, style::smallText, style::text, ui::Align::Start);
        name.Rect().size = {legendSize.x - 2 * style::padding - 56, legendRow};
        // Level with the icon, whose middle is 20 below its top.
        Place(name.Self(), {0, 1}, {style::padding + 56, y - 20 + legendRow / 2});
        y -= legendRow;
    }
}

Object& Hidden(Object& object) {
    object.Hide();
    return object;
}

void AddDescriptions(game::GameplayController& hub, Object& screen, game::LargeMap& map) {
    auto& icons = screen.Add<game::LargeMapIcons>();
    Object& note = Hidden(AddPanel(screen, "IconDescription", noteSize));
    Place(note, {0.5f, 0}, {squareShift, style::margin});
    icons.IconDescripObj = note;
    icons.IconDescription = AddLabel(note, "Words", "", style::bodyText);
    icons.IconDescription->Rect().Stretch(style::padding / 2);

    Object& offer = Hidden(AddPanel(screen, "MissionDescription", offerSize));
    Place(offer, layout::bottomLeft, {style::margin, style::margin});
    icons.MissionDescriptObj = offer;
    ui::Text& words = AddLabel(offer, "Words", "", style::bodyText);
    words.Rect().size = {offerSize.x - 2 * style::padding, offerWords};
    Place(words.Self(), {0.5f, 1}, {0, -(style::padding + offerKind + offerGap)});
    icons.MissionDescript = words;
    const std::pair<Ref<Object> game::LargeMapIcons::*, Color> kindIcons[] = {
        {&game::LargeMapIcons::SupportIcon, palette::orange},
        {&game::LargeMapIcons::FbiIcon, Color::Hex(0xda00ff)},
        {&game::LargeMapIcons::RescueIcon, Color::Hex(0x007fff)},
    };
    for (const auto& [member, color] : kindIcons) {
        ui::Image& icon = AddIcon(offer, "Kind", Icon::Star, offerKind, color);
        Place(icon.Self(), {0.5f, 1}, {0, -style::padding});
        icon.Self().Hide();
        icons.*member = icon.Self();
    }
    ui::Button& watch = AddButton(offer, "WatchToStart", "Start", ButtonLook::Reward,
                                  {offerSize.x - 2 * style::padding, style::buttonSize.y});
    Place(watch.Self(), {0.5f, 0}, {0, style::padding});
    watch.onClick.Add(map, [] {
        if (const Ref<game::MissionManager>& missions = game::MissionManager::instance)
            missions->StartMissionByReward();
    });
    hub.largeMapIcon = icons;
}

/// Looks straight down from the map's centre and sees the city as the map draws it, framed by the map's square on a
/// screen of any shape, so that whatever it projects lands on its place on the map. It draws nothing itself.
Camera& AddMapView(Object& centre, Object& square) {
    centre.SetRotation(Euler(90, 0, 0));
    auto& view = centre.Add<Camera>();
    view.orthographic = true;
    view.orthographicSize = shownWorld / 2;
    square.Add<ui::CameraFrame>().camera = view;
    view.farClip = 2 * centreHeight;
    view.cullingMask = 0;
    view.clear = CameraClear::Nothing;
    view.SetEnabled(false);
    return view;
}

/// Buttons over the pickups of the running story mission or ambulance series, which follow them on the map; a tap
/// tells what each is.
void AddPickupButtons(Object& root, Object& screen, Camera& view, game::LargeMapIcons& icons) {
    Object& holder = screen.AddChild("MissionPickups");
    holder.Add<ui::RectTransform>().Stretch();
    // Over the map, under the legend and the descriptions.
    holder.SetSiblingIndex(1);
    Object& buttons = holder.AddChild("PickupButtons");
    buttons.Add<ui::RectTransform>().Stretch();
    auto& picks = holder.Add<game::MissionPickIcon>();
    picks.cam = view;
    picks.buttonParent = buttons;
    const auto add = [&](Object& point, Icon icon, ButtonLook look, std::string words) -> Object& {
        ui::Button& button = AddIconButton(buttons, point.Name() + "Button", icon, {}, look);
        button.onClick.Add(icons, [&icons, words] { icons.SetIconDescription(words); });
        button.Self().Hide();
        return button.Self();
    };
    for (const auto& [name, words] : storyPickups) {
        if (const Ref<Object> point = root.Find(name)) {
            picks.icons.push_back(point);
            picks.iconsButton.push_back(add(*point, Icon::Star, ButtonLook::Reward, words));
        }
    }
    if (const Ref<Object> ambulance = root.Find("AmbulanceMissions")) {
        for (Object* mission : ambulance->Children()) {
            if (const Ref<Object> point = mission->Find(missions::patientPickUp)) {
                picks.AmbuIcons.push_back(point);
                Object& button = add(*point, Icon::Health, ButtonLook::Danger, "A patient waits here");
                button.SetName(mission->Name() + "PickUpButton");
                picks.AmbuIconsButton.push_back(button);
            }
        }
    }
}

}  // namespace

void AddLargeMap(game::GameplayController& hub, Object& root) {
    MarkPlaces(root);
    Object& hud = *hub.canvasGroup;
    Object& screen = hud.AddChild("LargeMap");
    screen.Add<ui::RectTransform>().Stretch();
    auto& map = screen.Add<game::LargeMap>();
    map.playerControls = hub.playerControls;
    if (const Ref<game::MissionManager> missions = root.GetInChildren<game::MissionManager>()) missions->largeMap = map;

    // Plain, to the screen's very corners: a bar's rounded ends would let the HUD's top row show at the sides.
    Object& cloth = screen.AddChild("LargeMapView");
    cloth.Add<ui::RectTransform>().Stretch();
    ui::Image& backdrop = cloth.Add<ui::Image>();
    backdrop.color = cover;
    Object& view = backdrop.Self().AddChild("MapView");
    view.Add<ui::RectTransform>().size = Vec2{mapSquare};
    // On a 4:3 screen the room is just wider than the square.
    Place(view, {0.5f, 0.5f}, {squareShift, 0});
    auto& drawn = view.Add<minimap::MinimapRenderer>();
    drawn.large = true;
    drawn.worldSize = shownWorld;
    drawn.mapTexture = CityMapTexture();
    drawn.mapCorner = Vec2{-mapWorld / 2};
    drawn.mapSpan = Vec2{mapWorld};
    DressMarkers(drawn);
    view.Add<game::GetMinimapIcons>();
    drawn.onItemClicked.Add(drawn, [](minimap::MinimapItem& item) {
        const Ref<game::IconsPopup> popup = item.Self().Get<game::IconsPopup>();
        if (!popup) return;
        popup->GetIconInfo();
        Log::Info("Clicked map item: {}", item.Self().Parent() ? item.Self().Parent()->Name() : item.Self().Name());
    });
    Object& centre = root.AddChild("LargeMapCentre", {0, centreHeight, 0});
    centre.Hide();
    drawn.target = centre;
    map.largeCamera = centre;
    map.Info = backdrop.Self();

    AddLegend(backdrop.Self());
    ui::Button& close = AddIconButton(screen, "CloseMap", Icon::Close, "Escape");
    Place(close.Self(), layout::topRight, layout::pauseCorner);
    close.onClick.Add(map, &game::LargeMap::CloseLargeMap);
    map.closeButton = close.Self();
    AddDescriptions(hub, backdrop.Self(), map);
    AddPickupButtons(root, backdrop.Self(), AddMapView(centre, view), *hub.largeMapIcon);
    close.Self().Hide();
    backdrop.Self().Hide();
    if (const Ref<Object> open = hud.Find("Map"))
        open->Get<ui::Button>()->onClick.Add(map, &game::LargeMap::OpenLargeMap);
}

}  // namespace kestrun::content::hud
