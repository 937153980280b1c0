#include "scenes/screen_parts.h"

namespace screens {

namespace {

// The free software the game is built with or runs on, and the licence each is under (as its
// Debian copyright file names it).
struct Software {
  const char* name;
  const char* licence;
};
constexpr Software SOFTWARE[] = {
    {"SDL2", "zlib License"},
    {"SDL2_image", "zlib License"},
    {"SDL2_ttf", "zlib License"},
    {"SDL2_mixer", "zlib License"},
    {"nlohmann-json", "MIT License"},
    {"DejaVu Fonts", "Bitstream Vera License"},
    {"FluidSynth", "GNU LGPL 2.1+"},
    {"TimGM6mb SoundFont", "GNU GPL 2"},
    {"abcMIDI", "GNU GPL 2+"},
    {"GoogleTest", "BSD 3-Clause License"},
    {"Google Benchmark", "Apache License 2.0"},
};

// The team's parts in making the game, each a translated line.
constexpr const char* TEAM_LINES[] = {
    "CREDITS_TEAM_DESIGN", "CREDITS_TEAM_CODE",   "CREDITS_TEAM_ART",
    "CREDITS_TEAM_MUSIC",  "CREDITS_TEAM_LEVELS", "CREDITS_TEAM_STORY",
};

}  // namespace

void BuildCreditsContent(engine::GameObject& parent) {
  AddBanner(parent, {0, 400}, 760, "CREDITS_TITLE");

  ui::TextStyle heading;
  heading.size = 36;
  heading.face = engine::FontFace::Bold;
  heading.color = ui::palette::Accent;
  ui::TextStyle line;
  line.size = 32;
  ui::TextStyle muted = line;
  muted.color = ui::palette::Muted;

  // The team, on the left.
  const float left = -530;
  AddTranslated(parent, "Team Heading", ui::RectSpec::At({0.5f, 0.5f}, {left, 270}, {600, 60}), "CREDITS_MADE_BY",
                heading);
  float y = 200;
  for (const char* key : TEAM_LINES) {
    AddTranslated(parent, "Team Line", ui::RectSpec::At({0.5f, 0.5f}, {left, y}, {600, 48}), key, line);
    y -= 56;
  }
  ui::TextStyle thanks = heading;
  thanks.size = 44;
  thanks.color = ui::palette::Paper;
  AddTranslated(parent, "Thanks", ui::RectSpec::At({0.5f, 0.5f}, {left, -250}, {600, 70}), "CREDITS_THANKS", thanks);

  // The software, on the right: a name and its licence on each line.
  AddTranslated(parent, "Software Heading", ui::RectSpec::At({0.5f, 0.5f}, {315, 270}, {1000, 60}), "CREDITS_SOFTWARE",
                heading);
  y = 205;
  ui::TextStyle name = line;
  name.face = engine::FontFace::Bold;
  name.alignment = engine::TextAnchor::MiddleRight;
  muted.alignment = engine::TextAnchor::MiddleLeft;
  for (const Software& s : SOFTWARE) {
    ui::AddText(parent, "Software", ui::RectSpec::At({0.5f, 0.5f}, {30, y}, {460, 44}), s.name, name);
    ui::AddText(parent, "Licence", ui::RectSpec::At({0.5f, 0.5f}, {560, y}, {540, 44}), s.licence, muted);
    y -= 46;
  }
}

}  // namespace screens
