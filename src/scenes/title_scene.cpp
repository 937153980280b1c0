/*
 * Builds the title as one view object holding a content layer (emblem, logo, menu, version text)
 * and the tutorial, options and credits screens. The builder creates the objects and hands the
 * view pointers to the parts it works with: the menu, the play entry's label and the three
 * screens. The content is made before the screens.
 */
#include "app/credits_view.h"
#include "app/options_view.h"
#include "app/tutorial_view.h"
#include "app/view_title.h"
#include "foundation/build_version.h"
#include "presentation/localized_text.h"
#include "scenes/game_scenes.h"
#include "scenes/screen_parts.h"
#include "scenes/title_screens.h"
#include "toolkit/menu.h"
#include "toolkit/ui_builder.h"

namespace {

// The title's emblem: a small solved nonogram (a sword) with its clues.
constexpr const char* kEmblem[] = {
    "........##", ".......###", "......###.", ".....###..", "#...###...",
    ".#.###....", "..###.....", "..##......", ".#..#.....", "#.........",
};

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Title Canvas", 0);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);

  // Parent of both the content and the sub-screens, which are therefore siblings: a screen is not
  // a child of the menu it covers.
  engine::GameObject& viewObject = ui::CreateRect(canvas, "Title View", ui::RectSpec::Fill());
  auto& view = viewObject.AddComponent<ViewTitle>();
  engine::GameObject& content = ui::CreateRect(viewObject, "Content", ui::RectSpec::Fill());

  screens::AddNonogram(content, ui::RectSpec::At({0.27f, 0.5f}, {75, -40}, {0, 0}), kEmblem, 10, 46, true);
  // The logo is 160 × 40 art pixels, shown five times enlarged.
  screens::AddPicture(content, "Logo", ui::RectSpec::At({0.71f, 0.5f}, {0, 290}, {800, 200}),
                      screens::Sprite("Sprites/Ui/logo"), true);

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
  // Middle of the first entry. Steps of 116 with buttons 92 high leave gaps of 24: the five
  // entries sit at 240, 124, 8, -108 and -224, and the last ends at -270, inside the menu's lower
  // edge at -300.
  float y = 240;
  for (const Entry& e : entries) {
    engine::UIText* label = nullptr;
    ui::AddMenuButton(menuObject, e.name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {520, 92}), "", e.id, &label);
    // Entries with a key get a component that supplies their text. The play entry must not have
    // one, as its label is handed to the view, which chooses the wording itself.
    if (e.key[0] != '\0') {
      label->gameObject().AddComponent<LocalizedText>(e.key);
    } else {
      view.textNewOrContinue = label;
    }
    y -= 116;
  }
  view.menu = &menu;

  BuildVersion version;
  version.ReadFile();
  ui::TextStyle versionStyle;
  versionStyle.size = 26;
  versionStyle.color = ui::palette::Muted;
  versionStyle.alignment = engine::TextAnchor::LowerRight;
  ui::AddText(content, "Version", {{1, 0}, {1, 0}, {1, 0}, {-30, 24}, {600, 40}}, version.ToString(), versionStyle);

  // Above the menu, hidden until their entries are chosen.
  view.tutorialView = &BuildTutorialScreen(viewObject);
  view.optionsView = &BuildOptionsScreen(viewObject);
  view.creditsView = &BuildCreditsScreen(viewObject);
}
