#pragma once

namespace Kelvane {

class Journal;

enum class HapticPreset {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// The phone's vibration motor.
class IHaptics {
 public:
  virtual ~IHaptics() = default;

  virtual bool IsSupported() const = 0;
  /// While off, Play does nothing.
  virtual void SetEnabled(bool enabled) = 0;
  virtual float SecondsOf(HapticPreset preset) const = 0;
  virtual void Play(HapticPreset preset, float seconds) = 0;
};

/// A desktop has no motor: each vibration is a journal line, `{"preset": "LightImpact", "ms": 40}`.
class DesktopHaptics final : public IHaptics {
 public:
  explicit DesktopHaptics(Journal& journal) : _journal(journal) {}

  bool IsSupported() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  float SecondsOf(HapticPreset preset) const override;
  void Play(HapticPreset preset, float seconds) override;

 private:
  Journal& _journal;
  bool _enabled = true;
};

}  // namespace Kelvane
