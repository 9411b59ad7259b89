/*
 * Runs a real handler script through UrlOpener to see what it receives, and checks that a handler
 * that does not exist is refused and which links count as web links. Open() starts the handler
 * without waiting for it, so the first test polls with Reap() until Running() drops to zero, and
 * only then reads what the script wrote.
 */
#include "app/desktop/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace desktop {
namespace {

TEST(DesktopUrlOpener, PassesTheLinkAsOneArgument) {
  // A stand-in handler that writes its arguments, one per line.
  const auto dir = std::filesystem::temp_directory_path() / "seven_desktop_url_test";
  std::filesystem::create_directories(dir);
  const auto script = dir / "handler.sh";
  const auto out = dir / "args.txt";
  // The temporary stream closes at the end of the statement; a script still open for writing may
  // not be executable.
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << out.string()
                        << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  UrlOpener opener(script.string());
  // A shell would split this at the spaces and semicolon and run the part in $(...), so it arrives
  // unchanged only if no shell reads it.
  const std::string link = "https://example.com/app?id=1&x=$(rm -rf ~) ; echo hi";
  ASSERT_TRUE(opener.Open(link));
  // Waits at most about 2 seconds, 200 rounds of 10 ms.
  for (int i = 0; i < 200 && opener.Running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    opener.Reap();
  }
  EXPECT_EQ(opener.Running(), 0u) << "finished handlers are collected";
  std::ifstream in(out);
  std::string first, second;
  std::getline(in, first);
  EXPECT_EQ(first, link);
  EXPECT_FALSE(std::getline(in, second)) << "exactly one argument";
  std::filesystem::remove_all(dir);
}

TEST(DesktopUrlOpener, AMissingHandlerIsRefused) {
  UrlOpener opener("/no/such/url-handler");
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_EQ(opener.Running(), 0u);
}

TEST(DesktopUrlOpener, OnlyWebLinksCountAsWebLinks) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.com/app?id=1", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"javascript:alert(document.cookie)", false},
      {"JavaScript://%0aalert(1)", false},
      {" https://example.com", false},  // not a link the browser reads as web
      {"data:text/html,<script>alert(1)</script>", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsWebLink(c.url), c.web) << c.url;
}

}  // namespace
}  // namespace desktop
