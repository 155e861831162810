#include "world/guidance/destination_panel_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void DestinationPanelController::Describe(Schema<DestinationPanelController>& type) {
  type.Shown("fastTravelAddActive", &DestinationPanelController::fastTravelAddActive)
      .Operation("UpdateChooseDestinationBar", &DestinationPanelController::UpdateChooseDestinationBar)
      .Operation("DisplayFastTravelBar", &DestinationPanelController::DisplayFastTravelBar)
      .Operation("DisableFastTravelBar", &DestinationPanelController::DisableFastTravelBar)
      .Operation("CloseRecommendedDestinationPanel", &DestinationPanelController::CloseRecommendedDestinationPanel)
      .Operation("FastTravelToCurrentMetroTarget", &DestinationPanelController::FastTravelToCurrentMetroTarget);
}

void DestinationPanelController::OnCreate() { Instance = this; }

void DestinationPanelController::UpdateChooseDestinationBar() {}            // TODO(#9)
void DestinationPanelController::DisplayFastTravelBar() {}                  // TODO(#9)
void DestinationPanelController::DisableFastTravelBar() {}                  // TODO(#9)
void DestinationPanelController::CloseRecommendedDestinationPanel(bool) {}  // TODO(#9)
void DestinationPanelController::FastTravelToCurrentMetroTarget() {}        // TODO(#9)

}  // namespace rb
