#pragma once

#include "content/scenes/MenuKit.h"

namespace game {

/// The Display, Sound and Accessibility screens of the settings file, reached by a row of
/// entries on the options screen `options`. The screens start hidden.
void AddComfortOptions(MenuRig& rig, MenuScreen& options);

}  // namespace game
