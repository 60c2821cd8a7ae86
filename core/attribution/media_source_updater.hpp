#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Core {

class IAttribution;
class TovrikConfig;

/// Tells the marketing SDK where the player came from, each time the attribution vendor says.
class MediaSourceUpdater final : public Service {
 public:
  MediaSourceUpdater(IAttribution* attribution, TovrikConfig& config) : _attribution(attribution), _config(config) {}
  static void Describe(Type<MediaSourceUpdater>& type);
  std::string LogTag() const override { return "Tovrik"; }
  /// As the section "Tovrik" says.
  bool EnableLogging() const override;

 private:
  Task<> InitializeAsync() override;

  IAttribution* _attribution;
  TovrikConfig& _config;
};

}  // namespace Kelvane::Core
