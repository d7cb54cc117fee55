// The reminder scheduler as the game's first scene carries it: one object for the whole run, with the
// reminder texts and rewards, started at once. The push service's application id and sender number come
// from the settings store; a first start registers this install and keeps what it got there.
#pragma once

namespace notifications {

// Adds the scheduler unless this run has one already.
void AddReminders();

}  // namespace notifications
