#include "game/starter/boot.hpp"

#include "engine/scene/world.hpp"

namespace Kelvane::Zovavod {

void RegisterComponents(ComponentRegistry&) {}

void Boot() {
  RegisterComponents(World::Current().Registry());
  World::Current().LoadScene("scenes/boot");
}

}  // namespace Kelvane::Zovavod
