/*
 * Keeps the options and the picked index, and serves as the source of the recycling list that
 * shows them. The button's taps toggle the list, and a tap on a row picks its option.
 */
#include "engine/ui/controls/dropdown.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Bases<Component>();
  type.Field("Button", &Dropdown::_button);
  type.Field("Label", &Dropdown::_label);
  type.Field("List", &Dropdown::_list);
  type.Field("OptionTemplate", &Dropdown::OptionTemplate);
  type.Field("OptionSize", &Dropdown::OptionSize);
}

void Dropdown::Start() {
  Own(_button->OnClick().Subscribe([this] { SetOpen(!IsOpen()); }));
  _list->SetSource(this);
  ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // The index is kept, not the text: 4 becomes 2 when three options remain. From -1 it becomes 0,
  // so the first option is picked as soon as there are any.
  _value = _options.empty() ? -1 : std::clamp(_value, 0, int(_options.size()) - 1);
  if (_list) _list->ReloadData();
  ShowValue();
}

void Dropdown::SetValue(int index) {
  if (_options.empty()) return;
  _value = std::clamp(index, 0, int(_options.size()) - 1);
  ShowValue();
}

bool Dropdown::IsOpen() const { return _list && _list->GetNode().IsActiveSelf(); }

void Dropdown::SetOpen(bool open) {
  if (!_list || open == IsOpen()) return;
  _list->GetNode().SetActive(open);
  if (open) {
    // The jump reads the row offsets that the reload builds, so it comes second.
    _list->ReloadData();
    _list->JumpToIndex(std::max(_value, 0));
  }
}

Node& Dropdown::CellView(RecyclingList& list, int dataIndex) {
  Node& row = list.Dequeue(OptionTemplate);
  if (auto* label = row.Find("Label") ? row.Find("Label")->GetComponent<Text>() : nullptr)
    label->SetText(_options[dataIndex]);
  // Kept by node and not by index, since a row comes back for other options: the new subscription,
  // which captures its own index, takes the place of the row's former one.
  Disposable& clicks = _rowClicks[&row];
  clicks = row.RequireComponent<Button>().OnClick().Subscribe([this, dataIndex] {
    SetValue(dataIndex);
    SetOpen(false);
    // Announced last, so that listeners find the new value set and the list closed.
    _valueChanged.OnNext(dataIndex);
  });
  return row;
}

void Dropdown::ShowValue() {
  if (_label) _label->SetText(_value >= 0 ? _options[_value] : std::string());
}

}  // namespace Kelvane
