// What a frame of a scrolling recycling list costs, for a short list and a long one: it prints one line a length,
// "rows p50_ms p99_ms shown", of moving the list, its update and its layout, on every frame.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include <fmt/format.h>

#include "engine/async/frame_loop.hpp"
#include "engine/components.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls/recycling_list.hpp"

namespace {

using namespace Kelvane;

constexpr int Frames = 3000;
constexpr const char* Row = R"({"name": "Row", "box": "cream", "children": [
  {"name": "Icon", "anchor": "left", "at": [60, 0], "size": 80, "box": "orange", "radius": 40},
  {"name": "Title", "anchor": "fill", "size": [-200, -20], "at": [40, 0], "font-size": 40, "text": "A row of the list"}]})";

struct Rows final : IRecyclingListSource {
  explicit Rows(int count) : Count(count) {}
  int CellCount() override { return Count; }
  // The heights cycle through 120, 150, 180 and 210: row 5 gives 5 % 4 = 1 and so 150. Twenty rows
  // add up to 3300 before spacing.
  float CellSize(int index) override { return 120.f + float(index % 4) * 30; }
  Node& CellView(RecyclingList& list, int) override { return list.Dequeue("bench/row"); }
  int Count;
};

// Takes the values by copy, so the sort leaves the caller's order alone. The vector must not be
// empty.
double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The share is turned into an index, rounded down: of 3000 costs, 0.5 picks index 1500 and 0.99
  // picks 2970. A share of 1 would give 3000, which the cap brings back to the last index, 2999.
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void Measure(int count) {
  TemporaryFolder data;
  Host host({.DataFolder = data.Path()});
  ManualClock clock;
  FrameLoop loop(clock);
  Assets assets(host.AssetFolder());
  // Both templates are provided from memory before anything asks for them. Instantiate and Dequeue
  // then name them without the extension.
  assets.Provide("bench/row.json", Row);
  assets.Provide("bench/list.json", R"({"name": "Canvas", "layer": "UI", "components": {"Canvas": {}}, "children": [
    {"name": "List", "anchor": "fill", "components": {"RecyclingList": {"Content": "#Content", "Spacing": 12}},
     "children": [{"name": "Content", "anchor": "top-edge", "pivot": [0.5, 1]}]}]})");
  World world;
  RegisterEngineComponents(world.Registry());
  Scene& scene = world.CreateScene("Bench");
  Node& canvas = Instantiate("bench/list", scene.Root());
  canvas.SetLayerOfTree(Layer::UI);
  Rows rows(count);
  auto& list = canvas.Find("List")->RequireComponent<RecyclingList>();
  list.SetSource(&rows);

  std::vector<double> costs;
  float position = 0;
  for (int frame = 0; frame < Frames; ++frame) {
    position += 37;
    // Past the last scroll position the list jumps back to the top. That jump is timed like every
    // other frame.
    if (position > list.ContentSize() - list.ViewSize()) position = 0;
    // The clock is moved by hand and before the timer starts, so the cost holds the list's work
    // and no waiting for real time.
    clock.Advance(ManualClock::Frame);
    const auto began = std::chrono::steady_clock::now();
    list.SetPosition(position);
    loop.Step();
    costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
  }
  // A list without cells would give quick but meaningless numbers, so the run fails instead and
  // main returns 1.
  if (list.VisibleCells().empty()) throw std::runtime_error("the list showed no rows");
  std::cout << fmt::format("{} {:.4f} {:.4f} {}\n", count, Percentile(costs, 0.5), Percentile(costs, 0.99),
                           list.VisibleCells().size());
}

}  // namespace

int main() try {
  Kelvane::Screen::Resize({1080, 1920});
  for (const int count : {20, 1000}) Measure(count);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "zovavod-lists: " << error.what() << '\n';
  return 1;
}
