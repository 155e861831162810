#pragma once

#include "platform/services/remote_config.h"

namespace rb {

// Every remote key with the value it has when the server does not define it. Safe on any thread.
RemoteConfig::Values RemoteDefaults();

// Copies the active remote values into their mirror keys, and updates the menu if it is open.
void Set_Remote_Config_Settings();

// Saves the state of a finished opening, after which the city asks once whether to play the tutorial.
void SkipOpeningAndAskForTutorial();

}  // namespace rb
