#pragma once
// A content folder of a test's own in the temporary folder: the test writes its files, opens a
// runtime over them, and everything is removed after it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/Runtime.h"

namespace tests {

class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "seven-content-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Writes `text` to `relative` below the folder, making its folders.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // The runtime over the folder, opened on first use.
  engine::Runtime& rt() {
    if (!runtime_) {
      engine::RuntimeConfig config;
      config.assetsDir = root_;
      runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    }
    return *runtime_;
  }

  std::filesystem::path root_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace tests
