#pragma once
// SDL event translation into engine::Input. The only input header that includes SDL: the App
// loop uses it, game code never does.
// Through pkg-config SDL's folder is on the include path; other users find it as <SDL2/SDL.h>.
#if __has_include(<SDL.h>)
#include <SDL.h>
#else
#include <SDL2/SDL.h>
#endif

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math.h"

namespace engine::platform {

// Where the letterboxed picture sits in the window (window pixels, origin top-left).
struct PictureViewport {
  int windowWidth = 1920, windowHeight = 1080;      // window pixels
  float x = 0, y = 0, width = 1920, height = 1080;  // picture in the window, origin top-left
};

// Opens game controllers (and watches hot-plug) and touch devices; nothing when headless.
void InitInputDevices(bool headless);
// Adds the gamepad mappings of SDL_GAMECONTROLLERCONFIG and of gamecontrollerdb.txt in the data
// folder; a bad line is reported with its source and line number and skipped.
void LoadPadMappings();
// Clears this frame's down/up edges and shows or hides the mouse cursor as the game asked; call
// once per frame before the events are handled.
void BeginInputFrame();
// F11 and Alt+Enter presses: the window's fullscreen keys, which never reach the game's input.
bool IsWindowShortcut(const SDL_Event& event);
// Feeds one polled SDL event into engine::Input (keys, mouse, wheel, pads, touches).
void HandleInputEvent(const SDL_Event& event, const PictureViewport& viewport);
// The key code of an SDL key symbol (layout-aware: the letter printed on the key), or None.
KeyCode KeyCodeFromSdl(SDL_Keycode sym);
// SDL game-controller button → our pad button (A 0, B 1, X 2, Y 3, RB 4, LB 5, Back 6, Start 7,
// stick clicks 8 and 9, Guide 10; the d-pad to its own slots). False for buttons we do not use.
bool PadButtonFromSdl(Uint8 sdlButton, PadButton* out);
// SDL game-controller axis → our axis and value (sticks -1..1 with y up, triggers 0..1).
bool PadAxisFromSdl(Uint8 sdlAxis, Sint16 value, PadAxis* axis, float* out);
// Window coordinates to picture pixels (origin bottom-left). Points over the letterbox bars are
// not clamped: they read off-picture (negative or past the picture size).
Vec2 WindowToPicture(float windowX, float windowY, const PictureViewport& viewport);
// Closes the game controllers opened by InitInputDevices or by hot-plug.
void ShutdownInputDevices();

}  // namespace engine::platform
