/*
 * Fills a map of sprites by name from JSON text and answers lookups from it. Load turns the atlas
 * name into a content path and hands the text it reads to LoadFromText, which builds one Sprite
 * per valid entry. Find returns pointers into the map, so once the map holds sprites it is not
 * filled again. Names looked up in vain go into a separate set, which keeps the log to one warning
 * per name.
 */
#include "engine/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonFields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void Sprite::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("shape", shape);
  v.Field("glyph", glyph);
  v.Field("size", size);
  v.Field("image", image);
  v.Field("icon", icon);
}

SpriteAtlas::SpriteAtlas(std::string name) : name_(std::move(name)) {}

std::string SpriteAtlas::PathOf(std::string_view name) {
  return Format("sprites/{0}.json", name);
}

bool SpriteAtlas::Load(const Assets& assets) {
  const std::string path = PathOf(name_);
  const auto text = assets.ReadText(path);
  if (!text) {
    Log::Error(Format("{0}: sprite atlas \"{1}\" not found", path, name_));
    return false;
  }
  return LoadFromText(*text, path);
}

bool SpriteAtlas::LoadFromText(std::string_view text, std::string_view label) {
  // The test is on the sprites held, so an atlas whose earlier load failed or gave no sprites may
  // still be loaded.
  if (!sprites_.empty()) {
    Log::Error(Format("{0}: sprite atlas \"{1}\" is already loaded", label, name_));
    return false;
  }
  // With exceptions off, broken text yields a discarded value, which the next test turns into a
  // logged failure.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(Format("{0}: not a JSON object", label));
    return false;
  }
  const auto list = root.find("sprites");
  if (list == root.end() || !list->is_object()) {
    Log::Error(Format("{0}: sprites: expected an object of sprites by name", label));
    return false;
  }
  for (auto it = list->begin(); it != list->end(); ++it) {
    const std::string where = Format("{0}: sprites.{1}", label, it.key());
    if (!it->is_object()) {
      Log::Error(where + ": expected an object");
      continue;
    }
    Sprite sprite;
    sprite.name = it.key();
    // Field problems are logged by the reader; the sprite keeps defaults for bad fields.
    ReadJsonFields(it->dump(), where, sprite);
    sprites_.emplace(it.key(), std::move(sprite));
  }
  return true;
}

const Sprite* SpriteAtlas::Find(std::string_view spriteName) const {
  if (auto it = sprites_.find(spriteName); it != sprites_.end()) return &it->second;
  // The set is mutable because this bookkeeping happens inside a const lookup.
  if (reportedMissing_.find(spriteName) == reportedMissing_.end()) {
    reportedMissing_.emplace(spriteName);
    Log::Warning(Format("sprite \"{0}\" is not in atlas \"{1}\"", spriteName, name_));
  }
  return nullptr;
}

bool SpriteAtlas::Contains(std::string_view spriteName) const {
  return sprites_.find(spriteName) != sprites_.end();
}

}  // namespace engine
