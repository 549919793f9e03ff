#pragma once

#include <string_view>

#include "content/levels/LevelMap.h"
#include "content/scenes/LevelLooks.h"
#include "content/scenes/SchoolGeometry.h"

namespace engine {
class Context;
class GameObject;
}  // namespace engine

namespace game {

/// The group of the pickups the finale shows ("phase=finale" in the map): the controller's
/// `bsodasForChasing`.
inline constexpr std::string_view finaleObjectsName = "SodasForChasing";

// Creates every placed object of the map as a named scene object at its place, with its tag,
// layer, look and collider, and the room volumes (office and faculty triggers). Behaviour is
// added later by the cast, which finds these objects by name (docs/school.md lists them).
class SchoolObjects {
public:
    SchoolObjects(engine::Context& ctx, const LevelMap& map, const LevelLooks& looks,
                  SchoolGeometry& geometry);

    void Build();

private:
    void Place(const PlacedObject& object);
    void PlaceNotebook(const PlacedObject& object, bool endless);
    void PlacePickup(const PlacedObject& object);
    void PlaceMachine(const PlacedObject& object);
    void PlaceTapePlayer(const PlacedObject& object);
    void PlaceFigure(const PlacedObject& object);
    void PlaceBus(const PlacedObject& object);
    void PlaceCrafterZone(const PlacedObject& object);
    void PlaceVolume(const PlacedObject& object);
    void AddDesk(engine::Vec3 floorCentre, engine::Vec3 size);
    void AddRoomVolumes();

    engine::Context& ctx_;
    const LevelMap& map_;
    const LevelLooks& looks_;
    SchoolGeometry& geometry_;
    engine::GameObject* furniture_ = nullptr;
    engine::GameObject* finaleObjects_ = nullptr;
    int finalePickups_ = 0;
};

}  // namespace game
