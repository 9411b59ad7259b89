// Fuzzes scene and template content: the input is built as a scene file and, as the template
// "fuzz/input", inside a scene, so it may contain itself. Every component type of the game is
// registered and the real templates of assets/ can be referred to by name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"
#include "game/RegisterComponents.h"

namespace {

namespace fs = std::filesystem;

// A content folder that is the repository's, except for one template the input is written to.
fs::path ContentFolder() {
  const fs::path root = fuzz::ScratchFolder() / "assets";
  std::error_code ec;
  fs::create_directories(root / "templates" / "fuzz", ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(fuzz::AssetsFolder())) {
    if (entry.path().filename() == "templates") continue;
    fs::create_directory_symlink(entry.path(), root / entry.path().filename(), ec);
  }
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fuzz::AssetsFolder() / "templates")) {
    fs::create_symlink(entry.path(), root / "templates" / entry.path().filename(), ec);
  }
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  game::RegisterComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path folder = ContentFolder();
  engine::Runtime& runtime = fuzz::SharedRuntime(folder);
  const std::string_view text = fuzz::AsText(data, size);
  engine::Scene& scene = runtime.GetScene();

  // As a scene file (placed objects keep their ids).
  runtime.Content().BuildFromText(text, "fuzz.json", scene);
  scene.DestroyNonPersistent();

  // As a template that a scene places; a fresh loader so the template is read again.
  fuzz::WriteFile(runtime.GetAssets().Root() / "templates" / "fuzz" / "input.json", text);
  engine::ContentLoader loader(runtime);
  {
    engine::Scene::ConstructionScope scope(scene);
    if (auto tmpl = loader.LoadTemplate("fuzz/input")) scene.Instantiate(*tmpl);
  }
  scene.DestroyNonPersistent();
  runtime.Content().ClearReports();
  return 0;
}
