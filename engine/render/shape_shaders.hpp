#pragma once

#include "engine/render/gpu/shader.hpp"

/// The programs that draw instances of `Shape`.
namespace Kelvane::ShapeShaders {

/// What the instances are drawn on: the meshes of a `ShapeBatch` or the cards of a `BallBatch`.
enum class Carrier { Mesh, Card };

Shader Surface(Carrier carrier);
/// Flattens them onto the ground along `lineOfSight`.
Shader Shadow(Carrier carrier);

}  // namespace Kelvane::ShapeShaders
