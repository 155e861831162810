#include "platform/render/particles.h"

#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr size_t kMostParticles = 2000;
constexpr float kLongestTrail = 12;  // units in a frame; any more is a jump
constexpr float kShortestMark = 0.5f;
constexpr float kFarthest = 260;

// The height of the first roof or ground under a drop of weather, so that it falls on roofs and not through them into
// the rooms below. Moving things are looked through: the drop is not told when they go.
float ShelterUnder(Vec3 place) {
  constexpr float kDeepest = 40, kPastHit = 0.02f;
  constexpr int kMostBodies = 3;
  for (int i = 0; i < kMostBodies; ++i) {
    const std::optional<RayHit> hit = Raycast(place, -kUp, kDeepest, LayerMask::All(), Triggers::kIgnore);
    if (!hit) break;
    if (!hit->collider->body()) return hit->point.y;
    place = hit->point - kUp * kPastHit;
  }
  return -kInfinity;
}

}  // namespace

void Particles::Describe(Schema<Particles>& type) {
  type.Field("emitters", &Particles::emitters)
      .Field("rate", &Particles::rate)
      .Field("emissionEnabled", &Particles::emissionEnabled)
      .Field("startColor", &Particles::startColor)
      .Field("loop", &Particles::loop)
      .Field("duration", &Particles::duration)
      .Field("playOnShow", &Particles::playOnShow)
      .Field("followsCamera", &Particles::followsCamera)
      .Shown("playing", &Particles::playing)
      .Shown("count", &Particles::count)
      .Operation("Play", &Particles::Play)
      .Operation("Stop", &Particles::Stop);
}

template <class Visit>
void Particles::ForAll(const Object& below, const Visit& visit) const {
  if (Particles* effect = below.Get<Particles>()) visit(*effect);
  for (const Object* child : below.children()) {
    if (child->active()) ForAll(*child, visit);
  }
}

void Particles::Play() {
  ForAll(object(), [](Particles& effect) {
    if (!effect.emitting_) effect.Begin();
  });
}

void Particles::Restart() {
  ForAll(object(), [](Particles& effect) { effect.Begin(); });
}
void Particles::Stop() {
  ForAll(object(), [](Particles& effect) { effect.emitting_ = false; });
}
void Particles::Clear() {
  ForAll(object(), [](Particles& effect) { effect.alive.clear(); });
}

bool Particles::IsAlive() const {
  bool any = false;
  ForAll(object(), [&](Particles& effect) { any |= effect.playing(); });
  return any;
}

void Particles::OnEnable() {
  scatter = Scatter(static_cast<uint32_t>(object().id() + Time::frame() * 31));
  if (playOnShow) Begin();
}

void Particles::OnDisable() { Rest(); }

void Particles::Rest() {
  emitting_ = false;
  alive.clear();
  if (!std::exchange(ticking, false)) return;
  Drawable::OnDisable();
  std::ranges::replace(Renderer::Get().effects, this, nullptr);
}

// Only an effect that plays is in the renderer's lists. Its first particles wait for the end of the frame, so that the
// caller can still move it.
void Particles::Begin() {
  if (!running()) return;
  if (!std::exchange(ticking, true)) {
    Drawable::OnEnable();
    Renderer::Get().effects.push_back(this);
    clock = 0;
  }
  emitting_ = burstDue = true;
  stopsAt = clock + duration;
  owed.assign(emitters.size(), 0.99f);
}

// A camera that clears to a colour looks at a room, a showroom or a tunnel, which the renderer lights as indoors.
bool Particles::Indoors() {
  const Camera* camera = Camera::Main();
  return camera && camera->clear == Camera::Clear::kColor;
}

Pose Particles::Origin() const {
  const Camera* camera = followsCamera ? Camera::Main() : nullptr;
  return camera ? Pose{camera->position(), Euler(0, camera->object().eulerAngles().y, 0)} : object().DrawnPose();
}

void Particles::Advance(float seconds) {
  clock += seconds;
  std::erase_if(alive, [&](const Particle& particle) { return clock >= particle.bornAt + particle.life; });
  if (emitting_) Emit(seconds);
  emitting_ = emitting_ && (loop || clock < stopsAt);
  if (!playing()) Rest();
}

void Particles::Shift(Vec3 offset) {
  for (Particle& particle : alive) particle.position += offset;
  lastCamera += offset;
}

void Particles::Add(size_t emitter, const Pose& origin, float age) {
  if (alive.size() >= kMostParticles) alive.erase(alive.begin());
  Particle& particle = alive.emplace_back(emitters[emitter].Spawn(origin, scatter));
  particle.emitter = static_cast<uint32_t>(emitter);
  particle.bornAt = clock - age;
  if (followsCamera) particle.ground = std::max(particle.ground, ShelterUnder(particle.position));
}

void Particles::Emit(float seconds) {
  Pose origin = Origin();
  if (followsCamera && seconds > 0) {
    // Born ahead of a fast camera, or it would leave them all behind.
    constexpr float kLead = 0.4f;  // seconds
    const Vec3 moved = Flat(origin.position - std::exchange(lastCamera, origin.position));
    if (Length(moved) < kLongestTrail) origin.position += moved * (kLead / seconds);
  }
  const Vec3 now = origin.position;
  const bool first = std::exchange(burstDue, false);
  if (first || !emissionEnabled || Distance(now, lastPosition) > kLongestTrail) lastPosition = markEnd = now;
  if (!emissionEnabled) return;
  const bool markDue = Distance(now, markEnd) >= kShortestMark;
  for (size_t i = 0; i < emitters.size(); ++i) {
    if (emitters[i].look == Emitter::Look::kMark && markDue) {
      Add(i, origin, 0);
      alive.back().velocity = markEnd - now;
    }
    for (int n = first ? emitters[i].burst : 0; n > 0; --n) Add(i, origin, 0);
    // Spread over the frame's time and path, or a fast jet would come in clumps.
    for (owed[i] += rate * emitters[i].share * seconds; owed[i] >= 1; owed[i] -= 1) {
      const float ago = scatter.Next();
      origin.position = Lerp(now, lastPosition, ago);
      Add(i, origin, ago * seconds);
    }
    origin.position = now;
  }
  lastPosition = now;
  if (markDue) markEnd = now;
}

void Particles::Draw(DrawList& list) {
  const float limit = list.view.layerDistances[object().layer()];
  if (followsCamera ? list.view.lens.orthographic || Indoors()
                    : Distance(position(), list.view.position) > (limit > 0 ? limit : kFarthest))
    return;
  const Pose frame = object().DrawnPose();
  for (const Particle& particle : alive) {
    emitters[particle.emitter].Draw(particle, clock - particle.bornAt, frame, startColor ? &*startColor : nullptr,
                                    list);
  }
}

}  // namespace rb
