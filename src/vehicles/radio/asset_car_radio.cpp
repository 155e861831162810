#include "vehicles/radio/asset_car_radio.h"

#include "platform/scene/schema.h"

namespace rb {

void AssetCarRadio::Describe(Schema<AssetCarRadio>& type) {
  type.Operation("InitRadio", &AssetCarRadio::InitRadio)
      .Operation("NextRadioStation", &AssetCarRadio::NextRadioStation)
      .Operation("Mute", &AssetCarRadio::Mute)
      .Operation("UnMute", &AssetCarRadio::UnMute);
}

void AssetCarRadio::OnCreate() { Instance = this; }

void AssetCarRadio::InitRadio() {}         // TODO(#7)
void AssetCarRadio::NextRadioStation() {}  // TODO(#7)
void AssetCarRadio::Mute() {}              // TODO(#7)
void AssetCarRadio::UnMute() {}            // TODO(#7)

}  // namespace rb
