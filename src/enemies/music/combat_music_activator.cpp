#include "enemies/music/combat_music_activator.h"

#include "core/tags.h"
#include "enemies/groups/group_controller.h"
#include "enemies/music/audio_fade.h"
#include "enemies/spawning/respawner.h"
#include "enemies/surroundings.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kFadeTime = 2;     // seconds
constexpr float kGiveWayRate = 1;  // of the full volume, a second

// How many it takes to put a walker in danger.
constexpr int kRunners = 3;
constexpr int kThrowers = 2;
constexpr int kCrowd = 10;

}  // namespace

void CombatMusicActivator::Describe(Schema<CombatMusicActivator>& type) {
  type.Field("clips", &CombatMusicActivator::clips)
      .Field("musicActivationDistance", &CombatMusicActivator::musicActivationDistance)
      .Field("musicCooldownTime", &CombatMusicActivator::musicCooldownTime)
      .Optional("radio", &CombatMusicActivator::radio)
      .Optional("story", &CombatMusicActivator::story)
      .Shown("isActivated", &CombatMusicActivator::isActivated)
      .Operation("Multi_EndScreen_Music_Start", &CombatMusicActivator::Multi_EndScreen_Music_Start)
      .Operation("Multi_EndScreen_Music_Stop", &CombatMusicActivator::Multi_EndScreen_Music_Stop);
}

void CombatMusicActivator::OnCreate() {
  Instance = this;
  audioSource = Get<AudioSource>();
}

void CombatMusicActivator::OnStart() {
  for (Object* group : FindAllByTag(tags::kZombieGroup)) {
    const Ref<GroupController> controller = group->Get<GroupController>();
    if (!controller) continue;  // an ambush
    controller->SetMusicActivationDistance(musicActivationDistance);
    groupControllers.push_back(controller);
  }
  Respawner::Instance->SetMusicActivationDistance(musicActivationDistance);
}

void CombatMusicActivator::OnFrame() {
  GiveWayToOneAnother();
  if (enemies::InMatch()) return;
  if (StoryPlays()) return GiveWayToTheStory();
  if (InDanger()) return StartMusic();
  musicCooldownTimer += Time::delta();
  if (isActivated && musicCooldownTimer > musicCooldownTime) StopMusic();
}

// One piece at a time. The story's pieces drown the others. Out of a match the music of danger drowns the radio; in a
// match the radio, which he chose, drowns the match's music.
void CombatMusicActivator::GiveWayToOneAnother() {
  const auto ease = [](AudioSource& source, bool down) {
    source.SetVolume(MoveTowards(source.volume(), down ? 0.f : 1.f, kGiveWayRate * Time::delta()));
  };
  const bool radioPlays = radio && radio->isPlaying();
  if (enemies::InMatch()) {
    ease(*audioSource, radioPlays || StoryPlays());
  } else if (radio) {
    ease(*radio, audioSource->isPlaying() || StoryPlays());
  }
}

bool CombatMusicActivator::StoryPlays() const { return story && story->isPlaying(); }

// A story piece, such as the church's as he goes in with zombies at his heels, takes the place of the music of danger
// at once, as it does that of another piece, and the danger waits for it to end.
void CombatMusicActivator::GiveWayToTheStory() {
  musicCooldownTimer = 0;
  if (!std::exchange(isActivated, false) && !audioSource->isPlaying()) return;
  StopSequence(fadeIn);
  StopSequence(fadeOut);
  audioSource->Stop();
}

bool CombatMusicActivator::InDanger() const {
  const Respawner& near = *Respawner::Instance;
  if (!enemies::PlayerIsOnFoot()) return near.kamikazeActivatingMusic > 0 && !enemies::PlayerDrivesTank();
  int fast = near.fastZombiesActivatingMusic;
  for (const GroupController* group : groupControllers) fast += group ? group->zombiesActivatingMusic : 0;
  return fast >= kRunners || near.grenadeZombiesActivatingMusic >= kThrowers || near.bossActivatingMusic > 0 ||
         near.kamikazeActivatingMusic > 0 || fast + near.slowZombiesActivatingMusic >= kCrowd;
}

void CombatMusicActivator::StartMusic() {
  musicCooldownTimer = 0;
  if (std::exchange(isActivated, true)) return;
  StopSequence(fadeOut);
  const bool fadingOut = audioSource->isPlaying();
  if (!fadingOut) audioSource->SetClip(Random().Pick(clips));
  fadeIn = Run(AudioFade::FadeIn(audioSource, kFadeTime, fadingOut ? audioSource->volume() : 0, 1));
}

void CombatMusicActivator::StopMusic() {
  isActivated = false;
  StopSequence(fadeIn);
  fadeOut = Run(AudioFade::FadeOut(audioSource, kFadeTime));
}

void CombatMusicActivator::Multi_EndScreen_Music_Start() { audioSource->PlayClip(Random().Pick(clips)); }

void CombatMusicActivator::Multi_EndScreen_Music_Stop() { audioSource->Stop(); }

}  // namespace rb
