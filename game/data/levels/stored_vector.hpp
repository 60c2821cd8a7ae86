#pragma once

#include "engine/base/math.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {

/// A vector in the form that level documents and saves give it.
struct StoredVector {
  static void Describe(Type<StoredVector>& type) {
    constexpr int Decimals = 5;
    type.Field("X", &StoredVector::X).Rounded(Decimals);
    type.Field("Y", &StoredVector::Y).Rounded(Decimals);
    type.Field("Z", &StoredVector::Z).Rounded(Decimals);
  }

  static StoredVector From(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
  Vec3 ToVec3() const { return {X, Y, Z}; }

  float X = 0;
  float Y = 0;
  float Z = 0;
};

/// Describes a member that is kept in that form.
template <class T>
void StoredVectorField(Type<T>& type, std::string key, Vec3 T::* member) {
  type.Property(
      std::move(key), [member](const T& owner) { return StoredVector::From(owner.*member); },
      [member](T& owner, StoredVector stored) { owner.*member = stored.ToVec3(); });
}

}  // namespace Kelvane::Zovavod
