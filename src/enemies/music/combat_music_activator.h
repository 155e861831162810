#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;
class GroupController;

// Fades the combat music in and out with the zombies near the player.
class CombatMusicActivator : public Component {
 public:
  static void Describe(Schema<CombatMusicActivator>& type);
  static inline Ref<CombatMusicActivator> Instance;

  // A track for a match, with no fade.
  void Multi_EndScreen_Music_Start();
  void Multi_EndScreen_Music_Stop();

  bool isActivated = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void GiveWayToOneAnother();
  bool StoryPlays() const;
  void GiveWayToTheStory();
  bool InDanger() const;
  void StartMusic();
  void StopMusic();

  std::vector<Asset<AudioClip>> clips;
  float musicActivationDistance = 50;
  float musicCooldownTime = 3;  // seconds of calm before the music fades

  Ref<AudioSource> audioSource;
  Ref<AudioSource> radio;  // the car radio's music, when the scene has one
  Ref<AudioSource> story;  // the story's pieces, when the scene has them
  std::vector<Ref<GroupController>> groupControllers;
  float musicCooldownTimer = 0;
  SequenceRef fadeIn, fadeOut;
};

}  // namespace rb
