#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// Clips by name: each is loaded only when its turn comes.
struct RadioStation {
  static void Describe(Schema<RadioStation>& type);

  std::vector<std::string> clips, interludes;
};

// The car radio. Its stations are live: one that nobody hears goes on, and is further along when he comes back.
class AssetCarRadio : public Component {
 public:
  static void Describe(Schema<AssetCarRadio>& type);
  static inline Ref<AssetCarRadio> Instance;

  void InitRadio();
  void PlayMusic();
  void StopMusic();
  void NextRadioStation();
  void Mute();
  void UnMute();
  int getCurrrentRadioStationNumber() const { return currentStation; }

 private:
  struct Broadcast {
    std::vector<std::string> availableClips, availableInterludes;  // not yet played in this pass
    std::string currentlyPlaying;
    float lastClipLength = 0;  // seconds
    float pauseTimer = 0;      // seconds into the clip, while nobody listens
    bool paused = true;
    bool randomRewind = true;  // the next clip is joined part-way through
  };

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void ShowButtons();
  void SetMuted(bool muted);
  void LeaveStation();
  Sequence Retune();
  void ChangeClip();
  void Refill(std::vector<std::string>& available, const std::vector<std::string>& all);
  void Load(bool resuming);
  void OnLoadCompleted(Broadcast& station, const Asset<AudioClip>& clip, bool resuming);

  std::vector<RadioStation> clips;
  std::vector<Asset<AudioClip>> changeRadioStation;  // bursts of noise
  Ref<AudioSource> audioSource, noiseSource;
  Ref<Object> radioSwitchButton, radioOnButton, radioOffButton;
  float interludeThreshold = 300;  // seconds of listening

  std::vector<Broadcast> broadcasts;  // by station
  std::set<std::string> errorClips;
  int currentStation = 0;
  float interludeTimer = 0;
  bool radioEnabled = false;
  bool isPlaying = false;  // it is meant to be heard
  bool isMuted = false;
  bool changingStation = false;
  bool loading = false;  // there is never more than one load under way
  bool successNotified = false;
};

}  // namespace rb
