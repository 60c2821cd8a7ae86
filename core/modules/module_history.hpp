#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/layers.hpp"

namespace Kelvane {
class Camera;
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

/// The sequence of modules, as their listeners see it.
class IModuleHistory {
 public:
  virtual ~IModuleHistory() = default;

  /// After a module is shown, with its container.
  virtual Observable<Container*> OnModuleLoaded() const = 0;
  /// As soon as a module has given its result, before the loading screen comes over it, with its container.
  virtual Observable<Container*> OnModuleFinished() const = 0;
  /// Before a module's scene is unloaded, with its container.
  virtual Observable<Container*> OnModuleUnloaded() const = 0;
  /// The camera that draws first.
  virtual Camera& BaseCamera() const = 0;
  /// Scene names with their mean loading times, in the order first reported.
  virtual std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const = 0;
  /// True when the screen blur must leave one of these layers visible.
  virtual bool IsBlurIgnoreLayerCulling(LayerMask layers) const = 0;
};

class ModuleHistory final : public IModuleHistory {
 public:
  /// Without a system camera there is no `BaseCamera` until one is set.
  explicit ModuleHistory(Camera* systemCamera = nullptr) : _baseCamera(systemCamera) {}
  static void Describe(Type<ModuleHistory>& type);

  Observable<Container*> OnModuleLoaded() const override { return _loaded; }
  Observable<Container*> OnModuleFinished() const override { return _finished; }
  Observable<Container*> OnModuleUnloaded() const override { return _unloaded; }
  void SendModuleLoaded(Container& container) { _loaded.OnNext(&container); }
  void SendModuleFinished(Container& container) { _finished.OnNext(&container); }
  void SendModuleUnloaded(Container& container) { _unloaded.OnNext(&container); }

  Camera& BaseCamera() const override;
  void SetBaseCamera(Camera& camera) { _baseCamera = &camera; }

  void ReportLoadingTime(const std::string& scene, float elapsed);
  /// Of the scene's last four loads; 0 when there was none.
  float GetAverageLoadingTime(const std::string& scene) const;
  std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const override;

  void BlurCullingLayerIgnore(LayerMask layers) { _blurIgnoreLayers |= layers; }
  void BlurCullingLayerAllow(LayerMask layers) { _blurIgnoreLayers &= ~layers; }
  bool IsBlurIgnoreLayerCulling(LayerMask layers) const override { return (layers & _blurIgnoreLayers) != 0; }

 private:
  OrderedMap<std::string, std::deque<float>> _loadTimeHistory;
  Subject<Container*> _loaded;
  Subject<Container*> _finished;
  Subject<Container*> _unloaded;
  Camera* _baseCamera;
  LayerMask _blurIgnoreLayers = 0;
};

}  // namespace Kelvane::Core
