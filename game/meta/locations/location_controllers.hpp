#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/audio/sound_table.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/meta/meta_progress.hpp"

namespace Kelvane::Core {
class AudioService;
class IPlatformNavigationStack;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class EventLocationView;
class IBaseMetaLocationBuilding;
class LocationViewStateInfo;
class MetaCameraStack;
class MetaLocationsData;
class RegularLocationView;
struct LocationData;

/// A loaded location as the loader and the home page see it.
class IMetaLocationController {
 public:
  virtual ~IMetaLocationController() = default;
  virtual void DeInitialize() = 0;
  virtual void SetVisible(bool isVisible) = 0;
  virtual void ShiftCamera(float offset, float aspectRatio) = 0;
  /// Puts the buildings into their idles, and starts the idle cutscene of a finished location or an intro not seen.
  virtual void ShowIdles() = 0;
  /// Ends when the intro has; already ended when none has started.
  virtual Task<> IntroTask() = 0;
  virtual bool HasIntro() const = 0;
};

/// What every location controller does with its view and the meta camera.
template <class View>
class MetaBaseLocationController : public Object, public IMetaLocationController {
 public:
  explicit MetaBaseLocationController(MetaCameraStack& cameraStack) : _cameraStack(cameraStack) {}

  Task<> IntroTask() override { return {}; }
  bool HasIntro() const override { return false; }
  /// Keeps the view and initialises it; none is ignored.
  virtual void Initialize(View* view);
  /// Releases the view, once.
  void DeInitialize() override;
  /// Shown, the meta camera takes and follows the view's camera; hidden, it lets go and `OnBecameInvisible` runs. The
  /// view is shown or hidden last.
  void SetVisible(bool isVisible) override;
  void ShiftCamera(float offset, float aspectRatio) override;
  virtual Task<> PlayIntroCutscene(CancellationToken token);
  void ShowIdles() override = 0;
  virtual void OnBecameInvisible() {}

  View* GetView() const { return _view.Get(); }

 protected:
  MetaCameraStack& _cameraStack;
  Ref<View> _view;
};

/// Drives one loaded location: which building steps stand, their idles and sounds, the construction of a bought step,
/// the intro and the completion cutscene. The regular and the event locations differ only in where their progress is.
template <class View>
class LocationController : public MetaBaseLocationController<View> {
 public:
  /// Seconds between the end of a construction and the idle sound of its step.
  static constexpr float ConstructionShowDelay = 0.5f;

  LocationController(MetaCameraStack& cameraStack, MetaLocationsData& locationsData, Core::AudioService& audioService,
                     LocationViewStateInfo& locationViewStateInfo, Core::IPlatformNavigationStack& navigationStack);

  void Initialize(View* view) override;
  /// Stops following the location camera and every location sound, and releases the view.
  void DeInitialize() override;
  void ShowIdles() override;
  /// Stands every bought step in its place, idling, without the location's sounds and cutscenes: how a preview shows
  /// the location as the player has built it.
  void ShowBuilt();
  Task<> IntroTask() override;
  bool HasIntro() const override;
  Task<> PlayIntroCutscene(CancellationToken token) override;
  void OnBecameInvisible() override { StopSounds(); }

  /// Builds the step of that id and shows it; gives its effect points in the UI camera's world. A step that no
  /// building has is logged and builds nothing.
  Task<std::vector<Vec3>> PlayConstruction(std::string buildingId);
  /// The full cutscene of a preview, or the completion cutscene after the last task, then the idle cutscene.
  Task<> PlayCutscene(bool isFull, CancellationToken token = {});
  void StopCutscene();
  void AddBuiltBuilding(const std::string& buildingId);
  const std::vector<std::string>& BuiltBuildings() const { return _builtBuildings; }

  void PlaySound(const std::string& key);
  Task<> PlaySoundAsync(std::string key);
  void PlaySound(Core::SoundKey key);
  void StopSound(const std::string& key);
  void StopSounds();

 protected:
  virtual LocationData ReadData() const = 0;
  virtual LocationState ReadState() const = 0;
  virtual const std::string& Key() const = 0;

  MetaLocationsData& _locationsData;
  Core::AudioService& _audioService;
  LocationViewStateInfo& _locationViewStateInfo;
  Core::IPlatformNavigationStack& _navigationStack;

 private:
  /// Starts the completion cutscene's sound, and ends when it has started.
  Task<> StartCutsceneSound();
  IBaseMetaLocationBuilding* FindBuilding(const std::string& buildingId) const;
  /// Each building with a bought step, once, at its highest bought step.
  std::vector<IBaseMetaLocationBuilding*> UpgradeBuiltBuildings();

  std::vector<std::string> _builtBuildings;
  std::optional<CompletionSource<>> _introCompletionSource;
  /// While the location is followed, gives the base camera the lens of each frame of a cutscene.
  Disposable _cutsceneLens;
  bool _isIntroShown = false;
};

/// A location of the regular game, named by its location id.
class RegularLocationController final : public LocationController<RegularLocationView> {
 public:
  using LocationController::LocationController;

  void Setup(std::string locationId) { _locationId = std::move(locationId); }
  const std::string& LocationId() const { return _locationId; }

 protected:
  LocationData ReadData() const override;
  LocationState ReadState() const override;
  const std::string& Key() const override { return _locationId; }

 private:
  std::string _locationId;
};

/// The location of a time-limited event, named by the event's id.
class EventLocationController final : public LocationController<EventLocationView> {
 public:
  using LocationController::LocationController;

  void Setup(std::string eventId) { _eventId = std::move(eventId); }
  const std::string& EventId() const { return _eventId; }

 protected:
  LocationData ReadData() const override;
  LocationState ReadState() const override;
  const std::string& Key() const override { return _eventId; }

 private:
  std::string _eventId;
};

}  // namespace Kelvane::Zovavod
