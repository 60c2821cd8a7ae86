#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reactive/subject.hpp"
#include "engine/ui/controls/recycling_list.hpp"

namespace Kelvane {

class Button;
class Text;

/// A button that shows the picked option and, when tapped, opens the list of options under it; a tap on an option
/// picks it and closes the list. The list makes only the rows in view, so it may be long.
class Dropdown final : public Component, public IRecyclingListSource {
 public:
  static void Describe(Type<Dropdown>& type);

  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& Options() const { return _options; }
  /// The picked option's index; -1 with no options.
  int Value() const { return _value; }
  /// Picks without announcing it.
  void SetValue(int index);
  /// Each pick by the player, also of the option already picked.
  Observable<int> ValueChanged() const { return _valueChanged; }
  bool IsOpen() const;
  void SetOpen(bool open);

  int CellCount() override { return int(_options.size()); }
  float CellSize(int) override { return OptionSize; }
  Node& CellView(RecyclingList& list, int dataIndex) override;

  /// The template of a row: a button with a text named "Label".
  std::string OptionTemplate;
  float OptionSize = 90;

 protected:
  void Start() override;

 private:
  void ShowValue();

  Ref<Button> _button;
  Ref<Text> _label;
  /// Hidden while closed.
  Ref<RecyclingList> _list;
  std::vector<std::string> _options;
  int _value = -1;
  std::unordered_map<const Node*, Disposable> _rowClicks;
  Subject<int> _valueChanged;
};

}  // namespace Kelvane
