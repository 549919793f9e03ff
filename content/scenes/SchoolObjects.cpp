/*
 * Turns the map's placed objects into named scene objects. Build makes the shared furniture
 * holder, sends each object through Place to the method for its kind, then covers office and
 * faculty floors with trigger volumes. Things that block the way go to three places: a collider
 * for physics, a look or batched box for drawing, and a solid box in the geometry's navigation
 * input. So the batch and the navigation mesh must be built after Build has run.
 */
#include "content/scenes/SchoolObjects.h"

#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/PickupItems.h"
#include "content/scenes/SchoolProps.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

// Aimed-at things are boxes round their picture, tall enough for the camera's level centre
// ray (eye at 5) to meet them from the floor in front.
constexpr engine::Vec3 kNotebookBox{3.0f, 4.0f, 3.0f};
constexpr engine::Vec3 kPickupBox{3.0f, 3.0f, 3.0f};
constexpr engine::Vec3 kDeskSize{4.0f, 2.0f, 3.0f};  // the notebook's picture rests on top
// The tape player's picture stands on its point, so its cabinet reaches up to it.
constexpr engine::Vec3 kTapeTableSize{4.0f, 4.0f, 3.0f};
constexpr engine::Vec3 kTapePlayerBox{3.0f, 3.0f, 3.0f};
constexpr engine::Vec3 kBusBody{8.0f, 9.0f, 22.0f};  // along its yaw

// The name is compared with the map object's name, so a new machine needs a row here spelled
// exactly as in the map.
struct MachineLook {
    std::string_view name;
    const char* texture;
    engine::Vec3 size;  // width, height, depth (along its yaw)
};

constexpr MachineLook kMachines[] = {
    {"ZERURMachine", "tex_soda_machine", {5.0f, 9.0f, 3.0f}},
    {"DuderMachine", "tex_bar_machine", {5.0f, 9.0f, 3.0f}},
    {"PayPhone", "tex_payphone", {3.0f, 7.0f, 2.0f}},
};

// An item id of 3 gives "spr_item_3". A name that PickupItemId does not know still gets a picture,
// that of the first item.
std::string PickupSprite(const std::string& name) {
    const auto id = PickupItemId(name);
    return "spr_item_" + std::to_string(id.value_or(firstItemId));
}

}  // namespace

SchoolObjects::SchoolObjects(engine::Context& ctx, const LevelMap& map, const LevelLooks& looks,
                             SchoolGeometry& geometry)
    : ctx_(ctx), map_(map), looks_(looks), geometry_(geometry) {}

// The furniture holder has to exist before the loop, because notebooks and tape players reach
// AddDesk, which dereferences it. Room volumes depend only on the map's rooms and the floor
// rectangles, not on the placed objects.
void SchoolObjects::Build() {
    furniture_ = &ctx_.world.CreateObject("Furniture");
    furniture_->layer = tuning::layers::level;
    for (const PlacedObject& object : map_.objects) Place(object);
    AddRoomVolumes();
}

// Each kind ends in its own return. Kinds that need nothing but a place and a direction become
// bare markers, for other code to find by name.
void SchoolObjects::Place(const PlacedObject& object) {
    switch (object.kind) {
        case ObjectKind::Start:
            // The character itself is the cast's; the start is a marker beside it.
            MakePlaced(ctx_, "Start_" + object.name, object.position, object.yaw);
            return;
        case ObjectKind::Figure:
            return PlaceFigure(object);
        case ObjectKind::Notebook:
            return PlaceNotebook(object, false);
        case ObjectKind::EndlessNotebook:
            return PlaceNotebook(object, true);
        case ObjectKind::Pickup:
            return PlacePickup(object);
        case ObjectKind::Machine:
            return PlaceMachine(object);
        case ObjectKind::TapePlayer:
            return PlaceTapePlayer(object);
        case ObjectKind::Ambience: {
            engine::GameObject& ambience = MakePlaced(ctx_, object.name, object.position);
            // The source is added without a clip or settings; here it only gets its place.
            ambience.AddComponent<engine::AudioSource>();
            return;
        }
        case ObjectKind::Bus:
            return PlaceBus(object);
        case ObjectKind::CrafterZone:
            return PlaceCrafterZone(object);
        case ObjectKind::NearExit:
        case ObjectKind::Exit:
        case ObjectKind::StartTrigger:
            return PlaceVolume(object);
        case ObjectKind::Spot:
        case ObjectKind::Wander:
        case ObjectKind::QuarterSpawner:
        case ObjectKind::Label:
            MakePlaced(ctx_, object.name, object.position, object.yaw);
            return;
    }
}

void SchoolObjects::PlaceFigure(const PlacedObject& object) {
    engine::GameObject& figure = MakePlaced(ctx_, object.name, object.position, object.yaw);
    figure.layer = tuning::layers::characters;
    // Any figure not named as the sleeping principal gets the idle teacher's picture, the ending's
    // teacher included.
    const bool principal = object.name == characterNames::sleepingPrincipal;
    AddSprite(figure, looks_.Sprite(principal ? "spr_principal_asleep" : "spr_teacher_idle"));
    // The ending's teacher appears only when the ending begins.
    if (object.name == characterNames::endingTeacher) figure.SetActive(false);
}

void SchoolObjects::PlaceNotebook(const PlacedObject& object, bool endless) {
    engine::GameObject& notebook = MakePlaced(ctx_, object.name, object.position, object.yaw);
    notebook.tag = "Notebook";
    notebook.layer = tuning::layers::items;
    AddSprite(notebook,
              looks_.Sprite(endless ? "spr_notebook_learn_upright" : "spr_notebook_upright"));
    AddBox(notebook, engine::Vec3{0.0f}, kNotebookBox, true);
    // The desk starts at height 0 under the notebook, whatever height the map gives the notebook
    // itself. The trigger box above is centred on the notebook, so with a height of 4 it reaches 2
    // up and 2 down.
    AddDesk({object.position.x, 0.0f, object.position.z}, kDeskSize);
    if (object.paper) MakePlaced(ctx_, object.name + "_Paper", *object.paper, object.yaw);
    // Learning-game notebooks stay hidden until an endless game with its learning game shows
    // them.
    if (endless) notebook.SetActive(false);
}

void SchoolObjects::PlacePickup(const PlacedObject& object) {
    // Takes what follows the first underscore: "Pickup_Key" gives "Key" and the anchor
    // "PickupAnchor_Key". Without an underscore, find returns npos, adding 1 wraps to 0, and the
    // whole name is kept.
    const std::string word = object.name.substr(object.name.find('_') + 1);
    std::string anchorName = "PickupAnchor_" + word;
    engine::GameObject* group = nullptr;
    if (object.finale) {
        // The finale shows them all at once by showing their group, which the controller hides.
        if (finaleObjects_ == nullptr)
            finaleObjects_ = &ctx_.world.CreateObject(std::string(finaleObjectsName));
        group = finaleObjects_;
        // Finale pickups may share a word, so a running number keeps their anchors apart: the
        // first ends in "_Finale1", the second in "_Finale2". The group is made with the first of
        // them, so a map with none has no group object.
        anchorName += "_Finale" + std::to_string(++finalePickups_);
    }
    engine::GameObject& anchor = MakePlaced(ctx_, anchorName, object.position, 0.0f, group);
    // The pickup hangs under its anchor but gets the same map position, not an offset from it.
    engine::GameObject& pickup = MakePlaced(ctx_, object.name, object.position, 0.0f, &anchor);
    pickup.tag = "Item";
    pickup.layer = tuning::layers::items;
    AddSprite(pickup, looks_.Sprite(PickupSprite(object.name)));
    AddBox(pickup, engine::Vec3{0.0f}, kPickupBox, true);
}

// A machine whose name is not in kMachines stays an empty named object: no collider, no look and
// nothing for navigation to avoid.
void SchoolObjects::PlaceMachine(const PlacedObject& object) {
    engine::GameObject& machine = MakePlaced(ctx_, object.name, object.position, object.yaw);
    machine.layer = tuning::layers::level;
    for (const MachineLook& look : kMachines) {
        if (look.name != object.name) continue;
        // Raises the box by half its height so it stands on the object's position: a height of 9
        // puts the centre 4.5 up. As the offset is purely vertical, the yaw does not move it, and
        // adding it unrotated to the position below gives the right centre for the navigation
        // solid.
        const engine::Vec3 centre{0.0f, 0.5f * look.size.y, 0.0f};
        AddBox(machine, centre, look.size, false);
        AddLook(ctx_, machine, object.name + "_Look", centre, look.size,
                looks_.Material(look.texture));
        geometry_.navigation.AddSolidBox(object.position + centre, look.size,
                                         machine.transform().rotation());
    }
}

void SchoolObjects::PlaceTapePlayer(const PlacedObject& object) {
    engine::GameObject& tape = MakePlaced(ctx_, object.name, object.position, object.yaw);
    tape.layer = tuning::layers::level;
    AddSprite(tape, looks_.Sprite("spr_tape_player_closed"));
    // Only the cabinet below goes into the navigation input; the player's own box is a solid
    // collider from its position to 3 above it.
    AddBox(tape, {0.0f, 0.5f * kTapePlayerBox.y, 0.0f}, kTapePlayerBox, false);
    AddDesk({object.position.x, 0.0f, object.position.z}, kTapeTableSize);
}

// The object must carry a size, which is dereferenced unchecked. The body is a child of the
// trigger but stands at height 0, while the trigger keeps the map's own height. Collider, look and
// navigation solid share one centre and size so that they stay in step.
void SchoolObjects::PlaceBus(const PlacedObject& object) {
    // The trigger stays square to the world, as the map gives its size; the body turns.
    engine::GameObject& bus = MakeVolume(ctx_, object.name, object.position, *object.size);
    const engine::Vec3 floor{object.position.x, 0.0f, object.position.z};
    engine::GameObject& body = MakePlaced(ctx_, "BusBody", floor, object.yaw, &bus);
    body.layer = tuning::layers::level;
    const engine::Vec3 centre{0.0f, 0.5f * kBusBody.y, 0.0f};
    AddBox(body, centre, kBusBody, false);
    AddLook(ctx_, body, "BusBody_Look", centre, kBusBody, looks_.Material("tex_bus"));
    geometry_.navigation.AddSolidBox(floor + centre, kBusBody, body.transform().rotation());
}

// The meeting and fleeing places are optional in the map; a marker exists only for those given, so
// code looking for "_Meet" or "_Flee" may find none.
void SchoolObjects::PlaceCrafterZone(const PlacedObject& object) {
    PlaceVolume(object);
    if (object.meet) MakePlaced(ctx_, object.name + "_Meet", *object.meet);
    if (object.flee) MakePlaced(ctx_, object.name + "_Flee", *object.flee);
}

// An object without a size gets a cube of 1 unit.
void SchoolObjects::PlaceVolume(const PlacedObject& object) {
    MakeVolume(ctx_, object.name, object.position, object.size.value_or(engine::Vec3{1.0f}));
}

// Takes the middle of the desk's foot and lifts it by half the height: a desk 2 high is centred at
// 1. The same centre serves the batch, the collider and navigation. It works for the collider
// because the furniture holder is never moved or turned here, so desks also stay square to the
// world.
void SchoolObjects::AddDesk(engine::Vec3 floorCentre, engine::Vec3 size) {
    const engine::Vec3 centre = floorCentre + engine::Vec3{0.0f, 0.5f * size.y, 0.0f};
    geometry_.batch.AddBox(looks_.desk, centre, size);
    AddBox(*furniture_, centre, size, false);
    geometry_.navigation.AddSolidBox(centre, size);
}

// Makes one volume for each floor rectangle of an office or faculty room, from the floor to wall
// height. The count restarts with each room: the first rectangle has the plain name, the second
// ends in "_2". The suffix goes last so that the faculty prefix, by which the rules cast finds
// these volumes, stays intact.
void SchoolObjects::AddRoomVolumes() {
    const float height = tuning::level::wallHeight;
    for (std::size_t room = 0; room < map_.rooms.size(); ++room) {
        const FloorKind kind = map_.rooms[room].kind;
        if (kind != FloorKind::Office && kind != FloorKind::Faculty) continue;
        int count = 0;
        for (const FloorRect& rect : geometry_.Floors()) {
            if (rect.room != static_cast<int>(room)) continue;
            ++count;
            std::string name = kind == FloorKind::Office
                                   ? std::string("Office Trigger")
                                   : "FacultyTrigger_" + map_.rooms[room].name;
            if (count > 1) name += "_" + std::to_string(count);
            // Floor rectangles are flat, and their y is the world's z. Corners (10, 20) and (30,
            // 50) give the middle (20, 35) and the extent (20, 30).
            const glm::vec2 middle = 0.5f * (rect.min + rect.max);
            const glm::vec2 extent = rect.max - rect.min;
            MakeVolume(ctx_, std::move(name), {middle.x, 0.5f * height, middle.y},
                       {extent.x, height, extent.y});
        }
    }
}

}  // namespace game
