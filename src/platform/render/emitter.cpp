/*
 * Turns an emitter's settings into particles and draws them from their birth state alone, so
 * nothing is stepped from frame to frame. Spawn picks the random values once and stores them in
 * the particle; Draw works out place, speed, size and colour from its age and adds the result to
 * the list's cubes, sprites or decals. The two must agree on space: an attached particle is born
 * in the object's space and Draw moves it by the frame, while others are born in the world.
 */
#include "platform/render/emitter.h"

#include "platform/render/draw_list.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kOffGround = 0.04f;

Color ColorAt(const std::vector<Color>& colors, float share) {
  if (colors.size() < 2) return colors.empty() ? Color() : colors[0];
  // With three colours, share 0.5 gives place 1, the middle colour. At share 1 place is 2, but
  // index is held at 1, so index + 1 stays in the list and the blend ends on the last colour.
  const float place = share * static_cast<float>(colors.size() - 1);
  const size_t index = std::min(static_cast<size_t>(place), colors.size() - 2);
  return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

void AddRing(DrawList& list, Vec3 centre, float radius, Vec4 color) {
  constexpr int kSides = 20;
  const auto corner = [&](int i, float reach, float shape) {
    const float angle = static_cast<float>(i) * 2 * kPi / kSides;
    return SpriteList::Corner{centre + Vec3(std::sin(angle), 0, std::cos(angle)) * radius * reach, {shape, 0}, color};
  };
  // The last quad's i + 1 reaches the full turn and so closes the ring.
  for (int i = 0; i < kSides; ++i)
    list.sprites.Add(corner(i, 0.6f, 1), corner(i, 1, 0), corner(i + 1, 1, 0), corner(i + 1, 0.6f, 1));
}

}  // namespace

void Emitter::Describe(Schema<Emitter>& type) {
  type.Field("look", &Emitter::look)
      .Field("burst", &Emitter::burst)
      .Field("share", &Emitter::share)
      .Field("life", &Emitter::life)
      .Field("size", &Emitter::size)
      .Field("grow", &Emitter::grow)
      .Field("speed", &Emitter::speed)
      .Field("direction", &Emitter::direction)
      .Field("spread", &Emitter::spread)
      .Field("at", &Emitter::at)
      .Field("box", &Emitter::box)
      .Field("gravity", &Emitter::gravity)
      .Field("drag", &Emitter::drag)
      .Field("spin", &Emitter::spin)
      .Field("stretch", &Emitter::stretch)
      .Field("floor", &Emitter::floor)
      .Field("attached", &Emitter::attached)
      .Field("upright", &Emitter::upright)
      .Field("colors", &Emitter::colors);
}

Particle Emitter::Spawn(const Pose& origin, Scatter& scatter) const {
  const Pose frame = attached ? Pose() : Pose{origin.position, upright ? kNoRotation : origin.rotation, origin.scale};
  // Even over a cap of the sphere.
  const float along = scatter.Between(std::cos(Radians(spread)), 1), turn = scatter.Between(0, 2 * kPi);
  // A uniform cosine spreads headings evenly by area; a spread of 180 lets it run from -1 to 1.
  // The max keeps rounding from putting a negative number under the root.
  const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - along * along, 0.0f));
  const Vec3 heading = frame.rotation * FromToRotation(kForward, direction) * Vec3(across, along);
  // Size takes the origin's scale even when attached, because Draw scales place and velocity by
  // the frame but not the width.
  return {.position = frame.Apply(at + box * scatter.InCube() * 0.5f),
          .velocity = heading * scatter.Between(speed) * frame.scale.x,
          .bornAt = 0,
          .life = scatter.Between(life),
          .size = scatter.Between(size) * origin.scale.x,
          .chance = scatter.Next(),
          .ground = frame.position.y + floor,
          .emitter = 0};
}

void Emitter::Draw(const Particle& particle, float age, const Pose& frame, const Color* recolor, DrawList& list) const {
  const View& view = list.view;
  const float lived = Clamp01(age / particle.life);
  // Under drag the start speed dies away while gravity builds up to a steady fall.
  const float kept = std::exp(-drag * age), carried = drag > 0 ? (1 - kept) / drag : age;
  // The time integral of carried, as carried is that of kept. With drag 2 and age 1, kept is about
  // 0.14, carried 0.43 and fallen 0.28, against 0.5 without drag.
  const float fallen = drag > 0 ? (age - carried) / drag : age * age / 2;
  Vec3 place =
      particle.position + (look == Look::kMark ? Vec3(0) : particle.velocity * carried - kUp * gravity * fallen);
  Vec3 velocity = particle.velocity * kept - kUp * gravity * carried;
  float width = particle.size * Lerp(1.0f, grow, 1 - (1 - lived) * (1 - lived));
  // Relies on the order of Look: kCube and kEmber come first and are the ones that land, resting
  // half their width above the ground.
  const bool landed = place.y < particle.ground + width / 2 && look <= Look::kEmber;
  if (landed) place.y = particle.ground + width / 2;
  // A drop is gone once it has come down to its ground.
  if (look == Look::kStreak && place.y < particle.ground) return;
  // Comes after the ground tests, since an attached particle's ground is a height in the object's
  // space.
  if (attached) {
    place = frame.Apply(place);
    velocity = frame.rotation * velocity * frame.scale.x;
  }
  if (!view.Sees(place, width * 2 + Length(velocity) * stretch)) return;

  Color color = ColorAt(colors, lived);
  // Keeps the brightest channel of the particle's own colour as a factor on recolor: (0.5, 0.2,
  // 0.1) under pure red becomes (0.5, 0, 0).
  if (recolor) color = (*recolor * std::max({color.r, color.g, color.b})).WithAlpha(color.a * recolor->a);
  const bool glows = look == Look::kGlow || look == Look::kSpark || look == Look::kRing;
  // What comes right up to the eye gets out of the way, for the player's sake and the frame rate's.
  const float clearance = InverseLerp(width * 0.8f, width * 2.5f + 0.3f, Distance(place, view.position));
  Vec4 blended = Premultiplied(color, glows) * clearance;
  if (!glows) blended *= Vec4(glm::min(list.lighting.ambient * 1.25f + list.lighting.sun * 0.5f, 1.0f), 1);
  switch (look) {
    case Look::kCube:
    case Look::kEmber: {
      // Cubes cannot fade, so they swell in and shrink away.
      width *= InverseLerp(1, 0.6f, lived) * Lerp(0.5f, 1.0f, lived * 10) * clearance;
      const Vec3 axis = glm::normalize(Vec3(std::sin(particle.chance * 40), 0.6f, std::cos(particle.chance * 70)));
      // Taken from the stored chance, so a cube keeps its turn from one frame to the next. With
      // chance 0.75, spin 180 and age 1 it is 270 + 90 degrees; once landed, the 270 alone.
      const float angle = particle.chance * 360 + (landed ? 0 : spin * age * (particle.chance * 2 - 1));
      const float shade = look == Look::kCube ? 0.85f + 0.15f * particle.chance : 1;
      return list.AddCube(place, AngleAxis(angle, landed ? kUp : axis), width, color * shade, look == Look::kEmber);
    }
    case Look::kPuff:
    case Look::kGlow:
      // Under premultiplied blending, alpha 0 adds light and covers nothing.
      if (look == Look::kGlow) blended.a = 0;
      return list.sprites.AddSpot(place, view.right * width, view.up * width, blended);
    case Look::kStreak:
    case Look::kSpark:
      // Never thinner than 1.2 pixels, however far away.
      width = std::max(width, 1.2f / view.PixelsPerUnit(Distance(place, view.position)));
      // The tail reaches back no further than the particle's age, so it does not start before the
      // place of birth.
      return list.sprites.AddBeam(view.position, place - velocity * std::min(stretch, age), place, Vec2(width),
                                  blended * 0.2f, blended);
    case Look::kMark: {
      // A mark's velocity is its whole span and its position the start, so half of it leads to the
      // centre.
      const Vec3 half = particle.velocity / 2.0f;
      return list.decals.AddSpot(place + half + kUp * kOffGround, Normalized(glm::cross(kUp, half)) * width / 2.0f,
                                 half, blended, {0.5f, 0});
    }
    case Look::kRing:
      return AddRing(list, place + kUp * kOffGround, width, blended);
  }
}

}  // namespace rb
