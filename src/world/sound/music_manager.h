#pragma once

#include "platform/scene/component.h"

namespace rb {

// The story's music. A piece always replaces the one before it.
class musicManager : public Component {
 public:
  static void Describe(Schema<musicManager>& type);
  static inline Ref<musicManager> Instance;

  void Audio_Music_MainTutorial();
  void Audio_Music_SurvivorTutorial();
  void Audio_Music_UnlockedHospital();
  void Audio_Music_Church();
  void Audio_Music_MapsCollected();
  void Audio_Music_ScientistKilled();
  void Audio_Music_OFF();

 private:
  void OnCreate() override;
};

}  // namespace rb
