// The loop that the player's game runs in.
#pragma once

namespace whisk {

struct Device;
class Stage;
class Window;

/// Returns when the window is closed or the game quits. It sleeps until there is input or work, makes at
/// most 60 frames a second, and presents only what changed.
void runMainLoop(Window& window, Stage& stage, Device& device);

}  // namespace whisk
