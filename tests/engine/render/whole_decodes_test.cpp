/*
 * Sets several threads against the pixel count that WholeDecode shares between them, where
 * constructing one takes a turn and destroying it gives the turn back. Promises and flags fix the
 * order: one thread fills the limit, two more wait behind it, the main thread passes them, one
 * waiter is abandoned and the other gets in last.
 */
#include "engine/render/whole_decodes.hpp"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/worker.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane {
namespace {

using namespace std::chrono_literals;

TEST(WholeDecode, OffTheMainThreadAPictureWaitsUntilItFitsBesideThoseHeldOrNobodyWaitsForIt) {
  std::promise<void> holding, release;
  std::thread first([&] {
    // A request for twice the limit still gets its turn when nothing else is held, and it counts
    // as MostPixels, so an oversized picture cannot wait for ever.
    const WholeDecode turn(WholeDecode::MostPixels * 2);
    holding.set_value();
    release.get_future().wait();
  });
  holding.get_future().wait();
  EXPECT_EQ(WholeDecode::Held(), WholeDecode::MostPixels);

  std::atomic<bool> secondHasItsTurn = false;
  std::thread second([&] {
    // With the limit filled, even a single pixel has to wait.
    const WholeDecode turn(1);
    secondHasItsTurn = true;
  });
  std::atomic<bool> abandoned = false;
  std::future<std::string> given_up = std::async(std::launch::async, [&] {
    const Detail::AbandonedWith work(abandoned);
    try {
      const WholeDecode turn(1000);
      return std::string("had its turn");
    } catch (const Error& error) {
      return std::string(error.what());
    }
  });
  // The main thread decodes the game's own pictures without waiting for the workers'.
  auto mainThreads = std::make_unique<WholeDecode>(WholeDecode::MostPixels);
  // The main thread's turn is not added to the count, which stays at what the first thread holds.
  EXPECT_EQ(WholeDecode::Held(), WholeDecode::MostPixels);
  mainThreads.reset();
  // The pause gives the second thread time to get in wrongly; without it the check could pass
  // before that thread had even started.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(secondHasItsTurn);
  abandoned = true;
  ASSERT_EQ(given_up.wait_for(5s), std::future_status::ready);
  EXPECT_THAT(given_up.get(), testing::HasSubstr("abandoned"));

  release.set_value();
  first.join();
  second.join();
  EXPECT_TRUE(secondHasItsTurn);
  EXPECT_EQ(WholeDecode::Held(), 0);
}

}  // namespace
}  // namespace Kelvane
