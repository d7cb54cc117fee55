// Benchmarks run the game the way the game runs: built by app::Runtime, stepped by app::Session. A
// scenario that cannot be built ends the benchmark binary with one line and exit code 1, so a broken
// set-up never reports the timings of nothing.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/Runtime.h"
#include "app/Session.h"

namespace bench {

struct Game {
    std::unique_ptr<app::Runtime> runtime;
    std::optional<app::Session> session;

    sk::Engine& Engine() { return runtime->Engine(); }
    // One frame of the session; a session that ends (the game quit) is a broken scenario too.
    void Frame() {
        if (const auto end = session->Step())
            Die("the game stopped after frame " + std::to_string(runtime->FrameCount()) + " " + end->message);
    }

    [[noreturn]] static void Die(const std::string& why) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", why.c_str());
        std::exit(1);
    }
};

inline std::unique_ptr<Game> StartOrDie(const app::RuntimeSettings& settings) {
    auto game = std::make_unique<Game>();
    auto runtime = app::Runtime::Create(settings);
    if (!runtime) Game::Die(runtime.Error());
    game->runtime = std::move(*runtime);
    auto session = app::Session::Start(*game->runtime, {});
    if (!session) Game::Die(session.Error());
    game->session.emplace(std::move(*session));
    return game;
}

}  // namespace bench
