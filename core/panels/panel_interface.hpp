#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "core/panels/panel.hpp"

namespace Kelvane::Core {

/// The app's three canvases for panels, from back to front.
enum class PanelParentType { Game, System, Overlay };
using PanelParent = std::variant<PanelParentType, Ref<Node>>;

enum class PanelLoaderState { Unloaded, Loading, Loaded, Showing };
void DescribeEnum(Enum<PanelLoaderState>& values);

enum class PanelOptions { None = 0, PreloadAtStart = 1, ShowAtStart = 2, KeepInMemory = 4, AsyncLoad = 8 };
constexpr PanelOptions operator|(PanelOptions a, PanelOptions b) { return PanelOptions(int(a) | int(b)); }
constexpr bool HasFlagFast(PanelOptions value, PanelOptions flag) { return (int(value) & int(flag)) != 0; }

/// The way to one panel. It makes an instance for each showing, and destroys it once it has hidden.
class IPanel {
 public:
  virtual ~IPanel() = default;

  /// The newest instance, if there is one.
  virtual Panel* CurrentPanel() const = 0;
  virtual const TypeInfo& PanelType() const = 0;
  /// Showing for as long as an instance is on the screen, hiding or not.
  virtual ReadOnlyReactiveProperty<PanelLoaderState> State() const = 0;
  virtual PanelOptions Options() const = 0;
  bool IsPopup() const;
  bool IsShowing() const { return State().Value() == PanelLoaderState::Showing; }

  /// The bytes that are still to be downloaded.
  virtual int64_t GetDownloadSize() const = 0;
  /// Loads the template without making an instance.
  virtual Task<> PreloadPanel() = 0;
  /// Ends and destroys the instances.
  virtual void UnloadPanel() = 0;
  virtual void SetDefaultParent(PanelParent parent) = 0;
  /// As `IPanelOf::LoadPanel`, for a caller that knows the panel only by a base of its type.
  Task<Ref<Panel>> LoadAnyPanel(std::optional<PanelParent> parent = {}) { return LoadInstance(std::move(parent)); }

 protected:
  virtual Task<Ref<Panel>> LoadInstance(std::optional<PanelParent> parent) = 0;
};

template <class TPanel>
class IPanelOf : public virtual IPanel {
 public:
  /// An injected instance, ready to be shown. Fails while the last one is on the screen.
  Task<Ref<TPanel>> LoadPanel(std::optional<PanelParent> parent = {}) {
    const Ref<Panel> panel = co_await LoadInstance(std::move(parent));
    co_return Ref<TPanel>(static_cast<TPanel&>(*panel));
  }

  TPanel* GetPanel() const { return static_cast<TPanel*>(CurrentPanel()); }
};

}  // namespace Kelvane::Core
