#pragma once

#include <functional>
#include <string>

#include "engine/host/java_bridge.hpp"

namespace Kelvane::Core {

struct GdprPopup {
  std::string Title;
  std::string Message;
  std::string PlayButtonLabel;
  std::string MoreButtonLabel;
  /// Both are called on the main thread.
  std::function<void()> OnPlay;
  std::function<void(const std::string& link)> OnLink;
};

/// What the game asks of the phone beyond the engine.
class INativeWrapper {
 public:
  virtual ~INativeWrapper() = default;

  /// Whether a dialog is up: false where the platform has none.
  virtual bool ShowGdpr(const GdprPopup& popup) = 0;
  virtual void OpenMemorySettings() = 0;
  virtual std::string GetUserPreferenceString(const std::string& key, const std::string& defaultValue) = 0;
  /// Bytes, 2 GiB at most.
  virtual int GetFreeRam() = 0;
  /// Megabytes of disk.
  virtual int GetFreeMemorySpace() = 0;
  virtual void Quit() = 0;
};

/// Fixed answers, for a platform without Android's classes.
class MoqNativeWrapper final : public INativeWrapper {
 public:
  static constexpr int DefaultFreeRam = -1;
  static constexpr int DefaultFreeMemorySpace = 100;

  bool ShowGdpr(const GdprPopup&) override { return false; }
  void OpenMemorySettings() override {}
  std::string GetUserPreferenceString(const std::string&, const std::string& defaultValue) override {
    return defaultValue;
  }
  int GetFreeRam() override { return DefaultFreeRam; }
  int GetFreeMemorySpace() override { return DefaultFreeMemorySpace; }
  void Quit() override;
};

class AndroidNativeWrapper final : public INativeWrapper {
 public:
  explicit AndroidNativeWrapper(IJavaBridge& java) : _java(java), _currentActivity(CurrentActivity()) {}

  bool ShowGdpr(const GdprPopup& popup) override;
  void OpenMemorySettings() override;
  std::string GetUserPreferenceString(const std::string& key, const std::string& defaultValue) override;
  int GetFreeRam() override;
  int GetFreeMemorySpace() override;
  void Quit() override;

 private:
  JavaObject CurrentActivity() const;

  IJavaBridge& _java;
  JavaObject _currentActivity;
};

}  // namespace Kelvane::Core
