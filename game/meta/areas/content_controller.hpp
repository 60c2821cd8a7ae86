#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "game/data/events/event_types.hpp"
#include "game/meta/areas/areas_page_records.hpp"
#include "game/meta/common/areas_page_scroll_button.hpp"

namespace Kelvane {
class Button;
class Container;
class CanvasGroup;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioService;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IAreasPage;
struct LocationPopupSetupsSource;
struct LocationsSource;

enum class PageState { Content = 0, Preview = 1 };

/// What one tab of the areas page puts in the page's list area: the list, and the preview of a location over it with
/// its close button. Each tab builds its records anew at every show.
class ContentController : public Component, public IRecyclingListSource {
 public:
  static void Describe(Type<ContentController>& type);
  /// The cells that the list makes are injected from the page's container.
  void Construct(Container& container) { _container = &container; }

  int CellCount() override { return static_cast<int>(Data.size()); }

  virtual const LocationPopupSetupsSource* LocationsPopupSource() const = 0;
  virtual const Zovavod::LocationsSource* LocationsSource() const = 0;
  virtual void Initialize(IAreasPage& page);
  virtual void DeInitialize();
  virtual Task<> Show(OpeningTabSource source);
  virtual void Hide();
  virtual std::vector<std::shared_ptr<IBaseAreasPageItemData>> CreateData(
      const Zovavod::LocationsSource* locationsSource, const LocationPopupSetupsSource* locationsPopupSource) = 0;
  virtual Task<> ScrollToItemIndex(int index) = 0;
  virtual Task<> LoadLocationPreview(std::string locationId, int locationNumber, CancellationToken token) = 0;
  virtual Task<> UnloadLocationPreview() = 0;

  RecyclingList* Scroller() const { return _scroller.Get(); }
  PageState State() const { return _state; }

  std::vector<std::shared_ptr<IBaseAreasPageItemData>> Data;

 protected:
  void ShowPreview(std::string locationId, int locationNumber);
  void OnClosePreviewClick();
  void ChangeState(PageState state);
  /// Brings the row's centre to the list's centre, eased over `seconds`, without letting the list bounce.
  Task<> JumpToIndex(int index, float seconds, Ease ease);
  void InitializeScrollButtons();
  void DeInitializeScrollButtons();
  void OnScrollerScrollingChanged(float normalizedPosition);
  Task<> ScrollToIndexByButton(int index, Ease ease);

  Ref<Node> _content;
  Ref<RecyclingList> _scroller;
  Ref<Node> _pageContent;
  Ref<Node> _previewContent;
  /// What the page draws around its lists, which a preview puts away so that its location fills the screen.
  std::vector<Ref<Node>> _hiddenByPreview;
  Ref<Button> _closePreviewButton;
  Ref<AreasPageScrollButton> _topScrollButton;
  Ref<AreasPageScrollButton> _bottomScrollButton;
  float _scrollButtonsShowDuration = 2;
  float _scrollByButtonsDuration = 0.3f;

  CancellationSource CutsceneCts;
  bool HasCutscene = false;
  Disposable NavigateDisposable;
  IAreasPage* AreasPage = nullptr;
  bool _isScrollerTweening = false;

 private:
  void OnTopScrollClick();
  void OnBottomScrollClick();
  Task<> ScrollByButton(int index, bool top);

  Container* _container = nullptr;
  Disposable _scrollDisposable;
  DisposableSet _buttonDisposables;
  float _lastNormalized = -1;
  PageState _state = PageState::Content;
};

}  // namespace Kelvane::Zovavod
