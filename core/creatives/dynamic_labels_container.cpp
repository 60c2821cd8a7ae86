/*
 * Fills the texts of a creative from campaign data and from item amounts, and adds animations to
 * product places. UpdateDynamicLabels matches labels to lists by id and replaces numbered
 * placeholders in a single pass, while ProductItemView writes its amount through a stored
 * localised pattern. The place's animations depend on an animator and do nothing without one.
 */
#include "core/creatives/dynamic_labels_container.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.hpp"
#include "engine/base/strings.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

// A string is taken without the quotes that dump() would put around it; a number such as 5 is
// written as 5.
std::string Shown(const nlohmann::ordered_json& item) {
  return item.is_string() ? item.get<std::string>() : item.dump();
}

}  // namespace

void DynamicLabel::Describe(Type<DynamicLabel>& type) {
  type.Field("Id", &DynamicLabel::Id);
  type.Field("Label", &DynamicLabel::Label);
  type.Field("Format", &DynamicLabel::Format);
}

void DynamicLabelsContainer::Describe(Type<DynamicLabelsContainer>& type) {
  type.Bases<Component>();
  type.Field("_dynamicLabels", &DynamicLabelsContainer::_dynamicLabels);
}

void DynamicLabelsContainer::UpdateDynamicLabels(const nlohmann::ordered_json& data) {
  if (!data.is_object()) return;
  for (const DynamicLabel& label : _dynamicLabels) {
    const auto found = data.find(label.Id);
    if (found == data.end() || !found->is_array() || !label.Label) continue;
    // Each place holder takes its item; the items themselves are never read as formats.
    std::string text = label.Format.empty() ? label.Label->GetText() : label.Format;
    std::string result;
    for (size_t at = 0; at < text.size();) {
      const size_t open = text.find('{', at);
      const size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
      const std::optional<int> index =
          close == std::string::npos ? std::nullopt : Strings::Parse<int>(text.substr(open + 1, close - open - 1));
      // Anything that is not a valid index stays as text. Only the text up to and including the
      // brace is copied, so a placeholder right after it is still found: "{{0}" with the item 7
      // fails on "{0", keeps the first brace, then fills {0} and gives "{7".
      if (!index || *index < 0 || static_cast<size_t>(*index) >= found->size()) {
        const size_t end = open == std::string::npos ? text.size() : open + 1;
        result += text.substr(at, end - at);
        at = end;
        continue;
      }
      result += text.substr(at, open - at) + Shown((*found)[static_cast<size_t>(*index)]);
      at = close + 1;
    }
    label.Label->SetText(result);
  }
}

void ProductPlaceView::Describe(Type<ProductPlaceView>& type) {
  type.Bases<Tovrik::ProductPlaceView>();
  type.Field("_hasAnimationSound", &ProductPlaceView::_hasAnimationSound);
}

std::vector<std::pair<std::string, std::string>> ProductPlaceView::Triggers() const {
  auto triggers = Tovrik::ProductPlaceView::Triggers();
  triggers.emplace_back("play_lock_press", "play_lock_press");
  return triggers;
}

// Without an animator the task completes at once, so a caller that awaits it is not held up.
Task<> ProductPlaceView::TryLockPressAnimation(CancellationToken token) {
  if (_animator) co_await DoAnimator("play_lock_press", token);
}

void ProductPlaceView::TryPulseButtonAnimation() {
  if (Animator* animator = _animator.Get()) animator->SetTrigger("play_pulse_button");
}

void ProductItemView::Describe(Type<ProductItemView>& type) {
  type.Bases<Tovrik::ProductItemView>();
  type.Field("_countLocalizationEntry", &ProductItemView::CountLocalizationEntry);
}

// The base runs first, so the text made from the pattern is the one that stays on the amount's
// label.
void ProductItemView::SetAmount(int amount) {
  Tovrik::ProductItemView::SetAmount(amount);
  if (Text* text = Amount()) text->SetText(Filled(CountLocalizationEntry, amount));
}

}  // namespace Kelvane::Core
