#include "core/startup/splash_screen.h"

#include "platform/scene/schema.h"

namespace rb {

void splash_screen::Describe(Schema<splash_screen>& type) {
  type.Static("normalSplashDone", normalSplashDone)
      .Operation("StopSplashAfterAdOpen", &splash_screen::StopSplashAfterAdOpen);
}

void splash_screen::OnCreate() { Instance = this; }

void splash_screen::StopSplashAfterAdOpen() {}  // TODO(#4)

}  // namespace rb
