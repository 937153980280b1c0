/*
 * Finds the file of a font face, opens it once per pixel size and measures its glyphs. Fonts::Get
 * looks in the cache first, then takes the path from FileOf, which searches only once per face,
 * and opens it through SDL_ttf. The shared FontState owns the opened fonts; callers hold plain
 * pointers that are valid until Shutdown. Failures give nullptr.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <utility>

#include "engine/log.h"
#include "engine/storage.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Runs fc-match with fixed arguments (no shell) and returns what it printed.
std::string AskFontconfig(const char* pattern) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child runs these actions in the order they were added: its output goes into the pipe, then
  // it closes the reading end it does not need.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char arg0[] = "fc-match";
  char arg1[] = "-f";
  char arg2[] = "%{file}";
  std::string query = pattern;
  char* argv[] = {arg0, arg1, arg2, query.data(), nullptr};
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own writing end, or read would never report the end of the output.
  close(fds[1]);
  std::string out;
  if (spawned == 0) {
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 && out.size() < 4096)
      out.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    // Output of a failed or killed fc-match is dropped, so Locate goes on to the fixed path.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  close(fds[0]);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::string Locate(FontFace face) {
  const char* pattern = face == FontFace::Bold ? "DejaVu Sans:bold" : "DejaVu Sans";
  std::string found = AskFontconfig(pattern);
  // fc-match answers with the closest font it knows, so this may be another family when DejaVu is
  // not installed.
  if (!found.empty() && Storage::FileExists(found)) return found;
  const char* fallback = face == FontFace::Bold ? kFallbackBold : kFallbackRegular;
  if (Storage::FileExists(fallback)) return fallback;
  return {};
}

// Arrays are indexed by the face's integer value, which must be 0 or 1. `located` is kept apart
// from `files` because an empty path is also an answer: searched and not found.
struct FontState {
  bool located[2] = {false, false};
  std::string files[2];
  bool reported[2] = {false, false};
  std::map<std::pair<int, int>, std::unique_ptr<Font>> open;
  unsigned generation = 1;
};

FontState& State() {
  static FontState state;
  return state;
}

}  // namespace

Font::Font(void* ttfFont, FontFace face, int pixelSize) : _ttf(ttfFont), _face(face), _pixelSize(pixelSize) {
  auto* f = static_cast<TTF_Font*>(_ttf);
  _ascent = static_cast<float>(TTF_FontAscent(f));
  _descent = static_cast<float>(TTF_FontDescent(f));
  _lineSkip = static_cast<float>(TTF_FontLineSkip(f));
  // Marks a width as not yet measured; 0 would not do, since it is a valid cached width.
  for (float& a : _latinAdvance) a = -1;
}

Font::~Font() { TTF_CloseFont(static_cast<TTF_Font*>(_ttf)); }

bool Font::HasGlyph(char32_t codepoint) const {
  return TTF_GlyphIsProvided32(static_cast<TTF_Font*>(_ttf), static_cast<Uint32>(codepoint)) != 0;
}

// Measures a codepoint once and remembers it, below 256 in an array and above in a map. When the
// metrics cannot be read, the width is 0, and that is cached too.
float Font::Advance(char32_t codepoint) const {
  float* slot = nullptr;
  if (codepoint < 256) {
    slot = &_latinAdvance[codepoint];
    if (*slot >= 0) return *slot;
  } else if (auto it = _otherAdvance.find(codepoint); it != _otherAdvance.end()) {
    return it->second;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  float value = 0;
  if (TTF_GlyphMetrics32(static_cast<TTF_Font*>(_ttf), static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy,
                         &advance) == 0) {
    value = static_cast<float>(advance);
  }
  if (slot != nullptr) {
    *slot = value;
  } else {
    _otherAdvance.emplace(codepoint, value);
  }
  return value;
}

float Font::Kerning(char32_t previous, char32_t codepoint) const {
  // Zero stands for no preceding character, as at the start of a line.
  if (previous == 0) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(static_cast<TTF_Font*>(_ttf), static_cast<Uint32>(previous),
                                                           static_cast<Uint32>(codepoint)));
}

const std::string& Fonts::FileOf(FontFace face) {
  FontState& s = State();
  int i = static_cast<int>(face);
  if (!s.located[i]) {
    s.located[i] = true;
    s.files[i] = Locate(face);
  }
  return s.files[i];
}

Font* Fonts::Get(FontFace face, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  FontState& s = State();
  // Built after clamping, so sizes 0 and 1 share one entry.
  auto key = std::make_pair(static_cast<int>(face), pixelSize);
  if (auto it = s.open.find(key); it != s.open.end()) return it->second.get();

  int i = static_cast<int>(face);
  const std::string& file = FileOf(face);
  if (file.empty()) {
    // The flag is shared by the three failures below and never reset: a face logs one error at
    // most, even if the cause changes later.
    if (!s.reported[i]) {
      s.reported[i] = true;
      Log::Error("Font not found: {0} (fc-match and {1}); texts are not drawn.",
                 face == FontFace::Bold ? "DejaVu Sans Bold" : "DejaVu Sans",
                 face == FontFace::Bold ? kFallbackBold : kFallbackRegular);
    }
    return nullptr;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    if (!s.reported[i]) {
      s.reported[i] = true;
      Log::Error("The font library could not start: {0}", TTF_GetError());
    }
    return nullptr;
  }
  TTF_Font* ttf = TTF_OpenFont(file.c_str(), pixelSize);
  if (ttf == nullptr) {
    if (!s.reported[i]) {
      s.reported[i] = true;
      Log::Error("Could not open the font {0}: {1}", file, TTF_GetError());
    }
    return nullptr;
  }
  // Set before the Font is built, because its constructor reads the metrics straight away.
  TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
  // From here the Font owns the handle and closes it in its destructor.
  auto font = std::make_unique<Font>(ttf, face, pixelSize);
  Font* raw = font.get();
  s.open.emplace(key, std::move(font));
  return raw;
}

// Destroys the fonts, so pointers from Get must not be used afterwards; the raised generation lets
// holders notice. Paths already found are kept, so a later Get reopens the files without running
// fc-match again.
void Fonts::Shutdown() {
  State().open.clear();
  ++State().generation;
}

unsigned Fonts::generation() { return State().generation; }

}  // namespace engine
