/*
 * Plays the desert's one-off effects and makes its music give way to the radio. SetMusic switches
 * the music's object while OnFrame moves only its volume, so the player's choice and the radio do
 * not undo each other.
 */
#include "vehicles/demolition/desert_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// A whole fade takes a third of a second, in steps of 0.05 at 60 frames a second.
constexpr float kMusicFadeRate = 3;  // of the full volume, a second

}  // namespace

void DesertSounds::Describe(Schema<DesertSounds>& type) {
  type.Field("audioS", &DesertSounds::audioS)
      .Field("musicObject", &DesertSounds::musicObject)
      .Field("radio", &DesertSounds::radio)
      .Field("sound_slowdown", &DesertSounds::sound_slowdown)
      .Field("sound_enddemol", &DesertSounds::sound_enddemol)
      .Field("sound_timerTick", &DesertSounds::sound_timerTick)
      .Field("sound_thunder", &DesertSounds::sound_thunder)
      .Field("sound_thunders", &DesertSounds::sound_thunders)
      .Operation("Audio_Thunder", &DesertSounds::Audio_Thunder);
}

void DesertSounds::OnFrame() {
  // The entries are used without a check, so the list must hold no empty reference. An empty list
  // leaves the music at full volume.
  const bool radioOn = std::ranges::any_of(radio, [](const Ref<AudioSource>& source) { return source->isPlaying(); });
  musicObject->SetVolume(MoveTowards(musicObject->volume(), radioOn ? 0.f : 1.f, kMusicFadeRate * Time::delta()));
}

void DesertSounds::SetMusic(bool on) { musicObject->object().SetActive(on); }
void DesertSounds::PlayStart() { audioS->PlayOneShot(sound_slowdown); }
void DesertSounds::PlayTick() { audioS->PlayOneShot(sound_timerTick); }

void DesertSounds::PlayEnd() {
  // The saved choice is not touched, so the next scene starts by it.
  SetMusic(false);
  audioS->PlayOneShot(sound_enddemol);
}

void DesertSounds::Audio_Random_Thunder() { audioS->PlayClip(Random().Pick(sound_thunders)); }
void DesertSounds::Audio_Thunder() { audioS->PlayOneShot(sound_thunder); }

}  // namespace rb
