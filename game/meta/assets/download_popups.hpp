#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "game/data/meta/download_result.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Graphic;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class AssetsProvider;
class MetaConfig;

/// The circle that fills as a download goes.
class AreaLoaderProgress final : public Component {
 public:
  static void Describe(Type<AreaLoaderProgress>& type);
  /// From 0 to 1.
  void SetValue(float value);

 private:
  Ref<RectTransform> _fillHandle;
  Ref<RectTransform> _edgeImage;
  Ref<Graphic> _circleFill;
};

/// Stands in front of the screen while it downloads the farm's content itself, then closes with how that went. In the
/// regions where downloads are known to be slow it adds a word of advice after a while.
class AreaLoader final : public BaseGenericPopup<DownloadResult> {
 public:
  static void Describe(Type<AreaLoader>& type);
  void Construct(AssetsProvider& assetsProvider, MetaConfig& metaConfig);

  void Configure(std::vector<std::string> keys, DownloadHandler handler);
  void SetProgress(float progress);

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Task<> Download();
  Task<> ShowAdviceLater(CancellationToken token);

  /// Region codes, compared without regard to case.
  std::vector<std::string> _problemRegions{"RU"};
  Ref<Node> _spinner;
  Ref<AreaLoaderProgress> _progress;
  Ref<Text> _loaderText;
  std::string _loaderTextKey = "area.loader.loading.zovavod";
  Ref<Text> _adviceLoaderText;
  std::string _adviceTextKey = "area.loader.advice.zovavod";
  float _adviceTextShowTimeSec = 10;

  AssetsProvider* _assetsProvider = nullptr;
  MetaConfig* _metaConfig = nullptr;
  std::vector<std::string> _keys;
  DownloadHandler _handler;
  CancellationSource _adviceToken;
};

class NoConnectionRetryButton final : public BaseButtonForPopups<Core::Popup::Result> {};
class NoConnectionCloseButton final : public BaseButtonForPopups<Core::Popup::Result> {};

/// Says that a download of the farm's content failed, and offers to try again (Ok) or, when allowed, to give up
/// (Close).
class NoConnectionPopup final : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<NoConnectionPopup>& type);

  void Configure(DownloadResult downloadResult, bool canClose);

 private:
  Ref<Text> _headerText;
  std::string _headerTextKey = "no.connection.title.zovavod";
  Ref<Text> _bodyText;
  std::string _bodyNoInternetTextKey = "no.connection.no.internet.zovavod";
  std::string _bodyUnknownErrorTextKey = "no.connection.unknown.error.zovavod";
  Ref<NoConnectionRetryButton> _noConnectionRetryButton;
  Ref<NoConnectionCloseButton> _noConnectionCloseButton;
};

}  // namespace Kelvane::Zovavod
