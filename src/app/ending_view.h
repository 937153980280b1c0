#pragma once
// The ending screen, after the last level: the closing story page after page, then the credits
// roll; confirming the credits (or a tap) sends EndingFinishedEvent, once, and the map follows.
#include "app/page_navigation.h"
#include "app/story_page.h"
#include "engine/object.h"
#include "presentation/view.h"

class EndingView : public View {
 public:
  // The story's page set; its parent object is the story screen, hidden when the story ends.
  engine::Handle<PageNavigation> story;
  engine::Handle<StoryPage> credits;

  void ShowCredits();
  void ChildFinished(INode* child) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool _finished = false;
};
