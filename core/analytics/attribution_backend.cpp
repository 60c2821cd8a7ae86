#include "core/analytics/attribution_backend.hpp"

#include <nlohmann/json.hpp>

#include "engine/host/host.hpp"

namespace Kelvane::Core {

void DesktopAttributionBackend::TrackEvent(const std::string& token) {
  Host::Current().JournalOf("attribution").Write({{"token", token}});
}

}  // namespace Kelvane::Core
