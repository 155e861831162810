/*
 * Draws a glare in one of two ways: a near one as a halo at its object's place, a distant one as
 * spots on the sky plus ghosts in front of the eye. The distant way fades with the angle between
 * the view and the light, and draws nothing once that fade reaches zero or the sky has no corners.
 */
#include "platform/render/flare.h"

#include "platform/render/draw_list.h"
#include "platform/render/scatter.h"
#include "platform/scene/schema.h"

namespace rb {

void Flare::Look::Describe(Schema<Look>& type) {
  type.Field("color", &Look::color).Field("size", &Look::size).Field("ghosts", &Look::ghosts);
}

void Flare::Describe(Schema<Flare>& type) { type.Field("look", &Flare::look).Field("distant", &Flare::distant); }

void Flare::Draw(DrawList& list) {
  if (distant) return DrawDistant(list);
  if (!IsIn(list.view, position(), look.size)) return;
  const Pose at = object().DrawnPose();
  list.AddHalo(at.position, look.size * at.scale.x, look.color.rgb() * look.color.a);
}

void Flare::DrawDistant(DrawList& list) const {
  const View& view = list.view;
  const Vec3 towards = -object().forward();
  const float ahead = glm::dot(towards, view.forward);
  const float strength = InverseLerp(0.55f, 0.9f, ahead) * look.color.a;
  if (strength <= 0 || list.sky.corners.empty()) return;
  // The glare belongs to the sky, so that buildings hide it; the ghosts are in the lens, before everything.
  const float radius = look.size * std::tan(Radians(view.lens.fieldOfView / 2)) * 2;
  // Alpha 0 makes the premultiplied colour add to what lies behind it.
  const Vec4 color(look.color.rgb() * strength, 0);
  list.sky.AddSpot(towards, view.right * radius, view.up * radius, color * 0.4f);
  list.sky.AddSpot(towards, view.right * radius * 1.6f, view.up * radius * 0.05f, color * 0.5f);
  // Just beyond the near plane, so the ghosts are not clipped away.
  const float lens = view.lens.nearClip * 1.5f;
  // A fixed seed gives the ghosts the same sizes and tints in each frame.
  Scatter scatter(11);
  for (int i = 0; i < look.ghosts; ++i) {
    // At 1 a ghost sits in the middle of the picture, and beyond that on the side away from the
    // sun. Five ghosts fall at 0.35, 0.61, 0.87, 1.13 and 1.39.
    const float along = 0.35f + 1.3f * static_cast<float>(i) / static_cast<float>(look.ghosts);
    // Dividing by ahead puts the sun's point on the plane one unit in front of the eye. The
    // strength test above has already ruled out an ahead near zero.
    const Vec3 centre = view.position + glm::mix(towards / ahead, view.forward, along) * lens;
    const float size = scatter.Between(0.02f, 0.08f) * lens;
    list.sprites.AddDisc(centre, view.right * size, view.up * size,
                         color * Vec4(1.0f + 0.4f * scatter.InCube(), 0) * 0.06f);
  }
}

}  // namespace rb
