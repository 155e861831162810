#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Writes push messages to the log; they have no part in the game.
class FirebaseMessaging : public Component {
 private:
  void OnStart() override;
  Sequence Subscribe();
};

// Opens the consent panel at every start of the menu until the player has accepted it.
class gdpr_script : public Component {
 private:
  void OnStart() override;
};

// Asks the maker's server for one text file when the game starts, and notes whether that failed.
class serverConnector : public Component {
 public:
  static void Describe(Schema<serverConnector>& type);
  static inline Ref<serverConnector> Instance;
  static inline bool isNetDown = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  Sequence Fetch(std::string adShowsCounterURL);
};

}  // namespace rb
