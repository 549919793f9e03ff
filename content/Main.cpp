/*
 * Runs the Chalkdust game and returns the engine's result as exit code.
 */
#include "content/scenes/ChalkdustGame.h"
#include "engine/app/GameApp.h"

int main(int argc, char** argv) {
    return engine::RunApplication(argc, argv, game::ChalkdustGame());
}
