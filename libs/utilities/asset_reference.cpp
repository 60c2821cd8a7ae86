/*
 * Converts asset references to and from their text and JSON forms.
 */
#include "libs/utilities/asset_reference.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"

namespace Kelvane::Utilities {

AssetReference::AssetReference(std::string_view text) {
  std::vector<std::string> pieces = Strings::Split(text, ':');
  // "pack::icon" splits into three pieces, and dropping the empty one leaves address "pack" and
  // sub-object "icon".
  std::erase(pieces, "");
  // Always leaves two pieces: missing ones become empty and a third or later one is lost.
  pieces.resize(2);
  Address = pieces[0];
  SubObjectName = pieces[1];
}

AssetReference::AssetReference(std::string address, std::string subObjectName) : Address(std::move(address)) {
  // Without an address the sub-object name is dropped, so such a reference equals a default one.
  if (!IsEmpty()) SubObjectName = std::move(subObjectName);
}

std::string AssetReference::ToString() const { return SubObjectName.empty() ? Address : Address + ":" + SubObjectName; }

void ReadValue(AssetReference& reference, const Json& json, JsonReader&) {
  reference = json.is_string() ? AssetReference(json.get<std::string>()) : AssetReference();
}

void WriteValue(const AssetReference& reference, Json& json, JsonWriter&) {
  json = reference.IsEmpty() ? Json() : Json(reference.ToString());
}

}  // namespace Kelvane::Utilities
