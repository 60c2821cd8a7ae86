#include "tools/levels/generator/kinds.hpp"

#include "tools/levels/prop_variants.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// The animals of each length. Neighbours in a list make a pair that is easy to get out together.
using Herds = std::map<int, std::vector<int>>;

/// In a Fun level mirror images are pairs, which shows the symmetry off; elsewhere those that leave in a row are.
Herds GroupByLength(const Board& board, LevelType type) {
  std::vector<int> order(board.Pieces.size());
  std::iota(order.begin(), order.end(), 0);
  if (type != LevelType::Fun) {
    std::vector<int> lastMove(order.size());
    int time = 0;
    for (const Swipe swipe : Search(board, {}).Moves) lastMove[swipe.Piece] = ++time;
    std::ranges::sort(order, {}, [&](int piece) { return lastMove[piece]; });
  }
  Herds herds;
  for (const int piece : order) {
    if (!board.Pieces[piece].IsCart()) herds[board.Pieces[piece].Length()].push_back(piece);
  }
  return herds;
}

/// Every look for animals of a length, ordered so that the first few differ as much as they can.
std::vector<KindLook> LooksOfLength(int length, Random& random) {
  const auto footprints = VariantFootprints(PropType::Animal);
  std::vector<int> variants;
  for (int variant = 0; variant < std::ssize(footprints); ++variant) {
    if (ToCells(footprints[variant]).x == length) variants.push_back(variant);
  }
  random.Shuffle(variants);

  std::vector<KindLook> looks(variants.size() * AnimalSkinCount);
  for (size_t column = 0; column < variants.size(); ++column) {
    std::array<int, AnimalSkinCount> skins{};
    std::iota(skins.begin(), skins.end(), 1);
    // An animal is usually met in its natural coat first.
    random.Shuffle(std::span(skins).subspan(random.Chance(0.7f) ? 1 : 0));
    for (size_t row = 0; row < skins.size(); ++row) {
      looks[row * variants.size() + column] = {variants[column], static_cast<SkinName>(skins[row])};
    }
  }
  return looks;
}

/// One kind for each length, and each further one for the length whose kinds are the most crowded.
std::map<int, int> ShareKinds(const Herds& herds, int kinds) {
  std::map<int, int> shares;
  for (const auto& [length, animals] : herds) shares[length] = 1;
  const auto pairsPerKind = [&](const Herds::value_type& herd) {
    return static_cast<float>(herd.second.size()) / 2 / static_cast<float>(shares[herd.first] + 1);
  };
  for (int given = static_cast<int>(herds.size()); given < kinds; ++given) {
    const auto crowded = std::ranges::max_element(herds, {}, pairsPerKind);
    if (pairsPerKind(*crowded) < 1) break;
    ++shares[crowded->first];
  }
  return shares;
}

/// How far the kinds are from making the level as hard as the recipe asks.
float Miss(const Board& board, const Recipe& recipe) {
  constexpr int Games = 100;
  float miss = std::abs(CarelessLossRate(board, Games) - recipe.Loss);
  Board smaller = board;
  smaller.MaxHeld = recipe.Depth - 1;
  while (smaller.MaxHeld > 0 && Search(smaller, {8, 1}).Stuck == 0) {
    miss += 0.15f;
    --smaller.MaxHeld;
  }
  return miss;
}

/// Swaps the kinds of two animals at a time, and keeps each swap that helps and leaves the level winnable.
void Tune(Board& board, const Herds& herds, const Recipe& recipe, Random& random) {
  constexpr int Rounds = 300;
  constexpr float CloseEnough = 0.025f;
  constexpr int LeastSwaps = 12;
  float error = Miss(board, recipe);
  for (int round = 0, swaps = 0; round < Rounds && (error > CloseEnough || swaps < LeastSwaps); ++round) {
    const std::vector<int>& herd = std::next(herds.begin(), random.Range(0, static_cast<int>(herds.size())))->second;
    int& first = board.Pieces[random.Pick(herd)].Kind;
    int& second = board.Pieces[random.Pick(herd)].Kind;
    if (first == second) continue;
    std::swap(first, second);
    const float candidate = Miss(board, recipe);
    if (candidate <= std::max(error, CloseEnough) && Search(board, {8, 0}).Stuck == 0) {
      error = candidate;
      ++swaps;
    } else {
      std::swap(first, second);
    }
  }
}

}  // namespace

std::vector<KindLook> AssignKinds(Board& board, const Recipe& recipe, Random& random) {
  const Herds herds = GroupByLength(board, recipe.Type);
  std::vector<KindLook> looks;
  for (const auto& [length, share] : ShareKinds(herds, recipe.Kinds)) {
    const std::vector<KindLook> choice = LooksOfLength(length, random);
    const int count = std::min(share, static_cast<int>(choice.size()));
    const std::vector<int>& animals = herds.at(length);
    for (int index = 0; index < std::ssize(animals); ++index) {
      board.Pieces[animals[index]].Kind = static_cast<int>(looks.size()) + index / 2 % count;
    }
    looks.insert(looks.end(), choice.begin(), choice.begin() + count);
  }
  if (recipe.Type != LevelType::Fun) Tune(board, herds, recipe, random);
  return looks;
}

}  // namespace Kelvane::Tools
