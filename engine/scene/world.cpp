/*
 * Owns the loaded scenes and drives them from four frame-loop phases. The three update phases
 * first start pending components and then call the running ones; the destruction phase ends the
 * scopes of unloading scenes, buries destroyed nodes and frees those no longer held. A destroyed
 * node passes from _condemned to _graveyard, and its memory goes last. Discard, which CreateScene
 * attaches to the scene's scope, takes a scene apart when that scope ends.
 */
#include "engine/scene/world.hpp"

#include "engine/async/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World() {
  if (currentWorld) throw Error("A world already exists");
  FrameLoop& loop = FrameLoop::Current();
  currentWorld = this;
  _phases += loop.Every(FramePhase::FixedUpdate, [this] { RunUpdates(_fixedUpdating, &Component::FixedUpdate); });
  _phases += loop.Every(FramePhase::Update, [this] { RunUpdates(_updating, &Component::Update); });
  _phases += loop.Every(FramePhase::LateUpdate, [this] { RunUpdates(_lateUpdating, &Component::LateUpdate); });
  _phases += loop.Every(FramePhase::Destruction, [this] { EndFrame(); });
}

World::~World() {
  // No flow may go on into a scene that has already gone, nor keep a guard on one.
  Scope::Root().Silence();
  Scope::Root().UnwindTasks();
  for (const auto& scene : _scenes | std::views::reverse) scene->GetScope().UnwindTasks();
  Scope::ResetRoot();
  _graveyard.clear();
  // Cleared last, so code that runs during the teardown above can still call Current.
  currentWorld = nullptr;
}

bool World::Exists() { return currentWorld != nullptr; }

World& World::Current() {
  if (!currentWorld) throw NullReferenceError("No world exists");
  return *currentWorld;
}

Scene& World::LoadScene(std::string_view address) {
  const auto document = Assets::Current().Load<Template>(address);
  Scene& scene = CreateScene(document->Name());
  // CreateScene leaves the root active, and components must not wake while the tree is half built.
  scene.Root().SetActive(false);
  try {
    document->BuildInto(scene.Root());
  } catch (...) {
    UnloadScene(scene).Forget();
    throw;
  }
  scene.Root().SetActive(true);
  return scene;
}

Scene& World::CreateScene(std::string name) {
  Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
  // With no explicit choice, ActiveScene falls back to the newest scene, which is now this one.
  _active = nullptr;
  scene.GetScope().Finally([this, &scene] { Discard(scene); });
  scene.Root().SetActive(true);
  return scene;
}

Task<> World::UnloadScene(Scene& scene) { return _unloading.emplace_back(Unloading{scene._scope}).Done.GetTask(); }

Task<> World::UnloadAllScenes() {
  Task<> last;
  for (const auto& scene : _scenes | std::views::reverse) {
    scene->GetScope().Silence();
    last = UnloadScene(*scene);
  }
  // Scopes end in the order they were queued, so this last task finishes after the others.
  return last;
}

Scene& World::ActiveScene() const {
  if (_scenes.empty()) throw NullReferenceError("No scene is loaded");
  return _active ? *_active : *_scenes.back();
}

void World::Schedule(Component& component) {
  if (!std::exchange(component._scheduled, true)) _unstarted.push_back(&component);
}

void World::Condemn(Node& node) { _condemned.push_back(std::static_pointer_cast<Node>(node.shared_from_this())); }

void World::StartPending() {
  // Goes by index because a Start may schedule more components, which can move the vector's
  // storage. Those are reached in this same pass.
  for (size_t index = 0; index < _unstarted.size(); ++index) {
    Component& component = *_unstarted[index];
    // One that is not running or not ready stays in the list for a later phase.
    if (!component._running || !component.CanStart()) continue;
    component._started = true;
    const ComponentClass& wants = component.Class();
    if (wants.HasFixedUpdate) _fixedUpdating.push_back(&component);
    if (wants.HasUpdate) _updating.push_back(&component);
    if (wants.HasLateUpdate) _lateUpdating.push_back(&component);
    component.Call(&Component::Start);
  }
  std::erase_if(_unstarted, [](Component* component) { return component->_started; });
}

void World::RunUpdates(const std::vector<Component*>& components, void (Component::*update)()) {
  StartPending();
  for (Component* component : components) {
    // An update earlier in this loop may have stopped this one.
    if (component->_running) component->Call(update);
  }
}

void World::EndFrame() {
  // Taken out first, so that an unload requested while a scope ends waits for the next frame. The
  // entry holds the scope, which must outlast the Scene that Discard destroys.
  for (const Unloading& unloading : std::exchange(_unloading, {})) {
    unloading.Target->End();
    unloading.Done.TrySetResult();
  }
  BuryCondemned();
  FreeUnheld();
}

void World::BuryCondemned() {
  if (_condemned.empty()) return;
  // Finalize may condemn further nodes, so this repeats until none are left.
  while (!_condemned.empty()) {
    for (std::shared_ptr<Node>& node : std::exchange(_condemned, {})) {
      node->Finalize();
      // A node inside a tree that was destroyed after it stays in that tree.
      if (node->Parent() && !node->Parent()->IsAlive()) continue;
      // Fixes the scope on the node itself before Unlink cuts off the parent it may come from.
      node->SetScope(node->GetScope().shared_from_this());
      if (node->Parent()) node->Unlink();
      _graveyard.push_back(std::move(node));
    }
  }
  const auto isDead = [](const Component* component) { return !component->IsAlive(); };
  // These lists hold raw pointers, so dead components must leave them before FreeUnheld releases
  // their memory.
  std::erase_if(_unstarted, isDead);
  for (auto* components : {&_fixedUpdating, &_updating, &_lateUpdating}) std::erase_if(*components, isDead);
}

void World::FreeUnheld() {
  for (std::shared_ptr<Node>& tree : std::exchange(_graveyard, {})) {
    // A count of 1 is the graveyard's own. Anything more means the tree is in use, and it is kept
    // for a later pass.
    if (tree.use_count() > 1 || tree->IsHeld()) _graveyard.push_back(std::move(tree));
  }
}

void World::Discard(Scene& scene) {
  if (_active == &scene) _active = nullptr;
  if (scene._container) scene._container->Dispose();
  // Its root, and what it put into other scenes' trees.
  std::vector<Node*> owned;
  for (const auto& loaded : _scenes) {
    loaded->Root().ForEach([&](Node& node) {
      if (node._ownScope == scene._scope) owned.push_back(&node);
    });
  }
  for (Node* node : owned) node->Destroy();
  BuryCondemned();
  scene.GetScope().UnwindTasks();

  const auto place = std::ranges::find(_scenes, &scene, [](const auto& held) { return held.get(); });
  const std::unique_ptr<Scene> leaving = std::move(*place);
  _scenes.erase(place);
  // Drops the scene's own hold, so that the graveyard's can be the last one and FreeUnheld can
  // release the tree. The container goes later, with leaving.
  leaving->_root.reset();
  FreeUnheld();
}

}  // namespace Kelvane
