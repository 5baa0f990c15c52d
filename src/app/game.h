// The game, wired together on a stage and a device. Both must outlive it.
#pragma once

namespace whisk {

struct Device;
class Stage;

class Game {
public:
    Game(Stage& stage, Device& device);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();
};

}  // namespace whisk
