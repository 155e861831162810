/*
 * Plays a list of web clips in random order. ChangeClip fetches one, and PlayFrom starts it and
 * books the next ChangeClip for its end, a chain that runs until StopMusic cancels it.
 */
#include "vehicles/radio/car_radio.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/net/http.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr std::string_view kNextClip = "ChangeClip";

}  // namespace

void CarRadio::Describe(Schema<CarRadio>& type) {
  type.Field("clips", &CarRadio::clips)
      .Field("audioSource", &CarRadio::audioSource)
      .Operation("PlayMusic", &CarRadio::PlayMusic)
      .Operation("StopMusic", &CarRadio::StopMusic);
}

void CarRadio::PlayMusic() {
  // A clip stopped at 40 s and resumed 25 s later goes on from 65 s; past its whole seconds, a new
  // one is fetched.
  const float reached = audioSource->time() + pauseTimer;
  if (std::exchange(paused, false) && myClip && reached <= std::floor(myClip->length())) {
    PlayFrom(reached);
  } else {
    ChangeClip();
  }
}

void CarRadio::StopMusic() {
  audioSource->Pause();
  CancelCalls(kNextClip);
  pauseTimer = 0;
  paused = true;
}

void CarRadio::OnFrame() {
  if (paused) pauseTimer += Time::delta();
}

void CarRadio::ChangeClip() {
  if (availableClips.empty()) availableClips = clips;
  if (availableClips.empty()) return;
  const std::string address = Random().Pick(availableClips);
  // Erasing by value means an address listed twice still plays once in a pass.
  std::erase(availableClips, address);
  Http::Get(address, [self = Ref(this)](HttpReply reply) {
    if (!self || self->paused || !reply.error.empty()) return;
    std::shared_ptr<AudioClip> clip = AudioClip::FromBytes("radio stream", std::move(reply.body));
    if (!clip) return;
    // The source gets the new clip before myClip lets go of the old one.
    self->audioSource->SetLooseClip(*clip);
    self->myClip = std::move(clip);
    self->PlayFrom(0);
  });
}

void CarRadio::PlayFrom(float seconds) {
  audioSource->SetTime(seconds);
  audioSource->Play();
  CancelCalls(kNextClip);
  CallAfter(kNextClip, std::floor(myClip->length()) - seconds, &CarRadio::ChangeClip);
}

}  // namespace rb
