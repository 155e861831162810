/*
 * Runs sign-in and keeps best results in LocalState. Authenticate gathers callbacks in
 * awaitingSignIn, and each path, silent, refused or through the dialog, ends in FinishSignIn,
 * which sets the state and answers them together. Activate supplies the catalogue that both
 * screens list. A report and a screen row meet only through the same id, from which the storage
 * key is built.
 */
#include "platform/services/game_services.h"

#include <algorithm>

#include "platform/base/main_thread.h"
#include "platform/services/local_state.h"
#include "platform/services/sheet.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

constexpr char kAccepted[] = "gameServices.accepted";
constexpr int kComplete = 100;  // percent

GameServices& Service() { return GetSystem<GameServices>(); }
std::string ScoreKey(const std::string& id) { return "gameServices.score." + id; }
std::string ProgressKey(const std::string& id) { return "gameServices.progress." + id; }

// Stores the larger of the old and new value: after 120, a report of 90 leaves 120. A missing key
// reads as 0, so a negative first score is kept as 0. The answer is fixed now, and a sign-out
// before the posted callback runs does not change it.
void KeepBest(const std::string& key, int64_t value, GameServices::Callback done) {
  const bool accepted = GameServices::IsAuthenticated();
  if (accepted) {
    LocalState::Record("game services", fmt::format("report {} = {}", key, value));
    LocalState::Set(key, std::max(LocalState::Number(key), value));
  }
  if (done) MainThread::Post([done = std::move(done), accepted] { done(accepted); });
}

Sheet& AddEntry(Sheet& screen, std::string_view prefab, const GameServices::Entry& entry) {
  Sheet& row = screen.AddRow("Entries", prefab);
  row.SetText("Name", entry.title);
  row.SetText("Hint", entry.hint);
  row.SetIcon("Icon", entry.icon);
  return row;
}

std::string PlayerText() {
  return GameServices::IsAuthenticated() ? Settings::Text("gameServices.playerName") : "Not signed in";
}

}  // namespace

void GameServices::Activate(Catalogue catalogue) {
  LocalState::Record("game services", "activate");
  Service().catalogue = std::move(catalogue);
}

bool GameServices::IsAuthenticated() { return Service().authenticated; }

// The callback is later called without a test, so it must hold a function.
void GameServices::Authenticate(Callback done) {
  LocalState::Record("game services", "authenticate");
  Service().awaitingSignIn.push_back(std::move(done));
  if (Service().awaitingSignIn.size() > 1) return;  // one dialog answers them all
  MainThread::Post([] {
    if (LocalState::Fails("signIn")) return Service().FinishSignIn(false);
    if (LocalState::Flag(kAccepted, false)) return Service().FinishSignIn(true);
    Service().AskToSignIn();
  });
}

void GameServices::AuthenticateSilently(Callback done) {
  // Set ahead of the request, so the posted step finds the acceptance and skips the dialog; the
  // signIn failure setting still wins.
  LocalState::Set(kAccepted, true);
  Authenticate(std::move(done));
}

void GameServices::SignOut() {
  LocalState::Record("game services", "sign out");
  // Without this the next Authenticate would sign the player in again without asking.
  LocalState::Set(kAccepted, false);
  Service().authenticated = false;
}

void GameServices::ReportScore(int64_t score, const std::string& leaderboard, Callback done) {
  KeepBest(ScoreKey(leaderboard), score, std::move(done));
}

void GameServices::ReportProgress(const std::string& achievement, double percent, Callback done) {
  // The cast drops the fraction, so 99.9 is kept as 99 and does not yet count as complete.
  KeepBest(ProgressKey(achievement), static_cast<int64_t>(percent), std::move(done));
}

void GameServices::ShowLeaderboards() {
  Sheet& screen = Sheet::Open("leaderboards");
  screen.SetText("Player", PlayerText());
  for (const Entry& board : Service().catalogue.leaderboards) {
    AddEntry(screen, "leaderboard_row", board).SetText("Score", std::to_string(LocalState::Number(ScoreKey(board.id))));
  }
}

void GameServices::ShowAchievements() {
  Sheet& screen = Sheet::Open("achievements");
  const std::vector<Entry>& achievements = Service().catalogue.achievements;
  int earned = 0;
  for (const Entry& achievement : achievements) {
    const bool complete = LocalState::Number(ProgressKey(achievement.id)) >= kComplete;
    // The flag serves as an index: 1 for complete, 0 for not yet.
    AddEntry(screen, "achievement_row", achievement).ShowOnly("State", complete);
    earned += complete;
  }
  screen.SetText("Player", fmt::format("{}: {} of {}", PlayerText(), earned, achievements.size()));
}

void GameServices::AskToSignIn() {
  Sheet& dialog = Sheet::Open("sign_in");
  dialog.SetText("Player", Settings::Text("gameServices.playerName"));
  dialog.onChoice = [](Sheet& sheet, const std::string&) {
    LocalState::Set(kAccepted, true);
    sheet.Close();
  };
  // A choice and a plain dismissal both end here; only a choice has set the flag, so dismissing
  // reports failure.
  dialog.onClosed = [this] { FinishSignIn(LocalState::Flag(kAccepted, false)); };
}

void GameServices::FinishSignIn(bool success) {
  authenticated = success;
  // The list is emptied before the calls, so a callback that asks to sign in again starts a new
  // round instead of changing the list being walked.
  for (const Callback& done : std::exchange(awaitingSignIn, {})) done(success);
}

// Starts are not counted: a second one keeps the same spinner, and one Stop ends them all.
void ActivityIndicator::Start() {
  if (!spinner) spinner = Sheet::Open("spinner");
}

void ActivityIndicator::Stop() {
  if (spinner) std::exchange(spinner, nullptr)->Close();
}

}  // namespace rb
