#pragma once

#include "engine/components.hpp"
#include "sdk/task_scheduler.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/support/fake_tovrik_platform.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {

/// A scene and the SDK started over a fake platform, which the test fills before `Start`.
class SdkTest : public SceneTest {
 protected:
  SdkTest() { RegisterEngineComponents(_world.Registry()); }
  ~SdkTest() override { TovrikManager::Shutdown(); }

  void Start(TovrikConfig config = {}) { TovrikManager::InitializeWith(std::move(_owned), config); }

  std::unique_ptr<FakeTovrikPlatform> _owned = std::make_unique<FakeTovrikPlatform>();
  FakeTovrikPlatform& _platform = *_owned;
};

}  // namespace Kelvane::Tovrik
