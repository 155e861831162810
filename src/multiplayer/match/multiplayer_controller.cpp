#include "multiplayer/match/multiplayer_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void MultiplayerController::Describe(Schema<MultiplayerController>& type) {
  type.Shown("isMultiplayerSessionInProgress", &MultiplayerController::isMultiplayerSessionInProgress)
      .Shown("continueCounter", &MultiplayerController::continueCounter)
      .Shown("currentWave", &MultiplayerController::currentWave)
      .Operation("StartMultiplayerGameSession", &MultiplayerController::StartMultiplayerGameSession)
      .Operation("FinishMultiplayer", &MultiplayerController::FinishMultiplayer)
      .Operation("IncrementContinueCounter", &MultiplayerController::IncrementContinueCounter)
      .Operation("ResetMultiplayerCoOpWaves", &MultiplayerController::ResetMultiplayerCoOpWaves)
      .Operation("ContinueAfterMultiplayerGunOffer", &MultiplayerController::ContinueAfterMultiplayerGunOffer)
      .Operation("PlayRampageAudio", &MultiplayerController::PlayRampageAudio)
      .Operation("FillCarUnlockedGamesCounter", &MultiplayerController::FillCarUnlockedGamesCounter);
}

void MultiplayerController::OnCreate() { Instance = this; }

void MultiplayerController::StartMultiplayerGameSession() {}                             // TODO(#11)
void MultiplayerController::FinishMultiplayer() {}                                       // TODO(#11)
void MultiplayerController::IncrementContinueCounter() {}                                // TODO(#11)
void MultiplayerController::ResetMultiplayerCoOpWaves() {}                               // TODO(#11)
void MultiplayerController::ContinueAfterMultiplayerGunOffer() {}                        // TODO(#11)
void MultiplayerController::PlayRampageAudio() {}                                        // TODO(#11)
Sequence MultiplayerController::CooldownDialog() { co_return; }                          // TODO(#11)
bool MultiplayerController::CheckIfCarUnlocked(const std::string&) const { return {}; }  // TODO(#11)
void MultiplayerController::FillCarUnlockedGamesCounter(const std::string&) {}           // TODO(#11)

}  // namespace rb
