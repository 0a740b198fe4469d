// Duskhold: opens the window and runs the game until it is closed. It takes no arguments.
#include "engine/platform/Application.h"
#include "game/Game.h"

int main() {
    if (!game::Install()) return 1;
    return engine::Application::Run("Duskhold");
}
