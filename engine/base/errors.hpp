#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/base/function_ref.hpp"

namespace Kelvane {

/// Base of every failure that the engine and the game raise.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A caller passed a value that the operation cannot take.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// Something that had to exist does not.
/// An operation that is kept only to say what to use instead.
class NotImplementedError : public Error {
 public:
  using Error::Error;
};

class NullReferenceError : public Error {
 public:
  using Error::Error;
};

/// The message of a captured exception, whatever its type.
std::string MessageOf(const std::exception_ptr& failure);

/// For callbacks that must not stop their caller: logs what `action` throws, and says whether it got through.
bool RunAndLogFailure(FunctionRef<void()> action);

}  // namespace Kelvane
