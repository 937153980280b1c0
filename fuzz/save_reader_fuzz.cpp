// Feeds arbitrary bytes to the save reader. Anything it accepts must write back to a text that
// reads again as the same save: a file the game wrote must always load.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "persistence/save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;  // warnings about bad members are expected here
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  std::optional<Save> save = Save::FromText(text, &problem);
  if (!save) return 0;
  save->GetCompletionPercent();
  save->MaxLife();
  const std::string written = save->ToText();
  std::optional<Save> again = Save::FromText(written, &problem);
  if (!again || !(*again == *save) || again->ToText() != written) std::abort();
  return 0;
}
