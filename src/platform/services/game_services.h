#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/system.h"

namespace rb {

class Sheet;

// Sign-in, leaderboards and achievements, on a local profile that is kept in the data folder.
class GameServices : public System {
 public:
  // A leaderboard or an achievement, as the screens show it.
  struct Entry {
    std::string id;
    std::string title;
    std::string hint;
    std::string icon;
  };
  struct Catalogue {
    std::vector<Entry> leaderboards;
    std::vector<Entry> achievements;
  };
  using Callback = std::function<void(bool success)>;

  static void Activate(Catalogue catalogue);
  static bool IsAuthenticated();
  // Asks the player the first time, and is silent once he has accepted.
  static void Authenticate(Callback done);
  // For a player who has signed in before: it never asks.
  static void AuthenticateSilently(Callback done);
  static void SignOut();

  // A board keeps its best score. Both fail while nobody is signed in.
  static void ReportScore(int64_t score, const std::string& leaderboard, Callback done = {});
  static void ReportProgress(const std::string& achievement, double percent, Callback done = {});
  static void ShowLeaderboards();
  static void ShowAchievements();

 private:
  void AskToSignIn();
  void FinishSignIn(bool success);

  Catalogue catalogue;
  bool authenticated = false;
  std::vector<Callback> awaitingSignIn;
};

// The spinner that says that the platform is busy.
class ActivityIndicator {
 public:
  static void Start();
  static void Stop();

 private:
  static inline Ref<Sheet> spinner;
};

}  // namespace rb
