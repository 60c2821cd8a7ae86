/*
 * Edits the framework's settings, with the wallet's enumerations deciding which currencies and
 * collections get a row and in what order. The first Draw calls FindSettings to fit both lists to
 * the enumerations, and the later steps look each entry up by its member's wire name. DrawSettings
 * is the row that both kinds share, and its two callbacks supply what differs between them. Fold
 * states are kept by name in maps of the drawer, so they last as long as the drawer does and are
 * not part of the configuration.
 */
#include "tools/debug/configs/common_config_drawer.hpp"

#include <algorithm>

#include "tools/debug/gui/gui_tools.hpp"
#include "tools/debug/gui/object_editor.hpp"

namespace Kelvane::Tools {
namespace {

using namespace GUITools;

constexpr float RowLabelSize = 100;
constexpr float RowShortLabelSize = 55;
constexpr float NameSize = 255;
constexpr float ReferenceSize = 100;
constexpr float DetailsIndent = 20;
constexpr float DetailsGap = 10;
constexpr const char* ResetLabel = "↺";

/// Under the enumeration's own name.
std::string TitleOf(const Core::WalletEnumeration& enumeration) {
  // An enumeration without an IdsType still gets a heading, so its box is drawn all the same.
  return enumeration.IdsType ? std::string(enumeration.IdsType->Name()) + ":" : std::string("?:");
}

}  // namespace

template <class Settings>
void CommonConfigDrawer::FindSettings(std::vector<Settings>& list, Core::WalletEnumeration::Kind kind) const {
  // This is a copy of the entries, and they are copied again below instead of moved, because the
  // last loop still compares their names.
  const std::vector<Settings> before = std::exchange(list, {});
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    if (enumeration->Holds != kind) continue;
    for (const EnumMember& member : enumeration->Ids->Members) {
      // A name that occurs in two enumerations of the same kind gets one entry, at its first
      // place.
      if (std::ranges::count(list, member.WireName, &Settings::Name) > 0) continue;
      const auto known = std::ranges::find(before, member.WireName, &Settings::Name);
      // With members A and B and an old list of B and X, this loop gives a default A and the old
      // B, and the last loop adds X. The name is set afterwards because a default entry does not
      // have it yet.
      list.push_back(known != before.end() ? *known : Settings());
      list.back().Name = member.WireName;
    }
  }
  // What no enumeration names stays as the document has it, after them.
  for (const Settings& settings : before) {
    if (std::ranges::count(list, settings.Name, &Settings::Name) == 0) list.push_back(settings);
  }
}

void CommonConfigDrawer::RebuildItems(Core::CollectionsSettings& collection) const {
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    // Only an enumeration that describes items and has this collection among its ids can supply
    // them. If none does, the items stay as they are.
    if (!enumeration->ElementsType || !enumeration->Ids->Find(collection.Name)) continue;
    const auto& members = enumeration->ElementsType->Members;
    const std::string quality(enumeration->QualityType->Members.front().WireName);
    // Items are matched to members by position, not by id. With 2 items and 5 members, the members
    // at 2, 3 and 4 are added, each with its wire name as id and name and with the first quality.
    // With 7 items the last 2 are cut off by the resize.
    while (collection.Items.size() < members.size()) {
      const std::string id(members[collection.Items.size()].WireName);
      collection.Items.push_back({id, id, quality});
    }
    collection.Items.resize(members.size());
  }
}

bool CommonConfigDrawer::Draw(Utilities::Prefs&, Core::CommonConfig& config) {
  // The lists are fitted once for each drawer, before anything is drawn from them. This is not
  // counted as an edit.
  if (!std::exchange(_matched, true)) {
    FindSettings(config.Currencies, Core::WalletEnumeration::Kind::Currencies);
    FindSettings(config.Collections, Core::WalletEnumeration::Kind::Collections);
  }
  // The lists are drawn below, each in its own way.
  bool edited = DrawSimpleFields(Reflect(config), {"Currencies", "Collections", "Hints"});
  edited |= DrawCurrencies(config);
  edited |= DrawCollections(config);
  edited |= DrawHints(config);
  return edited;
}

template <class Inline, class Details>
bool CommonConfigDrawer::DrawSettings(const Core::WalletCurrencyData& settings, bool& open, Inline drawInline,
                                      Details details) {
  bool edited = false;
  const Disposable id = BeginId(settings.Name);
  const Disposable column = BeginColumn();
  // Folding a row is not reported as an edit, unlike opening a whole section in ConfigsEntry.
  if (Button("...", EditButtonSize)) open = !open;
  SameRow();
  {
    // The box gets a copy and its result is dropped, since the name is what ties the entry to its
    // enumeration member.
    std::string name = settings.Name;
    const Disposable disabled = BeginDisabled();
    DrawTextBox("Name", name, std::min(NameSize, ShareOfRow(2)));
  }
  edited |= drawInline();
  if (!open) return edited;
  const Disposable indent = Indent(DetailsIndent);
  Space(DetailsGap);
  edited |= details();
  Space(DetailsGap);
  return edited;
}

bool CommonConfigDrawer::DrawTracking(Core::WalletCurrencyData& settings) {
  bool edited = DrawField("Track Income", settings.TrackIncome, 0, 0, RowLabelSize);
  edited |= DrawField("Track Expense", settings.TrackExpense, 0, 0, RowLabelSize);
  Space(5);
  {
    // The room is held back only while the reference is drawn, and the reset button then takes it
    // in the same row.
    const Disposable room = LeaveRoomAtTheEnd(EditButtonSize);
    edited |= DrawAssetReference("Default Icon", settings.DefaultIcon, RowLabelSize);
  }
  SameRow();
  if (Button(ResetLabel, EditButtonSize)) {
    settings.DefaultIcon = {};
    edited = true;
  }
  return edited;
}

bool CommonConfigDrawer::DrawOtherIcons(Core::CurrencySettings& currency) {
  auto& icons = currency.OtherIcons;
  for (size_t index = 0; index < icons.size(); ++index) {
    const Disposable id = BeginId(std::to_string(index));
    auto entry = std::next(icons.begin(), std::ptrdiff_t(index));
    if (Button("-", EditButtonSize)) {
      // Erasing ends the pass over the icons, since entry is no longer valid. The remaining icons
      // are drawn again in the next pass; a changed key returns early for the same reason.
      icons.erase(entry->first);
      return true;
    }
    SameRow();
    std::string key = entry->first;
    DrawTextBox("Key", key, RowShortLabelSize);
    SameRow();
    bool edited = false;
    {
      const Disposable room = LeaveRoomAtTheEnd(EditButtonSize);
      edited = DrawAssetReference("", entry->second, ReferenceSize);
    }
    SameRow();
    if (Button(ResetLabel, EditButtonSize)) {
      entry->second = {};
      edited = true;
    }
    // A map's key cannot be changed in place, so the entry is taken out and put in again. The
    // asset is copied before the erase, which destroys the entry it comes from. The icon may then
    // show at another row, as the map sorts by key.
    if (key != entry->first) {
      // Under its new key it keeps only the asset that it names.
      const Utilities::AssetReference moved(entry->second.Address, {});
      icons.erase(entry->first);
      icons[key] = moved;
      return true;
    }
    if (edited) return true;
  }
  if (Button("+", EditButtonSize)) {
    icons[""] = {};
    return true;
  }
  return false;
}

bool CommonConfigDrawer::DrawCurrencies(Core::CommonConfig& config) {
  bool edited = false;
  const Disposable section = BeginSection("Currencies:");
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    if (enumeration->Holds != Core::WalletEnumeration::Kind::Currencies) continue;
    const Disposable box = BeginSection(TitleOf(*enumeration));
    for (const EnumMember& member : enumeration->Ids->Members) {
      // The lookup gives a const pointer, but config itself is not const here, so its entries may
      // be edited through it. A member without an entry is passed over.
      auto* currency = const_cast<Core::CurrencySettings*>(config.GetCurrencySettings(std::string(member.WireName)));
      if (!currency) continue;
      // The map creates a closed fold the first time a name is seen. A reference into a std::map
      // stays valid when others are added, so the row can hold it while it draws.
      edited |= DrawSettings(
          *currency, _currenciesFoldouts[currency->Name],
          [&] {
            // Only a currency has a starting balance; a timer starts when it is given.
            if (currency->ValueType != Core::CurrencyValueType::Currency) return false;
            SameRow();
            return DrawField("Default:", currency->Default, 0, 0, RowShortLabelSize);
          },
          [&] {
            // Tracking is drawn first and its result kept, because || skips its right side once
            // the left is true. Written the other way round, an edit to tracking would hide the
            // icons for that pass.
            const bool tracking = DrawTracking(*currency);
            return DrawOtherIcons(*currency) || tracking;
          });
    }
  }
  return edited;
}

bool CommonConfigDrawer::DrawItems(Core::CollectionsSettings& collection) {
  bool edited = false;
  const Disposable column = BeginColumn();
  bool& open = _collectionElementsFoldout[collection.Name];
  if (Button("...", EditButtonSize)) open = !open;
  SameRow();
  FieldLabel("Elements", RowShortLabelSize);
  SameRow();
  if (Button(ResetLabel, EditButtonSize)) {
    // The button keeps the items that already have a place and only adds missing ones or cuts
    // extra ones, so edited names and icons remain.
    RebuildItems(collection);
    edited = true;
  }
  if (!open) return edited;
  // Items are filled in when the list is first unfolded, and this counts as an edit because the
  // collection has changed.
  if (collection.Items.empty()) {
    RebuildItems(collection);
    edited = true;
  }
  // The quality is the enumeration's to give, and is not edited here.
  for (Core::CollectionItemSettings& item : collection.Items) {
    const Disposable id = BeginId(item.Id);
    FieldLabel(item.Id + ":", RowLabelSize);
    FieldLabel("Name:", RowShortLabelSize);
    edited |= DrawTextBox("Name", item.Name, ReferenceSize);
    SameRow();
    edited |= DrawAssetReference("", item.Icon, ReferenceSize);
  }
  return edited;
}

bool CommonConfigDrawer::DrawCollections(Core::CommonConfig& config) {
  bool edited = false;
  const Disposable section = BeginSection("Collections:");
  for (const Core::WalletEnumeration* enumeration : _enumerations) {
    if (enumeration->Holds != Core::WalletEnumeration::Kind::Collections) continue;
    const Disposable box = BeginSection(TitleOf(*enumeration));
    for (const EnumMember& member : enumeration->Ids->Members) {
      auto* collection =
          const_cast<Core::CollectionsSettings*>(config.GetCollectionSettings(std::string(member.WireName)));
      if (!collection) continue;
      edited |= DrawSettings(
          *collection, _collectionsFoldouts[collection->Name], [] { return false; },
          [&] {
            const bool tracking = DrawTracking(*collection);
            return DrawItems(*collection) || tracking;
          });
    }
  }
  return edited;
}

bool CommonConfigDrawer::DrawHints(Core::CommonConfig& config) {
  // The list field handles the rows, and this callback draws one hint. Its result tells the list
  // whether that hint was edited.
  return DrawListField("Hints", "", config.Hints, 0, 0, ShortLabelSize,
                       [](std::string_view, Core::HintInfo& hint, float, float, float) {
                         bool edited = false;
                         {
                           // The tag's field keeps its room in the list's row.
                           const Disposable room = LeaveRoomAtTheEnd(RowLabelSize);
                           edited = DrawAssetReference("", hint.Ref, LabelSize);
                         }
                         SameRow();
                         edited |= DrawTextBox("Tag", hint.Tag, RowLabelSize);
                         return edited;
                       });
}

}  // namespace Kelvane::Tools
