/*
 * Signs the player in to the game service and sends it the saved scores and earned achievements.
 * One component addresses entries by id, remembers a successful sign-in under a saved key and
 * reports when a button is pressed; the other addresses them by name and reports at the start of
 * the menu. Both register their catalogue there before authenticating. Answers come through
 * callbacks that hold a Ref to the component and test it, since it may be gone by then.
 */
#include "services/social/sign_in.h"

#include "platform/base/log.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/social/service_reports.h"

namespace rb {
namespace {

constexpr char kSignedIn[] = "GPGS_OK";
constexpr int kMenuSceneIndex = 0;
constexpr double kComplete = 100.0;  // percent

void UpdateLeaderboards() {
  if (!GameServices::IsAuthenticated()) return;
  for (const ServiceReport& board : Leaderboards())
    GameServices::ReportScore(ScoreOf(board), IdOf(board, Addressing::kById));
}

void UpdateAchievements() {
  // Comes before the sign-in check, so the status is saved offline too, and before the loop, so a
  // status just reached is reported in the same pass.
  UpdateKillerStatus();
  if (!GameServices::IsAuthenticated()) return;
  for (const ServiceReport& achievement : ServiceAchievements()) {
    if (IsEarned(achievement)) GameServices::ReportProgress(IdOf(achievement, Addressing::kById), kComplete);
  }
}

}  // namespace

void GPautentication::Describe(Schema<GPautentication>& type) {
  type.Optional("signOutButton", &GPautentication::signOutButton)
      .Shown("mWaitingForAuth", &GPautentication::mWaitingForAuth)
      .Operation("LeaderboardsButton", &GPautentication::LeaderboardsButton)
      .Operation("AchievementsButton", &GPautentication::AchievementsButton)
      .Operation("ShowLeaderboards", &GPautentication::ShowLeaderboards)
      .Operation("ShowAchievements", &GPautentication::ShowAchievements)
      .Operation("SignOut", &GPautentication::SignOut);
}

void GPautentication::OnCreate() { Instance = this; }

void GPautentication::OnStart() {
  if (Scenes::activeIndex() != kMenuSceneIndex) return;
  GameServices::Activate(MakeCatalogue(Addressing::kById));
  ShowSignOutButton();
  // Only a player who has signed in before is signed in silently; anyone else has to press a
  // button first.
  if (!Prefs::Has(kSignedIn) || mWaitingForAuth || GameServices::IsAuthenticated()) return;
  // Set before the call, because an answer given at once would otherwise be overwritten and leave
  // the flag stuck.
  mWaitingForAuth = true;
  GameServices::AuthenticateSilently([self = Ref(this)](bool) {
    if (self) self->mWaitingForAuth = false;
  });
}

void GPautentication::LeaderboardsButton() { OpenScreen(UpdateLeaderboards, GameServices::ShowLeaderboards); }
void GPautentication::AchievementsButton() { OpenScreen(UpdateAchievements, GameServices::ShowAchievements); }
void GPautentication::ShowLeaderboards() { GameServices::ShowLeaderboards(); }
void GPautentication::ShowAchievements() { GameServices::ShowAchievements(); }

void GPautentication::SignOut() {
  GameServices::SignOut();
  // Must precede the refresh below, which reads this key. Without the key the next start does not
  // sign in silently either.
  Prefs::Delete(kSignedIn);
  ShowSignOutButton();
}

void GPautentication::ShowSignOutButton() {
  if (signOutButton) signOutButton->SetActive(Prefs::Has(kSignedIn));
}

// The spinner runs only while a sign-in of this button is waiting for its answer, which stops it.
void GPautentication::OpenScreen(Step update, Step show) {
  // The key tells of an earlier sign-in, not of one in force now: the update sends nothing while
  // the service is not authenticated, and the screen is requested either way.
  if (Prefs::Has(kSignedIn)) {
    update();
    return show();
  }
  if (mWaitingForAuth || GameServices::IsAuthenticated()) return;

  ActivityIndicator::Start();
  Log::Info("Authenticating...");
  mWaitingForAuth = true;
  GameServices::Authenticate([self = Ref(this), show](bool success) {
    ActivityIndicator::Stop();
    if (self) self->mWaitingForAuth = false;
    if (!success) return;
    Prefs::SetString(kSignedIn, "Authenticated");
    Log::Info("Successfully authenticated");
    UpdateLeaderboards();
    UpdateAchievements();
    // Saving the key and reporting need no component, so they are done even if it is gone; the
    // button and the screen are left out then.
    if (!self) return;
    self->ShowSignOutButton();
    show();
  });
}

void GameCenter::Describe(Schema<GameCenter>& type) {
  type.Shown("loginSuccessful", &GameCenter::loginSuccessful)
      .Operation("Button_ShowLeaderbord", &GameCenter::Button_ShowLeaderbord)
      .Operation("Button_ShowAchievements", &GameCenter::Button_ShowAchievements);
}

void GameCenter::OnStart() {
  if (Scenes::activeIndex() != kMenuSceneIndex) return;
  GameServices::Activate(MakeCatalogue(Addressing::kByName));
  SignIn();
  constexpr int kBoardOrder[] = {1, 0, 2, 3};  // Demolition first
  for (const int index : kBoardOrder) {
    const ServiceReport& board = Leaderboards()[index];
    if (!GameServices::IsAuthenticated()) continue;
    // The score is read now and carried by value, while the board is a reference into a constant
    // table, so both outlast this loop.
    Report(board.name, [&board, score = ScoreOf(board)] { GameServices::ReportScore(score, board.name); });
  }
  UpdateKillerStatus();
  for (const ServiceReport& achievement : ServiceAchievements()) {
    if (!IsEarned(achievement)) continue;
    Report(achievement.name, [&achievement] { GameServices::ReportProgress(achievement.name, kComplete); });
  }
}

void GameCenter::Button_ShowLeaderbord() {
  SignIn();
  GameServices::ShowLeaderboards();
}

void GameCenter::Button_ShowAchievements() {
  SignIn();
  GameServices::ShowAchievements();
}

void GameCenter::SignIn(std::function<void(bool)> then) {
  // After an earlier success the callback runs at once, before SignIn returns. A failure leaves
  // the flag unset, so the next call authenticates again.
  if (loginSuccessful) return then ? then(true) : void();
  GameServices::Authenticate([self = Ref(this), then](bool success) {
    if (self && success) self->loginSuccessful = true;
    if (then) then(success);
  });
}

void GameCenter::Report(const std::string& name, std::function<void()> send) {
  // Both are copied into the callback, because the answer may come after this function has
  // returned.
  SignIn([name, send](bool success) { success ? send() : Log::Info("unsuccessful upload to {}", name); });
}

}  // namespace rb
