/*
 * Builds the options screen and the achievements page as object trees, and hands the controls to
 * their view components. In both, the view sits on a root that is left active, while the visible
 * parts hang under a "Screen" child that is switched off before the builder returns; showing the
 * page means activating that child. BuildOptionsScreen fills a looping vertical menu with picker
 * rows and two buttons, then adds the achievements page beside its own screen. The views are given
 * pointers to what is built here, so a new control has to be both created and assigned.
 */
#include "app/achievement_text.h"
#include "app/achievements_view.h"
#include "app/options_view.h"
#include "persistence/achievement_ids.h"
#include "presentation/localized_text.h"
#include "scenes/screen_parts.h"
#include "scenes/title_screens.h"
#include "toolkit/menu.h"

namespace {

// A row of the options screen: its name on the left, the value between two arrows on the right.
ListValueView& AddPickerRow(engine::GameObject& parent, const char* name, const char* nameKey, float y, bool localize,
                            bool loop) {
  // The row's background is also the picker's target graphic. It is white, so that the state
  // colours below show as given.
  engine::UIImage& face =
      ui::AddImage(parent, name, ui::RectSpec::At({0.5f, 0.5f}, {0, y}, {1080, 88}), engine::Color::White());
  engine::GameObject& row = face.gameObject();
  auto& picker = row.AddComponent<ListValueView>();
  picker.loop = loop;
  picker.localize = localize;
  picker.SetTargetGraphic(&face);
  engine::ColorBlock colors;
  colors.normalColor = {0.18f, 0.19f, 0.27f, 1};
  colors.highlightedColor = {0.25f, 0.27f, 0.38f, 1};
  colors.selectedColor = ui::palette::ButtonSelected;
  colors.pressedColor = ui::palette::ButtonSelected;
  colors.disabledColor = {0.25f, 0.27f, 0.33f, 0.6f};
  picker.SetColors(colors);

  ui::TextStyle label;
  label.size = 40;
  label.face = engine::FontFace::Bold;
  label.alignment = engine::TextAnchor::MiddleLeft;
  // The box is 520 wide and placed by its centre, so 40 + 260 makes the name start 40 from the
  // row's left edge.
  screens::AddTranslated(row, "Name", ui::RectSpec::At({0, 0.5f}, {40 + 260, 0}, {520, 80}), nameKey, label);

  const engine::SpritePtr leftArrow = screens::Sprite("Sprites/Ui/arrow_left");
  const engine::SpritePtr rightArrow = screens::Sprite("Sprites/Ui/arrow_right");
  auto addArrow = [&](const char* arrowName, float x, const engine::SpritePtr& sprite) -> engine::Button& {
    engine::UIImage& image =
        screens::AddPicture(row, arrowName, ui::RectSpec::At({1, 0.5f}, {x, 0}, {60, 60}), sprite, true);
    // AddPicture turns pointer presses off; without this line the arrow could not be clicked.
    image.SetRaycastTarget(true);
    auto& arrow = image.gameObject().AddComponent<engine::Button>();
    arrow.SetTargetGraphic(&image);
    // The arrows have no colour change of their own; the row's face carries the state colours.
    arrow.SetTransition(engine::Selectable::Transition::None);
    return arrow;
  };
  // Measured from the row's right edge. The arrows cover -590 to -530 and -90 to -30, and the
  // value box between them covers -520 to -100, leaving 10 free on either side.
  picker.previousArrow = &addArrow("Previous", -560, leftArrow);
  picker.nextArrow = &addArrow("Next", -60, rightArrow);

  ui::TextStyle value;
  value.size = 40;
  value.face = engine::FontFace::Bold;
  picker.label = &ui::AddText(row, "Value", ui::RectSpec::At({1, 0.5f}, {-310, 0}, {420, 80}), "", value);
  return picker;
}

// The page listing every achievement, in two columns, above the options screen.
AchievementsView& BuildAchievementsPage(engine::GameObject& parent) {
  engine::GameObject& root = ui::CreateRect(parent, "Achievements", ui::RectSpec::Fill());
  auto& view = root.AddComponent<AchievementsView>();
  engine::GameObject& screen = ui::CreateRect(root, "Screen", ui::RectSpec::Fill());
  engine::GameObject& panel = screens::AddOverlayPanel(screen, {1800, 1040});
  screens::AddBanner(panel, {0, 450}, 860, "ACHIEVEMENTS_TITLE");
  // Both icons are loaded before the loop, because each entry starts out with the locked one.
  view.unlockedIcon = screens::Sprite("Sprites/Ui/check");
  view.lockedIcon = screens::Sprite("Sprites/Ui/lock");

  ui::TextStyle name;
  name.size = 28;
  name.face = engine::FontFace::Bold;
  name.alignment = engine::TextAnchor::MiddleLeft;
  ui::TextStyle description;
  description.size = 22;
  description.alignment = engine::TextAnchor::MiddleLeft;
  // Rounded up, so an odd count gives the left column the extra entry: 15 would split into 8 and
  // 7.
  constexpr int kPerColumn = (AchievementIDs::COUNT + 1) / 2;
  for (int i = 0; i < AchievementIDs::COUNT; ++i) {
    const char* id = AchievementIDs::ALL[i];
    const float x = i < kPerColumn ? -430.0f : 430.0f;
    // The remainder restarts the right column at the top: with 8 per column, entry 8 is back at y
    // 350. Entries are 56 high and 58 apart. Thirteen fit in a column: the last spans -318 to
    // -374, above the Back button's top edge at -398, and a fourteenth would run into it.
    const float y = 350.0f - static_cast<float>(i % kPerColumn) * 58.0f;
    engine::GameObject& entry = ui::CreateRect(panel, id, ui::RectSpec::At({0.5f, 0.5f}, {x, y}, {840, 56}));
    AchievementsView::Row row;
    row.id = id;
    row.icon =
        &screens::AddPicture(entry, "Icon", ui::RectSpec::At({0, 0.5f}, {24, 0}, {40, 40}), view.lockedIcon, true);
    // Starts at 60, to the right of the icon, which ends at 44, and reaches the entry's full width
    // of 840. The name and the description share these columns, one above the other.
    row.name = &screens::AddTranslated(entry, "Name", ui::RectSpec::At({0, 0.5f}, {60 + 390, 13}, {780, 30}),
                                       AchievementText::NameKey(id), name);
    row.description =
        &screens::AddTranslated(entry, "Description", ui::RectSpec::At({0, 0.5f}, {60 + 390, -14}, {780, 28}),
                                AchievementText::DescriptionKey(id), description);
    view.rows.push_back(row);
  }

  ui::TextStyle counter;
  counter.size = 34;
  counter.face = engine::FontFace::Bold;
  counter.color = ui::palette::Accent;
  counter.alignment = engine::TextAnchor::MiddleLeft;
  view.counter = &ui::AddText(panel, "Counter", ui::RectSpec::At({0.5f, 0.5f}, {-560, -440}, {400, 60}), "", counter);
  auto& back = screens::AddTranslatedButton(panel, "Back", ui::RectSpec::At({0.5f, 0.5f}, {0, -440}, {420, 84}),
                                            "BTN_BACK", Zarn::ButtonID::BACK);
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::Explicit;  // the selection stays on the page
  back.SetNavigation(none);
  view.backButton = &back;
  // The root stays active, as it carries the view; the visible page alone is switched off.
  screen.SetActive(false);
  return view;
}

}  // namespace

OptionsView& BuildOptionsScreen(engine::GameObject& parent) {
  engine::GameObject& root = ui::CreateRect(parent, "Options", ui::RectSpec::Fill());
  auto& view = root.AddComponent<OptionsView>();
  engine::GameObject& screen = ui::CreateRect(root, "Screen", ui::RectSpec::Fill());
  engine::GameObject& panel = screens::AddOverlayPanel(screen, {1240, 980});
  screens::AddBanner(panel, {0, 430}, 760, "OPTIONS_TITLE");

  // The rows, then the achievements and OK buttons, linked top to bottom by the menu.
  engine::GameObject& menuObject = ui::CreateRect(panel, "Menu", ui::RectSpec::Fill());
  auto& menu = menuObject.AddComponent<Zarn::Menu>();
  menu.vertical = true;
  menu.loop = true;
  struct PickerRow {
    OptionsView::Row row;
    const char* name;
    const char* key;
    bool localize;
    bool loop;
  };
  // The sound level stops at 0 % and 100 %; the short lists wrap.
  const PickerRow pickers[] = {
      {OptionsView::SOUND, "Sound", "OPTIONS_SOUND", false, false},
      {OptionsView::LANGUAGE, "Language", "OPTIONS_LANGUAGE", false, true},
      {OptionsView::CONTROLS, "Controls", "OPTIONS_CONTROLS", true, true},
      {OptionsView::AUTO_FILL, "Auto-fill", "OPTIONS_AUTOFILL", true, true},
      {OptionsView::ZEN, "Zen", "OPTIONS_ZEN", true, true},
  };
  // Rows are 88 high at a step of 104, from 290 down to -126. A sixth would land at -230 and
  // overlap the achievements button, whose top edge is at -208.
  float y = 290;
  for (const PickerRow& picker : pickers) {
    // Stored by the row's own index and not by its place in the list, so the list can be reordered
    // on screen without mixing up what the view reads.
    view.rows[picker.row] = &AddPickerRow(menuObject, picker.name, picker.key, y, picker.localize, picker.loop);
    y -= 104;
  }
  view.buttonAchievements = &screens::AddTranslatedButton(
      menuObject, "Achievements", ui::RectSpec::At({0.5f, 0.5f}, {0, -250}, {620, 84}), "BTN_ACHIEVEMENTS");
  view.buttonOk =
      &screens::AddTranslatedButton(menuObject, "OK", ui::RectSpec::At({0.5f, 0.5f}, {0, -420}, {420, 84}), "BTN_OK");

  ui::TextStyle hint;
  hint.size = 30;
  hint.color = ui::palette::Muted;
  // The hint lies between the two buttons, from -296 to -376. Its LocalizedText is created without
  // a key, unlike those made by AddTranslated.
  view.hint = &ui::AddText(panel, "Hint", ui::RectSpec::At({0.5f, 0.5f}, {0, -336}, {1100, 80}), "", hint)
                   .gameObject()
                   .AddComponent<LocalizedText>();
  // Attached to the root and not to the options screen, so that it can be shown while that screen
  // is inactive.
  view.achievementsView = &BuildAchievementsPage(root);
  screen.SetActive(false);
  return view;
}
