#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "game/data/collections/collection_types.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane::Zovavod {

enum class CardParticlesColorType { Green, Blue, Orange, Red, Violet };
void DescribeEnum(Enum<CardParticlesColorType>& values);

/// A set's look.
struct CollectionSourceData {
  static void Describe(Type<CollectionSourceData>& type);

  /// The set's title.
  std::string DescriptionKey;
  Utilities::AssetReference Icon;
  Utilities::AssetReference Background;
  Utilities::AssetReference RewardBackground;
  Utilities::AssetReference DescriptionBackground;
  Utilities::AssetReference DescriptionMaterial;
  Vec2 AnchoredPosition;
};

/// A card's look.
struct CollectionCardSourceData {
  static void Describe(Type<CollectionCardSourceData>& type);

  /// The card's text.
  std::string DescriptionKey;
  Utilities::AssetReference Icon;
  Utilities::AssetReference Background;
  Utilities::AssetReference BackgroundPattern;
  Utilities::AssetReference BackgroundGlow;
  float InitialIconScale = 0.7f;
  float PreviewIconScale = 1;
  CardParticlesColorType PreviewParticlesColor = CardParticlesColorType::Green;
};

struct CollectionCardData {
  static void Describe(Type<CollectionCardData>& type);

  /// The card's id.
  std::string Id;
  CollectionCardSourceData Source;
};

/// The art of one set, a document of its own.
class CollectionSource {
 public:
  static void Describe(Type<CollectionSource>& type);

  const CollectionSourceData& Data() const { return _data; }
  const std::vector<CollectionCardData>& Cards() const { return _cards; }
  /// The first card with the id, or null.
  const CollectionCardSourceData* TryGetCardSourceDataById(std::string_view cardId) const;

 private:
  CollectionSourceData _data;
  std::vector<CollectionCardData> _cards;
};

/// A locked set tile's look.
struct LockedCollectionSourceData {
  static void Describe(Type<LockedCollectionSourceData>& type);

  Utilities::AssetReference DescriptionBackground;
  Utilities::AssetReference DescriptionMaterial;
};

/// A card frame of one quality.
struct FrameData {
  static void Describe(Type<FrameData>& type);

  CardQualityType Quality = CardQualityType::Common;
  Utilities::AssetReference Frame;
  Utilities::AssetReference LockedFrame;
};

struct CollectionCardFrameData {
  static void Describe(Type<CollectionCardFrameData>& type);

  std::vector<FrameData> _datas;
};

struct CardParticlesColorData {
  static void Describe(Kelvane::Type<CardParticlesColorData>& type);

  CardParticlesColorType Type = CardParticlesColorType::Green;
  Kelvane::Color Color;
};

/// A card back of one quality.
struct BackData {
  static void Describe(Type<BackData>& type);

  CardQualityType Quality = CardQualityType::Common;
  Utilities::AssetReference Back;
};

struct CollectionCardBackData {
  static void Describe(Type<CollectionCardBackData>& type);
  /// The first of the quality, or null.
  const Utilities::AssetReference* GetBack(CardQualityType quality) const;

  std::vector<BackData> Backs;
};

/// Where the art of every set and card comes from: "meta/CollectionsSourcesConfig".
class CollectionsSourcesConfig {
 public:
  /// One entry per set.
  struct CollectionSourceData {
    static void Describe(Type<CollectionSourceData>& type);

    std::string Id;
    /// The set's downloadable content.
    std::string GroupLabel;
    /// Its `CollectionSource` document.
    Utilities::AssetReference Source;
  };

  static void Describe(Type<CollectionsSourcesConfig>& type);

  /// Null when no entry has the id.
  const std::string* GetGroupLabelById(std::string_view id) const;
  /// False when no entry has the id or its document does not load, which is logged once.
  bool TryGetSourceDataById(std::string_view id, std::shared_ptr<const CollectionSource>& source) const;
  const FrameData* GetCardFrame(CardQualityType quality) const;
  /// White for a type that the document does not list.
  Color GetCardPreviewParticlesColor(CardParticlesColorType type) const;
  const LockedCollectionSourceData& LockedCollectionData() const { return _lockedCollectionData; }
  const std::vector<CollectionSourceData>& Sources() const { return _sources; }

 private:
  std::vector<CollectionSourceData> _sources;
  LockedCollectionSourceData _lockedCollectionData;
  CollectionCardFrameData _frames;
  std::vector<CardParticlesColorData> _previewParticlesColors;
  /// The loaded documents by index of `_sources`; a failed load stays empty.
  mutable std::vector<std::shared_ptr<const CollectionSource>> _loaded;
  mutable std::vector<bool> _tried;
};

}  // namespace Kelvane::Zovavod
