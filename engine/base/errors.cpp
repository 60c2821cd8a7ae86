/*
 * Reduces a captured exception to its message, and lets a callback's failure end in the log and a
 * false result.
 */
#include "engine/base/errors.hpp"

#include "engine/base/log.hpp"

namespace Kelvane {

std::string MessageOf(const std::exception_ptr& failure) {
  // Rethrowing a null pointer is undefined, so it is sorted out first.
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

bool RunAndLogFailure(FunctionRef<void()> action) {
  try {
    action();
    return true;
  } catch (...) {
    Log::Exception(std::current_exception());
    return false;
  }
}

}  // namespace Kelvane
