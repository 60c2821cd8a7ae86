#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Dropdown;
class TimelinePlayer;
}  // namespace Kelvane

namespace Kelvane::Tools {

/// Drives an area's cutscene for the preview: it plays it through, or steps from marker to marker, pausing at each.
class MetaLocationPreview final : public Component {
 public:
  using Marker = std::pair<double, std::string>;
  static void Describe(Type<MetaLocationPreview>& type);
  /// Before it starts.
  void SetTimeline(TimelinePlayer& timeline);

  void PlayNext();
  void PlayPrevious();
  void Clear();
  /// What each marker that playback reaches does.
  void OnTimelineSignal();

  const std::optional<Marker>& CurrentMarker() const { return _currentMarker; }
  const std::vector<Marker>& Markers() const { return _markers; }
  TimelinePlayer& Timeline() const;
  bool IsPaused() const;

 protected:
  void Start() override;

 private:
  void PlayAtMarker(const Marker& marker);
  void PlayFromBeginning();
  void PauseTimeline();
  void ResumeTimeline();
  std::optional<Marker> GetNextMarker() const;
  std::optional<Marker> GetPreviousMarker() const;

  Ref<TimelinePlayer> _timeline;
  std::vector<Marker> _markers;
  std::optional<Marker> _currentMarker;
  bool _shouldStopOnMarker = false;
};

/// The preview's panel: a drop-down of the areas, and previous, next and clear.
class UILocationsPreview final : public Component {
 public:
  static void Describe(Type<UILocationsPreview>& type);

  void Setup(const std::vector<std::string>& locations);
  void SetInteractable(bool interactable);

  Observable<int> OnLevelsDropdownChanged() const { return _dropdownChanged; }
  Observable<> OnPrevClicked() const { return _prevClicked; }
  Observable<> OnNextClicked() const { return _nextClicked; }
  Observable<> OnClearClicked() const { return _clearClicked; }
  Observable<> OnCloseClicked() const { return _closeClicked; }

 private:
  Ref<Dropdown> _levelsDropdown;
  Ref<Button> _previousButton;
  Ref<Button> _nextButton;
  Ref<Button> _clearButton;
  Ref<Button> _closeButton;
  Ref<CanvasGroup> _canvasGroup;
  Subject<int> _dropdownChanged;
  Subject<> _prevClicked, _nextClicked, _clearClicked, _closeClicked;
};

/// A scene of its own in which an area's cutscene is watched and stepped through, one area at a time. Each area is
/// shown with every building finished.
class LocationsPreview final : public Component {
 public:
  static void Describe(Type<LocationsPreview>& type);

  void LoadSceneByIndex(int index);
  MetaLocationPreview* CurrentLocation() const { return _currentLocation.Get(); }
  /// The addresses of the areas, in the drop-down's order.
  const std::vector<std::string>& SceneNames() const { return _sceneNames; }

  /// Opens the preview over the game, whose scenes sleep until it closes.
  static void Open();
  /// Closes it and wakes the game.
  static void Close();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadScene(const std::string& address);

  Ref<UILocationsPreview> _ui;
  Ref<Node> _locationsRoot;
  std::vector<std::string> _sceneNames;
  Ref<MetaLocationPreview> _currentLocation;
  Ref<Node> _currentScene;
};

}  // namespace Kelvane::Tools
