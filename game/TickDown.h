#pragma once

namespace game {

/// One frame of a timer [s]: while it runs (above 0) it loses `dt`; the test comes
/// before the subtraction, so a timer that runs out rests slightly below 0 until it is set
/// again. Returns whether the timer was still running in this frame: false is the first frame
/// after it ran out, and every frame after that.
bool TickDown(float& seconds, float dt);

}  // namespace game
