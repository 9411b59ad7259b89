#pragma once
// The game in a window: owns the window, the renderers and the input routing around one game
// session, and runs the frame loop (poll events, feed input, Runtime::Frame, which draws through
// the draw callback, then show the frame). The loop is Begin, Step per frame, Finish: Run drives
// it on the desktop, the browser calls Step from its own frame callback. Application life follows
// the window: focus and minimising become the game's focus and pause notifications, and closing
// saves as a pause does.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameSession.h"
#include "app/desktop/DevMenu.h"
#include "app/desktop/DevMenuModel.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/IconAtlas.h"
#include "app/desktop/MipChain.h"
#include "app/desktop/PointerRouter.h"
#include "app/desktop/SessionRecorder.h"
#include "app/desktop/UiBatchBuilder.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/UrlOpener.h"
#include "app/desktop/Window.h"
#include "app/desktop/WorldRenderer.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/ui/DrawItem.h"

namespace desktop {

class DesktopApp : public WindowListener {
 public:
  explicit DesktopApp(app::GameSession& session);
  ~DesktopApp() override;

  /// Opens the window and prepares drawing; false (with a logged reason) when there is no display
  /// or OpenGL 3.3. Call before the session starts, so the first scene is laid out for the window.
  bool Open();
#ifndef __EMSCRIPTEN__
  /// Open and the session's Start at once: the session starts and the text is prepared on other
  /// threads while this one opens the window. False (logged) when either fails. (The browser
  /// build has no threads: it opens, then starts.)
  bool OpenAndStart();
#endif
  /// Runs until the window closes, the game quits or --frames ran out; the process exit code.
  int Run();

  /// Starts the frame clock; call once before the first Step.
  void Begin();
  /// One frame: events, input, the game's frame, the picture shown. False once the loop should
  /// end (window closed, game quit, --frames done); call Finish then.
  bool Step();
  /// Saves as going to the background does and writes a recording; the process exit code.
  int Finish();
  /// The application going to the background (true) and back: time stops, the game saves.
  void Pause(bool paused);
  bool IsPaused() const {
    return paused_;
  }
  /// Game frames run since Begin (none while paused).
  int FramesRun() const {
    return framesRun_;
  }
  Window& GetWindow() {
    return window_;
  }

  // --- WindowListener ---
  void OnResize(int width, int height) override;
  void OnFocus(bool focused) override;
  void OnMinimize(bool minimized) override;
  void OnMouseButton(bool down, engine::Vector2 point) override;
  void OnMouseMove(engine::Vector2 point) override;
  void OnTouchDown(int finger, engine::Vector2 point) override;
  void OnTouchMove(int finger, engine::Vector2 point) override;
  void OnTouchUp(int finger, engine::Vector2 point, bool cancelled) override;
  void OnKey(engine::KeyCode key, bool down) override;
  void OnCloseRequest() override {
    closeRequested_ = true;
  }

 private:
  /// Start-up in parts. The runtime's links to the window app (no window needed).
  void HookRuntime();
  /// The sound output, plugged into the runtime's audio.
  void OpenAudio();
#ifndef __EMSCRIPTEN__
  /// Opens the sound output on a thread of its own; PlugAudioWhenOpen plugs it in once it is.
  void StartAudio();
  void PlugAudioWhenOpen();
#endif
  /// The window, its GL context and the renderers' programs; the only part that needs GL.
  bool OpenWindow(std::string& error);
  /// The font baked with its smaller levels and the icon font opened: no GL, no runtime.
  bool PrepareText(std::string& error);
  /// Renders the icons the loaded scene's interface shows (session and text ready, no GL).
  void RenderFirstIcons();
  /// Once the window is open and the text ready: uploads, the batch, the developer menu, input.
  bool FinishOpen(std::string& error);
  void ApplyScreenSize(int width, int height);
  /// The runtime's draw callback: the screen, the screenshot due on this frame, the swap.
  void Draw();
  void DrawScreen();
  /// Whether the 3D view can be drawn, its program built the first time it is asked; a program
  /// the driver refuses ends the run with the reason.
  bool WorldReady();
  /// Writes the frame just drawn to `png` and, when given, its draw list to `widgets`.
  bool Shoot(const std::filesystem::path& png, const std::filesystem::path* widgets);
  /// The screenshot tour (--tour): every ScreenTour step, one shot each, then stops.
  int RunTour(const std::filesystem::path& folder);

  app::GameSession& session_;
  engine::Runtime& runtime_;
  Window window_;
  FontAtlas font_;
  IconAtlas icons_;
  WorldRenderer world_;
  enum class WorldState { Unbuilt, Ready, Failed };
  WorldState worldState_ = WorldState::Unbuilt;
  UiRenderer ui_;
  std::vector<MipLevel> fontLevels_;  // built with the font, dropped once uploaded
  std::unique_ptr<UiBatchBuilder> batch_;
  std::unique_ptr<PointerRouter> router_;
  std::unique_ptr<SessionRecorder> recorder_;  // --record
  DevMenu devMenu_;
  DevMenuModel devModel_;
  UrlOpener urls_;
  std::vector<engine::DrawItem> drawList_;
#ifndef __EMSCRIPTEN__
  struct OpenedAudio {
    std::unique_ptr<engine::OpenAlBackend> backend;
    std::string error;
  };
  std::future<OpenedAudio> audio_;  // the sound output while it opens (StartAudio)
#endif
  struct Shot {
    std::filesystem::path png;
    std::optional<std::filesystem::path> widgets;
  };
  std::optional<Shot> shot_;  // taken by the next frame drawn, before it is shown
  double startSeconds_ = 0.0;
  double lastSeconds_ = 0.0;
  int framesRun_ = 0;
  int exitCode_ = 0;
  bool devMenuEnabled_ = false;
  bool mouseToGame_ = false;  // the held mouse button went down in the game, not the menu
  bool minimized_ = false;
  bool paused_ = false;
  bool closeRequested_ = false;
};

}  // namespace desktop
