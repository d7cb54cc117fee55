/*
 * Reads the command line into options, then runs the game unless parsing already set an exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    app::Options options;
    const app::ParseResult parsed = app::ParseOptions(argc, argv, options);
    if (parsed.exitCode) return *parsed.exitCode;
    return app::RunGame(options);
}
