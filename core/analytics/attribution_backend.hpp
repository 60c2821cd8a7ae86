#pragma once

#include <string>

namespace Kelvane::Core {

/// The attribution vendor's library.
class IAttributionBackend {
 public:
  virtual ~IAttributionBackend() = default;
  virtual void TrackEvent(const std::string& token) = 0;
};

/// Notes each event in the journal "attribution".
class DesktopAttributionBackend final : public IAttributionBackend {
 public:
  void TrackEvent(const std::string& token) override;
};

}  // namespace Kelvane::Core
