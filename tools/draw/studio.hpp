#pragma once

#include <span>
#include <string>

namespace Kelvane {
class Node;
}

namespace Kelvane::Tools {

/// Sets assets up in the current world, for whoever authors one to look at.
class Studio {
 public:
  Studio();

  /// A scene is loaded, and any other template stands in the middle of the world or of a canvas.
  void ShowTemplate(const std::string& address);
  /// A row for each skin of each model, from four sides as the field's camera sees them. Rows wrap into columns.
  void ShowModels(std::span<const std::string> addresses);

 private:
  Node& _stage;
};

}  // namespace Kelvane::Tools
