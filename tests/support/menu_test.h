#pragma once

#include "support/game_test.h"

namespace rb {

// The menu as a player finds it once the splash is gone and consent has been given.
class MenuTest : public GameTest {
 protected:
  // `prefs` is a JSON object of values to store first.
  void StartMenu(std::string_view prefs = "{}");
  // The remote values of the next start, as a JSON object.
  void SetRemote(std::string_view values);
  // Taps the control that is bound to the operation.
  void Press(std::string_view operation);
  // Closes any interstitial on the way.
  void AwaitScene(std::string_view scene);
  void WatchVideo();
  void SetCoins(int coins);

  static bool Shown(std::string_view name) { return Named(name).active(); }
  // `path` may go on with "/Child".
  static std::string TextOf(std::string_view path);
  // Since the events were last asked for.
  bool Logged(std::string_view event);
};

}  // namespace rb
