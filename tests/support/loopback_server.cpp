/*
 * Answers HTTP requests on the local machine from a thread of its own, with bodies that a test
 * registers by path. Some paths misbehave on purpose: one stalls until shutdown, one breaks off,
 * and those with the slow prefix are delayed. Other unregistered paths give 404.
 */
#include "tests/support/loopback_server.hpp"

#include <atomic>
#include <chrono>
#include <thread>

#include <httplib.h>

#include "engine/async/work_in_flight.hpp"

namespace Kelvane {

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/stall") return Stopping.wait(false);
    // Only delays: the request then looks up its body as usual. The sleep is outside the lock, so
    // it holds up no one else.
    if (request.path.starts_with("/slow")) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (request.path == "/cut") {
      // Announces 1000 bytes, sends 4 and gives up, so the client sees a broken transfer.
      return response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    }
    const std::lock_guard lock(Mutex);
    const auto found = Bodies.find(request.path);
    if (found != Bodies.end()) return response.set_content(found->second, "application/octet-stream");
    response.status = 404;
  }

  httplib::Server Server;
  int Port = 0;
  std::mutex Mutex;
  std::map<std::string, std::string> Bodies;
  std::atomic<bool> Stopping = false;
  std::jthread Thread;
  Disposable Unanswered;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  _state->Server.Get(".*", std::bind_front(&State::Answer, _state.get()));
  // Binding happens before the thread starts, so the port is known to `Url` from here on.
  _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
  _state->Thread = std::jthread([this] { _state->Server.listen_after_bind(); });
  while (!_state->Server.is_running()) std::this_thread::yield();
  // A manual clock waits for every other request to be answered.
  _state->Unanswered =
      WorkInFlight::LeaveUnawaited([stall = Url("/stall")](std::string_view url) { return url == stall; });
}

LoopbackServer::~LoopbackServer() {
  // Stalled requests are released first; otherwise their handlers would never return and the join
  // below could wait forever.
  _state->Stopping = true;
  _state->Stopping.notify_all();
  _state->Server.stop();
  _state->Thread.join();
}

void LoopbackServer::Serve(std::string path, std::string body) {
  // Requests read the map on the server's threads, so bodies can be added or replaced while it
  // runs.
  const std::lock_guard lock(_state->Mutex);
  _state->Bodies[std::move(path)] = std::move(body);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _state->Port, path);
}

}  // namespace Kelvane
