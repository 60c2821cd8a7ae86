#pragma once

#include <string>

#include "engine/input/pointer_handler.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Utilities {

/// Reports the link of its node's label that a tap hits, or nearly hits.
class HyperlinkOpener final : public Component, public IPointerHandler {
 public:
  static void Describe(Type<HyperlinkOpener>& type);

  Observable<std::string> OnLinkClicked() const { return _onLinkClicked; }
  void OnPointerClick(const Pointer& pointer) override;

  /// Also has the platform open the link.
  bool AlwaysOpenURL = false;

 protected:
  void Awake() override;

 private:
  Subject<std::string> _onLinkClicked;
};

/// Hands the clicks of its node's button to a `HyperlinkOpener`.
class RichTextBackButton final : public Component {
 public:
  static void Describe(Type<RichTextBackButton>& type);

 protected:
  void Awake() override;

 private:
  Ref<HyperlinkOpener> _hyperlinkOpener;
};

}  // namespace Kelvane::Utilities
