#pragma once

namespace Kelvane {

// All that a header needs to declare `Describe` or `DescribeEnum`.
template <class T>
class Type;
template <class E>
class Enum;

}  // namespace Kelvane
