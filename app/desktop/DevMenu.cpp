#include "app/desktop/DevMenu.h"

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <string>

namespace desktop {

DevMenu::~DevMenu() {
  if (!initialised_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
}

bool DevMenu::Init(GLFWwindow* window, std::string& error) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the player's files
  ImGui::StyleColorsDark();
  if (!ImGui_ImplGlfw_InitForOpenGL(window, true) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    error = "cannot set up the developer menu";
    ImGui::DestroyContext();
    return false;
  }
  initialised_ = true;
  return true;
}

bool DevMenu::WantsPointer() const {
  return initialised_ && open_ && ImGui::GetIO().WantCaptureMouse;
}

bool DevMenu::WantsKeyboard() const {
  return initialised_ && open_ && ImGui::GetIO().WantCaptureKeyboard;
}

void DevMenu::Draw(DevMenuModel& model) {
  if (!initialised_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplGlfw_NewFrame();
  ImGui::NewFrame();
  if (open_) {
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 0), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer menu (F1)", &open_)) {
      ImGui::TextDisabled(model.UsesWallet() ? "Wallet of the scene"
                                             : "Stored balances (no wallet in the scene)");
      ImGui::InputInt("amount", &amount_, 10, 100);
      if (amount_ < 1) amount_ = 1;
      if (ImGui::BeginTable("wallet", 3,
                            ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
        for (game::Currency currency : DevMenuModel::kCurrencies) {
          const std::string name(DevMenuModel::Name(currency));
          ImGui::TableNextRow();
          ImGui::TableNextColumn();
          ImGui::TextUnformatted(name.c_str());
          ImGui::TableNextColumn();
          ImGui::Text("%d", model.Balance(currency));
          ImGui::TableNextColumn();
          const std::string label = "Grant##" + name;
          if (ImGui::SmallButton(label.c_str())) model.Grant(currency, amount_);
        }
        ImGui::EndTable();
      }
      ImGui::Separator();
      if (ImGui::Button("Sail on to the next island")) model.SailOn();
    }
    ImGui::End();
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace desktop
