#include "enemies/grenade/blast_shake.h"

#include "platform/render/camera.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Radians a second about each axis; unequal, so that the wobble does not trace a line.
constexpr Vec3 kWobble{71, 53, 37};

}  // namespace

void BlastShake::Describe(Schema<BlastShake>& type) {
  type.Field("shakesCamera", &BlastShake::shakesCamera)
      .Field("strength", &BlastShake::strength)
      .Field("range", &BlastShake::range)
      .Field("duration", &BlastShake::duration);
}

void BlastShake::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!shakesCamera || !camera || camera->orthographic || age >= duration) return SetEnabled(false);
  const float nearness = InverseLerp(range, 0, Distance(position(), camera->position()));
  const auto offsetAt = [&](float time) { return glm::sin(kWobble * time) * InverseLerp(duration, 0, time); };
  // The turns add up to nothing, so a camera that nobody steers ends as it began.
  const Vec3 before = offsetAt(age);
  age += Time::delta();
  camera->object().Rotate((offsetAt(age) - before) * (strength * nearness));
}

}  // namespace rb
