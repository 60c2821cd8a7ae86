/*
 * Evens out the font sizes of labels that share a group name. Each element joins one static
 * registry on start and leaves it on destruction. Enabling an element starts a pass over that
 * registry, which sizes the labels of its whole group and not just its own.
 */
#include "core/panels/news_feed/texts_groups_element.hpp"

#include <algorithm>

#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void TextsGroupsElement::Describe(Type<TextsGroupsElement>& type) {
  type.Bases<Component>();
  type.Field("_groupName", &TextsGroupsElement::_groupName);
}

std::set<TextsGroupsElement*>& TextsGroupsElement::Registry() {
  static std::set<TextsGroupsElement*> registry;
  return registry;
}

void TextsGroupsElement::Awake() { _text = GetNode().GetComponent<Kelvane::Text>(); }

void TextsGroupsElement::Start() { Registry().insert(this); }

void TextsGroupsElement::OnDestroy() { Registry().erase(this); }

void TextsGroupsElement::OnEnable() { Resize().Forget(); }

Task<> TextsGroupsElement::Resize() {
  if (!GetNode().IsActiveSelf()) co_return;
  // Auto-sizing has settled by then.
  co_await DelayFrames(3);
  if (Kelvane::Text* own = _text.Get()) _cachedText = own->GetText();
  std::vector<Kelvane::Text*> group;
  // For labels that settled at 30, 24 and 28 this falls from 1000 to 24, and all three then get
  // 24.
  float smallest = LargestSize;
  for (TextsGroupsElement* element : Registry()) {
    if (element->_groupName != _groupName) continue;
    if (Kelvane::Text* label = element->_text.Get()) {
      group.push_back(label);
      smallest = std::min(smallest, label->Layout().FontSize);
    }
  }
  for (Kelvane::Text* label : group) label->FontSize = smallest;
}

}  // namespace Kelvane::Core
