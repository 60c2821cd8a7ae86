#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "sdk/model/creatives.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Node;
class Texture;
}  // namespace Kelvane

namespace Kelvane::Zestro {
class CreativeControls;
}  // namespace Kelvane::Zestro

namespace Kelvane::Tovrik {

class CreativeBundle;

enum class PresenterState { Hidden, Appearing, Shown, Disappearing };

/// What a presenter shows, which decides what the overlay loads for it: a picture, a creative bundle, or nothing.
enum class CreativeKind { Texture, Bundle, None };
/// A creative's content: none, a picture or a creative bundle.
using Creative = std::variant<std::monostate, std::shared_ptr<Texture>, std::shared_ptr<const CreativeBundle>>;

/// A view that shows one creative on the SDK's overlay.
class IPresenter {
 public:
  virtual ~IPresenter() = default;
  /// The index of the item button.
  virtual Observable<int> OnItemClicked() const = 0;
  /// Whether the user asked.
  virtual Observable<bool> OnCloseRequested() const = 0;
  virtual CreativeKind Kind() const = 0;
  /// None, or content of its kind; any other is an error.
  virtual void SetCreative(Creative creative) = 0;
  virtual Task<> Show(CampaignScreen screen) = 0;
  virtual Task<> Hide() = 0;
};

/// One slot's presenter and its state. Clicks and close requests count only while the creative is fully shown.
class PresenterController final : public Object {
 public:
  PresenterController(IPresenter& presenter, bool instantiatedComponent)
      : _presenter(presenter), _instantiatedComponent(instantiatedComponent) {}

  Task<> Show(CampaignScreen screen);
  Task<> Hide(bool byUser);
  /// A close that is not the user's; dropped unless the creative is shown.
  void ForceClose() { OnCloseRequestedHandler(false); }

  IPresenter& Presenter() const { return _presenter; }
  /// The presenter is the overlay's own copy.
  bool InstantiatedComponent() const { return _instantiatedComponent; }
  PresenterState State() const { return _state; }
  Observable<int> OnItemClicked() const { return _itemClicked; }
  /// Whether the user closed it.
  Observable<bool> OnPresenterHidden() const { return _hidden; }

 private:
  void OnCloseRequestedHandler(bool byUser);

  IPresenter& _presenter;
  bool _instantiatedComponent;
  PresenterState _state = PresenterState::Hidden;
  DisposableSet _listening;
  Subject<int> _itemClicked;
  Subject<bool> _hidden;
};

/// Fades itself in and out, wires the creative's close and item buttons, tints its parts from the campaign's screen
/// and shows the close button only after the screen's delay, all on the game's time.
class BasePresenter : public Component, public IPresenter {
 public:
  static void Describe(Type<BasePresenter>& type);

  Observable<int> OnItemClicked() const override { return _itemClicked; }
  Observable<bool> OnCloseRequested() const override { return _closeRequested; }
  Task<> Show(CampaignScreen screen) override;
  Task<> Hide() override;

 protected:
  void Awake() override;
  virtual Button* CloseButton() const = 0;
  virtual std::vector<Button*> ItemsButtons() const = 0;
  virtual std::vector<Graphic*> ColoredParts() const = 0;
  virtual std::vector<Graphic*> OpacityParts() const = 0;
  virtual void PrepareForShow(const CampaignScreen& screen);
  virtual void PrepareForHide();
  /// Once it has faded in, unless a later show or hide took over meanwhile.
  virtual void ShowPostprocessor() {}
  /// Once it has faded out and gone inactive.
  virtual void HidePostprocessor() {}

  template <class T>
  static std::vector<T*> Alive(const std::vector<Ref<T>>& refs) {
    std::vector<T*> alive;
    for (const Ref<T>& ref : refs)
      if (T* target = ref.Get()) alive.push_back(target);
    return alive;
  }

 private:
  Task<> FadePresenter(float from, float to, float time, CancellationToken token);
  Task<> ShowCloseButton(float timeout, CancellationToken token);

  float _appearTime = 0.25f;
  float _disappearTime = 0.25f;
  std::optional<CancellationSource> _fadeTaskToken;
  std::optional<CancellationSource> _closeButtonToken;
  CanvasGroup* _group = nullptr;
  DisposableSet _buttonListeners;
  Subject<int> _itemClicked;
  Subject<bool> _closeRequested;
};

/// A picture creative, fitted inside its image with its own proportions.
class TexturePresenter final : public BasePresenter {
 public:
  static void Describe(Type<TexturePresenter>& type);

  CreativeKind Kind() const override { return CreativeKind::Texture; }
  void SetCreative(Tovrik::Creative creative) override;
  const std::shared_ptr<Texture>& Creative() const { return _creative; }

 protected:
  Button* CloseButton() const override { return _close.Get(); }
  std::vector<Button*> ItemsButtons() const override { return Alive(_itemsButtons); }
  std::vector<Graphic*> ColoredParts() const override { return Alive(_coloredParts); }
  std::vector<Graphic*> OpacityParts() const override { return Alive(_opacityParts); }
  void PrepareForShow(const CampaignScreen& screen) override;

 private:
  Ref<Image> _image;
  Ref<Button> _close;
  std::vector<Ref<Button>> _itemsButtons;
  std::vector<Ref<Graphic>> _coloredParts;
  std::vector<Ref<Graphic>> _opacityParts;
  std::shared_ptr<Texture> _creative;
};

/// A creative bundle whose main object is made under its parent for each showing, with the close button, item buttons
/// and tinted parts of its controls.
class BundlePresenter final : public BasePresenter {
 public:
  static void Describe(Type<BundlePresenter>& type);

  CreativeKind Kind() const override { return CreativeKind::Bundle; }
  void SetCreative(Tovrik::Creative creative) override;
  const std::shared_ptr<const CreativeBundle>& Creative() const { return _creative; }
  /// The main object as shown, while it is.
  Node* Instance() const { return _instance.Get(); }

 protected:
  Button* CloseButton() const override;
  std::vector<Button*> ItemsButtons() const override;
  std::vector<Graphic*> ColoredParts() const override;
  std::vector<Graphic*> OpacityParts() const override;
  void PrepareForShow(const CampaignScreen& screen) override;
  void HidePostprocessor() override;

 private:
  Zestro::CreativeControls* Data() const;

  Ref<Node> _parent;
  Ref<Node> _instance;
  std::shared_ptr<const CreativeBundle> _creative;
};

}  // namespace Kelvane::Tovrik
