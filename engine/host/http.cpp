/*
 * Fetches a URL with libcurl on a thread of its own, while a coroutine waits frame by frame for
 * the outcome. Get builds a Download, whose constructor sets up the curl handle and starts the
 * thread; Run drives the transfer, Receive gathers the body and Conclude turns curl's result into
 * a response. The response passes between the threads by way of _done: it is written before the
 * flag is set and taken after the flag is seen.
 */
#include "engine/host/http.hpp"

#include <atomic>
#include <memory>
#include <thread>

// The library is reached through pointers, which its type checking macros cannot take.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/async/waits.hpp"
#include "engine/async/work_in_flight.hpp"
#include "engine/host/host.hpp"
#include "engine/host/shared_library.hpp"

namespace Kelvane::Http {
namespace {

/// Opened at the first request.
struct CurlLibrary {
  SharedLibrary library{KELVANE_LIBRARY_CURL};
  KELVANE_IMPORT(library, curl_easy_cleanup);
  KELVANE_IMPORT(library, curl_easy_getinfo);
  KELVANE_IMPORT(library, curl_easy_init);
  KELVANE_IMPORT(library, curl_easy_setopt);
  KELVANE_IMPORT(library, curl_easy_strerror);
  KELVANE_IMPORT(library, curl_multi_add_handle);
  KELVANE_IMPORT(library, curl_multi_cleanup);
  KELVANE_IMPORT(library, curl_multi_info_read);
  KELVANE_IMPORT(library, curl_multi_init);
  KELVANE_IMPORT(library, curl_multi_perform);
  KELVANE_IMPORT(library, curl_multi_poll);
  KELVANE_IMPORT(library, curl_multi_remove_handle);
  KELVANE_IMPORT(library, curl_multi_wakeup);
};

const CurlLibrary& Curl() {
  static const CurlLibrary library;
  return library;
}

/// One transfer. Destroying it breaks the transfer off.
class Download {
 public:
  explicit Download(const HttpRequest& request) : _sizeCap(request.SizeCap), _inFlight(request.Url) {
    CURL* easy = _easy.get();
    Curl().curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // The function is variadic, so numbers must be passed as long; an int would have the wrong
    // type.
    Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    Curl().curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    Curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.TimeoutSeconds * 1000));
    Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off would wait for a name look-up to end.
    Curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    // Started last, since the thread uses the handle from here on.
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  bool IsDone() const { return _done; }
  float Progress() const { return _progress; }
  HttpResponse TakeResponse() { return std::move(_response); }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* download) {
    auto& self = *static_cast<Download*>(download);
    // Returning less than the given count makes curl end the transfer with CURLE_WRITE_ERROR,
    // which Conclude reports as TooLarge. With a cap of 10 and 8 bytes held, 2 more are taken and
    // 3 are refused.
    if (self._body.size() + count > self._sizeCap) return 0;
    self._body.append(bytes, count);

    curl_off_t total = -1;
    Curl().curl_easy_getinfo(self._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // 256 bytes of 1024 give 0.25; an untold length is -1 and leaves the progress as it is.
    if (total > 0) self._progress = float(self._body.size()) / float(total);
    return count;
  }

  void Run(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(Curl().curl_multi_init(),
                                                                      Curl().curl_multi_cleanup);
    // Ends a poll at once when a stop is requested. Declared after multi, so that it is
    // unregistered before the handle it uses is cleaned up.
    const std::stop_callback wake(stop, [&] { Curl().curl_multi_wakeup(multi.get()); });
    Curl().curl_multi_add_handle(multi.get(), _easy.get());
    int running = 1;
    while (!stop.stop_requested() && Curl().curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      Curl().curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = Curl().curl_multi_info_read(multi.get(), &queued);
    // Read before the handle is removed, which invalidates the message. A transfer that was broken
    // off has no message, and the abort code takes its place.
    _response = Conclude(message ? message->data.result : CURLE_ABORTED_BY_CALLBACK);
    Curl().curl_multi_remove_handle(multi.get(), _easy.get());
    _done = true;
    _inFlight.End();
  }

  HttpResponse Conclude(CURLcode code) {
    long status = 0;
    Curl().curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const auto failure = [&](HttpResult result, std::string text) {
      return HttpResponse{.Result = result, .Status = int(status), .ErrorText = std::move(text)};
    };
    // curl's own result goes before the status, for a transfer that times out halfway may already
    // have status 200.
    if (code == CURLE_OPERATION_TIMEDOUT) return failure(HttpResult::TimedOut, "The request timed out");
    if (code == CURLE_WRITE_ERROR) return failure(HttpResult::TooLarge, "The response is too large");
    if (code != CURLE_OK) return failure(HttpResult::ConnectionError, Curl().curl_easy_strerror(code));
    // Whole division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2) return failure(HttpResult::ProtocolError, fmt::format("HTTP status {}", status));
    return {.Result = HttpResult::Success, .Status = int(status), .Body = std::move(_body)};
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{Curl().curl_easy_init(), Curl().curl_easy_cleanup};
  size_t _sizeCap;
  std::string _body;
  HttpResponse _response;
  std::atomic<float> _progress = 0;
  std::atomic<bool> _done = false;
  WorkInFlight _inFlight;
  // The last member, so destroyed first: it is stopped and joined while the handle and the buffers
  // it uses still exist.
  std::jthread _thread;
};

}  // namespace

Task<HttpResponse> Get(HttpRequest request, CancellationToken token) {
  token.ThrowIfCancellationRequested();
  if (!Host::Current().IsNetworkReachable()) co_return HttpResponse{.ErrorText = "There is no network"};

  Download download(request);
  float reported = 0;
  for (bool done = false; !done;) {
    co_await NextFrame(token);
    // Read before the progress, so that the last round sees the final value.
    done = download.IsDone();
    const float progress = download.Progress();
    if (request.OnProgress && std::exchange(reported, progress) != progress) request.OnProgress(progress);
  }
  co_return download.TakeResponse();
}

}  // namespace Kelvane::Http
