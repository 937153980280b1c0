#include <string>
#include <vector>

#include "app/coming_soon_view.h"
#include "app/view_title.h"
#include "foundation/build_version.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "toolkit/menu.h"
#include "toolkit/ui_builder.h"

namespace {

// The title's emblem: a small solved nonogram (a sword) with its clues.
constexpr const char* kEmblem[] = {
    "........##", ".......###", "......###.", ".....###..", "#...###...",
    ".#.###....", "..###.....", "..##......", ".#..#.....", "#.........",
};
constexpr int kEmblemSize = 10;

std::string Clue(const std::vector<bool>& line) {
  std::string clue;
  int run = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i]) {
      ++run;
    } else if (run > 0) {
      if (!clue.empty()) clue += ' ';
      clue += std::to_string(run);
      run = 0;
    }
  }
  return clue.empty() ? "0" : clue;
}

void BuildEmblem(engine::GameObject& parent) {
  constexpr float kCell = 46, kGap = 4, kClueBand = 150;
  const float gridSide = kEmblemSize * kCell + (kEmblemSize - 1) * kGap;
  engine::GameObject& emblem =
      ui::CreateRect(parent, "Emblem", ui::RectSpec::At({0.27f, 0.5f}, {kClueBand / 2, -40}, {gridSide, gridSide}));
  ui::AddImage(emblem, "Board", ui::RectSpec::Fill(-12), {0.20f, 0.23f, 0.34f, 1}).SetRaycastTarget(false);
  for (int row = 0; row < kEmblemSize; ++row) {
    for (int column = 0; column < kEmblemSize; ++column) {
      bool filled = kEmblem[row][column] == '#';
      engine::Color color = filled ? ui::palette::Paper : engine::Color{0.30f, 0.34f, 0.49f, 1};
      float x = static_cast<float>(column) * (kCell + kGap) - gridSide / 2 + kCell / 2;
      float y = gridSide / 2 - static_cast<float>(row) * (kCell + kGap) - kCell / 2;
      ui::AddImage(emblem, "Cell", ui::RectSpec::At({0.5f, 0.5f}, {x, y}, {kCell, kCell}), color)
          .SetRaycastTarget(false);
    }
  }
  ui::TextStyle clueStyle;
  clueStyle.size = 26;
  clueStyle.color = ui::palette::Muted;
  for (int row = 0; row < kEmblemSize; ++row) {
    std::vector<bool> line;
    line.reserve(kEmblemSize);
    for (int column = 0; column < kEmblemSize; ++column) line.push_back(kEmblem[row][column] == '#');
    float y = gridSide / 2 - static_cast<float>(row) * (kCell + kGap) - kCell / 2;
    clueStyle.alignment = engine::TextAnchor::MiddleRight;
    ui::AddText(emblem, "Row Clue", ui::RectSpec::At({0, 0.5f}, {-kClueBand / 2 - 24, y}, {kClueBand, kCell}),
                Clue(line), clueStyle);
  }
  for (int column = 0; column < kEmblemSize; ++column) {
    std::vector<bool> line;
    line.reserve(kEmblemSize);
    for (int row = 0; row < kEmblemSize; ++row) line.push_back(kEmblem[row][column] == '#');
    std::string clue = Clue(line);
    for (char& c : clue) {
      if (c == ' ') c = '\n';
    }
    float x = static_cast<float>(column) * (kCell + kGap) - gridSide / 2 + kCell / 2;
    clueStyle.alignment = engine::TextAnchor::LowerCenter;
    ui::AddText(emblem, "Column Clue", ui::RectSpec::At({0.5f, 1}, {x, 24 + 60}, {kCell + 10, 120}), clue, clueStyle);
  }
}

// Above the menu: a dimmed screen that takes the pointer, a box naming the entry, a line and a
// back button. Hidden until an entry without its screen is chosen.
ComingSoonView& BuildComingSoonPanel(engine::GameObject& parent) {
  engine::GameObject& root = ui::CreateRect(parent, "Coming Soon", ui::RectSpec::Fill());
  auto& view = root.AddComponent<ComingSoonView>();
  engine::GameObject& panel = ui::CreateRect(root, "Panel", ui::RectSpec::Fill());
  ui::AddImage(panel, "Dim", ui::RectSpec::Fill(), {0, 0, 0, 0.6f});
  ui::AddImage(panel, "Box", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {900, 500}), ui::palette::Panel);
  ui::AddImage(panel, "Accent", ui::RectSpec::At({0.5f, 0.5f}, {0, 250}, {900, 8}), ui::palette::Accent)
      .SetRaycastTarget(false);
  ui::TextStyle heading;
  heading.size = 64;
  heading.face = engine::FontFace::Bold;
  engine::UIText& title =
      ui::AddText(panel, "Heading", ui::RectSpec::At({0.5f, 0.5f}, {0, 150}, {820, 90}), "", heading);
  view.heading = &title.gameObject().AddComponent<LocalizedText>("BTN_OPTIONS");
  ui::TextStyle body;
  body.size = 38;
  body.color = ui::palette::Muted;
  ui::AddText(panel, "Message", ui::RectSpec::At({0.5f, 0.5f}, {0, 20}, {800, 140}), "", body)
      .gameObject()
      .AddComponent<LocalizedText>("COMING_SOON_TEXT");
  engine::UIText* backLabel = nullptr;
  auto& back = ui::AddMenuButton(panel, "Back", ui::RectSpec::At({0.5f, 0.5f}, {0, -150}, {420, 92}), "",
                                 Zarn::ButtonID::NONE, &backLabel);
  backLabel->gameObject().AddComponent<LocalizedText>("BTN_BACK");
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::Explicit;  // the selection stays on the panel
  back.SetNavigation(none);
  back.onClick.Connect([&view] { view.Close(); });
  view.backButton = &back;
  panel.SetActive(false);
  return view;
}

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Title Canvas", 0);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);

  engine::GameObject& viewObject = ui::CreateRect(canvas, "Title View", ui::RectSpec::Fill());
  auto& view = viewObject.AddComponent<ViewTitle>();
  engine::GameObject& content = ui::CreateRect(viewObject, "Content", ui::RectSpec::Fill());

  BuildEmblem(content);

  ui::TextStyle titleStyle;
  titleStyle.size = 150;
  titleStyle.face = engine::FontFace::Bold;
  titleStyle.color = ui::palette::Paper;
  titleStyle.shadow = true;
  ui::AddText(content, "Game Name", ui::RectSpec::At({0.71f, 0.5f}, {0, 300}, {900, 200}), "Gridbound", titleStyle);
  ui::AddImage(content, "Underline", ui::RectSpec::At({0.71f, 0.5f}, {0, 182}, {560, 10}), ui::palette::Accent)
      .SetRaycastTarget(false);

  // The menu: entry order matters, sub-screens re-select their entry by index (ViewTitle).
  engine::GameObject& menuObject =
      ui::CreateRect(content, "Menu", ui::RectSpec::At({0.71f, 0.5f}, {0, -190}, {520, 600}));
  auto& menu = menuObject.AddComponent<Zarn::Menu>();
  menu.vertical = true;
  menu.loop = true;
  struct Entry {
    const char* name;
    const char* key;  // empty: the play entry, whose text the view sets
    Zarn::ButtonID id;
  };
  const Entry entries[] = {
      {"Play", "", Zarn::ButtonID::PLAY},
      {"Tutorial", "BTN_TUTORIAL", Zarn::ButtonID::TUTORIAL},
      {"Options", "BTN_OPTIONS", Zarn::ButtonID::OPTIONS},
      {"Credits", "BTN_CREDITS", Zarn::ButtonID::CREDITS},
      {"Quit", "BTN_QUIT", Zarn::ButtonID::QUIT},
  };
  float y = 240;
  for (const Entry& e : entries) {
    engine::UIText* label = nullptr;
    ui::AddMenuButton(menuObject, e.name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {520, 92}), "", e.id, &label);
    if (e.key[0] != '\0') {
      label->gameObject().AddComponent<LocalizedText>(e.key);
    } else {
      view.textNewOrContinue = label;
    }
    y -= 116;
  }
  view.menu = &menu;
  view.comingSoonView = &BuildComingSoonPanel(viewObject);

  BuildVersion version;
  version.ReadFile();
  ui::TextStyle versionStyle;
  versionStyle.size = 26;
  versionStyle.color = ui::palette::Muted;
  versionStyle.alignment = engine::TextAnchor::LowerRight;
  ui::AddText(content, "Version", {{1, 0}, {1, 0}, {1, 0}, {-30, 24}, {600, 40}}, version.ToString(), versionStyle);
}
