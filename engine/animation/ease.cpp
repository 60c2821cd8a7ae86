/*
 * Maps each ease to its name and its formula through one table, indexed by the number of the
 * enumeration. Naming and evaluation both use that table, so its order is what ties a name in a
 * document to the curve that runs.
 */
#include "engine/animation/ease.hpp"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Kelvane {
namespace {

struct Formula {
  std::string_view Name;
  float (*Apply)(const float&);
};

/// In the order of the enumeration.
constexpr Formula Formulas[] = {
    {"Linear", glm::linearInterpolation<float>},
    {"InSine", glm::sineEaseIn<float>},
    {"OutSine", glm::sineEaseOut<float>},
    {"InOutSine", glm::sineEaseInOut<float>},
    {"InQuad", glm::quadraticEaseIn<float>},
    {"OutQuad", glm::quadraticEaseOut<float>},
    {"InOutQuad", glm::quadraticEaseInOut<float>},
    {"InCubic", glm::cubicEaseIn<float>},
    {"OutCubic", glm::cubicEaseOut<float>},
    {"InOutCubic", glm::cubicEaseInOut<float>},
    {"InQuart", glm::quarticEaseIn<float>},
    {"OutQuart", glm::quarticEaseOut<float>},
    {"InOutQuart", glm::quarticEaseInOut<float>},
    {"OutQuint", glm::quinticEaseOut<float>},
    {"InExpo", glm::exponentialEaseIn<float>},
    {"OutExpo", glm::exponentialEaseOut<float>},
    {"InOutExpo", glm::exponentialEaseInOut<float>},
    {"InBack", glm::backEaseIn<float>},
    {"OutBack", glm::backEaseOut<float>},
    {"InOutBack", glm::backEaseInOut<float>},
    {"InElastic", glm::elasticEaseIn<float>},
    {"OutElastic", glm::elasticEaseOut<float>},
    {"InBounce", glm::bounceEaseIn<float>},
    {"OutBounce", glm::bounceEaseOut<float>},
    {"Step", [](const float&) { return 0.f; }},
};
// Catches an ease added without a row, or a row without an ease, as long as Step stays last. It
// cannot notice two rows that are swapped.
static_assert(std::size(Formulas) == size_t(Ease::Step) + 1);

}  // namespace

void DescribeEnum(Enum<Ease>& values) {
  for (int number = 0; const Formula& formula : Formulas) values.Add(Ease(number++), formula.Name);
}

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0. The two ends are settled here, so a formula's
  // rounding cannot miss 0 or 1, and Step reaches 1 only through the next line.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  // A number outside the enumeration, even a negative one, which turns huge as size_t, falls back
  // to linear.
  return size_t(ease) < std::size(Formulas) ? Formulas[size_t(ease)].Apply(t) : t;
}

}  // namespace Kelvane
