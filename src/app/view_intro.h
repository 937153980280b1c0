#pragma once
// The intro screen: the opening story, page after page, then the hero choice. Cancel skips the
// rest of the story. Its music (storyIntro) starts whenever it is shown, from a PlayMusicOnEnable
// beside it that the scene sets.
#include "app/gender_choice.h"
#include "app/page_navigation.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "presentation/view.h"

class ViewIntro : public View {
 public:
  // The story's page set; its parent object is the story screen, hidden when the story ends.
  engine::Handle<PageNavigation> story;
  engine::Handle<GenderChoice> genderChoice;

  // Ends the story and shows the hero choice.
  void ShowHeroChoice();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::GameObject* StoryScreen() const;
};
