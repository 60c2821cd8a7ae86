#pragma once

#include <optional>
#include <string>

#include "core/collections/collections_view.hpp"
#include "engine/base/random.hpp"
#include "game/data/collections/generator_configs.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// What the farm's card generators share: the container their tables are read from, the wallet whose sets a run from
/// the game's state draws from, and a sequence of their own for the draws.
template <class Config, class Args>
class FarmCardGenerator : public Collections::BaseGenerator<Config, Args> {
 public:
  using Collections::BaseGenerator<Config, Args>::BaseGenerator;

 protected:
  void Bind(Container& container, Core::Wallet& wallet) {
    _container = &container;
    _wallet = &wallet;
  }
  /// One run of the id with these arguments, over the wallet's sets as they are.
  Collections::GeneratedCards GenerateWith(const std::string& generatorId, const Args& args,
                                           const Collections::ContainedCards& contains) {
    return this->Generate(this->GetConfig(generatorId), &args, Collections::ViewOf(*_wallet, this->_collectionsConfig),
                          contains);
  }
  /// Made at the first call: a run calls it before it looks at its settings.
  Random& Sequence() {
    if (!_sequence) _sequence = Random::Create();
    return *_sequence;
  }

  Container* _container = nullptr;

 private:
  Core::Wallet* _wallet = nullptr;
  std::optional<Random> _sequence;
};

}  // namespace Kelvane::Zovavod
