#pragma once

#include <vector>

#include "engine/render/tilemap.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Tools {

class PropCreator;

/// The plates under the editor's props, coloured by whether each may stand where it is and whether it is selected.
class LevelEditorFootprints final : public Component {
 public:
  static void Describe(Type<LevelEditorFootprints>& type);
  void Construct(PropCreator& props) { _props = &props; }

  void LateUpdate() override;

 private:
  struct Plate {
    IVec2 Min, Max;
    const Tile* Look;
    friend bool operator==(const Plate&, const Plate&) = default;
  };

  std::shared_ptr<Tile> _valid = std::make_shared<Tile>();
  std::shared_ptr<Tile> _invalid = std::make_shared<Tile>();
  std::shared_ptr<Tile> _selected = std::make_shared<Tile>();
  std::shared_ptr<Tile> _selectedInvalid = std::make_shared<Tile>();
  PropCreator* _props = nullptr;
  std::vector<Plate> _shown;
};

}  // namespace Kelvane::Tools
