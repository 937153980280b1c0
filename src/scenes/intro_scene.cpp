/*
 * Builds the intro on one canvas: five story pages, then the choice between two heroes.
 * BuildIntroScene creates the view first, because the two builders that follow store in it the
 * handles it works with: the page navigation of the story and the hero choice. Both parts fill the
 * same area, so the content of the choice starts hidden and the story is seen first.
 */
#include "app/gender_choice.h"
#include "app/hero_view.h"
#include "app/page_navigation.h"
#include "app/view_intro.h"
#include "game/game.h"
#include "presentation/audio/play_music_on_enable.h"
#include "scenes/game_scenes.h"
#include "scenes/screen_parts.h"
#include "toolkit/ui_builder.h"

namespace {

// The cursed picture of the second page: only the clues are left of it (a fox's head).
constexpr const char* kBoundPicture[] = {
    "#.......#", "##.....##", "###...###", "#########", "##.###.##", "#########", ".#######.", "..#####..", "...###...",
};

// The pages go under the object that carries the PageNavigation, in the order the story is told,
// INTRO_STORY_1 to INTRO_STORY_5. Keep the calls in that order when adding a page.
engine::GameObject& BuildStory(engine::GameObject& canvas, ViewIntro& view) {
  engine::GameObject& story = ui::CreateRect(canvas, "Story", ui::RectSpec::Fill());
  engine::GameObject& pagesObject = ui::CreateRect(story, "Pages", ui::RectSpec::Fill());
  auto& pages = pagesObject.AddComponent<PageNavigation>();
  screens::AddStoryPage(pagesObject, "Land", "Sprites/Biomes/Village/background", "INTRO_STORY_1");
  engine::GameObject* frame = nullptr;
  // The page's frame comes back through the last argument and is dereferenced straight away, so
  // the helper has to set it.
  screens::AddStoryPageFrame(pagesObject, "Curse", "INTRO_STORY_2", frame);
  ui::AddImage(*frame, "Night", ui::RectSpec::Fill(24), {0.12f, 0.12f, 0.20f, 1}).SetRaycastTarget(false);
  // The 9 goes with the picture's nine rows of nine characters; change them together.
  screens::AddNonogram(*frame, ui::RectSpec::At({0.5f, 0.5f}, {50, -40}, {0, 0}), kBoundPicture, 9, 40, false);
  engine::GameObject& monsters =
      screens::AddStoryPage(pagesObject, "Monsters", "Sprites/Biomes/Cave/background", "INTRO_STORY_3");
  // The frame is found by its name and dereferenced without a check, so it must match the name the
  // page helper gives it. The elder's page relies on the same name.
  engine::GameObject& guards = *monsters.FindChild("Frame");
  const char* creatures[] = {"Sprites/Monsters/slime/idle_0", "Sprites/Monsters/goblin/idle_0",
                             "Sprites/Monsters/skeleton/idle_0"};
  // The three creatures stand at x = -260, 0 and 260 from the frame's middle; at 224 wide they
  // leave 36 units between them.
  for (int i = 0; i < 3; ++i) {
    screens::AddPicture(guards, "Guard",
                        ui::RectSpec::At({0.5f, 0}, {-260.0f + 260.0f * static_cast<float>(i), 150}, {224, 224}),
                        screens::Sprite(creatures[i]), true);
  }
  engine::GameObject& elder =
      screens::AddStoryPage(pagesObject, "Elder", "Sprites/Biomes/Village/background", "INTRO_STORY_4");
  screens::AddPicture(*elder.FindChild("Frame"), "Elder", ui::RectSpec::At({0.5f, 0.5f}, {0, -10}, {384, 384}),
                      screens::Sprite("Sprites/Characters/elder/portrait"), true);
  screens::AddStoryPage(pagesObject, "Road", "Sprites/Biomes/Plain/background", "INTRO_STORY_5");
  view.story = &pages;

  // The footer is a sibling of the pages, not a child, so it does not count as a page, and it is
  // handed the navigation it belongs to.
  screens::AddStoryFooter(story, "STORY_HINT", pages);
  return story;
}

// Builds one hero's card and stores in its HeroView the parts the choice works with. x is the
// offset from the middle: cards 440 wide at -300 and 300 leave 160 units between them.
HeroView& AddHero(engine::GameObject& parent, const char* name, float x, const char* portraitPath,
                  const char* nameKey) {
  engine::GameObject& root = ui::CreateRect(parent, name, ui::RectSpec::At({0.5f, 0.5f}, {x, 20}, {440, 600}));
  auto& hero = root.AddComponent<HeroView>();
  // The negative inset makes this frame reach 12 units beyond the card on each side, so it shows
  // as a border around the card.
  hero.selectionFeedback =
      &screens::AddFrame(root, "Selected", ui::RectSpec::Fill(-12), screens::Sprite("Sprites/Ui/button_selected"));
  engine::GameObject& card = screens::AddFrame(root, "Card", ui::RectSpec::Fill(), screens::Sprite("Sprites/Ui/panel"));
  // The whole card takes the click or tap.
  card.AddComponent<engine::Graphic>();
  auto& button = card.AddComponent<engine::Button>();
  button.SetTransition(engine::Selectable::Transition::None);
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::None;  // left and right pick the hero, not the UI
  button.SetNavigation(none);
  hero.selectionButton = &button;
  // The portrait is 48 × 64 art pixels, shown seven times enlarged.
  hero.portrait = &screens::AddPicture(card, "Portrait", ui::RectSpec::At({0.5f, 0.5f}, {0, 40}, {336, 448}),
                                       screens::Sprite(portraitPath), true);
  ui::TextStyle label;
  label.size = 48;
  label.face = engine::FontFace::Bold;
  label.color = ui::palette::Ink;
  screens::AddTranslated(card, "Name", ui::RectSpec::At({0.5f, 0}, {0, 70}, {400, 70}), nameKey, label);
  return hero;
}

// GenderChoice sits on the root while everything visible is under Content, so the screen can be
// hidden without switching the component off.
void BuildHeroChoice(engine::GameObject& canvas, ViewIntro& view) {
  engine::GameObject& root = ui::CreateRect(canvas, "Hero Choice", ui::RectSpec::Fill());
  auto& choice = root.AddComponent<GenderChoice>();
  engine::GameObject& content = ui::CreateRect(root, "Content", ui::RectSpec::Fill());
  screens::AddBanner(content, {0, 430}, 900, "INTRO_CHOOSE_HERO");
  choice.heroBoy = &AddHero(content, "Hero Boy", -300, "Sprites/Heroes/boy/portrait", "HERO_BOY");
  choice.heroGirl = &AddHero(content, "Hero Girl", 300, "Sprites/Heroes/girl/portrait", "HERO_GIRL");
  auto& next =
      screens::AddTranslatedButton(content, "Next", ui::RectSpec::At({0.5f, 0.5f}, {0, -380}, {460, 96}), "lets_go");
  // As on the hero cards, navigation is off so that left and right do not move a UI selection.
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::None;
  next.SetNavigation(none);
  choice.buttonNext = &next;
  ui::TextStyle hint;
  hint.size = 30;
  hint.color = ui::palette::Muted;
  screens::AddTranslated(content, "Hint", ui::RectSpec::At({0.5f, 0}, {0, 40}, {1400, 50}), "INTRO_CHOOSE_HINT", hint);
  content.SetActive(false);
  view.genderChoice = &choice;
}

}  // namespace

void BuildIntroScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Intro Canvas", 0);
  auto& view = canvas.AddComponent<ViewIntro>();
  // Without a Game object there is no music list to read, and the scene is built without the music
  // component.
  if (Game* game = Game::Get()) canvas.AddComponent<PlayMusicOnEnable>().musicToPlay = game->musics.storyIntro;
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);
  BuildStory(canvas, view);
  BuildHeroChoice(canvas, view);
}
