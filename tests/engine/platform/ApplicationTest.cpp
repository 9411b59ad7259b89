/*
 * Checks how links are handed to the platform and how a quit request is passed on. Each test
 * builds its own Runtime and works on the Application that belongs to it. A URL goes through the
 * validity check first, then to the handler the test installs, and the list of opened URLs keeps
 * it whether or not the handler accepts.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

TEST(PlatformApplication, OpenUrlChecksLinksBeforeHandingThemOn) {
  struct Case {
    const char* what;
    std::string url;
    bool valid;
  };
  const Case cases[] = {
      {"store link", "market://details?id=com.seven.isles", true},
      {"web link", "https://example.org/page?x=1&y=%20", true},
      {"empty", "", false},
      {"no scheme", "example.org", false},
      {"scheme only", "https:", false},
      {"scheme starts with a digit", "1http://x", false},
      {"space inside", "https://a b", false},
      {"line break inside", "https://a\nb", false},
      {"shell quote tricks stay one argument", "https://x/'$(id)'", true},
      {"too long", "https://x/" + std::string(Application::kMaxUrlLength, 'a'), false},
      {"non-ASCII must be percent-encoded", "https://x/\xc3\xa9", false},
  };
  Runtime runtime;
  Application& app = runtime.Service<Application>();
  std::vector<std::string> handed;
  app.SetUrlHandler([&handed](std::string_view url) {
    // Copied into a string, since the view is only good while the text it points at lives.
    handed.emplace_back(url);
    return true;
  });
  size_t expectedCount = 0;
  for (const Case& c : cases) {
    // Fresh for each case, so a refused URL must account for exactly one warning and a valid one
    // for none.
    LogCapture capture;
    EXPECT_EQ(Application::IsValidUrl(c.url), c.valid) << c.what;
    EXPECT_EQ(app.OpenURL(c.url), c.valid) << c.what;
    if (c.valid) ++expectedCount;
    EXPECT_EQ(capture.Count(LogLevel::Warning), c.valid ? 0 : 1) << c.what;
    for (const LogLine& line : capture.Lines())
      EXPECT_EQ(line.text.find('\n'), std::string::npos) << "log lines stay single";
  }
  EXPECT_EQ(handed.size(), expectedCount);
  EXPECT_EQ(app.OpenedUrls(), handed);
}

TEST(PlatformApplication, HandlerRefusalIsReportedButRecorded) {
  Runtime runtime;
  Application& app = Application::Current();
  app.SetUrlHandler([](std::string_view) { return false; });
  // The handler's refusal becomes the return value, yet the URL was handed on and stays in the
  // list.
  EXPECT_FALSE(app.OpenURL("market://details?id=x"));
  ASSERT_EQ(app.OpenedUrls().size(), 1u);
  app.ClearOpenedUrls();
  EXPECT_TRUE(app.OpenedUrls().empty());
}

TEST(PlatformApplication, QuitPlatformAndFrameRate) {
  Runtime runtime;
  Application& app = runtime.Service<Application>();
  EXPECT_EQ(app.Platform(), "Headless");
  EXPECT_EQ(app.TargetFrameRate(), 60);
  app.SetPlatform("Desktop");
  app.SetTargetFrameRate(30);
  EXPECT_EQ(app.Platform(), "Desktop");
  EXPECT_EQ(app.TargetFrameRate(), 30);
  EXPECT_FALSE(runtime.IsQuitRequested());
  // Quit raises a request that both the runtime and the app report; the test itself goes on
  // running.
  app.Quit();
  EXPECT_TRUE(runtime.IsQuitRequested());
  EXPECT_TRUE(app.IsQuitRequested());
}

}  // namespace
}  // namespace engine
