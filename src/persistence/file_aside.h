#pragma once
// A data file that cannot be used is never overwritten silently: it is renamed to
// "<name>.corrupt-<YYYYMMDD-HHMMSS>" (UTC, "-2", "-3"... when taken) so the player can recover it.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace FileAside {

// The first free name for a file moved aside at `now`: "<fileName>.<label>-<stamp>".
std::string FreeName(std::string_view fileName, std::time_t now, std::string_view label = "corrupt");

// Renames the data file; the new data-folder name, or none (Storage has logged why).
std::optional<std::string> Move(std::string_view fileName, std::time_t now = std::time(nullptr));

// Moves the file aside and logs one error line:
//   "<fileName> <problem>; it was moved to <path> and <consequence>."
// or, when the rename failed:
//   "<fileName> <problem> and could not be moved aside; <consequence>, and the file will be
//    replaced at the next write."
void MoveAndReport(std::string_view fileName, std::string_view problem, std::string_view consequence,
                   std::time_t now = std::time(nullptr));

}  // namespace FileAside
