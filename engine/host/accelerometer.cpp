/*
 * Opens the first accelerometer that SDL can open and reads it in units of gravity, with one
 * pointer owning both the sensor and SDL's sensor subsystem.
 */
#include "engine/host/accelerometer.hpp"

#include <SDL.h>

namespace Kelvane {

Accelerometer::Accelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  SDL_Sensor* found = nullptr;
  for (int index = 0; !found && index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) found = SDL_SensorOpen(index);
  }
  // Set even when nothing was found: the deleter of a shared_ptr also runs for a null pointer, and
  // here it balances the SDL_InitSubSystem.
  _sensor.reset(found, [](SDL_Sensor* sensor) {
    if (sensor) SDL_SensorClose(sensor);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
  });
}

Vec3 Accelerometer::Read() const {
  Vec3 reading(0);
  if (_sensor) SDL_SensorGetData(static_cast<SDL_Sensor*>(_sensor.get()), &reading.x, 3);
  return reading / SDL_STANDARD_GRAVITY;
}

}  // namespace Kelvane
