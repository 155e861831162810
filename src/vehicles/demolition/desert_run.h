#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// One Demolition run: the clock, the score, the second chance and the end screen.
class DesertRun : public Component {
 public:
  static void Describe(Schema<DesertRun>& type);

  void Begin();
  // The countdown once more. It leaves a running clock alone.
  void Tutorial_Demolition_Countdown() { Run(CountDown()); }
  // Counts a smash. The caller pays for it.
  void AddPoints_Demolishion();
  void ContinueDemolition();
  void Exit_ContinueDemolition();

  int Int_demolition_points = 1;  // coins for each smash
  Ref<Object> secondChancePanel;

 private:
  void OnCreate() override;
  void OnFrame() override;
  Sequence CountDown();
  Sequence WarnOfTheEnd();
  void DemolishionEndScreen();
  void DemolitionEndScreen_Final();

  Ref<Text> secondChance_txt;
  Ref<Object> gameOverDemolishionPanel, bestDistanceLabelDem, city_proposal_button;
  Ref<Text> scoreDemolishionEndText, score_coins_endscreen;

  int demolitionGameTime = 0;     // seconds
  int Int_secondChance_time = 0;  // seconds
  int score_coins_demolition = 0;
  float startTime = 0;  // when the run ends, in seconds since the scene loaded
  float guiTime = 0;    // seconds left
  bool timerStart = false;
  bool timeWasUp = false;
  bool stopMassBlinking = false;  // the warning has begun for this stretch of the clock
  bool demolitionContinued = false;
  SequenceRef warning;
};

}  // namespace rb
