/*
 * Turns the saved aiming and jump modes into the shape of the shoot joystick, the player's
 * rotation settings and the controls shown on the HUD. ConfigureShootJoystick repairs the saved
 * modes and then applies the aiming through SetJoystickMode. ConfigureJumpUI and ConfigureShootUI
 * read the same prefs, so they belong after it. The steering panel hides the parts of the menu
 * around it and gives them back when it closes.
 */
#include "core/hub/hub_controls.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/player/player_movement.h"
#include "core/prefs/pref_arrays.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "services/analytics/events.h"

namespace rb {
namespace {

constexpr int kJumpByTapping = 0;
constexpr int kJumpByControl = 1;

// The least look speed of each analytics bucket, from the highest down.
constexpr std::pair<float, std::string_view> kLookSpeedEvents[] = {{0.08f, "settings_rotate_speed_08_1"},
                                                                   {0.06f, "settings_rotate_speed_06_08"},
                                                                   {0.04f, "settings_rotate_speed_04_06"},
                                                                   {0.03f, "settings_rotate_speed_03_04"},
                                                                   {0.02f, "settings_rotate_speed_02_03"}};

bool IsAimingMode(int mode) { return mode == HubControls::kJoystickAiming || mode == HubControls::kSwipeAiming; }
bool IsJumpMode(int mode) { return mode == kJumpByTapping || mode == kJumpByControl; }

// Players of the releases before swipe aiming keep the layout that they know.
bool Veteran() { return Prefs::Has("V1.05") || Prefs::Has("V1.04") || Prefs::Has("V1.03") || Prefs::Has("V1.0"); }

}  // namespace

void HubControls::Describe(Schema<HubControls>& type) {
  type.Field("steeringPanel", &HubControls::steeringPanel).Field("menuBelow", &HubControls::menuBelow);
  type.Operation("ConfigureShootJoystick", &HubControls::ConfigureShootJoystick)
      .Operation("ConfigureJumpUI", &HubControls::ConfigureJumpUI)
      .Operation("ConfigureShootUI", &HubControls::ConfigureShootUI)
      .Operation("SetJoystickMode", &HubControls::SetJoystickMode)
      .Operation("InvertAxis", &HubControls::InvertAxis)
      .Operation("Open_Steering_Panel", &HubControls::Open_Steering_Panel)
      .Operation("Exit_Steering_Panel", &HubControls::Exit_Steering_Panel);
}

// Only reads; storing the default is left to ConfigureShootJoystick. Has is asked as well as the
// value because 0 is itself a valid mode.
int HubControls::SavedAimingMode() {
  const int saved = Prefs::GetInt("JoystickMode");
  if (Prefs::Has("JoystickMode") && IsAimingMode(saved)) return saved;
  return Veteran() ? kJoystickAiming : kSwipeAiming;
}

void HubControls::ConfigureShootJoystick() {
  PrefArrays::SetBool("JoystickSettingActive", true);
  PrefArrays::SetBool("SwipeSettingActive", true);
  const bool veteran = Veteran();
  // A mode that a damaged save holds would leave him with no fire control, or no way to jump.
  if (!Prefs::Has("JoystickMode") || !IsAimingMode(GetJoystickMode())) {
    // Both modes are defaulted together, so even a valid jump mode is overwritten here: joystick
    // aiming is paired with tapping, swipe aiming with the jump control.
    Prefs::SetInt("JoystickMode", SavedAimingMode());
    Prefs::SetInt("JumpMode", veteran ? kJumpByTapping : kJumpByControl);
  } else if (!IsJumpMode(Prefs::GetInt("JumpMode"))) {
    Prefs::SetInt("JumpMode", veteran ? kJumpByTapping : kJumpByControl);
  }
  SetJoystickMode(GetJoystickMode());
}

// Stores the mode unchecked and lays out any value but kSwipeAiming as a joystick. The HUD's
// buttons are not touched, so ConfigureShootUI and ConfigureJumpUI have to run for them to match.
void HubControls::SetJoystickMode(int mode) {
  Prefs::SetInt("JoystickMode", mode);
  const bool swipe = mode == kSwipeAiming;
  Joystick& stick = *Joystick::Find("Shoot");
  stick.side = Joystick::Side::kRight;
  stick.customArea = stick.dynamic = stick.draggable = swipe;
  stick.visible = !swipe;
  stick.size = swipe ? 4 : 2.5f;
  stick.radiusFactor = swipe ? 7 : 4.5f;
  stick.areaOffset = swipe ? Vec2(0) : Vec2(15, 10);
  // Each branch leaves the other's fields as they were: areaSize keeps its last value under
  // joystick aiming, and tension and highlight keep theirs under swipe aiming, where the stick is
  // invisible.
  if (swipe) {
    stick.areaSize = Vec2(100);
  } else {
    stick.showsTension = stick.showsHighlight = true;
  }
  // Comes after the fields above, so that the new side, size and offset are in place when the
  // stick is moved.
  stick.Reposition();
  PlayerMovement::Instance->SetYRotation(swipe);
  PlayerMovement::Instance->dynamicRotationEnabled = swipe;
}

int HubControls::GetJoystickMode() const { return Prefs::GetInt("JoystickMode"); }

void HubControls::ConfigureJumpUI() {
  const int jump = Prefs::GetInt("JumpMode"), aiming = GetJoystickMode();
  // Jumping by tapping hides both controls whatever the aiming. Jumping by control needs a valid
  // aiming mode to choose between them, and without one the HUD stays as it is. With jump 1 and
  // aiming 1 the toggle shows and the button hides.
  if (jump != kJumpByTapping && (jump != kJumpByControl || !IsAimingMode(aiming))) return;
  Hub().hud->jumpButton->SetActive(jump == kJumpByControl && aiming == kJoystickAiming);
  Hub().hud->jumpToggle->SetActive(jump == kJumpByControl && aiming == kSwipeAiming);
}

void HubControls::ConfigureShootUI() {
  const int aiming = GetJoystickMode();
  if (!IsAimingMode(aiming)) return;
  Hub().hud->shootButton->SetActive(aiming == kJoystickAiming);
  Hub().hud->shootToggle->SetActive(aiming == kSwipeAiming);
}

void HubControls::InvertAxis(bool invert) {
  // The hub holds the sign for the running game, the prefs keep the choice for later ones.
  Hub().invertAxis = invert ? -1 : 1;
  PrefArrays::SetBool("JoystickInvertAxis", invert);
}

void HubControls::Open_Steering_Panel() {
  steeringPanel->Show();
  for (const Ref<Object>& part : menuBelow) part->Hide();
  Hub().sounds->AudioMap_ButtonClick();
  LogEvent("panel_steering");
}

void HubControls::Exit_Steering_Panel() {
  Drop_Steering_Panel();
  const float speed = Prefs::GetFloat("RotateJoy_Speed");
  // The first match wins, which is why the table runs downward: 0.05 fails 0.08 and 0.06 and stops
  // at 0.04, giving the 04_06 event. A speed below 0.02 finds no bucket and logs nothing.
  const auto* bucket = std::ranges::find_if(kLookSpeedEvents, [&](const auto& entry) { return speed >= entry.first; });
  if (bucket != std::end(kLookSpeedEvents)) LogEvent(bucket->second);
  Hub().sounds->AudioMap_ButtonClick();
}

void HubControls::Drop_Steering_Panel() {
  steeringPanel->Hide();
  for (const Ref<Object>& part : menuBelow) part->Show();
}

}  // namespace rb
