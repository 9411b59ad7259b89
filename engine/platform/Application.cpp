#include "engine/platform/Application.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Application& Application::Current() {
  return Runtime::Current().Service<Application>();
}

bool Application::IsValidUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // scheme = letter *( letter / digit / "+" / "-" / "." ), then ":" and something after it.
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;
  if (!IsAlpha(url[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    const char c = url[i];
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  // Printable ASCII without spaces; anything else must come percent-encoded.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
      return false;
  return true;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsValidUrl(url)) {
    // Shown printable only, so a hostile link cannot forge log lines.
    std::string shown(url.substr(0, 80));
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    Log::Warning("OpenURL refused a malformed link: '" + shown + "'");
    return false;
  }
  urls_.emplace_back(url);
  return urlHandler_ ? urlHandler_(url) : true;
}

}  // namespace engine
