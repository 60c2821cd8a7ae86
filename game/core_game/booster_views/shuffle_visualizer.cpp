/*
 * Plays the shuffle: a tornado crosses the paddock while the animals are whirled up into it and
 * set down at their models' places, and the outside light changes to the blink colour and back.
 * ShuffleAnimals keeps the caller's callback, has Show start the tornado and the light, then gives
 * each animal a sequence through MoveAnimal. The tweens gathered in one list are what Pause,
 * Resume and StopVisualization act on. The end is reported through ReportEnd, either when the
 * tornado arrives or when StopVisualizationAsync cuts the show short.
 */
#include "game/core_game/booster_views/shuffle_visualizer.hpp"

#include "core/audio/audio_service.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/base/random.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/lighting/time_of_the_day_manager.hpp"
#include "game/core_game/movement/bezier_path.hpp"
#include "game/core_game/scene/spawner.hpp"
#include "game/core_game/view/in_game_view.hpp"

namespace Kelvane::Zovavod {
namespace {

// Upper bound, in seconds, of the random time added to each animal's rise, so that they do not
// move in step.
constexpr float LongestExtraRise = 0.5f;

// The delay grows with the square of the distance up to the limit. With a coefficient of 0.1 and a
// limit of 1, a distance of 4 gives 0.16 and a distance of 20 gives 1 instead of 4.
float DelayFor(float distance, float coefficient, float limit) {
  return std::min(distance * coefficient * distance * coefficient, limit);
}

}  // namespace

void Tornado::Describe(Type<Tornado>& type) {
  type.Bases<Component>();
  type.Field("RotationContainer", &Tornado::RotationContainer);
}

void ShuffleVisualizer::Describe(Type<ShuffleVisualizer>& type) {
  type.Bases<Component>();
  type.Field("_tornado", &ShuffleVisualizer::_tornado);
  type.Field("_leftCornerOffset", &ShuffleVisualizer::_leftCornerOffset);
  type.Field("_rightCornerOffset", &ShuffleVisualizer::_rightCornerOffset);
  type.Field("_timeMoveTornado", &ShuffleVisualizer::_timeMoveTornado);
  type.Field("_timeMoveAnimalToTornado", &ShuffleVisualizer::_timeMoveAnimalToTornado);
  type.Field("_timeMoveAnimalFromTornado", &ShuffleVisualizer::_timeMoveAnimalFromTornado);
  type.Field("_speedCurve", &ShuffleVisualizer::_speedCurve);
  type.Field("_first", &ShuffleVisualizer::_first);
  type.Field("_second", &ShuffleVisualizer::_second);
  type.Field("_topOffset", &ShuffleVisualizer::_topOffset);
  type.Field("_circleMulpitlyer", &ShuffleVisualizer::_circleMulpitlyer);
  type.Field("_delayInCoefficient", &ShuffleVisualizer::_delayInCoefficient);
  type.Field("_maxDelayIn", &ShuffleVisualizer::_maxDelayIn);
  type.Field("_delayOutCoefficient", &ShuffleVisualizer::_delayOutCoefficient);
  type.Field("_maxDelayOut", &ShuffleVisualizer::_maxDelayOut);
  type.Field("_blinkColor", &ShuffleVisualizer::_blinkColor);
  type.Field("_colorTimeCoeficient", &ShuffleVisualizer::_colorTimeCoeficient);
}

void ShuffleVisualizer::Construct(Named<GameGridLayerView, PaddockLayerId> paddock,
                                  ShaderLightController& lightController, ITimeOfTheDayManager& timeOfDay,
                                  RuntimeManager& runtimeManager, Core::AudioService& audio, Spawner& spawner) {
  _paddock = paddock.Get();
  _lightController = &lightController;
  _timeOfDay = &timeOfDay;
  _audio = &audio;
  _spawner = &spawner;
  // The scope owns the registration, so pause calls stop reaching this component when the scope
  // ends.
  GetScope().Own(runtimeManager.AddPauseable(*this));
}

void ShuffleVisualizer::ShuffleAnimals(const Movables& staticAnimals, const Movables& movedAnimals,
                                       std::function<void()> onEnd) {
  _onEndCallback = std::move(onEnd);
  // The daytime updates step back while the tweens write the outside colour; ClearTheSky brings
  // them forward again once its own tween is done.
  _timeOfDay->PutUpdatesToBackground();
  // Has to come before the animals: it puts the tornado at its start, and MoveAnimal measures its
  // delays from there.
  Show();
  for (const auto& animal : staticAnimals) MoveAnimal(animal);
  for (const auto& animal : movedAnimals) MoveAnimal(animal);
}

void ShuffleVisualizer::StopVisualization() {
  // The list is emptied before the tweens are completed, so the completion callbacks run against
  // an already empty list.
  for (const Tween& tween : std::exchange(_visualizationTweens, {})) tween.Complete();
}

Task<> ShuffleVisualizer::StopVisualizationAsync(bool immediately) {
  // Killed before StopVisualization, whose list also holds this tween; completing it would report
  // the end before the light has returned.
  _tornadoMoveTween.Kill();
  _tornado->GetNode().SetActive(false);
  StopVisualization();
  // Completing the darkening starts the tween back to daylight, so this comes after
  // StopVisualization. Without `immediately` the wait below lasts until the light has faded back.
  if (immediately) _changeColorTween.Complete();
  co_await _changeColorTween;
  ReportEnd();
}

void ShuffleVisualizer::Pause() {
  for (const Tween& tween : _visualizationTweens) tween.Pause();
  if (IsVisualize()) _audio->PauseSound(BoosterSounds::Shuffle).Forget();
}

void ShuffleVisualizer::Resume() {
  for (const Tween& tween : _visualizationTweens) tween.Play();
  // Picks the sound up where Pause left it instead of starting it again.
  if (IsVisualize()) _audio->PlaySound(BoosterSounds::Shuffle, {.FromBeginning = false}).Forget();
}

void ShuffleVisualizer::Show() {
  // Finished tweens stay in the list until the next show, which drops them here; those still
  // active are kept.
  std::erase_if(_visualizationTweens, std::not_fn(&Tween::IsActive));
  // A fade back from an earlier shuffle would write the same colour as the new darkening.
  _changeColorTween.Kill();
  // The coefficient splits the tornado's time: with 3 seconds and 0.4, the light darkens for 1.2
  // seconds and ClearTheSky takes the other 1.8.
  const Tween darkening = Tweens::Field(_lightController->GetNode(), _lightController->OutsideColor, _blinkColor,
                                        _timeMoveTornado * _colorTimeCoeficient);
  _visualizationTweens.push_back(darkening.OnComplete([this] { ClearTheSky(); }));

  const Rect paddock = _paddock->GetTilemap().WorldBounds().OnGround();
  // On the ground, y stands for the world's z. A paddock from (0, 0) to (6, 8) has the diagonal
  // (0.6, 0.8); with both offsets at 5 the tornado goes from (9, 12) to (-3, -4). The paddock must
  // have a size, as a zero vector has no direction.
  const Vec2 diagonal = glm::normalize(paddock.Size());
  const Vec2 start = paddock.Max + diagonal * _rightCornerOffset;
  const Vec2 end = paddock.Min - diagonal * _leftCornerOffset;
  Node& tornado = _tornado->GetNode();
  tornado.SetPosition({start.x, 0, start.y});
  tornado.SetActive(true);
  _tornadoMoveTween =
      Tweens::Move(tornado, {end.x, 0, end.y}, _timeMoveTornado).SetEase(_speedCurve).OnComplete([this] {
        _tornado->GetNode().SetActive(false);
        ReportEnd();
      });
  // Held twice: in the list for pausing, and in the member so that it can be killed by itself.
  _visualizationTweens.push_back(_tornadoMoveTween);
}

void ShuffleVisualizer::ClearTheSky() {
  const float seconds = _timeMoveTornado * (1 - _colorTimeCoeficient);
  // The target colour is evaluated for the same number of seconds as the tween lasts, so that the
  // light meets the daytime's colour when the updates take over.
  _changeColorTween = Tweens::Field(_lightController->GetNode(), _lightController->OutsideColor,
                                    _timeOfDay->EvaluateOutsideColor(seconds), seconds)
                          .SetEase(Ease::InQuad)
                          .OnComplete([this] { _timeOfDay->PutUpdatesForeground(); });
}

void ShuffleVisualizer::MoveAnimal(const std::shared_ptr<Movable>& animal) {
  // An animal that is named in both lists, or is still in the air, gets no second sequence.
  if (animal->State() == ElementState::Shuffling) return;
  const auto& object = _spawner->GetLevelObject<LevelAnimal>(*animal);
  Node& node = object.GetNode();
  animal->ElementState.Set(ElementState::Shuffling);
  object.GetView().SetDustActive(false);

  const Vec3 storm = _tornado->GetNode().Position();
  // Both delays are spent before the rise: one from where the animal stands, one from where it
  // will land. Delays of 0.25 and 0.5 make it wait 0.75 seconds.
  const float delay = DelayFor(glm::distance(storm, node.Position()), _delayInCoefficient, _maxDelayIn) +
                      DelayFor(glm::distance(storm, animal->Position), _delayOutCoefficient, _maxDelayOut);
  // The former place is read now, while the animal still stands on it, and not when the descent
  // begins. The completion callback shares ownership of the model, which keeps it alive until the
  // state returns to Idle.
  _visualizationTweens.push_back(Tweens::Sequence(node)
                                     .AppendInterval(delay)
                                     .Append(WhirlUp(node))
                                     .Append(SetDown(node, node.Position(), *animal))
                                     .OnComplete([animal] { animal->ElementState.Set(ElementState::Idle); }));
}

/// The animal moves as a child of the turning container would, but stays with its pool, which outlives this scene.
Tween ShuffleVisualizer::WhirlUp(Node& animal) {
  Random& random = Random::Game();
  const float height = random.Range(0.f, _topOffset);
  // The radius grows with the height, which gives a funnel: with a multiplier of 0.5, a seat at
  // height 2 is at most 1 from the axis, and one at height 0 is on it.
  const Vec2 around = random.InsideUnitCircle() * height * _circleMulpitlyer;
  const Vec3 seat{around.x, height, around.y};
  const Node& container = *_tornado->RotationContainer;
  return Tweens::Custom(animal, _timeMoveAnimalToTornado + random.Range(0.f, LongestExtraRise),
                        [&animal, &container, seat] {
                          const Vec3 start = container.InverseTransformPoint(animal.Position());
                          // The animal's rotation relative to the container. About one axis, a
                          // container at 30 degrees and an animal at 90 give 60; once the
                          // container has turned to 120, the animal is at 180.
                          const Quat turn = glm::inverse(container.Rotation()) * animal.Rotation();
                          return [&animal, &container, seat, start, turn](float progress) {
                            // The path is blended in the container's space and converted at each
                            // step, so the animal follows the container's travel and turning.
                            animal.SetPosition(container.TransformPoint(Lerp(start, seat, progress)));
                            animal.SetRotation(container.Rotation() * turn);
                          };
                        });
}

Tween ShuffleVisualizer::SetDown(Node& animal, Vec3 formerPlace, const Movable& model) {
  const Quat facing = FromEuler(DirectionToEulerAngles(model.Direction));
  // Landing place and facing are taken from the model at the call; later changes to the model do
  // not alter the descent.
  const PathPoint landing{model.Position, model.Position + _second};
  const auto begin = [&animal, control = formerPlace + _first, landing, facing] {
    // Position and rotation are read when the descent begins, as only then is it known where the
    // tornado has carried the animal. The curve leaves towards the former place shifted by
    // `_first` and comes in by way of the landing shifted by `_second`.
    return [&animal, curve = PathSegment{{animal.Position(), control}, landing}, turn = animal.Rotation(),
            facing](float t) {
      animal.SetPosition(curve.GetPoint(t));
      animal.SetRotation(Lerp(turn, facing, t));
    };
  };
  return Tweens::Custom(animal, _timeMoveAnimalFromTornado, begin).SetEase(Ease::OutCubic);
}

void ShuffleVisualizer::ReportEnd() {
  // The callback is taken out before it is called, so it runs once even if both ends report, and
  // it may start a new shuffle with its own callback.
  if (const auto onEnd = std::exchange(_onEndCallback, nullptr)) onEnd();
}

}  // namespace Kelvane::Zovavod
