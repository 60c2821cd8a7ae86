#pragma once

#include <functional>
#include <string>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"

namespace Kelvane {

struct HttpRequest {
  /// http or https, also after a redirect. Certificates are verified.
  std::string Url;
  /// For the whole transfer, on the wall clock.
  float TimeoutSeconds = 30;
  size_t SizeCap = 64 << 20;
  /// From 0 to 1, on the main thread, when the server has told the size.
  std::function<void(float)> OnProgress;
};

enum class HttpResult {
  Success,
  /// The server answered with a status outside 200 to 299.
  ProtocolError,
  /// No network, a refused address or certificate, or a connection that broke off.
  ConnectionError,
  TimedOut,
  TooLarge,
};

struct HttpResponse {
  HttpResult Result = HttpResult::ConnectionError;
  /// 0 when the server never answered.
  int Status = 0;
  /// Empty unless the request succeeded.
  std::string Body;
  std::string ErrorText;

  bool Succeeded() const { return Result == HttpResult::Success; }
};

namespace Http {

/// Downloads on a thread of its own. Failures are results; only the token or the end of the scope cancels the task.
Task<HttpResponse> Get(HttpRequest request, CancellationToken token = {});

}  // namespace Http
}  // namespace Kelvane
