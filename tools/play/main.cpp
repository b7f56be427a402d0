/*
 * Lends play::main a stack-held Game that outlives the call; its result becomes the exit status.
 */
#include "tools/play/Game.h"
#include "tools/play/Play.h"

int main(int argc, char** argv) {
    play::Game game;
    return play::main(argc, argv, game);
}
