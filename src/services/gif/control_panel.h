#pragma once

#include "services/action_button.h"
#include "services/gif/record.h"

namespace rb::Quorvane::ClipGif::Exemple {

using BtnRecord = ActionButton<Record::DORec>;
using BtnReset = ActionButton<Record::DOReset>;
using BtnSave = ActionButton<Record::DOSave>;

// Shares the saved clip in one way.
class BtnShare : public Component {
 public:
  static void Describe(Schema<BtnShare>& type);
  void OnClicked();

 private:
  ShareType shareType = ShareType::Native;
};

// Shows the recorder's buttons that make sense at each step.
class Exemple : public Component {
 public:
  static void Describe(Schema<Exemple>& type);

 private:
  void OnCreate() override { ShowButtons(true, false); }
  void OnStart() override;
  void ShowButtons(bool record, bool resetAndSave);
  void ShowStep(const char* event, bool holdsClip, const char* label);

  Ref<Object> BtnRec;
  Ref<Text> BtnRecText;
  Ref<Object> BtnReset;
  Ref<Object> BtnSave;
};

}  // namespace rb::Quorvane::ClipGif::Exemple
