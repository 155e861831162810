#pragma once

#include "drive/driver.h"

namespace rb {

void AddSceneCommands(CommandTable& commands);    // run, call, find, events, census, clock, background, foreground
void AddSaveCommands(CommandTable& commands);     // prefs
void AddInputCommands(CommandTable& commands);    // tap, hold, release, finger, key, mouse, back, ui, monkey
void AddPictureCommands(CommandTable& commands);  // shot, view, sheet, look, quality, draw
void AddPlayerCommands(CommandTable& commands);   // state, place, spawn, health, wave, goto, fight

// Key -> an integer, a float or a text.
void StorePrefs(const Json& prefs);

}  // namespace rb
