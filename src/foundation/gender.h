#pragma once

// The hero chosen at the start of a game; None means no game has been started.
enum class Gender {
  None = 0,
  Man = 1,
  Woman = 2,
};
