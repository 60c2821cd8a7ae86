/*
 * Keeps recent loading times per scene and averages them, and guards access to the base camera
 * against a missing one.
 */
#include "core/modules/module_history.hpp"

#include <numeric>

#include "engine/describe/type.hpp"

namespace Kelvane::Core {
namespace {

constexpr size_t KeptLoadingTimes = 4;

}  // namespace

void ModuleHistory::Describe(Type<ModuleHistory>& type) { type.Bases<IModuleHistory>(); }

Camera& ModuleHistory::BaseCamera() const {
  if (!_baseCamera) throw NullReferenceError("There is no base camera");
  return *_baseCamera;
}

void ModuleHistory::ReportLoadingTime(const std::string& scene, float elapsed) {
  std::deque<float>& times = _loadTimeHistory[scene];
  times.push_back(elapsed);
  // The fifth time pushes out the first: after 1, 2, 3, 4, 5 the queue holds 2 to 5 and the
  // average is 3.5.
  if (times.size() > KeptLoadingTimes) times.pop_front();
}

float ModuleHistory::GetAverageLoadingTime(const std::string& scene) const {
  // A listed scene has at least one time, because ReportLoadingTime creates the entry and fills it
  // together, so the division below is not by zero.
  if (!_loadTimeHistory.contains(scene)) return 0;
  const std::deque<float>& times = _loadTimeHistory.at(scene);
  return std::accumulate(times.begin(), times.end(), 0.f) / static_cast<float>(times.size());
}

std::vector<std::pair<std::string, float>> ModuleHistory::GetAverageLoadingTime() const {
  std::vector<std::pair<std::string, float>> averages;
  for (const auto& [scene, times] : _loadTimeHistory) averages.emplace_back(scene, GetAverageLoadingTime(scene));
  return averages;
}

}  // namespace Kelvane::Core
