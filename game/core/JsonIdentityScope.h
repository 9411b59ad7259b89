#pragma once
// Implemented by JSON readers that resolve "$id" / "$ref": lets a polymorphic member that was
// already built for an "$id" be shared by every "$ref" to it instead of being built twice, and
// tells an empty object from one that lacks its "$type".

#include <cstddef>
#include <memory>
#include <string_view>
#include <typeindex>

namespace game {

class JsonIdentityScope {
 public:
  virtual ~JsonIdentityScope() = default;
  /// The object built earlier in this read for `id` as a `base`, or nullptr.
  virtual std::shared_ptr<void> FindShared(std::string_view id, std::type_index base) const = 0;
  /// Remembers the object built for `id` as a `base`.
  virtual void RememberShared(std::string_view id, std::type_index base,
                              std::shared_ptr<void> object) = 0;
  /// Number of members of the object being read, "$" markers not counted.
  virtual size_t CurrentObjectMemberCount() const = 0;
};

}  // namespace game
