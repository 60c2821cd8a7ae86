#pragma once

#include <string>

#include "engine/reactive/subject.hpp"
#include "game/meta/areas/content_controller.hpp"

namespace Kelvane {
class Image;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class GrayscaleGroup;
class UIProgressBar;
enum class UIMainScreenAreasPageItemState;

/// One regular area: its number, name and picture, and by its state the tasks bar, the lock, or the view button of a
/// finished or new area.
class UIAreasPageItem final : public Component {
 public:
  static void Describe(Type<UIAreasPageItem>& type);

  Observable<UIAreasPageItem*> ViewClicked() { return _viewClicked; }
  const AreasPageItemData& ItemData() const { return _itemData; }
  bool IsInitialized = false;

  void Setup(const Core::ILocalizer& localizer, const AreasPageItemData& itemData);
  void OnEnable() override;

 private:
  Ref<Text> _areaNumberText;
  Ref<Text> _areaNameText;
  Ref<Image> _previewImage;
  Ref<Node> _progressPanel;
  Ref<UIProgressBar> _progressBar;
  Ref<Node> _lockPanel;
  Ref<Text> _lockText;
  Ref<GrayscaleGroup> _grayscaleGroup;
  Ref<Node> _completedPanel;
  Ref<Button> _viewButton;
  Ref<Text> _viewButtonText;
  Ref<Node> _completedCheckmark;
  std::string _areaNumberFormatKey = "area.button.main.screen.zovavod";
  std::string _lockedKey = "locked.zovavod";
  std::string _newLocationKey = "new.area.title.zovavod";
  std::string _viewLocationKey = "view.button.zovavod";

  AreasPageItemData _itemData;
  Disposable _viewButtonDisposable;
  Subject<UIAreasPageItem*> _viewClicked;
  int _state = 0;
};

/// The space league's header over the areas.
class UIAreasPageSpaceItem final : public Component {
 public:
  static void Describe(Type<UIAreasPageSpaceItem>& type);
  void Setup(const Core::ILocalizer& localizer);

 private:
  Ref<Text> _headerText;
  std::string _headerTextKey = "space.league.title.zovavod";
};

/// The areas tab: the regular areas last to first under the space header, so that area n sits at (count - n). A
/// reached area opens its preview.
class AreasContentController final : public ContentController {
 public:
  static void Describe(Type<AreasContentController>& type);

  const LocationPopupSetupsSource* LocationsPopupSource() const override;
  const Zovavod::LocationsSource* LocationsSource() const override;
  void Initialize(IAreasPage& page) override;
  void DeInitialize() override;
  Task<> Show(OpeningTabSource source) override;
  void Hide() override;
  std::vector<std::shared_ptr<IBaseAreasPageItemData>> CreateData(
      const Zovavod::LocationsSource* locationsSource, const LocationPopupSetupsSource* locationsPopupSource) override;
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;
  Task<> ScrollToItemIndex(int index) override;
  Task<> LoadLocationPreview(std::string locationId, int locationNumber, CancellationToken token) override;
  Task<> UnloadLocationPreview() override;

 private:
  void OnItemViewClicked(UIAreasPageItem* cell);
  /// A new area of the farm: home, where the space league offers it.
  Task<> GoToLeaveSpaceLeague();

  std::string _pageItemTemplate = "templates/meta/areas/area_item";
  std::string _pageSpaceItemTemplate = "templates/meta/areas/space_item";
  float _itemHeight = 420;
  float _itemSpaceHeight = 200;
  bool _alreadyScrolled = false;
};

}  // namespace Kelvane::Zovavod
