#pragma once
// Starting a desktop helper program (the opener of links and folders) without waiting for it.
#include <string>

namespace crumple {

// Runs `program` with `argument` as its one argument, found on the PATH, never through a
// shell, so nothing in the argument is read as a command. The program is left to init (a
// double fork), so it never lingers as the game's zombie. False when it could not be started.
bool SpawnDetached(const char* program, const std::string& argument);

}  // namespace crumple
