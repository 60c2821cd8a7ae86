/*
 * Limits how many pixels worker threads hold in whole decodings at once, through one count shared
 * under a mutex.
 */
#include "engine/render/whole_decodes.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/async/frame_loop.hpp"
#include "engine/async/worker.hpp"
#include "engine/render/bitmap.hpp"

namespace Kelvane {
namespace {

/// How often a waiting decoding looks whether it is still wanted.
constexpr auto AbandonedCheck = std::chrono::milliseconds(10);

std::mutex lock;
std::condition_variable released;
long long held = 0;

}  // namespace

WholeDecode::WholeDecode(long long pixels) {
  if (FrameLoop::IsMainThread() || pixels <= 0) return;
  // Without this cap a larger picture would wait forever, as its pixels never fit.
  const long long turn = std::min(pixels, MostPixels);
  std::unique_lock waiting(lock);
  while (held + turn > MostPixels) {
    // Nothing has been added to `held` yet, so throwing here leaves nothing to give back.
    if (WorkIsAbandoned()) RefusePicture(AbandonedDecoding);
    released.wait_for(waiting, AbandonedCheck);
  }
  held += turn;
  _pixels = turn;
}

WholeDecode::~WholeDecode() {
  if (_pixels == 0) return;
  {
    const std::scoped_lock releasing(lock);
    held -= _pixels;
  }
  // Waiters need different amounts, so each of them has to look again.
  released.notify_all();
}

long long WholeDecode::Held() {
  const std::scoped_lock reading(lock);
  return held;
}

}  // namespace Kelvane
