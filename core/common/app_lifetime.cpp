/*
 * Ties the end of the run to the host's quitting signal.
 */
#include "core/common/app_lifetime.hpp"

#include "engine/host/host.hpp"

namespace Kelvane::Core {

AppLifetime::AppLifetime() : _quitting(Host::Current().OnQuitting().Subscribe([this] { End(); })) {}

}  // namespace Kelvane::Core
