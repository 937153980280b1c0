#include "engine/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/input/script_player.h"
#include "engine/input/sdl_input.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/random.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/storage.h"
#include "engine/ui/event_system.h"
#include "engine/window_manager.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kFramePeriod{16'666'667};
// With vsync the present already waited for the display: wake a little early for the next one.
constexpr std::chrono::nanoseconds kVsyncMargin{2'000'000};

constexpr int kDefaultWindowWidth = 1280;
constexpr int kDefaultWindowHeight = 720;

// Set by SIGTERM, SIGINT and SIGHUP: the frame loop ends as if the window had been closed, so the
// game quits cleanly and writes its exit save. SDL's own handlers know only the first two.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

void InstallStopSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// The drivers SDL falls back to when it finds no display: a window there is never seen.
bool IsInvisibleVideoDriver(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The player asked for that driver by name (SDL_VIDEODRIVER): then it is what they want.
bool VideoDriverRequested(const char* driver) {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && driver != nullptr && SDL_strcasecmp(wanted, driver) == 0;
}

constexpr const char* kNoDisplay = "no display found; use --headless for a run without a window";

// Whether a graphics device is there to run OpenGL: a DRM render node or card, or the NVIDIA
// driver's device. Without one, OpenGL could only run on a software rasteriser, which maps about
// 60 MB of compiler and driver and draws this game no faster than SDL's software renderer.
bool HasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
}

bool UseOpenGL(AppConfig::RendererChoice choice) {
  if (choice == AppConfig::RendererChoice::Software) return false;
  if (choice == AppConfig::RendererChoice::OpenGL) return true;
  // The player chose through SDL's own variable: let SDL do as it says.
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  if (driver != nullptr && driver[0] != '\0') return SDL_strcasecmp(driver, "software") != 0;
  return HasGraphicsDevice();
}

// The GL renderer's name when it is a software rasteriser (llvmpipe, softpipe, swrast), else "".
std::string SoftwareGLRasteriser() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return {};
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
  const unsigned char* name = getString(GL_RENDERER_NAME);
  if (name == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (text.find(software) != std::string::npos) return text;
  }
  return {};
}

}  // namespace

struct App::Impl {
  AppConfig config;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Surface* surface = nullptr;  // headless picture
  std::unique_ptr<Renderer> renderer;
  bool sdlStarted = false;
  bool ttfStarted = false;
  bool imageStarted = false;
  bool audioStarted = false;  // the App's own hold on SDL's audio (see StartAudio)
  bool vsync = false;
  bool minimized = false;
  bool windowDirty = true;  // the window needs the picture copied again
  // Fullscreen done by the game itself (no window manager would): a borderless window covering
  // the display, and where the window was before.
  bool coveringDisplay = false;
  SDL_Rect windowedRect{};
  Image screenshot;
  Image windowShot;

  bool StartPlatform();
  // A machine without a sound device plays silently: one line says so, nothing fails.
  void StartAudio();
  void StopPlatform();
  void SetFullscreen(bool fullscreen);
  platform::PictureViewport Viewport() const;
  // Window events of the App; true when the window asks to close.
  bool HandleWindowEvent(const SDL_Event& event, Engine& engine);
  void WriteScreenshots(long long frame);
  bool ScreenshotDue(long long frame) const;
  bool WindowScreenshotDue(long long frame) const;
  void WriteWindowScreenshots(long long frame);
};

bool App::Impl::StartPlatform() {
  const bool headless = config.headless;
  if (headless) {
    // Nothing may need a display or a sound device. An audio driver chosen in the environment
    // stays (the "disk" driver lets a test hear what a headless run plays).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const char* audioDriver = SDL_getenv("SDL_AUDIODRIVER");
    if (audioDriver == nullptr || *audioDriver == '\0') {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 systems =
      headless ? (SDL_INIT_EVENTS | SDL_INIT_TIMER) : (SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  if (SDL_Init(systems) != 0) {
    const bool noDisplay = !headless && SDL_WasInit(SDL_INIT_VIDEO) == 0 && std::getenv("DISPLAY") == nullptr &&
                           std::getenv("WAYLAND_DISPLAY") == nullptr;
    if (noDisplay) {
      Log::Error(kNoDisplay);
    } else {
      Log::Error("Could not start SDL: {0}", SDL_GetError());
    }
    return false;
  }
  sdlStarted = true;
  if (!headless) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsInvisibleVideoDriver(driver) && !VideoDriverRequested(driver)) {
      // A game nobody can see that never ends: refuse instead.
      Log::Error(kNoDisplay);
      return false;
    }
  }
  if (TTF_Init() != 0) {
    Log::Error("Could not start the font library: {0}", TTF_GetError());
  } else {
    ttfStarted = true;
  }
  imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  Screen::KeepAwake();
  StartAudio();

  const int pictureW = Screen::width(), pictureH = Screen::height();
  if (headless) {
    // The renderer's own picture format: presenting into it is a plain copy.
    surface = SDL_CreateRGBSurfaceWithFormat(0, pictureW, pictureH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl == nullptr) {
      Log::Error("Could not create the offscreen renderer: {0}", SDL_GetError());
      return false;
    }
  } else {
    int w = kDefaultWindowWidth, h = kDefaultWindowHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      float fit = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(w),
                            static_cast<float>(usable.h) / static_cast<float>(h)});
      w = static_cast<int>(static_cast<float>(w) * fit);
      h = static_cast<int>(static_cast<float>(h) * fit);
    }
    // Opened as a window, then made fullscreen the same way F11 does it (see SetFullscreen).
    const Uint32 flags = SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window == nullptr) {
      Log::Error("Could not open the window: {0}", SDL_GetError());
      return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    Screen::NotifyFullscreen(false);
    if (UseOpenGL(config.renderer)) {
      sdl = SDL_CreateRenderer(window, -1,
                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
      if (sdl != nullptr && config.renderer == AppConfig::RendererChoice::Auto) {
        std::string rasteriser = SoftwareGLRasteriser();
        if (!rasteriser.empty()) {
          Log::Info("OpenGL runs on a software rasteriser here ({0}): drawing in software instead.", rasteriser);
          SDL_DestroyRenderer(sdl);
          sdl = nullptr;
        }
      }
    }
    if (sdl == nullptr) {
      // The window's own pixels, without an OpenGL context behind them (SDL would otherwise open
      // one just to draw the software renderer's frames).
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (sdl == nullptr) {
      Log::Error("Could not create a renderer: {0}", SDL_GetError());
      return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0) vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  // Which SDL renderer draws decides the drawing path (and its speed): say it in every run's log.
  SDL_RendererInfo rendererInfo;
  if (SDL_GetRendererInfo(sdl, &rendererInfo) == 0) Log::Info("Renderer: {0}", rendererInfo.name);
  renderer = std::make_unique<Renderer>(sdl, pictureW, pictureH);
  if (!renderer->ok()) return false;
  Screen::SetFullscreenHandler([this](bool fullscreen) { SetFullscreen(fullscreen); });
  if (window != nullptr && config.windowMode == AppConfig::WindowMode::Fullscreen) SetFullscreen(true);
  platform::InitInputDevices(headless);
  return true;
}

void App::Impl::StartAudio() {
  // Held until the platform stops: when no device opens, SDL's quit of its audio waits for its
  // device watcher thread to wake (up to 100 ms), which would hold up the first picture.
  audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  std::string error;
  if (auto backend = SdlAudioBackend::Open(error)) {
    Audio::UseBackend(std::move(backend));
  } else {
    Log::Info("No sound device ({0}): the game plays silently.", error);
  }
}

void App::Impl::StopPlatform() {
  Screen::SetFullscreenHandler({});
  Audio::UseBackend(nullptr);  // closes the device before SDL stops
  if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted = false;
  if (sdlStarted) platform::ShutdownInputDevices();
  renderer.reset();
  if (sdl != nullptr) SDL_DestroyRenderer(sdl);
  sdl = nullptr;
  if (surface != nullptr) SDL_FreeSurface(surface);
  surface = nullptr;
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
  Fonts::Shutdown();
  if (ttfStarted) TTF_Quit();
  if (imageStarted) IMG_Quit();
  if (sdlStarted) SDL_Quit();
  sdlStarted = ttfStarted = imageStarted = false;
}

void App::Impl::SetFullscreen(bool fullscreen) {
  if (window != nullptr) {
    if (fullscreen && !coveringDisplay) {
      if (platform::WindowManagerHandlesFullscreen(window)) {
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
          Log::Warning("Could not switch fullscreen: {0}", SDL_GetError());
          return;
        }
      } else {
        // Nothing would honour the request (SDL would only believe it did, and lay the picture
        // out for a screen the window does not cover): cover the display ourselves.
        SDL_Rect bounds;
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        if (SDL_GetDisplayBounds(display, &bounds) != 0) {
          Log::Warning("Could not switch fullscreen: {0}", SDL_GetError());
          return;
        }
        SDL_GetWindowPosition(window, &windowedRect.x, &windowedRect.y);
        SDL_GetWindowSize(window, &windowedRect.w, &windowedRect.h);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
        coveringDisplay = true;
        Log::Info("No window manager handles fullscreen: the window covers the screen ({0}x{1}).", bounds.w, bounds.h);
      }
    } else if (!fullscreen) {
      if (coveringDisplay) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedRect.w, windowedRect.h);
        SDL_SetWindowPosition(window, windowedRect.x, windowedRect.y);
        coveringDisplay = false;
      } else if (SDL_SetWindowFullscreen(window, 0) != 0) {
        Log::Warning("Could not leave fullscreen: {0}", SDL_GetError());
        return;
      }
    }
    windowDirty = true;
  }
  Screen::NotifyFullscreen(fullscreen);
}

platform::PictureViewport App::Impl::Viewport() const {
  platform::PictureViewport v;
  const int pw = renderer ? renderer->pictureWidth() : Screen::width();
  const int ph = renderer ? renderer->pictureHeight() : Screen::height();
  if (window == nullptr) {
    v.windowWidth = pw;
    v.windowHeight = ph;
    v.width = static_cast<float>(pw);
    v.height = static_cast<float>(ph);
    return v;
  }
  // Mouse events come in window coordinates, so the window's own size is the reference.
  SDL_GetWindowSize(window, &v.windowWidth, &v.windowHeight);
  LetterboxRect box = ComputeLetterbox(v.windowWidth, v.windowHeight, pw, ph);
  v.x = box.x;
  v.y = box.y;
  v.width = box.width;
  v.height = box.height;
  return v;
}

bool App::Impl::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          windowDirty = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!minimized) {
            minimized = true;
            engine.SendApplicationPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          windowDirty = true;
          if (minimized) {
            minimized = false;
            engine.SendApplicationPause(false);
          }
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      // The game's input skips these keys (platform::HandleInputEvent): Alt+Enter must not
      // also confirm whatever menu is open.
      if (event.key.repeat == 0 && platform::IsWindowShortcut(event)) Screen::SetFullscreen(!Screen::fullscreen());
      break;
    default:
      break;
  }
  return false;
}

bool App::Impl::ScreenshotDue(long long frame) const {
  for (const ScreenshotRequest& s : config.screenshots) {
    if (s.frame == frame) return true;
  }
  return false;
}

bool App::Impl::WindowScreenshotDue(long long frame) const {
  for (const ScreenshotRequest& s : config.windowScreenshots) {
    if (s.frame == frame) return true;
  }
  return false;
}

void App::Impl::WriteWindowScreenshots(long long frame) {
  for (const ScreenshotRequest& s : config.windowScreenshots) {
    if (s.frame != frame) continue;
    if (windowShot.width() > 0 && windowShot.SavePng(s.file)) {
      Log::Info("Window screenshot written: {0} ({1}x{2})", s.file, windowShot.width(), windowShot.height());
    }
  }
}

void App::Impl::WriteScreenshots(long long frame) {
  for (const ScreenshotRequest& s : config.screenshots) {
    if (s.frame != frame) continue;
    if (renderer->ReadPicture(screenshot) && screenshot.SavePng(s.file)) {
      Log::Info("Screenshot written: {0}", s.file);
    }
  }
}

App::App(AppConfig config) : _impl(std::make_unique<Impl>()) { _impl->config = std::move(config); }

App::~App() { _impl->StopPlatform(); }

int App::Run() {
  Impl& app = *_impl;
  const AppConfig& config = app.config;
  if (!config.dataDir.empty()) Storage::SetDataFolder(config.dataDir);
  if (config.seed) Random::Seed(*config.seed);

  ScriptPlayer script;
  const bool scripted = !config.scriptFile.empty();
  if (scripted) {
    std::string error;
    if (!script.Load(config.scriptFile, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }

  g_stopSignal = 0;
  InstallStopSignals();
  // Finding the fonts runs fc-match, a process of its own (about 5 ms a face): it runs while SDL
  // opens the display, and is done before anything draws a text.
  auto lookUpFonts = [] {
    Fonts::FileOf(FontFace::Regular);
    Fonts::FileOf(FontFace::Bold);
  };
  std::thread fontLookup;
  try {
    fontLookup = std::thread(lookUpFonts);
  } catch (const std::system_error&) {
    lookUpFonts();  // no thread to spare: look them up now
  }
  const bool started = app.StartPlatform();
  if (fontLookup.joinable()) fontLookup.join();
  if (!started) {
    app.StopPlatform();
    return 1;
  }

  int exitCode = 0;
  {
    Engine engine;
    if (SceneManager::LoadScene(config.startScene) == nullptr) {
      exitCode = 1;
    } else if (config.frames == 0) {
      engine.Quit();
    } else {
      Clock::time_point previousStart = Clock::now();
      for (long long frame = 1;; ++frame) {
        const Clock::time_point frameStart = Clock::now();

        platform::BeginInputFrame();
        const platform::PictureViewport viewport = app.Viewport();
        bool closing = false;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
          if (app.HandleWindowEvent(event, engine)) closing = true;
          platform::HandleInputEvent(event, viewport);
        }
        if (g_stopSignal != 0) {
          Log::Info("{0}: quitting.", strsignal(static_cast<int>(g_stopSignal)));
          g_stopSignal = 0;
          closing = true;
        }
        if (closing) engine.Quit();
        if (scripted) script.Apply(frame);
        EventSystem::ProcessCurrent();

        float dt = config.fixedDeltaTime;
        if (dt <= 0) {
          dt = frame == 1 ? 1.0f / 60.0f : std::chrono::duration<float>(frameStart - previousStart).count();
        }
        previousStart = frameStart;
        engine.Tick(dt);

        const bool quitting = closing || engine.quitRequested() || (scripted && script.quitRequestedAt(frame));
        if (quitting) engine.Quit();

        const bool screenshotDue = app.ScreenshotDue(frame);
        const bool windowShotDue = app.window != nullptr && app.WindowScreenshotDue(frame);
        bool presented = false;
        if (!app.minimized || screenshotDue || windowShotDue) {
          const bool drew = app.renderer->Render(screenshotDue);
          if (app.window != nullptr && (drew || app.windowDirty || windowShotDue)) {
            app.renderer->Present(windowShotDue ? &app.windowShot : nullptr);
            app.windowDirty = false;
            presented = true;
          }
        }
        if (screenshotDue) app.WriteScreenshots(frame);
        if (windowShotDue) app.WriteWindowScreenshots(frame);
        if (Screen::pendingReport() != nullptr && (presented || app.window == nullptr)) {
          Log::Info("{0} shown after {1} ms.", Screen::pendingReport(),
                    static_cast<long long>(Screen::MillisecondsSinceLaunch()));
          Screen::ClearPendingReport();
        }

        if (config.frames > 0 && frame >= config.frames) {
          engine.Quit();
          break;
        }
        if (quitting) break;

        // A load completing next frame (start-up, a scene switch) waits for nothing: the screen
        // the player waits for comes that much sooner.
        if (MainThreadQueue::HasPending()) continue;
        // A headless run on a fixed time step has no one to show frames to: it runs as fast as
        // it can, so scripted runs take seconds, not the minutes they describe.
        if (app.window == nullptr && config.headless && config.fixedDeltaTime > 0) continue;
        std::this_thread::sleep_until(frameStart + kFramePeriod -
                                      (presented && app.vsync ? kVsyncMargin : std::chrono::nanoseconds(0)));
      }
    }
  }
  app.StopPlatform();
  return exitCode;
}

}  // namespace engine
