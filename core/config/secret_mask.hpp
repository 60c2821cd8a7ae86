#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Kelvane::Core {

/// Whether a key names something secret: a key, token, secret or password, in any case and spelling of its name.
bool IsSecretName(std::string_view key);

/// A JSON document's text for the log with the whole value under each secret-named key, whatever its kind, put as
/// "***". Nothing when the text cannot be read far enough to tell where such a value ends, as in a broken string or a
/// key without quotes; then no part of it may be shown.
std::optional<std::string> WithoutSecrets(std::string_view text);

}  // namespace Kelvane::Core
