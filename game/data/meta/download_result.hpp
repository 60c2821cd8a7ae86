#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

/// How a download of the farm's content ended. Failures are values, never errors.
enum class DownloadResult { Success = 0, NoInternetError = 1, UnknownError = 2 };
void DescribeEnum(Enum<DownloadResult>& values);

/// Fetches the content of some keys, reporting the fraction done from 0 to 1.
using DownloadHandler = std::function<Task<DownloadResult>(std::vector<std::string> keys, std::function<void(float)>)>;

}  // namespace Kelvane::Zovavod
