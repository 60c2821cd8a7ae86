#include "engine/host/http.hpp"

#include <atomic>
#include <memory>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Http {
namespace {

/// One transfer. Destroying it breaks the transfer off.
class Download {
 public:
  explicit Download(const HttpRequest& request) : _sizeCap(request.SizeCap) {
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.TimeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off would wait for a name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  bool IsDone() const { return _done; }
  float Progress() const { return _progress; }
  HttpResponse TakeResponse() { return std::move(_response); }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* download) {
    auto& self = *static_cast<Download*>(download);
    if (self._body.size() + count > self._sizeCap) return 0;
    self._body.append(bytes, count);

    curl_off_t total = -1;
    curl_easy_getinfo(self._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total > 0) self._progress = float(self._body.size()) / float(total);
    return count;
  }

  void Run(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), _easy.get());
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    _response = Conclude(message ? message->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(multi.get(), _easy.get());
    _done = true;
  }

  HttpResponse Conclude(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const auto failure = [&](HttpResult result, std::string text) {
      return HttpResponse{.Result = result, .Status = int(status), .ErrorText = std::move(text)};
    };
    if (code == CURLE_OPERATION_TIMEDOUT) return failure(HttpResult::TimedOut, "The request timed out");
    if (code == CURLE_WRITE_ERROR) return failure(HttpResult::TooLarge, "The response is too large");
    if (code != CURLE_OK) return failure(HttpResult::ConnectionError, curl_easy_strerror(code));
    if (status / 100 != 2) return failure(HttpResult::ProtocolError, fmt::format("HTTP status {}", status));
    return {.Result = HttpResult::Success, .Status = int(status), .Body = std::move(_body)};
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
  size_t _sizeCap;
  std::string _body;
  HttpResponse _response;
  std::atomic<float> _progress = 0;
  std::atomic<bool> _done = false;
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
    done = download.IsDone();
    const float progress = download.Progress();
    if (request.OnProgress && std::exchange(reported, progress) != progress) request.OnProgress(progress);
  }
  co_return download.TakeResponse();
}

}  // namespace Kelvane::Http
