/*
 * Builds the menu anew each frame in immediate mode: a button's call returns true in the frame it
 * is clicked, and the action runs right there. Until Init has succeeded, Draw and the two input
 * queries return at once. Draw opens a Dear ImGui frame, lays out one window whose tabs call the
 * page functions, and renders the result. Those pages ask DevMenuModel and DevCheats for the
 * game's values on every frame and put the outcome of an action in status_, which Draw prints
 * below the tabs. Draw also saves the window's rectangle in rect_, which WantsPointer tests
 * between frames.
 */
#include "app/desktop/DevMenu.h"

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <GLFW/glfw3.h>

#include <algorithm>
#include <string>

#include "app/desktop/FontAtlas.h"
#include "engine/core/EnumNames.h"
#include "game/core/GameData.h"
#include "game/dev/DevCheats.h"

namespace desktop {
namespace {

// The menu is a developer's tool in English; it is never shown to players.
constexpr float kMargin = 8.0f;

void Heading(const char* title) {
  ImGui::Spacing();
  ImGui::Separator();
  ImGui::TextUnformatted(title);
}

// A grey note that wraps at the window's edge.
void Note(const char* text) {
  // The pushed colour has to be popped again, or everything drawn later would turn grey too. The
  // text goes through "%s" so that a percent sign in it is not taken for a format.
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  ImGui::TextWrapped("%s", text);
  ImGui::PopStyleColor();
}

// A three-column table (name, value, buttons) whose columns keep their widths, so a button
// never slides away from under a finger when a value grows.
bool BeginRows(const char* id, float buttonsWidth) {
  // On false no table was opened, so the caller must not call EndTable; on true it must.
  if (!ImGui::BeginTable(id, 3, ImGuiTableFlags_RowBg)) return false;
  // Widths are in font heights, so they grow with the touch scale: 6 em is 102 pixels with a
  // 17-pixel font and 204 with a 34-pixel one.
  const float em = ImGui::GetFontSize();
  ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch);
  ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthFixed, em * 6.0f);
  ImGui::TableSetupColumn("do", ImGuiTableColumnFlags_WidthFixed, em * buttonsWidth);
  return true;
}

// Dear ImGui shows only the part before "##" but takes the whole string as the widget's id.
// "Grant##Gold" and "Grant##Rum" therefore both read "Grant" and still count as two buttons; with
// equal labels the rows would clash.
std::string Label(const char* text, const std::string& id) {
  return std::string(text) + "##" + id;
}

std::string SkipSummary(const game::SkippedTimers& s) {
  if (s.Total() == 0) return "Nothing was waiting.";
  return "Skipped: " + std::to_string(s.chests) + " chests, " + std::to_string(s.enemies) +
         " enemies, " + std::to_string(s.brothels) + " brothel, " + std::to_string(s.rumOffers) +
         " rum, " + std::to_string(s.coinChests) + " coin chest, " + std::to_string(s.gifts) +
         " gift.";
}

// Sizes for a finger on a phone-sized window: the larger of the window's sides over the
// portrait layout's 960 pixels, never below 1.
float TouchScale(GLFWwindow* window) {
  int width = 0;
  int height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  // A 1080 by 1920 framebuffer gives 1920 / 960 = 2; a side of 3840 would give 4 and is cut to 3.
  // Taking the larger side makes the result the same in portrait and landscape.
  return std::clamp(static_cast<float>(std::max(width, height)) / 960.0f, 1.0f, 3.0f);
}

}  // namespace

// Undoes Init in reverse: the backends keep their data in the Dear ImGui context, so it goes last.
// The renderer backend deletes its OpenGL objects here, so the window's OpenGL context must still
// exist and be current.
DevMenu::~DevMenu() {
  if (!initialised_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
}

bool DevMenu::Init(GLFWwindow* window, std::string& error) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the player's files
  ImGui::StyleColorsDark();
  const float scale = TouchScale(window);
  // FindFontFile gives an empty path when no folder has the font; then, or when loading returns
  // null, Dear ImGui's built-in font is used.
  const std::filesystem::path font = FontAtlas::FindFontFile("DejaVuSans.ttf");
  if (font.empty() || !io.Fonts->AddFontFromFileTTF(font.string().c_str(), 17.0f * scale))
    io.Fonts->AddFontDefault();
  ImGuiStyle& style = ImGui::GetStyle();
  style.FramePadding = ImVec2(8.0f, 5.0f);
  style.ItemSpacing = ImVec2(8.0f, 6.0f);
  style.ScrollbarSize = 22.0f;
  style.GrabMinSize = 18.0f;
  style.TouchExtraPadding = ImVec2(2.0f, 2.0f);
  style.WindowRounding = 4.0f;
  // Opaque enough to read over a busy scene.
  style.Colors[ImGuiCol_WindowBg].w = 0.97f;
  // Multiplies the sizes set above, so it must come after them: at scale 2 an item spacing of 8 by
  // 6 becomes 16 by 12. It works on the current values, so a second call would enlarge them again.
  style.ScaleAllSizes(scale);
  if (!ImGui_ImplGlfw_InitForOpenGL(window, true) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    error = "cannot set up the developer menu";
    ImGui::DestroyContext();
    return false;
  }
  // Set only once both backends are up. After a failed Init the destructor, Draw and the input
  // queries thus stay away from the context destroyed above.
  initialised_ = true;
  return true;
}

bool DevMenu::WantsPointer(engine::Vector2 point) const {
  if (!initialised_ || !open_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  // Worked out by the last NewFrame; it also stays true while a drag that began in the menu moves
  // outside its rectangle.
  if (io.WantCaptureMouse) return true;
  // Turns framebuffer pixels from the bottom into menu units from the top. With a scale of 2 and a
  // display 800 units high, a point at y 1500 becomes 800 - 750 = 50. A scale of zero counts as 1,
  // which avoids a division by zero.
  const ImVec2 scale = io.DisplayFramebufferScale;
  const float x = point.x / (scale.x > 0.0f ? scale.x : 1.0f);
  const float y = io.DisplaySize.y - point.y / (scale.y > 0.0f ? scale.y : 1.0f);
  return x >= rect_[0] && y >= rect_[1] && x <= rect_[2] && y <= rect_[3];
}

bool DevMenu::WantsKeyboard() const {
  return initialised_ && open_ && ImGui::GetIO().WantCaptureKeyboard;
}

int DevMenu::Stepper(const char* id) {
  int step = 0;
  // The "-" and "+" labels repeat on every row, so the row's id is pushed to keep the buttons
  // apart. The step is only reported; the caller applies it.
  ImGui::PushID(id);
  if (ImGui::Button(" - ")) step = -1;
  ImGui::SameLine();
  if (ImGui::Button(" + ")) step = 1;
  ImGui::PopID();
  return step;
}

void DevMenu::Draw(DevMenuModel& model) {
  if (!initialised_) return;
  // The backends go first because NewFrame works with the display size, time and input that the
  // platform backend supplies. A frame is begun even with the menu closed, which keeps input up to
  // date and gives Render below its matching start.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplGlfw_NewFrame();
  ImGui::NewFrame();
  // Cleared so that a menu that is closed and opened again does not claim presses at its old place
  // before it has been drawn.
  rect_[0] = rect_[1] = rect_[2] = rect_[3] = 0.0f;
  if (open_) {
    // Portrait: the top part of the screen, so the island stays in sight below; landscape: the
    // left part. Re-fitted every frame, so turning the screen keeps it inside.
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // A 720 by 1280 display gives a window of 704 by about 794, and 1280 by 720 gives 768 by 704.
    const bool portrait = screen.y >= screen.x;
    const ImVec2 size(portrait ? screen.x - 2 * kMargin : std::max(screen.x * 0.6f, 320.0f),
                      portrait ? std::max(screen.y * 0.62f, 320.0f) : screen.y - 2 * kMargin);
    ImGui::SetNextWindowPos(ImVec2(kMargin, kMargin), ImGuiCond_Always);
    // The minimum of 320 can be more than a tiny display holds, so the margins have the last word:
    // 320 wide in landscape is cut to 304.
    ImGui::SetNextWindowSize(
        ImVec2(std::min(size.x, screen.x - 2 * kMargin), std::min(size.y, screen.y - 2 * kMargin)),
        ImGuiCond_Always);
    // The title bar's close button clears open_ through the pointer, so the window is gone from
    // the next frame on. False means the contents need not be built, for instance when the window
    // is collapsed.
    const bool shown = ImGui::Begin(
        "Developer menu (F1)", &open_,
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings);
    {
      // Taken from the window itself and also when it is collapsed, so that a collapsed menu
      // claims its title bar and not the area it would fill when unfolded.
      const ImVec2 at = ImGui::GetWindowPos();
      const ImVec2 extent = ImGui::GetWindowSize();
      rect_[0] = at.x;
      rect_[1] = at.y;
      rect_[2] = at.x + extent.x;
      rect_[3] = at.y + extent.y;
    }
    if (shown) {
      // BeginTabItem is true just for the selected tab, so the other pages run no code and ask the
      // game nothing.
      if (ImGui::BeginTabBar("pages", ImGuiTabBarFlags_FittingPolicyScroll)) {
        if (ImGui::BeginTabItem("Wallet")) {
          DrawWallet(model);
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Ship")) {
          DrawShip(model);
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Buildings")) {
          DrawBuildings(model);
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Island")) {
          DrawIsland(model);
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Adverts")) {
          DrawAdverts();
          ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Inspector")) {
          inspector_.Draw(model.Runtime());
          ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
      }
      // Below the pages, so a message never moves the buttons under a finger.
      if (!status_.empty()) {
        ImGui::Separator();
        ImGui::TextWrapped("%s", status_.c_str());
      }
    }
    // End is due after Begin whatever Begin returned, so it stands outside the check.
    ImGui::End();
  }
  // Also runs when the menu is closed, to finish the frame begun above; there is then nothing to
  // draw.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevMenu::DrawWallet(DevMenuModel& model) {
  Note(model.UsesWallet() ? "Wallet of the scene" : "Stored balances (no wallet in the scene)");
  ImGui::SetNextItemWidth(ImGui::GetFontSize() * 9.0f);
  // The buttons of the field step by 10, or by 1000 with Ctrl held.
  ImGui::InputInt("amount", &amount_, 10, 1000);
  // A typed zero or negative number becomes 1, since Grant ignores such amounts.
  amount_ = std::max(amount_, 1);
  for (int preset : {100, 1000, 10000}) {
    ImGui::SameLine();
    if (ImGui::SmallButton(std::to_string(preset).c_str())) amount_ = preset;
  }
  if (BeginRows("wallet", 4.0f)) {
    for (game::Currency currency : DevMenuModel::kCurrencies) {
      const std::string name(DevMenuModel::Name(currency));
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::TextUnformatted(name.c_str());
      ImGui::TableNextColumn();
      ImGui::Text("%d", model.Balance(currency));
      ImGui::TableNextColumn();
      if (ImGui::Button(Label("Grant", name).c_str())) {
        // Grant may add less than asked: with amount 1000 and room for 40 barrels the status reads
        // "Granted 40 Barrel" with the note on limits.
        const int added = model.Grant(currency, amount_);
        status_ = "Granted " + std::to_string(added) + " " + name +
                  (added < amount_ ? " (limited by the hold or the balance's top)" : "");
      }
    }
    ImGui::EndTable();
  }
}

void DevMenu::DrawShip(DevMenuModel& model) {
  game::DevCheats& cheats = model.Cheats();
  Note("Stat levels, stored with their experience; the ship shows them at once.");
  // BeginRows opened nothing in this case, so leaving without EndTable is right.
  if (!BeginRows("ship", 8.5f)) return;
  for (game::CellType stat : game::DevCheats::kShipStats) {
    const std::string name(engine::EnumToName(stat));
    const int level = game::DevCheats::ShipStatLevel(stat);
    const int last = cheats.ShipStatMaxLevel(stat);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(name.c_str());
    ImGui::TableNextColumn();
    // Levels are shown from 1, as the game shows them.
    ImGui::Text("%d / %d", level + 1, last + 1);
    ImGui::TableNextColumn();
    // Levels count from 0 here. At level 4 with last 4 the row shows "5 / 5"; a "+" makes 5, the
    // clamp brings it back to 4, and as nothing differs no call is made.
    int wanted = level + Stepper(name.c_str());
    ImGui::SameLine();
    if (ImGui::Button(Label("Max", name).c_str())) wanted = last;
    wanted = std::clamp(wanted, 0, last);
    if (wanted != level) {
      // The message uses the level SetShipStatLevel returns, not the one asked for.
      const int set = cheats.SetShipStatLevel(stat, wanted);
      status_ = name + " level " + std::to_string(set + 1) + "; ship level " +
                std::to_string(game::GameData::GetShipLevel());
    }
  }
  ImGui::EndTable();
  ImGui::Text("Ship level %d", game::GameData::GetShipLevel());
}

void DevMenu::DrawBuildings(DevMenuModel& model) {
  game::DevCheats& cheats = model.Cheats();
  Note("Raising builds as if bought (free); lowering reloads the island.");
  if (!BeginRows("buildings", 8.5f)) return;
  for (game::BuildingType type : game::DevCheats::kBuildings) {
    const std::string name(engine::EnumToName(type));
    const int last = cheats.BuildingMaxLevel(type);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(name.c_str());
    ImGui::TableNextColumn();
    // A negative top level marks a building this island does not have. The row ends without
    // buttons, and the next TableNextRow starts afresh.
    if (last < 0) {
      ImGui::TextDisabled("not here");
      continue;
    }
    const int level = game::DevCheats::BuildingLevel(type);
    // Building levels are shown as stored, without the 1 that the ship page adds.
    ImGui::Text("%d / %d", level, last);
    ImGui::TableNextColumn();
    int wanted = level + Stepper(name.c_str());
    ImGui::SameLine();
    if (ImGui::Button(Label("Max", name).c_str())) wanted = last;
    if (wanted == level) continue;
    // Raising happens in place while lowering reloads the island, hence the two messages. Both
    // read the level back instead of repeating the wanted one; None leaves the previous status
    // standing.
    switch (cheats.SetBuildingLevel(type, wanted)) {
      case game::LevelChange::Upgraded:
        status_ = name + " raised to level " + std::to_string(game::DevCheats::BuildingLevel(type));
        break;
      case game::LevelChange::Reloaded:
        status_ = name + " lowered to level " +
                  std::to_string(game::DevCheats::BuildingLevel(type)) + "; the island reloads";
        break;
      case game::LevelChange::None:
        break;
    }
  }
  ImGui::EndTable();
}

void DevMenu::DrawIsland(DevMenuModel& model) {
  game::DevCheats& cheats = model.Cheats();
  Heading("Live mission");
  const std::string mission = cheats.LiveMissionText();
  ImGui::TextWrapped("%s", mission.empty() ? "No live mission." : mission.c_str());
  if (ImGui::Button("Complete the live mission"))
    status_ = cheats.CompleteLiveMission()
                  ? "Mission done: take the reward from the missions panel."
                  : "No unfinished mission to complete.";

  Heading("Timers");
  if (ImGui::Button("Skip every timer")) status_ = SkipSummary(cheats.SkipAllTimers());
  Note("Chests, enemies and bosses, brothel, rum, coin chest, gift.");

  Heading("Voyages");
  if (ImGui::Button("Sail on to the next island"))
    status_ = model.SailOn() ? "Sailing on." : "No scene flow here.";
  const int count = cheats.IslandCount();
  const int current = game::GameData::IslandNumber();
  // Starts at the current island the first time the page is shown; afterwards the choice is kept,
  // even when the current island changes.
  if (jumpTo_ < 0) jumpTo_ = current;
  // With no islands count - 1 is -1; the inner max keeps the upper bound at 0, as clamp needs
  // bounds in order.
  jumpTo_ = std::clamp(jumpTo_, 0, std::max(0, count - 1));
  ImGui::Text("Island %d of %d: %s", current + 1, count, cheats.IslandTag(current).c_str());
  const int step = Stepper("jump");
  // Clamped again after the step, so the button below already names a valid target in this frame.
  // Island numbers count from 0 and are shown from 1: 2 reads "Jump to island 3".
  jumpTo_ = std::clamp(jumpTo_ + step, 0, std::max(0, count - 1));
  ImGui::SameLine();
  const std::string target =
      "Jump to island " + std::to_string(jumpTo_ + 1) + ": " + cheats.IslandTag(jumpTo_);
  if (ImGui::Button(target.c_str()))
    status_ = cheats.JumpToIsland(jumpTo_)
                  ? "Jumping to island " + std::to_string(jumpTo_ + 1) + " with a fresh economy."
                  : std::string("Not now: the island is still loading or sailing.");
}

void DevMenu::DrawAdverts() {
  // Empty when the game does not use the publisher kit whose outcomes can be chosen here.
  const std::optional<game::AdvertOutcome> outcome = game::DevCheats::CurrentAdvertOutcome();
  if (!outcome) {
    Note("The game runs another publisher kit: outcomes are its own.");
    return;
  }
  ImGui::TextWrapped("What every rewarded advert gives from now on:");
  for (game::AdvertOutcome each : {game::AdvertOutcome::Watched, game::AdvertOutcome::Skipped,
                                   game::AdvertOutcome::Unavailable}) {
    const std::string name(game::DevCheats::OutcomeName(each));
    // A click on the button already chosen also returns true; the second test keeps it from
    // setting the outcome and status again. The outcome was read before the loop, so the mark
    // moves in the next frame.
    if (ImGui::RadioButton(name.c_str(), *outcome == each) && *outcome != each) {
      game::DevCheats::SetAdvertOutcome(each);
      status_ = "Adverts: " + name;
    }
  }
}

}  // namespace desktop
