#pragma once

namespace Kelvane {
class Camera;
}

namespace Kelvane::Zovavod {

/// The camera that a scene's interface and effects are seen through.
class ICameraProvider {
 public:
  virtual ~ICameraProvider() = default;

  virtual Camera& GetCamera() const = 0;
};

}  // namespace Kelvane::Zovavod
