/*
 * Plays the car radio and keeps its stations going while they are not heard. PlayMusic or OnFrame
 * calls ChangeClip, which resumes the station's clip or draws another; Load fetches it, and
 * OnLoadCompleted starts it. The loading flag keeps those two from starting a second load
 * meanwhile. Each station has a Broadcast, whose pauseTimer grows while it is paused, so a return
 * finds the clip further on. InitRadio has to succeed before anything plays.
 */
#include "vehicles/radio/asset_car_radio.h"

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr std::string_view kStationKey = "CurrentRadioStation";
constexpr std::string_view kMutedKey = "IsRadioMuted";

// The desert has no hub to report to.
void Report(void (CityAnalytics::*event)()) {
  if (mapManager::Instance) (*mapManager::Instance->analytics.*event)();
}

// The list must not be empty. Taking the name out means that a clip does not come round again
// until its list has run dry and Refill fills it.
std::string TakeAny(std::vector<std::string>& names) {
  const auto taken = names.begin() + Random().Range(0, static_cast<int>(names.size()));
  std::string name = std::move(*taken);
  names.erase(taken);
  return name;
}

}  // namespace

void RadioStation::Describe(Schema<RadioStation>& type) {
  type.Field("clips", &RadioStation::clips).Field("interludes", &RadioStation::interludes);
}

void AssetCarRadio::Describe(Schema<AssetCarRadio>& type) {
  type.Field("clips", &AssetCarRadio::clips)
      .Field("changeRadioStation", &AssetCarRadio::changeRadioStation)
      .Field("audioSource", &AssetCarRadio::audioSource)
      .Field("noiseSource", &AssetCarRadio::noiseSource)
      .Field("radioSwitchButton", &AssetCarRadio::radioSwitchButton)
      .Field("radioOnButton", &AssetCarRadio::radioOnButton)
      .Field("radioOffButton", &AssetCarRadio::radioOffButton)
      .Field("interludeThreshold", &AssetCarRadio::interludeThreshold)
      .Shown("currentStation", &AssetCarRadio::currentStation)
      .Shown("radioEnabled", &AssetCarRadio::radioEnabled)
      .Shown("isPlaying", &AssetCarRadio::isPlaying)
      .Operation("InitRadio", &AssetCarRadio::InitRadio)
      .Operation("NextRadioStation", &AssetCarRadio::NextRadioStation)
      .Operation("Mute", &AssetCarRadio::Mute)
      .Operation("UnMute", &AssetCarRadio::UnMute);
}

void AssetCarRadio::OnStart() {
  const bool inMatch = mapManager::Instance && mapManager::Instance->isMultiplayerGamplay;
  if (!Prefs::Has("RCONF_RADIO_OFF") && (Prefs::Has("Tutorial_Passed") || inMatch)) InitRadio();
  ShowButtons();
}

void AssetCarRadio::InitRadio() {
  if (radioEnabled || clips.empty()) return;
  radioEnabled = true;
  currentStation = Prefs::GetInt(kStationKey);
  // A saved index may be too high for the present list: 5 with four stations becomes 0.
  if (currentStation < 0 || currentStation >= std::ssize(clips)) currentStation = 0;
  isMuted = Prefs::GetInt(kMutedKey) != 0;
  ShowButtons();
  broadcasts.assign(clips.size(), {});
  // Unpaused, so that the first ChangeClip draws a clip without trying to resume one or asking for
  // a random start.
  broadcasts[currentStation].paused = false;
  // A player who sits in a car is hidden, and the desert has none.
  if (!FindByTag(tags::kPlayer)) PlayMusic();
}

void AssetCarRadio::ShowButtons() {
  radioOnButton->SetActive(radioEnabled && isMuted);
  radioOffButton->SetActive(radioEnabled && !isMuted);
  radioSwitchButton->SetActive(radioEnabled && !isMuted);
}

void AssetCarRadio::PlayMusic() {
  if (!radioEnabled || isPlaying || isMuted) return;
  isPlaying = true;
  // With a load under way, OnLoadCompleted starts the clip, as it sees isPlaying.
  if (!loading) ChangeClip();
}

void AssetCarRadio::StopMusic() {
  if (!std::exchange(isPlaying, false)) return;
  LeaveStation();
  audioSource->Pause();
}

void AssetCarRadio::LeaveStation() {
  Broadcast& station = broadcasts[currentStation];
  // While a change is pending the source still holds the old station's clip, and a paused
  // station's timer has already moved on; in both cases the source's time would be wrong here.
  if (!station.paused && !changingStation) station.pauseTimer = audioSource->time();
  station.paused = true;
}

void AssetCarRadio::OnFrame() {
  if (!radioEnabled) return;
  for (Broadcast& station : broadcasts) {
    if (station.paused) station.pauseTimer += Time::delta();
  }
  if (!isPlaying) return;
  interludeTimer += Time::delta();
  // A silent source means that the clip has ended, unless a load is still running.
  if (!loading && (changingStation || !audioSource->isPlaying())) ChangeClip();
}

void AssetCarRadio::ChangeClip() {
  Broadcast& station = broadcasts[currentStation];
  Refill(station.availableClips, clips[currentStation].clips);
  Refill(station.availableInterludes, clips[currentStation].interludes);
  if (changingStation || station.paused) {
    // A clip left at 50 s of 180 s for 60 s resumes at 110 s. After 140 s away it would be over,
    // so a new one starts at a random point.
    if (!station.currentlyPlaying.empty() && station.lastClipLength > station.pauseTimer) return Load(true);
    station.randomRewind = true;
  }
  if (station.availableClips.empty()) return;
  const bool interlude = !station.availableInterludes.empty() && interludeTimer > interludeThreshold;
  if (interlude) interludeTimer = 0;
  station.currentlyPlaying = TakeAny(interlude ? station.availableInterludes : station.availableClips);
  // The length is unknown until the load ends; 0 keeps a clip that never started from being
  // resumed.
  station.lastClipLength = 0;
  Load(false);
}

void AssetCarRadio::Refill(std::vector<std::string>& available, const std::vector<std::string>& all) {
  if (!available.empty()) return;
  // Clips that failed to load are left out, so they are not drawn again.
  std::ranges::copy_if(all, std::back_inserter(available),
                       [&](const auto& name) { return !errorClips.contains(name); });
  if (!available.empty() || !std::exchange(radioEnabled, false)) return;
  ShowButtons();
  Report(&CityAnalytics::_Firebase_Radio_notloaded);
}

void AssetCarRadio::Load(bool resuming) {
  loading = true;
  AudioClip::LoadAsync(broadcasts[currentStation].currentlyPlaying,
                       [self = Ref(this), index = currentStation, resuming](const Asset<AudioClip>& clip) {
                         if (self) self->OnLoadCompleted(self->broadcasts[index], clip, resuming);
                       });
}

void AssetCarRadio::OnLoadCompleted(Broadcast& station, const Asset<AudioClip>& clip, bool resuming) {
  loading = false;
  if (!clip) {
    errorClips.insert(std::exchange(station.currentlyPlaying, {}));
    if (isPlaying) ChangeClip();
    return;
  }
  if (!std::exchange(successNotified, true)) Report(&CityAnalytics::_Firebase_Radio_loaded);
  // A result for a station already left is dropped; changingStation is still set, so OnFrame loads
  // for the new one while the radio plays.
  if (&station != &broadcasts[currentStation]) return;

  const bool randomRewind = std::exchange(station.randomRewind, false);
  changingStation = station.paused = false;
  if (!isPlaying) return;
  station.lastClipLength = clip->length();
  audioSource->SetClip(clip);
  audioSource->SetTime(randomRewind ? Random().Range(0.0f, clip->length()) : resuming ? station.pauseTimer : 0);
  audioSource->Play();
  station.pauseTimer = 0;
}

void AssetCarRadio::NextRadioStation() {
  if (!radioEnabled) return;
  if (mapManager::Instance) mapManager::Instance->hud->Animator_Radio_Change();
  Report(&CityAnalytics::_Firebase_Radio_nextstation);
  Run(Retune());
}

Sequence AssetCarRadio::Retune() {
  noiseSource->Stop();
  noiseSource->PlayClip(Random().Pick(changeRadioStation));
  while (noiseSource->isPlaying()) co_await NextFrame();
  // Has to come before the index moves, as it stores the position in the current station.
  LeaveStation();
  currentStation = (currentStation + 1) % static_cast<int>(clips.size());
  Prefs::SetInt(kStationKey, currentStation);
  broadcasts[currentStation].paused = !isPlaying;
  // Makes OnFrame change clips though the old one is still sounding.
  changingStation = true;
}

void AssetCarRadio::Mute() {
  Report(&CityAnalytics::_Firebase_Radio_OFF);
  SetMuted(true);
  StopMusic();
}

void AssetCarRadio::UnMute() {
  Report(&CityAnalytics::_Firebase_Radio_ON);
  // PlayMusic does nothing while muted, so the flag is cleared first.
  SetMuted(false);
  PlayMusic();
}

void AssetCarRadio::SetMuted(bool muted) {
  isMuted = muted;
  Prefs::SetInt(kMutedKey, muted);
  ShowButtons();
}

}  // namespace rb
