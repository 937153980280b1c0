/*
 * Moves an unusable data file out of the way under a time-stamped name and reports the outcome.
 * MoveAndReport calls Move, which asks FreeName for an unused target and renames the file to it.
 */
#include "persistence/file_aside.h"

#include "engine/log.h"
#include "engine/storage.h"

namespace FileAside {

std::string FreeName(std::string_view fileName, std::time_t now, std::string_view label) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  // The fixed-width fields, largest unit first, make the names of one file sort by time.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string base = std::string(fileName) + "." + std::string(label) + "-" + stamp;
  std::string name = base;
  // The number is added to base and not to the previous try, so the names tried are base, base-2,
  // base-3 and not base-2-3.
  for (int n = 2; engine::Storage::Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

std::optional<std::string> Move(std::string_view fileName, std::time_t now) {
  std::string target = FreeName(fileName, now);
  if (!engine::Storage::Rename(fileName, target)) return std::nullopt;
  return target;
}

void MoveAndReport(std::string_view fileName, std::string_view problem, std::string_view consequence, std::time_t now) {
  std::optional<std::string> moved = Move(fileName, now);
  if (moved) {
    engine::Log::Error("{0} {1}; it was moved to {2} and {3}.", fileName, problem, engine::Storage::DataPath(*moved),
                       consequence);
  } else {
    engine::Log::Error("{0} {1} and could not be moved aside; {2}, and the file will be replaced at the next write.",
                       fileName, problem, consequence);
  }
}

}  // namespace FileAside
