#include "app/game.h"

namespace whisk {

Game::Game(Stage&, Device&) {}

Game::~Game() = default;

}  // namespace whisk
