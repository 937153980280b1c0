#pragma once
// Pieces shared by the framing screens' scene builders (title, its sub-screens, intro, ending):
// pixel-art pictures, framed panels with a ribbon heading, translated texts and buttons, story
// pages and the credits.
#include <string>
#include <string_view>

#include "app/page_navigation.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/menu_button.h"
#include "toolkit/ui_builder.h"

namespace screens {

// The sprite at a resource path ("Sprites/Ui/panel"), or nullptr with the library's error line.
engine::SpritePtr Sprite(std::string_view path);
// The same, silently nullptr while the art is not there yet.
engine::SpritePtr OptionalSprite(std::string_view path);

// A picture of `sprite`, sliced when the sprite has borders; white, so it shows as drawn. It takes
// no pointer presses.
engine::UIImage& AddPicture(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                            engine::SpritePtr sprite, bool preserveAspect = false);
// A frame of sliced pixel art (a panel, a button face, a ribbon) stretched over `rect`. Frames
// whose edges repeat and whose middle is one colour are laid out of one-pixel slices and a plain
// fill, which every renderer draws exactly at any size; others are drawn sliced. Content goes in
// the returned object, above the frame.
engine::GameObject& AddFrame(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                             const engine::SpritePtr& sprite);
// A text showing the translation of `key`, following language changes.
engine::UIText& AddTranslated(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                              std::string_view key, const ui::TextStyle& style = {});
// A menu button whose label is the translation of `key`.
Zarn::MenuButton& AddTranslatedButton(engine::GameObject& parent, std::string name, const ui::RectSpec& rect,
                                      std::string_view key, Zarn::ButtonID id = Zarn::ButtonID::NONE);
// A red ribbon centred at `position` with the translated heading `key` on it.
engine::UIText& AddBanner(engine::GameObject& parent, engine::Vec2 position, float width, std::string_view key);

// Over a full-screen overlay: a dimmed picture that takes every pointer press, and a slate panel
// of `size` in the middle. Returns the panel, to build the screen's content in.
engine::GameObject& AddOverlayPanel(engine::GameObject& screen, engine::Vec2 size);

// One story page under `pages`: a framed picture (a biome background or other pixel art) above
// a text.
engine::GameObject& AddStoryPage(engine::GameObject& pages, std::string name, std::string_view picturePath,
                                 std::string_view textKey);
// A story page whose picture is built by `picture` inside the frame.
engine::GameObject& AddStoryPageFrame(engine::GameObject& pages, std::string name, std::string_view textKey,
                                      engine::GameObject*& frame);

// Along the bottom of a story screen: the translated hint `hintKey` on the right and the page
// counter of `pages` ("2 / 5") on the left.
void AddStoryFooter(engine::GameObject& story, std::string_view hintKey, PageNavigation& pages);

// The credits: the team and the free software the game stands on, with their licences.
void BuildCreditsContent(engine::GameObject& parent);

// The clue of a row or column of a square text picture (top row first, '#' filled): its groups'
// lengths joined by `separator`, or "0".
std::string LineClue(const char* const* rows, int count, int index, bool row, char separator);

// A small nonogram drawn in UI cells with its clues; `rows` top first, '#' filled. With
// `showFilled` off only the clues and the empty grid are drawn.
void AddNonogram(engine::GameObject& parent, const ui::RectSpec& rect, const char* const* rows, int count, float cell,
                 bool showFilled);

}  // namespace screens
