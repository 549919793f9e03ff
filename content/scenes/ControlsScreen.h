#pragma once

namespace game {

struct MenuRig;
struct MenuScreen;

/// The Controls screen, opened from `options` and going back to it.
void BuildControlsScreen(MenuRig& rig, MenuScreen& controls, MenuScreen& options);

}  // namespace game
