/*
 * Tells whether a fullscreen request can be left to the windowing system. On X11 it first checks
 * through root window properties that a manager is running, then looks for the fullscreen atom in
 * the list of features it announces. Builds without X11, and windows on another subsystem, get a
 * plain true.
 */
#include "engine/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef GRIDBOUND_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::platform {

#ifdef GRIDBOUND_HAVE_X11
namespace {

// The window a property of `window` names, or None.
Window WindowProperty(Display* display, Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = None;
  // Xlib delivers format 32 data as an array of long, the width of Window, so the cast below also
  // holds where long has 64 bits.
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    found = *reinterpret_cast<Window*>(data);
  }
  // A buffer can come back even when the checks above reject it, so it is freed on either path.
  if (data != nullptr) XFree(data);
  return found;
}

bool Supports(Display* display, Window root, Atom wanted) {
  Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  if (supported == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  // The length counts 32-bit units, so at most 4096 atoms are read.
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_ATOM && format == 32 && data != nullptr) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace
#endif

bool WindowManagerHandlesFullscreen(SDL_Window* window) {
#ifdef GRIDBOUND_HAVE_X11
  SDL_SysWMinfo info;
  // SDL needs the version filled in before SDL_GetWindowWMInfo is called.
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  // True looks up existing atoms only. None means no client has created the name, so no manager
  // can be announcing it.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (check == None || fullscreen == None) return false;
  // A live manager names a child window that names itself (a stale property from a manager that
  // quit does not).
  const Window child = WindowProperty(display, root, check);
  if (child == None || WindowProperty(display, child, check) != child) return false;
  return Supports(display, root, fullscreen);
#else
  (void)window;
  return true;
#endif
}

}  // namespace engine::platform
