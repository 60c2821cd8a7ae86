#pragma once

#include <string_view>

namespace Kelvane::Zovavod::CommonServices {

/// The custom keys of crash reports, with what the game last did.
namespace CrashlyticsCustomKeys {
/// The last call into the campaign runner.
inline constexpr std::string_view LastMethod = "last_method";
/// The last click, and the raycasts of the last touch.
inline constexpr std::string_view LastClick = "last_click";
inline constexpr std::string_view LastRaycasts = "last_raycasts";
/// The last asset key downloaded, loaded, and loaded synchronously.
inline constexpr std::string_view LastAddressableDownload = "last_addressable_download";
inline constexpr std::string_view LastAddressableLoad = "last_addressable_load";
inline constexpr std::string_view LastAddressableLoadSync = "last_addressable_load_sync";
}  // namespace CrashlyticsCustomKeys

}  // namespace Kelvane::Zovavod::CommonServices
