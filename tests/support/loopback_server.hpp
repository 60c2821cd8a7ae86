#pragma once

#include <memory>
#include <string>

namespace Kelvane {

/// A real HTTP server on 127.0.0.1. It answers what it was told to serve and 404 otherwise; "/stall" never answers,
/// a path that begins with "/slow" answers half a second late, and "/cut" breaks off in the middle of its body. A
/// manual clock waits for each answer but the stalled one's.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  void Serve(std::string path, std::string body);
  std::string Url(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Kelvane
