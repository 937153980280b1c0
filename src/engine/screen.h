#pragma once
// The picture the game draws: a fixed logical size (1920×1080) letterboxed into the window.
// Screen coordinates are pixels of that picture, origin at the bottom-left corner.
#include <functional>

#include "engine/math.h"

namespace engine {

class Screen {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  static int width() { return s_width; }
  static int height() { return s_height; }
  static float aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
  // Set by the platform layer (tests may change it to try other shapes).
  static void SetSize(int width, int height) {
    s_width = width;
    s_height = height;
  }

  // Keeps the display from going to sleep while the game runs.
  static void KeepAwake();
  static bool fullscreen() { return s_fullscreen; }
  static void SetFullscreen(bool fullscreen);
  // The platform layer installs what switching really does (the window).
  static void SetFullscreenHandler(std::function<void(bool)> handler);
  static void NotifyFullscreen(bool fullscreen) { s_fullscreen = fullscreen; }

  // Asks for presentation synchronised with every vertical refresh; the platform layer applies it
  // where the display supports it (frames are paced to 60 Hz either way).
  static void SetVSync(bool on) {
    s_vsyncRequested = on;
    if (s_vsyncHandler) s_vsyncHandler(on);
  }
  static bool vsyncRequested() { return s_vsyncRequested; }
  static void SetVSyncHandler(std::function<void(bool)> handler) { s_vsyncHandler = std::move(handler); }

  // Names the next picture put on screen: once it is shown, the platform layer logs
  // "<label> shown after <N> ms" counted from the launch of the process (how long a player waits).
  static void ReportWhenShown(const char* label) { s_reportLabel = label; }
  static const char* pendingReport() { return s_reportLabel; }
  static void ClearPendingReport() { s_reportLabel = nullptr; }
  // Milliseconds since the process was started (by the system's clock of process starts).
  static double MillisecondsSinceLaunch();

 private:
  static inline int s_width = kReferenceWidth;
  static inline int s_height = kReferenceHeight;
  static inline bool s_fullscreen = false;
  static inline bool s_vsyncRequested = true;
  static inline std::function<void(bool)> s_vsyncHandler;
  static inline const char* s_reportLabel = nullptr;
};

}  // namespace engine
