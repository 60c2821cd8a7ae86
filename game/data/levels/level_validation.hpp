#pragma once

#include <functional>

#include "engine/base/errors.hpp"
#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

struct SavedLevel;

/// A level or a saved level that parses, but that the game could not play.
class InvalidLevelError : public Error {
 public:
  using Error::Error;
};

/// Whether there is a variant of an element's kind with its number, footprint and skin.
using VariantTest = std::function<bool(const Prop&)>;

/// Throws InvalidLevelError. It asks only that the level can be built and run with every animal paired, not that it
/// can be won.
void ValidateLevel(const LevelInfo& level, const VariantTest& exists);

/// What can be asked of a level document without the scene that knows the looks of its elements. Throws JsonError or
/// InvalidLevelError.
void ValidateLevelDocument(std::string_view document);

/// Throws InvalidLevelError unless the save could have come from playing this level, which must be valid.
void ValidateSavedLevel(const SavedLevel& saved, const LevelInfo& level);

}  // namespace Kelvane::Zovavod
