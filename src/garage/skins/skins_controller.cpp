#include "garage/skins/skins_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void skinsController::Describe(Schema<skinsController>& type) {
  type.Operation("RC_Skin2_SquidGame", &skinsController::RC_Skin2_SquidGame);
}

void skinsController::OnCreate() { Instance = this; }

void skinsController::RC_Skin2_SquidGame() {}  // TODO(#8)

}  // namespace rb
