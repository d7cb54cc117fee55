// --notifications: the reminder schedule of a data folder on stdout, read without changing anything on
// disk. One line per reminder still to come, soonest first: its send moment (local time), its coins
// ("-" for none) and its text, tab-separated, after a line giving the schedule's reference moment.
// Returns the exit code: 0 when printed (a folder never played in has an empty schedule), 1 (after one
// line on stderr) when the store there cannot be read.
#pragma once
#include <ostream>
#include <string>

namespace notifications {

int PrintNotifications(const std::string& dataDir, std::ostream& out);

}  // namespace notifications
