/*
 * Runs a match from start to end in either mode. StartMultiplayerGameSession clears what the last
 * match left, places the player or the co-op wall and starts a search, whose sequence leads on
 * into play: a clock of seconds in deathmatch, a wave watched by the zombie spawner in co-op. Each
 * mode ends with its own finishing step, which shows the ranking, and then FinishMultiplayer, in
 * that order. In co-op, isFirstMultiplayerGame decides between the search, which creates the
 * allies, and going straight to the next wave with those already there. The session counts of lent
 * cars are kept here too.
 */
#include "multiplayer/match/multiplayer_controller.h"

#include <cctype>

#include "core/hub/continue_slider_script.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/pickups/pickup_generator.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/player_shooting.h"
#include "enemies/music/combat_music_activator.h"
#include "enemies/spawning/respawner.h"
#include "enemies/spawning/zombie_spawner.h"
#include "garage/cars/car_selector.h"
#include "garage/offers/random_offers.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_game_difficulty.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/guns/car_shooting.h"
#include "world/metro/enter_subway.h"
#include "world/metro/subway_controller.h"

namespace rb {
namespace {

constexpr std::string_view kMaxWaveKey = "COOP_MAX_WAVE";
constexpr int kSmgRefillBelow = 250;
constexpr float kSearchStep = 0.1f;  // seconds between the counts of the search
constexpr float kSearchHold = 1.5f;  // seconds with the final count
// The steps and the hold together set the length of a search: 25 steps of 0.1 s and 1.5 s of hold
// make 4 s in deathmatch, 15 steps make 3 s in co-op.
constexpr int kDeathmatchSearchSteps = 25;
constexpr int kCoOpSearchSteps = 15;
constexpr int kCoOpPlayersToFind = 10;
constexpr int kRowLength = 8;
constexpr float kZombieDropOffset = 4;  // along -x from the drop point
// Just longer than the camera's flight, 1.5 s still and 1.5 s moving, so the view has arrived when
// the dialog closes.
constexpr float kWaveDialogSeconds = 3.1f;
// The limit for zombies, bosses and kamikazes taken together.
constexpr int kMaxWave = 140;
constexpr int kCooldownSeconds = 10;
constexpr Vec3 kFlyInOffset = {40, 60, -45};
constexpr float kFlyInHold = 1.5f;  // seconds still, then as long moving
constexpr float kStreakGap = 6;     // seconds between kills of one streak
constexpr int kStreakKills = 3;
constexpr float kRampageRest = 8;  // seconds between voices

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold for letters outside
  // ASCII, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Size and colour travel inside the string, so the label it goes to has to read such markup.
std::string Red(int number) { return fmt::format("<size=55><color=#FF3F31>{}</color></size>", number); }

}  // namespace

void MultiplayerController::MultiplayerPosition::Describe(Schema<MultiplayerPosition>& type) {
  type.Field("position", &MultiplayerPosition::position)
      .Field("importanceFactor", &MultiplayerPosition::importanceFactor);
}

void MultiplayerController::MultiplayerCoOpPosition::Describe(Schema<MultiplayerCoOpPosition>& type) {
  type.Field("wall", &MultiplayerCoOpPosition::wall)
      .Field("importanceFactor", &MultiplayerCoOpPosition::importanceFactor);
}

// The two HUD objects are optional and are tested before use. The labels and the camera are used
// without a test, so the scene must supply them.
void MultiplayerController::Describe(Schema<MultiplayerController>& type) {
  type.Field("mainChar", &MultiplayerController::mainChar)
      .Field("playerCountLabel", &MultiplayerController::playerCountLabel)
      .Field("playerNameLabel", &MultiplayerController::playerNameLabel)
      .Field("multiPlayerPositions", &MultiplayerController::multiPlayerPositions)
      .Field("multiPlayerCoOpPositions", &MultiplayerController::multiPlayerCoOpPositions)
      .Field("coOpWallTemplate", &MultiplayerController::coOpWallTemplate)
      .Field("multiplayerTimer", &MultiplayerController::multiplayerTimer)
      .Field("currentWaveNumber", &MultiplayerController::currentWaveNumber)
      .Field("currentPlayersNumber", &MultiplayerController::currentPlayersNumber)
      .Field("currentZombiesNumber", &MultiplayerController::currentZombiesNumber)
      .Field("cooldownWaveText", &MultiplayerController::cooldownWaveText)
      .Field("cooldownTimer", &MultiplayerController::cooldownTimer)
      .Field("carUnlockedSessionsNumberText", &MultiplayerController::carUnlockedSessionsNumberText)
      .Field("playerCamera", &MultiplayerController::playerCamera)
      .Optional("deathmatchHud", &MultiplayerController::deathmatchHud)
      .Optional("coOpHud", &MultiplayerController::coOpHud)
      .Optional("playerName", &MultiplayerController::playerName)
      .Optional("coOpBotsNumber", &MultiplayerController::coOpBotsNumber)
      .Optional("multiplayerGameDuration", &MultiplayerController::multiplayerGameDuration)
      .Optional("multiplayerCarUnlockedSessionsNumber", &MultiplayerController::multiplayerCarUnlockedSessionsNumber)
      .Shown("isMultiplayerSessionInProgress", &MultiplayerController::isMultiplayerSessionInProgress)
      .Shown("isFirstMultiplayerGame", &MultiplayerController::isFirstMultiplayerGame)
      .Shown("continueCounter", &MultiplayerController::continueCounter)
      .Shown("currentWave", &MultiplayerController::currentWave)
      .Shown("timeLeft", &MultiplayerController::timeLeft)
      .Shown("carUnlockedGamesCounters", &MultiplayerController::carUnlockedGamesCounters)
      .Shown("importanceSum", &MultiplayerController::importanceSum)
      .Operation("StartMultiplayerGameSession", &MultiplayerController::StartMultiplayerGameSession)
      .Operation("FinishMultiplayer", &MultiplayerController::FinishMultiplayer)
      .Operation("IncrementContinueCounter", &MultiplayerController::IncrementContinueCounter)
      .Operation("ResetContinueCounter", &MultiplayerController::ResetContinueCounter)
      .Operation("ResetMultiplayerCoOpWaves", &MultiplayerController::ResetMultiplayerCoOpWaves)
      .Operation("ContinueAfterMultiplayerGunOffer", &MultiplayerController::ContinueAfterMultiplayerGunOffer)
      .Operation("PlayRampageAudio", &MultiplayerController::PlayRampageAudio)
      .Operation("CancelCooldown", &MultiplayerController::CancelCooldown)
      .Operation("SetCoOpWallsActive", &MultiplayerController::SetCoOpWallsActive)
      .Operation("SetCurrentWave", &MultiplayerController::SetCurrentWave)
      .Operation("FillCarUnlockedGamesCounter", &MultiplayerController::FillCarUnlockedGamesCounter);
}

void MultiplayerController::OnCreate() {
  Instance = this;
  CheckAndSaveMaxWavePrefs();
  // The sums have to be ready before OnStart, where the first place is drawn by weight. They are
  // not worked out again, so a factor changed later would not be reflected in them.
  for (const MultiplayerPosition& entry : multiPlayerPositions) importanceSum += entry.importanceFactor;
  for (const MultiplayerCoOpPosition& entry : multiPlayerCoOpPositions) importanceCoOpSum += entry.importanceFactor;
}

void MultiplayerController::OnStart() {
  // Read before a session can start at the end of this method, since the clock is set from this
  // length.
  multiplayerGameDuration = MirrorNumber("RCONF_MULTIPLAYER_GAME_DURATION", multiplayerGameDuration);
  // A count below zero would never run down, and lend the car for good.
  multiplayerCarUnlockedSessionsNumber =
      std::max(MirrorNumber("RCONF_MULTIPLAYER_CAR_UNLOCKED_SESSIONS_NUMBER", multiplayerCarUnlockedSessionsNumber), 0);
  // Gives "1 SESSION!" for one, and the plural for any other count, zero included.
  carUnlockedSessionsNumberText->SetText(
      fmt::format("{}{}", multiplayerCarUnlockedSessionsNumber,
                  multiplayerCarUnlockedSessionsNumber == 1 ? " SESSION!" : " SESSIONS!"));
  const mapManager& hub = *mapManager::Instance;
  if (hub.isMultiplayerCoOp) {
    // The order matters: a place is drawn, the wall is made, the wall is moved to the place, and
    // the drop points are looked up inside the wall.
    SetPlayerPosCoOp();
    coOpWall = Instantiate(coOpWallTemplate, &object());
    MultiplayerStats::Instance->SetTextVariables(*coOpWall);
    // Once the scientist's death is saved, he is hidden in the new wall; a wall without him is
    // accepted.
    if (Prefs::Has("Scientist_Killed")) {
      if (const Ref<Object> scientist = coOpWall->Find("Co-op_addons/Co-Op_mad_sc")) scientist->Hide();
    }
    SetNewWallPositionAndRotation();
    SetStartupPositions();
  } else if (hub.isMultiplayerGamplay) {
    SetPlayerPosMultiplayer();
    MovePlayerToStart();
  }
  // Until one of the tutorials is saved as passed, the player is only placed and no session starts
  // here.
  if (hub.isMultiplayerGamplay && (Prefs::Has("Tutorial_Passed") || Prefs::Has("Multiplayer_Tutorial_Passed"))) {
    StartMultiplayerGameSession();
  }
}

// Both timers only grow here; PlayRampageAudio sets them back to zero.
void MultiplayerController::OnFrame() {
  timeSinceLastKill += Time::delta();
  rampageAudioTimer += Time::delta();
}

void MultiplayerController::SetPlayerPosMultiplayer() {
  currentMultiplayerPosition =
      Draw(multiPlayerPositions, importanceSum, currentMultiplayerPosition, Random().Range(0.f, 1.f));
}

void MultiplayerController::SetPlayerPosCoOp() {
  currentMultiplayerCoOpPosition =
      Draw(multiPlayerCoOpPositions, importanceCoOpSum, currentMultiplayerCoOpPosition, Random().Range(0.f, 1.f));
}

void MultiplayerController::MovePlayerToStart() {
  // With no place drawn, the player stays where he is.
  if (!currentMultiplayerPosition) return;
  const Object& start = *currentMultiplayerPosition->position;
  mainChar->SetPose(start.position(), start.rotation());
}

// Needs both the wall and a drawn place; without either it does nothing. The entry's own wall
// serves only as a marker here, lending its position and rotation to the one wall made in OnStart.
void MultiplayerController::SetNewWallPositionAndRotation() {
  if (!coOpWall || !currentMultiplayerCoOpPosition) return;
  const Object& place = *currentMultiplayerCoOpPosition->wall;
  coOpWall->SetPose(place.position(), place.rotation());
}

// Either drop point may come out empty if the wall has no such child; CoOpWave then leaves out the
// step that needs it.
void MultiplayerController::SetStartupPositions() {
  if (!coOpWall) return;
  currentZombiesCoOpPosition = coOpWall->Find("ZombiesDropPosition");
  currentBotsCoOpPosition = coOpWall->Find("BotsDropPosition");
}

void MultiplayerController::SetCoOpWallsActive() {
  for (const MultiplayerCoOpPosition& entry : multiPlayerCoOpPositions) entry.wall->Show();
}

void MultiplayerController::SetPlayerPositionCoOp(Object& place) {
  mainChar->SetPose(place.position(), place.rotation());
}

// Called after RandomOffers has reset its unlocked weapons, so that the weapon in hand is settled
// again without them.
void MultiplayerController::ReResolveWeapon() {
  weaponsSelector& weapons = *weaponsSelector::Instance;
  weapons.CheckActiveWeapon_Fast();
  weapons.CheckActive_Img();
  weapons.Weapons_Activator();
}

// Also serves as the restart from an end screen, so everything an earlier match may have left
// running or open is stopped or closed before anything new begins. The order is clean-up, places,
// mode set-up, HUD and, last, the search.
void MultiplayerController::StartMultiplayerGameSession() {
  mapManager& hub = *mapManager::Instance;
  isMultiplayerSessionInProgress = true;
  hub.death->deathInMultiplayerSession = false;
  hub.StopAllSequences();
  continueSliderScript::Instance->Pause_Slider();
  // A player in a car gets out first, as a match begins on foot.
  if (!carSelector::Instance->isCharacterActive) carNearby::Instance->Exit_Car();
  carNearby::Instance->DisableCarNearByButtons();
  if (enterSubway::isInSubway) subwayController::Instance->Exit_Subyway_Unocked();
  hub.death->SetInitialGameSetting();
  PickupGenerator::Instance->DestroyAllGeneratedPickups();
  // Ends this component's own search, clock or wave. Without it, a restart during a match would
  // leave two sequences counting down the same timeLeft.
  StopSequences();
  // A loan is counted at the start of a session: a car entered with 2 has 1 left after the next
  // start and is gone after the one that follows.
  DecrementCarUnlockedGamesCounters();
  if (hub.isMultiplayerGamplay && Prefs::GetInt("Ammo_TMPSMG") < kSmgRefillBelow) {
    PlayerShooting::Instance->Ammo_TMPSMG_Update_New_Weapon();
  }
  RandomOffers::Instance->ResetMultiplayerUnlockedWeapons();
  // On the first game there is no earlier match whose lent weapons might still be in hand.
  if (!isFirstMultiplayerGame) ReResolveWeapon();

  if (hub.isMultiplayerCoOp) {
    // Unlike deathmatch, co-op does not remove its bots here, since the same allies fight on in
    // the next wave.
    MultiplayerStats::Instance->ResetKilledBotsSum();
    SetPlayerPosCoOp();
    SetNewWallPositionAndRotation();
    SetStartupPositions();
  } else {
    MultiplayerGameDifficulty::Instance->CalculateDifficulty();
    BotSpawner::Instance->RemoveAllBots();
    SetPlayerPosMultiplayer();
    MovePlayerToStart();
  }
  continueCounter = 0;
  MultiplayerStats::Instance->ClearScorePanel();

  if (!isFirstMultiplayerGame) {
    VehicleControl::Instance->StopPointEventsWhenCrash();
    hub.hud->PlayerUI_Enable();
    RandomOffers::Instance->ShowRandomMultiplayerWeaponOfferDialog();
  }
  // The set-up also closes the last end screen, which resumes the world. It runs after the weapon
  // offer may have opened and paused it, which is why the pause is set again below.
  hub.isMultiplayerCoOp ? SetupCoOp() : SetupDeathmatch();
  // Not before: the match tutorial has the top of the screen, and no one to rank.
  if (deathmatchHud) deathmatchHud->SetActive(!hub.isMultiplayerCoOp);
  if (coOpHud) coOpHud->SetActive(hub.isMultiplayerCoOp);
  MultiplayerStats::Instance->ShowScorePanel();
  hub.hud->MakeRoomForScores();
  CombatMusicActivator::Instance->Multi_EndScreen_Music_Stop();
  if (!hub.matchDialogs->IsMultiplayerGunOfferDialogDisplayed()) {
    StartSearchingForUsers();
  } else {
    hub.pause->Pause();  // closing the end screen under the offer let the world run on
  }
  // Cleared only after StartSearchingForUsers has read it. Cleared sooner, a first co-op game
  // would skip the search and so have no allies.
  isFirstMultiplayerGame = false;
  PlayerShooting::Instance->GunLight_Off();
}

// The spawner's loops are stopped before its record of places is emptied, so no loop works on it
// meanwhile. Location 0 is where the search then puts the first bots.
void MultiplayerController::SetupDeathmatch() {
  BotSpawner& spawner = *BotSpawner::Instance;
  spawner.StopSequences();
  spawner.visitedLocations.clear();
  spawner.currentLocation = 0;
  mapManager::Instance->matchDialogs->Exit_Dialog_MultiplayerEndRanking();
  MultiplayerStats::Instance->StopFakeScoreLoop();
  ResetTimeCounter();
}

void MultiplayerController::SetupCoOp() {
  // Stops the zombie count monitor and any cooldown still counting before the zombies are removed,
  // so neither is running when the field is suddenly empty.
  ZombieSpawner::Instance->StopSequences();
  mapManager::Instance->matchDialogs->Exit_Dialog_MultiplayerCoOpEndRanking();
  ZombieSpawner::Instance->RemoveAllZombies();
  // Co-op has no clock, so the text a deathmatch may have left is wiped.
  multiplayerTimer->SetText("");
  currentWaveNumber->SetText(Red(currentWave));
}

// Co-op is tested first and deathmatch is the remaining case. Only a first co-op game goes through
// the search; later ones start the wave at once with the allies kept from before.
void MultiplayerController::StartSearchingForUsers() {
  const mapManager& hub = *mapManager::Instance;
  if (hub.isMultiplayerCoOp) {
    CombatMusicActivator::Instance->Multi_EndScreen_Music_Start();
    if (isFirstMultiplayerGame) {
      hub.matchDialogs->Dialog_SearchingForUsers();
      Run(CoOpSearch());
    } else {
      Run(CoOpWave());
    }
  } else if (hub.isMultiplayerGamplay) {
    hub.matchDialogs->Dialog_SearchingForUsers();
    Run(DeathmatchSearch());
  }
}

// Comes after FinishDeathmatch or FinishCoOp, because the test at the end relies on the ranking
// being on screen already. It does the clean-up both modes share.
void MultiplayerController::FinishMultiplayer() {
  mapManager& hub = *mapManager::Instance;
  isMultiplayerSessionInProgress = false;
  RandomOffers::Instance->ResetMultiplayerUnlockedWeapons();
  PlayerShooting::Instance->SaveAmmoStats();
  ReResolveWeapon();
  hub.StopAllSequences();
  if (hub.death->dialog_wasted->active()) {
    hub.death->dialog_wasted->Hide();
    hub.death->ImageFade_Unfade();
  }
  if (hub.death->continueWastedPanel->active()) hub.death->Exit_Continue_Panel();
  // A continue video that was under way is of no use now, and would hold up every later countdown.
  HubDeath::isWastedAdPlaying = false;
  BotSpawner::Instance->StopSequences();
  BotSpawner::Instance->visitedLocations.clear();
  hub.death->CloseDialogsOnMultiplayerEnd();
  // The mode's end screen came up just before, and closing the panels above it let the world run on behind it, where
  // a grenade or a zombie could kill the player and lay the continue panel over the ranking.
  if (hub.matchDialogs->dialog_multiplayerEndRanking->active() ||
      hub.matchDialogs->dialog_multiplayerCoOpEndRanking->active()) {
    hub.pause->Pause();
  }
}

// The bots have to go along with the first-game flag: the next start runs the search again, which
// makes new allies, and the old ones would be added to them. The best wave in the prefs is left
// alone.
void MultiplayerController::ResetMultiplayerCoOpWaves() {
  BotSpawner::Instance->RemoveAllBots();
  currentWave = 1;
  isFirstMultiplayerGame = true;
}

// Deathmatch.

void MultiplayerController::ResetTimeCounter() {
  timeLeft = multiplayerGameDuration;
  ShowClock();
}

void MultiplayerController::ShowClock() {
  // A length below zero from the remote values ends the match at once; it shows as no time left.
  const int whole = std::max(static_cast<int>(timeLeft), 0);
  // Minutes and seconds, two digits each: 125 s shows as 02:05.
  multiplayerTimer->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

// Runs while the search dialog holds the world paused, so its waits must go on during a pause or
// the dialog would never close. It leads into the match by starting DeathmatchGameSession as its
// last step.
Sequence MultiplayerController::DeathmatchSearch() {
  // From 25 to 50, as the upper end is left out.
  const int players = Random().Range(25, 51);
  ShowPresetName();
  co_await Seconds(kSearchStep);
  for (int i = 0; i < kDeathmatchSearchSteps; ++i) {
    if (i > 0) co_await Seconds(kSearchStep);
    if (playerName.empty()) playerNameLabel->SetText(Upper(SetName::RandomBotName()));
    // Climbs evenly to the drawn number and is cut to a whole one: with 40 players the first step
    // shows 1 (1.6) and the last exactly 40.
    playerCountLabel->SetNumber(static_cast<int>(static_cast<double>(players) * (i + 1) / kDeathmatchSearchSteps));
  }
  // The name that stays is a fresh draw, not the last one shown. It is kept in playerName, so the
  // next search shows it from the start.
  if (playerName.empty()) playerName = SetName::RandomBotName();
  playerNameLabel->SetText(Upper(playerName));
  BotSpawner& spawner = *BotSpawner::Instance;
  // The bots are made while the dialog still covers the scene; ResumeCurrentBots sets them going
  // once it is closed.
  spawner.InstantiateInitialBotsInLocation(spawner.currentLocation, true);
  co_await Seconds(kSearchHold);

  mapManager::Instance->matchDialogs->Exit_Dialog_SearchingForUsers();
  spawner.ResumeCurrentBots();
  spawner.StartBotSpawningLoops();
  MultiplayerStats::Instance->StartNewFakeScoreLoop();
  Run(DeathmatchGameSession(multiplayerGameDuration));
}

// A name the scene gives the player stands on the search from its start, where a drawn one would run through names.
void MultiplayerController::ShowPresetName() {
  if (!playerName.empty()) playerNameLabel->SetText(Upper(playerName));
}

// Counts whole seconds with its own counter, while timeLeft serves the display. A length of zero
// or less skips the loop and ends the match at once.
Sequence MultiplayerController::DeathmatchGameSession(int sessionLength) {
  for (int elapsed = 0; elapsed < sessionLength; ++elapsed) {
    co_await Seconds(1);
    timeLeft -= 1;
    if (timeLeft >= 0) ShowClock();
  }
  FinishDeathmatch();
  FinishMultiplayer();
}

// Coins and the end screen are taken care of before the dialog shows, so it opens already filled
// in.
void MultiplayerController::FinishDeathmatch() {
  const mapManager& hub = *mapManager::Instance;
  MultiplayerStats& stats = *MultiplayerStats::Instance;
  BotSpawner::Instance->RemoveAllBots();
  stats.GiveCoinsForPlayerScore();
  stats.FillMultiplayerEndScreen();
  hub.matchDialogs->Dialog_MultiplayerEndRanking();
  stats.StopFakeScoreLoop();
  hub.analytics->_Firebase_session_bot_kill_count(stats.GetCurrentPlayerKills());
}

// Co-op.

Sequence MultiplayerController::CoOpSearch() {
  ShowPresetName();
  co_await Seconds(kSearchStep);
  for (int i = 0; i < kCoOpSearchSteps; ++i) {
    if (i > 0) co_await Seconds(kSearchStep);
    if (playerName.empty()) playerNameLabel->SetText(Upper(SetName::RandomBotName()));
    playerCountLabel->SetNumber(static_cast<int>(static_cast<double>(kCoOpPlayersToFind) * (i + 1) / kCoOpSearchSteps));
  }
  if (playerName.empty()) playerName = SetName::RandomBotName();
  playerNameLabel->SetText(Upper(playerName));
  BotSpawner& spawner = *BotSpawner::Instance;
  // Without a bot type or a drop point the player goes on alone. The allies are made only here, so
  // later waves depend on their being kept. The last type in the list is the one used.
  if (!spawner.botTypes.empty() && currentBotsCoOpPosition) {
    spawner.InstantiateBots(*mainChar, spawner.botTypes.back(), spawner.currentLocation,
                            currentBotsCoOpPosition->position(), currentBotsCoOpPosition->rotation(), kRowLength,
                            coOpBotsNumber, true, true);
  }
  co_await Seconds(kSearchHold);
  // The search dialog is still open at this point; CoOpWave closes it.
  Run(CoOpWave());
}

// Wave 1 keeps the starting figures, because the loop makes one draw fewer than the wave's number.
// Wave 4 gets three draws, each adding 5 zombies, 1 boss or 1 kamikaze with equal chance, so two
// runs of the same wave may differ.
MultiplayerController::WaveComposition MultiplayerController::ComposeWave(int wave) {
  WaveComposition w;
  for (int step = 1; step < wave; ++step) {
    switch (Random().Range(0, 3)) {
      case 0:
        w.zombies += 5;
        break;
      case 1:
        ++w.bosses;
        break;
      default:
        ++w.kamikazes;
        break;
    }
    CapWave(w);
  }
  return w;
}

// Brings the total down to 140 by giving up zombies first, then kamikazes, then bosses. 137
// zombies, 3 bosses and 2 kamikazes make 142, so 135 zombies stay. With no zombies, 80 bosses and
// 61 kamikazes, the zombies would come to -1 and are set to 0, and the kamikazes drop to 60.
void MultiplayerController::CapWave(WaveComposition& w) {
  if (w.zombies + w.bosses + w.kamikazes <= kMaxWave) return;
  w.zombies = kMaxWave - w.bosses - w.kamikazes;
  if (w.zombies >= 0) return;
  w.zombies = 0;
  w.kamikazes = kMaxWave - w.bosses;
  if (w.kamikazes >= 0) return;
  w.kamikazes = 0;
  w.bosses = kMaxWave;
}

// Everything is put in place before the wave dialog closes; only then are bots and zombies set
// going and the count monitor started.
Sequence MultiplayerController::CoOpWave() {
  const mapManager& hub = *mapManager::Instance;
  BotSpawner& spawner = *BotSpawner::Instance;
  // The allies were switched off at the end of the last wave, not destroyed; the count returned is
  // used for the label below.
  const int allies = spawner.EnableAllBots();
  if (currentBotsCoOpPosition) {
    spawner.MoveAllBotsToNewPosition(*mainChar, currentBotsCoOpPosition->position(),
                                     currentBotsCoOpPosition->rotation(), spawner.currentLocation, kRowLength, true);
  }
  // AnimatePlayerCamera starts from this, so it has to be set before that sequence runs.
  currentPlayerCoOpPosition = mainChar;
  spawner.RestoreFullBotsHealth();
  Respawner::Instance->UpdateZombiesActiveStatus();

  const WaveComposition wave = ComposeWave(currentWave);
  if (currentZombiesCoOpPosition) {
    const Object& drop = *currentZombiesCoOpPosition;
    ZombieSpawner::Instance->InstantiateZombies(drop.position() - kRight * kZombieDropOffset, drop.rotation(),
                                                kRowLength, wave.zombies, wave.bosses, wave.kamikazes, true);
  }
  // Closing the search resumes the world and the wave dialog pauses it again. In the other order,
  // the world would run on beneath the wave dialog.
  hub.matchDialogs->Exit_Dialog_SearchingForUsers();
  // The player is not among the bots, hence the one more: 4 allies show as 5.
  currentPlayersNumber->SetNumber(allies + 1);
  currentZombiesNumber->SetNumber(wave.zombies + wave.bosses + wave.kamikazes);
  hub.matchDialogs->Dialog_Wave();
  Run(AnimatePlayerCamera());
  co_await Seconds(kWaveDialogSeconds);

  hub.matchDialogs->Exit_Dialog_Wave();
  hub.sounds->Audio_MultiplayerFight();
  spawner.ResumeCurrentBots();
  ZombieSpawner::Instance->ResumeCurrentZombies();
  CoOpGameSession();
}

// Flies the camera from a point high above the player down to where the follow camera will stand.
// The start is taken once, the end anew on each frame.
Sequence MultiplayerController::AnimatePlayerCamera() {
  const Ref<Object> player = currentPlayerCoOpPosition;
  const Vec3 startPosition = player->position() + kFlyInOffset;
  const Quat startRotation = player->rotation() * Euler(55, -90, 0);
  VehicleCamera& follow = *VehicleCamera::Instance;
  // Held off during the flight so that only this sequence places the camera. It is switched on
  // again after the loop, including when the loop breaks off.
  follow.isCameraActive = false;
  playerCamera->SetPose(startPosition, startRotation);
  float elapsed = 0;
  co_await Seconds(kFlyInHold);
  while (elapsed < kFlyInHold) {
    co_await EndOfFrame();
    // The player may have gone during the wait, and the lines below read his pose.
    if (!player) break;
    elapsed += Time::delta();
    // Half way at 0.75 s. The limit makes the last frame, which usually runs past 1.5 s, land
    // exactly on the end pose.
    const float t = std::min(elapsed / kFlyInHold, 1.f);
    // It lands where the follow camera takes over, in the view he chose, not at his feet, which would show the
    // underside of the ground; found afresh each frame, for he may turn meanwhile.
    const Pose end = follow.OnFootPose(player->DrawnPose());
    playerCamera->SetPose(Slerp(startPosition, end.position, t), Slerp(startRotation, end.rotation, t));
  }
  follow.isCameraActive = true;
}

// Hands the wave over to the zombie spawner; no sequence of this component has to wait for its
// end.
void MultiplayerController::CoOpGameSession() { ZombieSpawner::Instance->StartZombieCountMonitor(); }

// Counts from 10 down to 1, a second each, and then ends the wave with the same two calls as
// CancelCooldown. A change to one ending belongs in the other too.
Sequence MultiplayerController::CooldownDialog() {
  const mapManager& hub = *mapManager::Instance;
  hub.sounds->Audio_MultiplayerVictory();
  // Names the wave just won, as FinishCoOp raises currentWave only afterwards.
  cooldownWaveText->SetText(fmt::format("WAVE {} COMPLETED", currentWave));
  hub.matchDialogs->Dialog_Cooldown();
  for (int counter = kCooldownSeconds; counter > 0; --counter) {
    cooldownTimer->SetText(Red(counter));
    co_await Seconds(1);
  }
  hub.matchDialogs->Exit_Dialog_Cooldown();
  FinishCoOp();
  FinishMultiplayer();
}

void MultiplayerController::CancelCooldown() {
  // The countdown runs on the zombie spawner; stopping that also ends its count monitor, which has done its work.
  if (!mapManager::Instance->matchDialogs->dialog_cooldown->active()) return;
  // Stopped first, or the countdown would reach its end as well and finish the wave a second time,
  // with coins given twice and a wave skipped.
  ZombieSpawner::Instance->StopSequences();
  mapManager::Instance->matchDialogs->Exit_Dialog_Cooldown();
  FinishCoOp();
  FinishMultiplayer();
}

void MultiplayerController::FinishCoOp() {
  const mapManager& hub = *mapManager::Instance;
  MultiplayerStats& stats = *MultiplayerStats::Instance;
  // Switched off and not removed, so EnableAllBots can bring the same allies back for the next
  // wave.
  BotSpawner::Instance->DisableAllBots();
  stats.GiveCoinsForPlayerScore();
  stats.FillMultiplayerCoOpEndScreen();
  hub.matchDialogs->Dialog_MultiplayerCoOpEndRanking();
  // Raised after the end screen is filled, so until then currentWave is still the wave just
  // played. The saved best is therefore the highest wave reached, not won: after winning wave 3 it
  // is 4.
  ++currentWave;
  CheckAndSaveMaxWavePrefs();
}

void MultiplayerController::CheckAndSaveMaxWavePrefs() {
  // The saved value is only ever raised, so starting again from wave 1 does not lose the best.
  if (Prefs::GetInt(kMaxWaveKey) < currentWave) Prefs::SetInt(kMaxWaveKey, currentWave);
}

// To be called once for each kill. Kills at 0, 4 and 9 s make a streak of three, as each gap is
// under 6 s, and the third brings the voice if the last one was more than 8 s ago. If it was not,
// the count stays and the next kill in time tries again.
void MultiplayerController::PlayRampageAudio() {
  if (rampageKillCounter == 0) {
    rampageKillCounter = 1;
  } else {
    ++rampageKillCounter;
    // A kill that comes too late ends the streak and is not counted itself; the one after it
    // starts again from 1.
    if (timeSinceLastKill >= kStreakGap) {
      rampageKillCounter = 0;
    } else if (rampageKillCounter >= kStreakKills && rampageAudioTimer > kRampageRest) {
      mapManager::Instance->sounds->Audio_MultiplayerRampage();
      rampageAudioTimer = 0;
      rampageKillCounter = 0;
    }
  }
  timeSinceLastKill = 0;
}

// Cars lent for a number of sessions.

void MultiplayerController::FillCarUnlockedGamesCounter(const std::string& carName) {
  // Sets the count afresh and does not add to it, so lending the same car again gives the full
  // number and no more.
  SetCarUnlockedGamesCounter(carName, multiplayerCarUnlockedSessionsNumber);
  if (carName == "TANK") {
    carShooting::Instance->Ammo_Tank_Update_New_Car();
  } else if (carName == "WAR_TRUCK" || carName == "TROOPCAR" || carName == "ARMY_TRUCK") {
    carShooting::Instance->Ammo_Rifle_Update_New_Car();
  }
}

// Zero takes an existing entry away. For a car without one it writes a zero, which stays until the
// next session start clears it.
void MultiplayerController::SetCarUnlockedGamesCounter(const std::string& carName, int count) {
  const auto found = carUnlockedGamesCounters.find(carName);
  if (count != 0 || found == carUnlockedGamesCounters.end()) {
    carUnlockedGamesCounters[carName] = count;
  } else {
    carUnlockedGamesCounters.erase(found);
  }
}

void MultiplayerController::DecrementCarUnlockedGamesCounters() {
  // The names are copied first, because erasing an entry while looping over the map itself would
  // break the loop.
  std::vector<std::string> names;
  for (const auto& [name, count] : carUnlockedGamesCounters) names.push_back(name);
  for (const std::string& name : names) {
    int& count = carUnlockedGamesCounters[name];
    // A count already at zero is not lowered further, only erased. The reference is dead after the
    // erase and must not be used beyond it.
    if (count > 0) --count;
    if (count == 0) carUnlockedGamesCounters.erase(name);
  }
}

}  // namespace rb
