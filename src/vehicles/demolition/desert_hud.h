#pragma once

#include "platform/scene/component.h"

namespace rb {

class Image;
class Text;

// What the desert shows over the road: the countdown, the clock, the score, and the controls that suit the car.
class DesertHud : public Component {
 public:
  static void Describe(Schema<DesertHud>& type);

  void ShowCountDown();
  void HideCountDown();
  // The controls, the clock and the score.
  void ShowRun(bool shown);
  void ShowBest(float score);
  void ShowClock(int secondsLeft);
  void SetClockRed(bool red);
  void FlashScore() { Run(Flash()); }
  void Tutorial_GameUI_On() { gameUI->Show(); }

  void ShootCar_OnPointerDown();
  void ShootCar_OnPointerUp();
  void NOSEnabled();
  void NOSDisabled();

  Ref<Object> gameUI;

 private:
  void OnStart() override;
  void OnFrame() override;
  Sequence Flash();

  Ref<Object> buttonsSteering, timerLabel, demolishionScore;
  Ref<Text> countDownText, bestDistanceText, timerText, scoreDemolishionText;
  Ref<Object> horn_button, siren_button, carGun_button;
  Ref<Image> button_wheelie_text;  // the nitro button
  int shownSeconds = -1;
};

}  // namespace rb
