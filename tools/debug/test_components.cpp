#include "tools/debug/test_components.hpp"

#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/base/log.hpp"
#include "game/core_game/rules/level_state.hpp"

namespace Kelvane::Tools {

void UfoTest::Describe(Type<UfoTest>& type) {
  type.Bases<Component>();
  type.Field("_ufoPrefab", &UfoTest::_ufoPrefab);
}

void UfoTest::Construct(Zovavod::ILevelState& levelState) {
  constexpr int TestLevel = 24;
  Own(levelState.OnResetLevel().Subscribe([this](const std::shared_ptr<Zovavod::LevelInfo>& level) {
    if (_ufo) _ufo->Destroy();
    if (level->LevelNumber == TestLevel) _ufo = Instantiate(*_ufoPrefab, GetNode());
  }));
}

Task<> TweenAwaitTest::StartMove() {
  const Tween move = Tweens::Move(GetNode(), {5, 0, 0}, 1);
  move.OnUpdate([this] { Note("Update"); }).OnComplete([this] { Note("Complete"); });
  const bool finished = co_await move.AsTask(_move.Renew()).UnlessCanceled();
  Note("Kill");
  Note(finished ? "Not cancel" : "Cancel");
}

void TweenAwaitTest::StopMove() {
  Note("Stop");
  _move.Cancel();
}

void TweenAwaitTest::ResetPosition() { GetNode().SetPosition(Vec3(0)); }

void TweenAwaitTest::Note(std::string_view what) const {
  const Vec3 at = GetNode().Position();
  Log::Info(
      fmt::format("{} move. Pos = ({:.2f}, {:.2f}, {:.2f}) Frame = {}", what, at.x, at.y, at.z, Time::FrameCount()));
}

}  // namespace Kelvane::Tools
