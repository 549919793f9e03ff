#include "engine/services/NullServices.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// Creates the stand-in only for an empty slot, so a service the caller gave stays.
template <class T, class Make>
void Fill(Service<T>& slot, std::unique_ptr<T>& owner, Make make) {
    if (!slot.empty()) return;
    owner = make();
    slot = owner.get();
}

}  // namespace

NullServices::NullServices(Context& ctx) {
    // An empty directory keeps the prefs in memory and gives an asset library without files.
    Fill(ctx.prefs, prefs_, [&] { return std::make_unique<PrefsStore>("", ctx.log); });
    Fill(ctx.settings, settings_, [&] { return std::make_unique<SettingsStore>("", ctx.log); });
    Fill(ctx.physics, physics_, [&] { return std::make_unique<PhysicsWorld>(ctx); });
    Fill(ctx.navigation, navigation_, [&] { return std::make_unique<NavigationWorld>(ctx); });
    Fill(ctx.renderer, renderer_, [&] { return std::make_unique<Renderer>(ctx); });
    Fill(ctx.audio, audio_, [&] {
        AudioSettings silent;
        silent.nullDevice = true;
        return std::make_unique<AudioSystem>(ctx, silent);
    });
    Fill(ctx.input, input_, [&] { return std::make_unique<Input>(ctx); });
    Fill(ctx.ui, ui_, [&] { return std::make_unique<UiSystem>(ctx); });
    Fill(ctx.assets, assets_, [&] { return std::make_unique<AssetLibrary>("", ctx.log); });
}

NullServices::~NullServices() = default;

}  // namespace engine
