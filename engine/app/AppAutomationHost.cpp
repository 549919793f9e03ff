/*
 * Turns script commands into actions on the running game and answers each with a HostReply whose
 * error is empty on success. Input commands go to the scripted device, which is built on the
 * game's own Input, while Warp, Turn and Face look the player up and change it directly. Turn and
 * Face both end in SetPlayerYaw, and Face then casts a ray to tell whether the target is really
 * straight ahead. No object pointer is kept between calls, so each command works on the scene as
 * it is then.
 */
#include "engine/app/AppAutomationHost.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

HostReply From(const ScriptedDevice::Result& result) {
    if (result.ok()) return HostReply::Done();
    return HostReply{result.error, {}};
}

}  // namespace

AppAutomationHost::AppAutomationHost(Context& context, Input& input, const GameDefinition& game)
    : context_(context), device_(input), game_(game) {}

void AppAutomationHost::StepFrame(Context& context, double dt) {
    // The hook goes first so that the input it sets counts for this very frame. It may be unset,
    // and calling an empty std::function would throw.
    if (beforeFrame_) beforeFrame_();
    RunFrame(context, dt);
}

HostReply AppAutomationHost::Press(std::string_view name) {
    return From(device_.Press(name));
}

HostReply AppAutomationHost::Hold(std::string_view name) {
    return From(device_.Hold(name));
}

HostReply AppAutomationHost::Release(std::string_view name) {
    return From(device_.Release(name));
}

HostReply AppAutomationHost::Axis(std::string_view name, float value) {
    return From(device_.SetAxis(name, value));
}

HostReply AppAutomationHost::Type(std::string_view text) {
    device_.Type(text);
    return HostReply::Done();
}

HostReply AppAutomationHost::Touch(float x, float y) {
    return From(device_.Tap({x, y}));
}

// Clicks by position: the element's rectangle gives a centre, and the device clicks there. The
// object must exist and also have a rectangle on screen, and each failure has its own message.
HostReply AppAutomationHost::Click(std::string_view element) {
    GameObject* object = context_.world.Find(element);
    if (object == nullptr)
        return HostReply{"click: no object named \"" + std::string(element) + "\"", {}};
    const auto rect = context_.ui->ScreenRect(*object);
    if (!rect)
        return HostReply{
            "click: \"" + std::string(element) + "\" is not an interface element on screen", {}};
    // The scripted device speaks reference pixels; the interface measured screen pixels.
    const Vec2 centre = rect->center();
    // Each axis is scaled on its own. On a screen twice the reference width, a centre at x = 600
    // becomes 300.
    const Vec2 reference{
        centre.x * ScriptedDevice::kReferenceWidth / static_cast<float>(context_.screenWidth),
        centre.y * ScriptedDevice::kReferenceHeight / static_cast<float>(context_.screenHeight)};
    return From(device_.Click(reference));
}

// The game's hook wins over the name, and a null from it is final: the name is not tried
// afterwards. Callers must check for null.
GameObject* AppAutomationHost::Player() const {
    if (game_.findPlayer) return game_.findPlayer(context_);
    return context_.world.Find(game_.playerName);
}

HostReply AppAutomationHost::Warp(Vec3 position) {
    GameObject* player = Player();
    if (player == nullptr) return HostReply::Unavailable("warp", "a player in this scene");
    player->transform().SetPosition(position);
    return HostReply::Done();
}

// A game with its own yaw hook gets the angle unwrapped. Otherwise only the y angle of the
// transform is replaced, so pitch and roll stay as they were.
HostReply AppAutomationHost::SetPlayerYaw(float degrees) {
    GameObject* player = Player();
    if (player == nullptr) return HostReply::Unavailable("turn", "a player in this scene");
    if (game_.setPlayerYaw) {
        game_.setPlayerYaw(context_, *player, degrees);
    } else {
        Vec3 euler = player->transform().eulerAngles();
        euler.y = WrapDegrees(degrees);
        player->transform().SetEulerAngles(euler);
    }
    return HostReply::Done();
}

HostReply AppAutomationHost::Turn(float degrees) {
    GameObject* player = Player();
    if (player == nullptr) return HostReply::Unavailable("turn", "a player in this scene");
    // The sum may leave the circle, as 350 + 20 = 370 does; SetPlayerYaw or the game's hook deals
    // with that.
    return SetPlayerYaw(player->transform().eulerAngles().y + degrees);
}

HostReply AppAutomationHost::Face(std::string_view objectName) {
    GameObject* player = Player();
    if (player == nullptr) return HostReply::Unavailable("face", "a player in this scene");
    GameObject* target = context_.world.Find(objectName);
    if (target == nullptr)
        return HostReply{"face: no object named \"" + std::string(objectName) + "\"", {}};
    const Vec3 delta = target->transform().position() - player->transform().position();
    // A target straight above or below gives no direction to turn to, so the player keeps its yaw
    // and the command succeeds.
    if (std::abs(delta.x) < 1e-6f && std::abs(delta.z) < 1e-6f) return HostReply::Done();
    // Yaw 0 looks along +Z, +90 along +X.
    const float yaw = glm::degrees(std::atan2(delta.x, delta.z));
    HostReply reply = SetPlayerYaw(yaw);
    // A missed ray is only a note in the output; the turn itself has still succeeded.
    if (reply.error.empty()) reply.output = CentreRayMisses(*player, *target, yaw);
    return reply;
}

std::string AppAutomationHost::CentreRayMisses(const GameObject& player, const GameObject& target,
                                               float yaw) const {
    // The camera follows the player in its LateUpdate, so the ray is cast from where it will
    // stand: its height, the player's place, the new yaw (the camera never pitches).
    const Camera* camera = Camera::main(context_);
    Vec3 origin = player.transform().position();
    if (camera != nullptr) origin.y = camera->gameObject().transform().position().y;
    const float radians = glm::radians(yaw);
    const auto hit =
        context_.physics->Raycast(Ray{origin, {std::sin(radians), 0.0f, std::cos(radians)}});
    if (!hit) return "face: the centre ray hits nothing";
    // The collider that was hit may sit on a child of the target, so the target is looked for
    // among the hit transform and all its parents.
    for (const Transform* t = hit->transform; t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &target) return {};
    }
    return "face: the centre ray hits " + hit->gameObject->name + ", not " + target.name;
}

HostReply AppAutomationHost::Screenshot(const std::string& path) {
    if (!context_.renderer->drawing()) {
        return HostReply::Unavailable("screenshot", "--render or a window");
    }
    if (!context_.renderer->Screenshot(path))
        return HostReply{"screenshot: cannot write " + path, {}};
    return HostReply::Done();
}

}  // namespace engine
