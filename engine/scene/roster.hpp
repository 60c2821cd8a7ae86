#pragma once

#include <vector>

namespace Kelvane {

/// The enabled components of one kind, in the order they were enabled, for a system that visits them all.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& All() { return _members; }
  static void Join(T& member) { _members.push_back(&member); }
  static void Leave(T& member) { std::erase(_members, &member); }

 private:
  static inline std::vector<T*> _members;
};

}  // namespace Kelvane
