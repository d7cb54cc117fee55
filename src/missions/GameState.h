// The states of a run and of the plane in it.
#pragma once

// A run counts as running while the value is at least gamePaused.
enum class GameState { gameCompleted = 0, gameFailed = 1, gamePaused = 2, gamePlaying = 3 };

enum class FlightState { flying = 0, onGround = 1, dead = 2 };
