/*
 * Fills a loaded studio scene with things to look at. Templates go under one of two nodes of that
 * scene, chosen by their root's components. Models become a grid of turned figures, which are
 * created and measured first, so that the camera and the spacing can fit the largest.
 */
#include "tools/draw/studio.hpp"

#include "engine/animation/animator.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/node_document.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane::Tools {
namespace {

constexpr int Sides = 4;
constexpr float Spacing = 1.08f;

bool IsInterface(const Template& source) {
  return std::ranges::any_of(source.Root().Components, [](const auto& part) { return part.Key == "RectTransform"; });
}

}  // namespace

Studio::Studio() : _stage(World::Current().LoadScene("scenes/studio").Root()) {}

void Studio::ShowTemplate(const std::string& address) {
  if (address.starts_with("scenes/")) {
    World::Current().LoadScene(address);
    return;
  }
  const auto source = Assets::Current().Load<Template>(address);
  Node& instance = Instantiate(*source, *_stage.Find(IsInterface(*source) ? "Canvas" : "World"));
  instance.SetActive(true);
  // A panel stays out of sight until it is told to show.
  if (auto* animator = instance.GetComponent<Animator>()) animator->SetTrigger("play_show");
}

void Studio::ShowModels(std::span<const std::string> addresses) {
  std::vector<Node*> figures;
  float pitch = 0;
  for (const std::string& address : addresses) {
    const Asset<Model> model(address);
    for (int figure = 0; figure < model->SkinCount() * Sides; ++figure) {
      Node& node = *figures.emplace_back(&_stage.Find("World")->CreateChild(address));
      auto& renderer = node.AddComponent<ModelRenderer>();
      renderer.SetModel(model);
      // Skins count from 1 here: figures 0 to 3 show skin 1 from four sides, 4 to 7 skin 2.
      renderer.SetSkin(figure / Sides + 1);
      renderer.CastsShadow = true;
      node.SetLocalRotation(FromEuler({0, 90.f * static_cast<float>(figure % Sides), 0}));
      const Vec3 size = renderer.WorldSize();
      pitch = std::max({pitch, size.x * Spacing, size.z * Spacing});
    }
  }

  const auto count = static_cast<float>(figures.size());
  // Columns come in whole fours, so a skin's sides stay in one row. Eight figures at aspect 0.46
  // give 1.92 / 4, which rounds to 0 and is raised to 1: four columns, two rows.
  const int columns = Sides * std::max(RoundToInt(std::sqrt(count * Screen::Aspect()) / Sides), 1);
  const Vec2 grid(columns, std::ceil(count / static_cast<float>(columns)));
  Camera& camera = *Camera::Main();
  camera.OrthographicSize = std::max(grid.y, grid.x / Screen::Aspect()) * pitch / 2;
  // A tilted camera shortens depth on the ground; at 0.5, rows are set twice as far apart to look
  // evenly spaced. The camera must look downward, as a level one gives zero.
  const float foreshortening = -camera.GetNode().Forward().y;
  for (int index = 0; Node * figure : figures) {
    const Vec2 place = (Vec2(index % columns, index / columns) - (grid - 1.f) / 2.f) * pitch;
    figure->SetLocalPosition({place.x, 0, -place.y / foreshortening});
    ++index;
  }
}

}  // namespace Kelvane::Tools
