#pragma once

#include "platform/scene/component.h"

namespace rb {

// The car radio.
class AssetCarRadio : public Component {
 public:
  static void Describe(Schema<AssetCarRadio>& type);
  static inline Ref<AssetCarRadio> Instance;

  void InitRadio();
  void NextRadioStation();
  void Mute();
  void UnMute();

 private:
  void OnCreate() override;
};

}  // namespace rb
