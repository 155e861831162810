#pragma once

#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace rb {

// A surface in the world that an advertiser could fill. Locally it shows a poster of our own.
class PosterPlacement : public Component {
 public:
  static void Describe(Schema<PosterPlacement>& type);

 private:
  void OnStart() override;
  void Fill();

  Ref<Object> poster;  // hidden until the placement is filled
  Calls filled;
  Calls leftEmpty;
};

}  // namespace rb
