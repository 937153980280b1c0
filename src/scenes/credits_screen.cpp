/*
 * Builds the credits overlay under a parent and returns its view. The view sits on the root, while
 * the panel, its content and the back button hang from a child.
 */
#include "app/credits_view.h"
#include "scenes/screen_parts.h"
#include "scenes/title_screens.h"

CreditsView& BuildCreditsScreen(engine::GameObject& parent) {
  engine::GameObject& root = ui::CreateRect(parent, "Credits", ui::RectSpec::Fill());
  auto& view = root.AddComponent<CreditsView>();
  engine::GameObject& screen = ui::CreateRect(root, "Screen", ui::RectSpec::Fill());
  engine::GameObject& panel = screens::AddOverlayPanel(screen, {1720, 1000});
  screens::BuildCreditsContent(panel);
  auto& back = screens::AddTranslatedButton(panel, "Back", ui::RectSpec::At({0.5f, 0.5f}, {0, -410}, {420, 84}),
                                            "BTN_BACK", Zarn::ButtonID::BACK);
  // Explicit mode with no neighbours set gives directional moves no target.
  engine::Navigation none;
  none.mode = engine::Navigation::Mode::Explicit;  // the selection stays on the screen
  back.SetNavigation(none);
  view.backButton = &back;
  // Only the child is switched off; the root holding the view keeps its state.
  screen.SetActive(false);
  return view;
}
