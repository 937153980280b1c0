/*
 * Builds the guide to playing once for two owners, the title and the level, which differ only in
 * the view type put on the root object. A table lists the pages; the builder turns each row into a
 * page object with a framed picture, a text and, where there is one, a detail paragraph. It then
 * adds the arrows, page counter and back button, stores them in the view, and leaves the screen
 * hidden.
 */
#include "scenes/tutorial_screen.h"

#include "app/game_tutorial_view.h"
#include "app/page_navigation.h"
#include "app/tutorial_view.h"
#include "scenes/screen_parts.h"
#include "scenes/tutorial_pictures.h"

namespace {

// One page of the guide. The picture function receives the finished frame and builds its example
// inside it.
struct TutorialPage {
  const char* name;
  const char* textKey;
  const char* detailKey;  // a second paragraph, or empty
  void (*picture)(engine::GameObject& frame);
};

// Page objects are created in this order. A new page needs only a row here and its picture
// function; an empty detail key, as for Lines, leaves out the second paragraph.
constexpr TutorialPage PAGES[] = {
    {"Clues", "TUTO_CLUES", "TUTO_CLUES_EXAMPLE", TutorialPictures::Clues},
    {"Fill And Cross", "TUTO_FILL", "TUTO_FILL_KEYS", TutorialPictures::FillAndCross},
    {"Lines", "TUTO_LINES", "", TutorialPictures::Lines},
    {"Mistakes", "TUTO_MISTAKES", "", TutorialPictures::Mistakes},
    {"Items", "TUTO_ITEMS", "TUTO_ITEMS_USE", TutorialPictures::Items},
    {"Map", "TUTO_MAP", "", TutorialPictures::Map},
};

engine::Button& AddArrowButton(engine::GameObject& parent, const char* name, float x, const char* sprite) {
  engine::UIImage& image = screens::AddPicture(parent, name, ui::RectSpec::At({0.5f, 0.5f}, {x, 40}, {96, 96}),
                                               screens::Sprite(sprite), true);
  // The picture is also the button's clickable area, so it has to receive the pointer.
  image.SetRaycastTarget(true);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::None;  // turned by left and right, never selected
  button.SetNavigation(none);
  return button;
}

// The guide's pages and controls under `view`'s object, hidden.
void BuildGuide(TutorialView& view) {
  engine::GameObject& root = view.gameObject();
  engine::GameObject& screen = ui::CreateRect(root, "Screen", ui::RectSpec::Fill());
  engine::GameObject& panel = screens::AddOverlayPanel(screen, {1800, 1000});
  screens::AddBanner(panel, {0, 430}, 820, "TUTO_TITLE");

  engine::GameObject& pagesObject = ui::CreateRect(panel, "Pages", ui::RectSpec::Fill());
  auto& pages = pagesObject.AddComponent<PageNavigation>();
  pages.advanceOnConfirm = false;  // confirm belongs to the back button
  pages.closeOnLastPage = false;
  ui::TextStyle text;
  text.size = 38;
  text.alignment = engine::TextAnchor::UpperLeft;
  // Copied after the size and alignment are set, so the detail keeps the upper-left alignment and
  // changes only size and colour.
  ui::TextStyle detail = text;
  detail.size = 30;
  detail.color = ui::palette::Muted;
  for (const TutorialPage& page : PAGES) {
    engine::GameObject& pageObject = ui::CreateRect(pagesObject, page.name, ui::RectSpec::Fill());
    // The frame spans x from -780 to 20 and the texts from 80 to 760, which leaves 60 units
    // between them.
    engine::GameObject& frame =
        screens::AddFrame(pageObject, "Frame", ui::RectSpec::At({0.5f, 0.5f}, {-380, 30}, {800, 640}),
                          screens::Sprite("Sprites/Ui/panel"));
    page.picture(frame);
    screens::AddTranslated(pageObject, "Text", ui::RectSpec::At({0.5f, 0.5f}, {420, 170}, {680, 330}), page.textKey,
                           text);
    if (page.detailKey[0] != '\0') {
      screens::AddTranslated(pageObject, "Detail", ui::RectSpec::At({0.5f, 0.5f}, {420, -160}, {680, 300}),
                             page.detailKey, detail);
    }
  }
  view.pages = &pages;

  // At 850 the arrow, 96 wide, ends at 898, just inside the panel's half width of 900.
  view.buttonPrevious = &AddArrowButton(panel, "Previous", -850, "Sprites/Ui/arrow_left");
  view.buttonNext = &AddArrowButton(panel, "Next", 850, "Sprites/Ui/arrow_right");
  ui::TextStyle counter;
  counter.size = 34;
  counter.face = engine::FontFace::Bold;
  counter.color = ui::palette::Accent;
  // Starts empty; the view holds the pointer and supplies the text.
  view.pageCounter =
      &ui::AddText(panel, "Page Counter", ui::RectSpec::At({0.5f, 0.5f}, {-700, -420}, {240, 60}), "", counter);
  ui::TextStyle hint;
  hint.size = 28;
  hint.color = ui::palette::Muted;
  hint.alignment = engine::TextAnchor::MiddleRight;
  screens::AddTranslated(panel, "Hint", ui::RectSpec::At({0.5f, 0.5f}, {560, -420}, {560, 60}), "TUTO_TURN_HINT", hint);
  auto& back = screens::AddTranslatedButton(panel, "Back", ui::RectSpec::At({0.5f, 0.5f}, {0, -420}, {420, 84}),
                                            "BTN_BACK", Zarn::ButtonID::BACK);
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::Explicit;  // the selection stays on the screen
  back.SetNavigation(none);
  view.buttonBack = &back;
  // Only this child is switched off. The root that carries the view is left active.
  screen.SetActive(false);
}

// T must be TutorialView or derive from it, since BuildGuide fills the view through that type; the
// caller still gets its own type back.
template <class T>
T& BuildScreen(engine::GameObject& parent) {
  engine::GameObject& root = ui::CreateRect(parent, "Tutorial", ui::RectSpec::Fill());
  auto& view = root.AddComponent<T>();
  BuildGuide(view);
  return view;
}

}  // namespace

TutorialView& BuildTutorialScreen(engine::GameObject& parent) { return BuildScreen<TutorialView>(parent); }

GameTutorialView& BuildGameTutorialScreen(engine::GameObject& parent) { return BuildScreen<GameTutorialView>(parent); }
