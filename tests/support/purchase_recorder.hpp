#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/marketing/purchase_handler.hpp"
#include "engine/base/errors.hpp"

namespace Kelvane::Core {

/// A purchase handler that writes down each purchase it gets, as a line that the test chooses (the product's id
/// unless told otherwise), in its own `Applied` or in a log that several recorders share. It throws instead when
/// `Throws` is set.
class PurchaseRecorder final : public IPurchaseHandler {
 public:
  using Line = std::function<std::string(const PurchaseInfo&)>;

  explicit PurchaseRecorder(Line line = {}, std::vector<std::string>* log = nullptr)
      : _line(line ? std::move(line) : [](const PurchaseInfo& info) { return info.ProductId; }),
        _log(log ? log : &Applied) {}
  PurchaseRecorder(const PurchaseRecorder&) = delete;
  PurchaseRecorder& operator=(const PurchaseRecorder&) = delete;

  void ApplyPurchase(const PurchaseInfo& info) override {
    if (Throws) throw Error("The purchase handler failed");
    _log->push_back(_line(info));
  }

  std::vector<std::string> Applied;
  bool Throws = false;

 private:
  Line _line;
  std::vector<std::string>* _log;
};

}  // namespace Kelvane::Core
