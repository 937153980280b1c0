/*
 * Builds the ending on one canvas: a story of four pages, then a credits page. BuildEndingScene
 * creates the EndingView first, and the two helpers each build their part under the canvas and
 * store a pointer to it in the view. The credits are switched off at the end of their build, while
 * the story is left active.
 */
#include "app/ending_view.h"
#include "app/page_navigation.h"
#include "app/story_page.h"
#include "game/game.h"
#include "presentation/audio/play_music_on_enable.h"
#include "scenes/game_scenes.h"
#include "scenes/screen_parts.h"
#include "toolkit/ui_builder.h"

namespace {

void BuildStory(engine::GameObject& canvas, EndingView& view) {
  engine::GameObject& story = ui::CreateRect(canvas, "Story", ui::RectSpec::Fill());
  engine::GameObject& pagesObject = ui::CreateRect(story, "Pages", ui::RectSpec::Fill());
  auto& pages = pagesObject.AddComponent<PageNavigation>();
  screens::AddStoryPage(pagesObject, "Last Grid", "Sprites/Biomes/Volcano/background", "ENDING_STORY_1");
  // The returned page is kept so that a picture can be added to its child named "Frame";
  // FindChild's result is dereferenced directly, so that child must exist under this name.
  engine::GameObject& freed =
      screens::AddStoryPage(pagesObject, "Pictures Freed", "Sprites/Biomes/Forest/background", "ENDING_STORY_2");
  // The monsters leave: the one that guarded the last grid, beaten at last.
  screens::AddPicture(*freed.FindChild("Frame"), "Dragon", ui::RectSpec::At({0.5f, 0}, {260, 130}, {240, 240}),
                      screens::Sprite("Sprites/Monsters/dragon/death"), true);
  engine::GameObject& elder =
      screens::AddStoryPage(pagesObject, "Elder", "Sprites/Biomes/Village/background", "ENDING_STORY_3");
  screens::AddPicture(*elder.FindChild("Frame"), "Elder", ui::RectSpec::At({0.5f, 0.5f}, {0, -10}, {384, 384}),
                      screens::Sprite("Sprites/Characters/elder/portrait"), true);
  engine::GameObject& road =
      screens::AddStoryPage(pagesObject, "Road", "Sprites/Biomes/Mountain/background", "ENDING_STORY_4");
  screens::AddPicture(*road.FindChild("Frame"), "The End", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {640, 160}),
                      screens::Sprite("Sprites/Ui/logo"), true);
  view.story = &pages;

  // The footer hangs from the story object, beside the pages object, so it belongs to no single
  // page.
  screens::AddStoryFooter(story, "ENDING_STORY_HINT", pages);
}

void BuildCredits(engine::GameObject& canvas, EndingView& view) {
  engine::GameObject& root = ui::CreateRect(canvas, "Credits", ui::RectSpec::Fill());
  auto& page = root.AddComponent<StoryPage>();
  // On a canvas 1080 high, with centred pivots, the panel spans 80 to 1040 and the prompt below it
  // 25 to 75; without the shift of 20 they would overlap.
  engine::GameObject& panel = screens::AddFrame(root, "Panel", ui::RectSpec::At({0.5f, 0.5f}, {0, 20}, {1720, 960}),
                                                screens::Sprite("Sprites/Ui/panel_dark"));
  screens::BuildCreditsContent(panel);
  ui::TextStyle prompt;
  prompt.size = 32;
  prompt.color = ui::palette::Muted;
  screens::AddTranslated(root, "Prompt", ui::RectSpec::At({0.5f, 0}, {0, 50}, {1400, 50}), "ENDING_CREDITS_HINT",
                         prompt);
  root.SetActive(false);
  view.credits = &page;
}

}  // namespace

void BuildEndingScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Ending Canvas", 0);
  auto& view = canvas.AddComponent<EndingView>();
  // Without a Game the scene is still built, just with no music component.
  if (Game* game = Game::Get()) canvas.AddComponent<PlayMusicOnEnable>().musicToPlay = game->musics.storyOutro;
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);
  BuildStory(canvas, view);
  BuildCredits(canvas, view);
}
