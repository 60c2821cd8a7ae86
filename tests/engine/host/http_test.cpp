/*
 * Sends requests to a loopback server and checks how each ends: with a body, with a distinct kind
 * of failure, or canceled. The tasks make progress while frames run, so a test starts a request,
 * runs frames and then reads the result.
 */
#include "engine/host/http.hpp"

#include "tests/support/host_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane {
namespace {

class HttpTest : public HostTest {
 protected:
  // Runs frames until the task is done, as Result is read straight afterwards.
  HttpResponse Get(HttpRequest request) {
    const auto task = Http::Get(std::move(request));
    RunUntilCompleted(task);
    return task.Result();
  }

  LoopbackServer _server;
};

TEST_F(HttpTest, DownloadsWithProgress) {
  const std::string body(300'000, 'x');
  _server.Serve("/file", body);
  float progress = 0;
  const auto response = Get({.Url = _server.Url("/file"), .OnProgress = [&](float value) { progress = value; }});
  EXPECT_TRUE(response.Succeeded());
  // Compared inside EXPECT_TRUE, so that a failure does not print 300,000 characters.
  EXPECT_TRUE(response.Body == body);
  EXPECT_EQ(progress, 1);
}

TEST_F(HttpTest, TellsFailuresApart) {
  _server.Serve("/file", "four");
  const auto missing = Get({_server.Url("/missing")});
  EXPECT_EQ(missing.Result, HttpResult::ProtocolError);
  EXPECT_EQ(missing.Status, 404);
  EXPECT_EQ(Get({.Url = _server.Url("/stall"), .TimeoutSeconds = 0.1f}).Result, HttpResult::TimedOut);
  EXPECT_EQ(Get({_server.Url("/cut")}).Result, HttpResult::ConnectionError);
  // The body has four bytes, one more than the cap.
  EXPECT_EQ(Get({.Url = _server.Url("/file"), .SizeCap = 3}).Result, HttpResult::TooLarge);
  EXPECT_EQ(Get({"file:///etc/hostname"}).Result, HttpResult::ConnectionError);
  _host.SetNetworkReachable(false);
  // The server still has this file; the host's network flag alone makes the request fail.
  EXPECT_EQ(Get({_server.Url("/file")}).Result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, OnAManualClockAnAnswerComesInTheNextFrameHoweverLateItIs) {
  _server.Serve("/slow/file", "late");
  const auto task = Http::Get({_server.Url("/slow/file")});
  RunFrames();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().Body, "late");
}

TEST_F(HttpTest, CancellationBreaksOffAStalledRequest) {
  CancellationSource source;
  const auto task = Http::Get({_server.Url("/stall")}, source.Token());
  // The request must still be pending after these frames, or there would be nothing to cancel.
  RunFrames(2);
  source.Cancel();
  RunFrames();
  EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

}  // namespace
}  // namespace Kelvane
