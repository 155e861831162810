/*
 * Plays short sounds for the scene: drips on a repeating call, remarks while the player stays in a
 * trigger, a pick stroke on an animation's request and groans in the menu. The components share no
 * state; the sounds start from scene callbacks, timed calls or registered operations.
 */
#include "world/sound/ambient_sounds.h"

#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kDripPeriod = 2;  // seconds
constexpr float kRemarkPeriod = 7;
constexpr float kGroanPeriod = 5;
constexpr int kLatestFirstGroan = 3;

}  // namespace

void audio_droplets::Describe(Schema<audio_droplets>& type) {
  type.Field("_asor_drops", &audio_droplets::_asor_drops).Field("sound_drops", &audio_droplets::sound_drops);
}

void audio_droplets::OnEnable() {
  CallEvery("Start_Droplets", kDripPeriod, kDripPeriod, &audio_droplets::Start_Droplets);
}

void audio_droplets::Start_Droplets() {
  if (!sound_drops.empty()) _asor_drops->PlayClip(Random().Pick(sound_drops));
}

void NPCRandomSounds::Describe(Schema<NPCRandomSounds>& type) { type.Field("clips", &NPCRandomSounds::clips); }

void NPCRandomSounds::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  // The time is kept when the player leaves, so short visits add up. From its start at 6 it passes
  // 7 after just over a second.
  timer += Time::kStep;
  if (timer <= kRemarkPeriod) return;
  timer = 0;
  if (!clips.empty()) Get<AudioSource>()->PlayClip(Random().Pick(clips));
}

void kopalniaSoundEvent::Describe(Schema<kopalniaSoundEvent>& type) {
  type.Operation("Melee_TwoHands_Event_Kopalnia", &kopalniaSoundEvent::Melee_TwoHands_Event_Kopalnia);
}

void kopalniaSoundEvent::Melee_TwoHands_Event_Kopalnia() {
  const Ref<AudioSource> kopalniaAudio = Get<AudioSource>();
  // A stroke that comes while the last one still rings starts the sound afresh.
  kopalniaAudio->Stop();
  kopalniaAudio->Play();
}

void menurandomZombieSounds::OnStart() {
  // A random whole second from 0 to 3, so that several zombies need not groan together.
  const auto first = static_cast<float>(Random().Range(0, kLatestFirstGroan + 1));
  CallEvery("Audio_Menu_Zombie", first, kGroanPeriod, [this] { Get<AudioSource>()->Play(); });
}

void scriptforzombiemenu::Describe(Schema<scriptforzombiemenu>& type) {
  type.Operation("Zombie_Footsteps", &scriptforzombiemenu::Zombie_Footsteps);
}

}  // namespace rb
