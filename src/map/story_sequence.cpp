/*
 * Shows the object's children as pages, one active at a time. Each enable collects them again and
 * restarts at the first; Update then turns pages on input.
 */
#include "map/story_sequence.h"

#include "engine/game_object.h"
#include "engine/input/input.h"
#include "game/game.h"

void StorySequence::OnEnable() {
  _pages.clear();
  engine::GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) _pages.emplace_back(self.child(i));
  for (const auto& page : _pages) page->SetActive(false);
  _currentPageIndex = 0;
  if (!_pages.empty()) _pages.front()->SetActive(true);
}

bool StorySequence::NextPage() {
  // With no pages this compares 0 >= -1 and returns before _pages is indexed.
  if (_currentPageIndex >= pageCount() - 1) return false;
  if (engine::GameObject* page = _pages[static_cast<size_t>(_currentPageIndex)].get()) page->SetActive(false);
  ++_currentPageIndex;
  if (engine::GameObject* page = _pages[static_cast<size_t>(_currentPageIndex)].get()) page->SetActive(true);
  return true;
}

void StorySequence::Update() {
  bool touched = false;
  // Only a touch that began this frame counts, so a held finger does not keep turning pages, and
  // several inputs in one frame turn just one.
  for (int i = 0; i < engine::Input::touchCount() && !touched; ++i) {
    touched = engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
  }
  const Game* game = Game::Get();
  const bool ok = game != nullptr && game->inputs != nullptr && game->inputs->GetActionStart(InputAction::UI_OK);
  if (touched || ok) NextPage();
}
