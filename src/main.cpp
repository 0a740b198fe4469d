// Duskhold: opens the window and runs the game until it is closed.
#include "engine/base/Log.h"

int main() {
    engine::Log::Info("Duskhold");
    return 0;
}
