#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace rb {

// The menu's leaderboards and achievements buttons. The first press signs the player in; later starts do it silently.
class GPautentication : public Component {
 public:
  static void Describe(Schema<GPautentication>& type);
  static inline Ref<GPautentication> Instance;

  void LeaderboardsButton();
  void AchievementsButton();
  // Without signing in or reporting.
  void ShowLeaderboards();
  void ShowAchievements();
  void SignOut();

 private:
  using Step = void (*)();

  void OnCreate() override;
  void OnStart() override;
  void OpenScreen(Step update, Step show);
  void ShowSignOutButton();

  Ref<Object> signOutButton;  // shown only to a player who is signed in
  bool mWaitingForAuth = false;
};

// The same reports for a platform that addresses them by name. It signs in at every start of the menu, which is why
// no scene of this build holds it.
class GameCenter : public Component {
 public:
  static void Describe(Schema<GameCenter>& type);

  void Button_ShowLeaderbord();
  void Button_ShowAchievements();

 private:
  void OnStart() override;
  void SignIn(std::function<void(bool)> then = {});
  void Report(const std::string& name, std::function<void()> send);

  bool loginSuccessful = false;
};

}  // namespace rb
