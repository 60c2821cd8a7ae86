#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/describe/type_fwd.hpp"
#include "engine/scene/node_pool.hpp"

namespace Kelvane::Core {

/// The cells that a long list is not showing, kept under one node.
class RecycledContainer {
 public:
  explicit RecycledContainer(Node& parent) : _parent(parent) {}

  NodePool& PoolOf(const Asset<Template>& cell);

 private:
  Node& _parent;
  std::map<std::string, NodePool> _pools;
};

enum class RecycledContainerNames { Custom, NewsFeed, Store };
void DescribeEnum(Enum<RecycledContainerNames>& values);

/// The app's recycled containers, by id.
class RecycledContainerManager {
 public:
  /// Does nothing for an id that it has.
  void Add(Node& container, const std::string& id) { _containers.try_emplace(id, container); }
  void CreateCellViews(const std::string& id, const Asset<Template>& cell, int count);
  RecycledContainer* Get(const std::string& id);
  void Remove(const std::string& id) { _containers.erase(id); }
  /// For a list's rows: the pool of a template's rows in the named container, while it is there.
  std::function<NodePool*(const std::string& templateAddress)> RowPools(RecycledContainerNames name);

 private:
  std::map<std::string, RecycledContainer> _containers;
};

/// Makes its node a recycled container, with cells made ahead, for as long as it lives.
class RecycledContainerComponent final : public Component {
 public:
  struct RecycledItem {
    static void Describe(Type<RecycledItem>& type);

    Asset<Kelvane::Template> Template;
    int PreCreatedItemsCount = 0;
  };

  static void Describe(Type<RecycledContainerComponent>& type);
  void Construct(RecycledContainerManager& manager);

 private:
  RecycledContainerNames _containerName = RecycledContainerNames::Custom;
  std::string _customContainerName;
  std::vector<RecycledItem> _items;
};

}  // namespace Kelvane::Core
