/*
 * Keeps pools of spare cells, grouped first by container id and then by template address. A
 * component registers its node on construction, fills the pools and unregisters when it goes;
 * lists reach the pools by id through the manager.
 */
#include "core/panels/recycled_containers.hpp"

namespace Kelvane::Core {

NodePool& RecycledContainer::PoolOf(const Asset<Template>& cell) {
  // The pool is built only on the first request for an address; later cells with that address
  // share it. Map nodes do not move, so the reference holds until the container is removed.
  return _pools.try_emplace(cell.Address(), cell.Handle(), _parent).first->second;
}

void RecycledContainerManager::CreateCellViews(const std::string& id, const Asset<Template>& cell, int count) {
  RecycledContainer* container = Get(id);
  if (!container) return;
  NodePool& pool = container->PoolOf(cell);
  // The count is added to what already rests: with 3 resting, a count of 5 asks for 8.
  pool.Prewarm(pool.RestingCount() + count);
}

RecycledContainer* RecycledContainerManager::Get(const std::string& id) {
  const auto container = _containers.find(id);
  return container == _containers.end() ? nullptr : &container->second;
}

std::function<NodePool*(const std::string&)> RecycledContainerManager::RowPools(RecycledContainerNames name) {
  // Looks the container up at each call, so a removed one yields null instead of a dangling
  // pointer. The manager itself must outlive the function.
  return [this, id = NameOf(name)](const std::string& address) -> NodePool* {
    RecycledContainer* rows = Get(id);
    return rows ? &rows->PoolOf(Asset<Template>(address)) : nullptr;
  };
}

void DescribeEnum(Enum<RecycledContainerNames>& values) {
  using enum RecycledContainerNames;
  values.Add(Custom, "Custom").Add(NewsFeed, "NewsFeed").Add(Store, "Store");
}

void RecycledContainerComponent::RecycledItem::Describe(Type<RecycledItem>& type) {
  type.Field("Template", &RecycledItem::Template);
  type.Field("PreCreatedItemsCount", &RecycledItem::PreCreatedItemsCount);
}

void RecycledContainerComponent::Describe(Type<RecycledContainerComponent>& type) {
  type.Bases<Component>();
  type.Field("_containerName", &RecycledContainerComponent::_containerName);
  type.Field("_customContainerName", &RecycledContainerComponent::_customContainerName);
  type.Field("_items", &RecycledContainerComponent::_items);
}

void RecycledContainerComponent::Construct(RecycledContainerManager& manager) {
  const std::string id =
      _containerName == RecycledContainerNames::Custom ? _customContainerName : NameOf(_containerName);
  manager.Add(GetNode(), id);
  Own(Disposable([&manager, id] { manager.Remove(id); }));
  // Has to follow Add, because an unknown id is silently ignored.
  for (const RecycledItem& item : _items) manager.CreateCellViews(id, item.Template, item.PreCreatedItemsCount);
}

}  // namespace Kelvane::Core
