#pragma once
// Template fields set by name in code (tests, generated content) are loaded on first use; fields
// read from content files arrive loaded already.

#include "engine/content/ContentLoader.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/Runtime.h"

namespace game {

class TemplateResolver {
 public:
  TemplateResolver() = delete;

  /// The template of `ref`, loading it by name when needed; nullptr when unnamed or missing.
  static const engine::Template* Resolve(engine::TemplateRef& ref) {
    if (!ref.value && !ref.name.empty())
      ref.value = engine::Runtime::Current().Content().LoadTemplate(ref.name);
    return ref.Get();
  }
};

}  // namespace game
