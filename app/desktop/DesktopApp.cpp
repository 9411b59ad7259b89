#include "app/desktop/DesktopApp.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <utility>

#include "app/desktop/BakedIcons.h"
#include "app/desktop/FrameTiming.h"
#include "app/desktop/ScreenCapture.h"
#include "app/desktop/ScreenTour.h"
#include "app/desktop/StartupClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiSystem.h"

namespace desktop {

DesktopApp::DesktopApp(app::GameSession& session)
    : session_(session), runtime_(session.Runtime()), devModel_(session.Runtime()) {}

DesktopApp::~DesktopApp() {
  runtime_.SetDrawCallback({});
  if (auto* application = runtime_.FindService<engine::Application>())
    application->SetUrlHandler({});
  router_.reset();
  window_.SetListener(nullptr);
}

bool DesktopApp::Open() {
  std::string error;
  HookRuntime();
  OpenAudio();
  if (!OpenWindow(error) || !PrepareText(error) || !FinishOpen(error)) {
    engine::Log::Error(error);
    return false;
  }
  return true;
}

#ifndef __EMSCRIPTEN__
bool DesktopApp::OpenAndStart() {
  std::string error;
  HookRuntime();
  if (!window_.Connect(error)) {
    engine::Log::Error(error);
    return false;
  }
  StartupClock::Mark("display connected");
  // Opening the window and its GL context is the slowest part of start-up, and only this thread
  // may do it; the session and the text need no GL, so they are made meanwhile on two others.
  // What each thread touches until both are joined, below:
  // - the session thread: the runtime and everything it owns or reaches (scene, store, services,
  //   the game's statics), reached by nothing else until the join: this thread set up its share
  //   (HookRuntime) before starting it, and the draw callback only runs in frames;
  // - the text thread: font_, icons_ and fontLevels_; once it is done (its future ready), the
  //   session thread renders the first scene's icons into icons_; this thread reads them only
  //   after both joins;
  // - this thread: GLFW, the GL context, window_, world_ and ui_ (their GL objects only);
  // - once the window is open, a fourth opens the sound output (StartAudio): a backend of its
  //   own, handed over through its future.
  // Shared by all: the log (read-only here: no sink, the level was set before), the options
  // (read-only), the C locale and the environment, which Connect sets (GLFW the locale, and puts
  // back what it changed in the environment) before the threads start. std::async
  // runs a task here at get() when no thread can be had.
  constexpr auto kPolicy = std::launch::async | std::launch::deferred;
  std::shared_future<std::pair<bool, std::string>> text = std::async(kPolicy, [this] {
                                                            std::pair<bool, std::string> result;
                                                            result.first =
                                                                PrepareText(result.second);
                                                            StartupClock::Mark("text ready");
                                                            return result;
                                                          }).share();
  auto session = std::async(kPolicy, [this, text] {
    const bool started = session_.Start();
    StartupClock::Mark("session started");
    if (started && text.get().first) {
      RenderFirstIcons();
      StartupClock::Mark("first icons rendered");
    }
    return started;
  });
  const bool opened = OpenWindow(error);
  if (opened) StartAudio();
  const auto [textReady, textError] = text.get();
  const bool started = session.get();
  if (!opened || !textReady) {
    engine::Log::Error(opened ? textError : error);
    return false;
  }
  if (!started) return false;  // the session logged why
  if (!FinishOpen(error)) {
    engine::Log::Error(error);
    return false;
  }
  return true;
}
#endif

void DesktopApp::HookRuntime() {
  const app::AppOptions& options = session_.Options();
  // The window will have this size; the first scene is laid out for it. The framebuffer's own
  // size (a high-density screen has more pixels) is applied once the window is open.
  ApplyScreenSize(options.windowWidth, options.windowHeight);
  runtime_.SetDrawCallback([this] { Draw(); });
  engine::Application& application = runtime_.Service<engine::Application>();
  application.SetPlatform("Desktop");
  application.SetUrlHandler([this](std::string_view url) { return urls_.Open(url); });
  router_ = std::make_unique<PointerRouter>(runtime_);
}

void DesktopApp::OpenAudio() {
  std::string audioError;
  if (auto audio = engine::OpenAlBackend::Open(SEVEN_SOUNDS_DIR, audioError))
    runtime_.Service<engine::AudioSystem>().SetBackend(std::move(audio));
  else
    engine::Log::Warning(audioError);
}

#ifndef __EMSCRIPTEN__
void DesktopApp::StartAudio() {
  // Opening the sound output loads a dozen libraries, and a process loads one library at a time:
  // started with the session it held up the GL driver's loading, the window's longest step. It
  // starts once the window is open and plugs in with the frames; music and sounds the scene
  // started are handed over then.
  audio_ = std::async(std::launch::async | std::launch::deferred, [] {
    OpenedAudio opened;
    opened.backend = engine::OpenAlBackend::Open(SEVEN_SOUNDS_DIR, opened.error);
    StartupClock::Mark("sound open");
    return opened;
  });
}

void DesktopApp::PlugAudioWhenOpen() {
  if (!audio_.valid() || audio_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
    return;
  OpenedAudio opened = audio_.get();
  if (opened.backend)
    runtime_.Service<engine::AudioSystem>().SetBackend(std::move(opened.backend));
  else
    engine::Log::Warning(opened.error);
}
#endif

bool DesktopApp::OpenWindow(std::string& error) {
  const app::AppOptions& options = session_.Options();
  if (!window_.Open("Seven Isles", options.windowWidth, options.windowHeight, true, error))
    return false;
  StartupClock::Mark("window open");
  // The 3D view's program is built when a frame first shows it (WorldReady).
  if (!ui_.Init(error)) return false;
  StartupClock::Mark("shaders built");
  return true;
}

bool DesktopApp::PrepareText(std::string& error) {
  const auto regular = FontAtlas::FindFontFile("DejaVuSans.ttf");
  const auto bold = FontAtlas::FindFontFile("DejaVuSans-Bold.ttf");
  if (regular.empty() || bold.empty()) {
    error = "DejaVu Sans is missing (Debian package fonts-dejavu-core)";
    return false;
  }
  // Without the icon font the sprites keep their shapes and glyphs. The browser has no font
  // renderer: it reads the icons the native build rendered ahead (BakedIcons).
  std::string iconError;
#ifdef __EMSCRIPTEN__
  if (!BakedIcons::Read(SEVEN_ICONS_DIR, icons_, iconError))
    engine::Log::Warning(iconError + ": icons drawn as shapes");
#else
  if (!icons_.Load(IconAtlas::FindIconFont(), iconError))
    engine::Log::Warning(iconError +
                         " (Debian package fonts-noto-color-emoji): icons drawn as shapes");
#endif
  if (!font_.Load(regular, bold, error)) return false;
  fontLevels_ = BuildMipChain(font_.Pixels().data(), font_.Width(), font_.Height(), 1);
  return true;
}

void DesktopApp::RenderFirstIcons() {
  // The interface as the scene was loaded, batched once for nothing but the icons it renders;
  // the first frame may show a few more, rendered then as any new icon is.
  if (!icons_.IsLoaded()) return;
  std::vector<engine::DrawItem> items;
  runtime_.Service<engine::UiSystem>().CollectDrawList(items);
  UiBatchBuilder(font_, &icons_).AddDrawList(items);
  icons_.UsedLevels();  // made here, the first frame only uploads them
}

bool DesktopApp::FinishOpen(std::string& error) {
  IconAtlas* icons = icons_.IsLoaded() ? &icons_ : nullptr;
  ui_.SetFont(font_, fontLevels_);
  fontLevels_ = {};
  ui_.SetIcons(icons);
  batch_ = std::make_unique<UiBatchBuilder>(font_, icons);
  devMenuEnabled_ = session_.Options().developerMenu;
  if (devMenuEnabled_ && !devMenu_.Init(window_.Handle(), error)) {
    engine::Log::Warning(error);
    error.clear();
    devMenuEnabled_ = false;
  }
  window_.SetListener(this);
  ApplyScreenSize(window_.FramebufferWidth(), window_.FramebufferHeight());
  StartupClock::Mark("ready to draw");
  return true;
}

void DesktopApp::ApplyScreenSize(int width, int height) {
  if (width < 1 || height < 1) return;  // minimised: keep the last layout
  runtime_.Service<engine::Screen>().SetSize(width, height);
  runtime_.Service<engine::UiSystem>().SetScreenSize(static_cast<float>(width),
                                                     static_cast<float>(height));
}

void DesktopApp::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (recorder_) recorder_->Paused(paused);
  if (paused) router_->CancelAll();
  runtime_.SetApplicationPaused(paused);
}

void DesktopApp::OnResize(int width, int height) {
  ApplyScreenSize(width, height);
  if (recorder_) recorder_->Resized(width, height);
}

void DesktopApp::OnFocus(bool focused) {
  if (!focused) router_->CancelAll();  // releases that happen elsewhere never arrive
  if (recorder_) recorder_->Focused(focused);
  runtime_.SetApplicationFocused(focused);
}

void DesktopApp::OnMinimize(bool minimized) {
  minimized_ = minimized;
  Pause(minimized);
}

void DesktopApp::OnMouseButton(bool down, engine::Vector2 point) {
  if (down) {
    mouseToGame_ = !devMenu_.WantsPointer(point);
    if (mouseToGame_) router_->MouseDown(point);
  } else if (mouseToGame_) {
    mouseToGame_ = false;
    router_->MouseUp(point);
  }
}

void DesktopApp::OnMouseMove(engine::Vector2 point) {
  router_->MouseMove(point);
}

void DesktopApp::OnTouchDown(int finger, engine::Vector2 point) {
  router_->TouchDown(finger, point);
}

void DesktopApp::OnTouchMove(int finger, engine::Vector2 point) {
  router_->TouchMove(finger, point);
}

void DesktopApp::OnTouchUp(int finger, engine::Vector2 point, bool cancelled) {
  if (cancelled)
    router_->CancelAll();  // the system took the touches: nothing under them is pressed
  else
    router_->TouchUp(finger, point);
}

void DesktopApp::OnKey(engine::KeyCode key, bool down) {
  if (devMenu_.WantsKeyboard() && key != engine::KeyCode::F1) return;
  router_->Key(key, down);
}

void DesktopApp::Draw() {
  DrawScreen();
  // Shown as soon as it is drawn: the rest of the game's frame (its end-of-frame work, a scene
  // it switches to) changes nothing on it, and comes after.
  if (shot_) {
    if (!Shoot(shot_->png, shot_->widgets ? &*shot_->widgets : nullptr)) exitCode_ = 1;
    shot_.reset();
  }
  window_.SwapBuffers();
}

void DesktopApp::DrawScreen() {
  const int width = window_.FramebufferWidth();
  const int height = window_.FramebufferHeight();
  if (width < 1 || height < 1) return;
  const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  runtime_.Service<engine::UiSystem>().CollectDrawList(drawList_);
  batch_->Clear(screen);
  batch_->AddDrawList(drawList_);
  if (const engine::Joystick* stick = engine::Joystick::Find("Movement"))
    batch_->AddJoystick(*stick);
  // Behind an opaque full-screen cover (the loading screen, shown from the first frame) the sea
  // is not drawn: the first frame is out sooner, and the 3D view's first draw (its shaders'
  // set-up in a software driver) comes once the cover lifts.
  if (batch_->Covers(screen) || !WorldReady())
    world_.Clear(runtime_, width, height);
  else
    world_.Draw(runtime_, width, height, static_cast<float>(Window::Seconds() - startSeconds_));
  ui_.Draw(*batch_, width, height);
  if (devMenuEnabled_) devMenu_.Draw(devModel_);
}

bool DesktopApp::WorldReady() {
  // Built on first use: the loading screen covers the first frames whole, so the first frame
  // is out without the 3D program's compilation.
  if (worldState_ == WorldState::Unbuilt) {
    std::string error;
    worldState_ = world_.Init(error) ? WorldState::Ready : WorldState::Failed;
    if (worldState_ == WorldState::Failed) {
      engine::Log::Error(error);
      exitCode_ = 1;
      closeRequested_ = true;
    }
  }
  return worldState_ == WorldState::Ready;
}

bool DesktopApp::Shoot(const std::filesystem::path& png, const std::filesystem::path* widgets) {
  std::string error;
  if (!CaptureFramebuffer(png, window_.FramebufferWidth(), window_.FramebufferHeight(), error) ||
      (widgets && !ScreenTour::WriteDrawList(*widgets, drawList_, error))) {
    engine::Log::Error(error);
    return false;
  }
  std::printf("screenshot written to %s\n", png.string().c_str());
  return true;
}

int DesktopApp::RunTour(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const float dt = session_.Options().frameSeconds;
  int exitCode = 0;
  for (const TourStep& step : ScreenTour::DefaultSteps()) {
    std::string error;
    if (!ScreenTour::Press(runtime_, step, error)) {
      engine::Log::Error(error);
      exitCode = 1;
      break;
    }
    for (int frame = 0; frame < step.frames; ++frame) {
      window_.PollEvents();
#ifndef __EMSCRIPTEN__
      PlugAudioWhenOpen();
#endif
      if (frame + 1 == step.frames)
        shot_ = Shot{folder / (step.name + ".png"), folder / (step.name + ".txt")};
      runtime_.Frame(dt);
    }
  }
  Pause(true);
  return exitCode ? exitCode : exitCode_;
}

int DesktopApp::Run() {
  if (session_.Options().tour) return RunTour(*session_.Options().tour);
  Begin();
  while (Step()) {
  }
  return Finish();
}

void DesktopApp::Begin() {
  // Recording starts with the frames, on the started session (its publisher kit is there).
  if (const auto& record = session_.Options().record; record && !recorder_) {
    recorder_ = std::make_unique<SessionRecorder>(runtime_, *record);
    recorder_->Begin(window_.FramebufferWidth(), window_.FramebufferHeight());
  }
  startSeconds_ = Window::Seconds();
  lastSeconds_ = startSeconds_;
  framesRun_ = 0;
  exitCode_ = 0;
}

bool DesktopApp::Step() {
  const app::AppOptions& options = session_.Options();
  const bool fixedFrames = options.frames >= 0;
  if (fixedFrames && framesRun_ >= options.frames) return false;
  // A recording steps evenly too, so the simulator can replay it frame for frame.
  const bool evenSteps = fixedFrames || recorder_;
  window_.PollEvents();
  if (closeRequested_ || window_.ShouldClose() || runtime_.IsQuitRequested()) return false;
  if (router_->TakeDevMenuRequest() && devMenuEnabled_) devMenu_.Toggle();
  const double now = Window::Seconds();
  // A counted run steps evenly so it shows the same thing on every machine.
  const float dt = evenSteps ? options.frameSeconds : ClampFrameDelta(now - lastSeconds_);
  lastSeconds_ = now;
  if ((minimized_ || paused_) && !fixedFrames) {
#ifndef __EMSCRIPTEN__
    Window::WaitEvents(0.25);  // nothing to show; the game is paused
#endif
    return true;
  }
  router_->ApplyKeyboardAxes();
#ifndef __EMSCRIPTEN__
  PlugAudioWhenOpen();
#endif
  if (fixedFrames && framesRun_ + 1 == options.frames && options.screenshot)
    shot_ = Shot{*options.screenshot, std::nullopt};
  if (recorder_) recorder_->BeforeFrame();
  runtime_.Frame(dt);
  if (recorder_) recorder_->AfterFrame(dt);
  urls_.Reap();
  ++framesRun_;
  return true;
}

int DesktopApp::Finish() {
  const app::AppOptions& options = session_.Options();
  int exitCode = exitCode_;
  if (shot_) {  // the frame it was due on was never drawn
    engine::Log::Error("No frame was drawn for the screenshot " + shot_->png.string());
    exitCode = exitCode ? exitCode : 1;
  }
  // Leaving saves as going to the background does: the game flushes what it keeps.
  Pause(true);
  if (!runtime_.Prefs().Flush()) {
    engine::Log::Error("The game could not be saved to " + runtime_.Prefs().FilePath().string() +
                       "; the progress since the last save is lost");
    exitCode = exitCode ? exitCode : 1;
  }
  if (recorder_) {
    std::string error;
    if (recorder_->Write(error)) {
      std::printf("session recorded in %s\n", options.record->string().c_str());
    } else {
      engine::Log::Error(error);
      exitCode = exitCode ? exitCode : 1;
    }
  }
  return exitCode;
}

}  // namespace desktop
