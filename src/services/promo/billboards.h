#pragma once

#include "platform/scene/component.h"

namespace rb {

// Switches a scene's billboards off unless the remote switch is on and the device can bear them.
class anzu_enabler_rconf : public Component {
 public:
  static void Describe(Schema<anzu_enabler_rconf>& type);

 private:
  void OnStart() override;

  Ref<Object> anzu_objs_city;
  Ref<Object> anzu_objs_race;
};

// A billboard's frame and posts, which stand only once there is a poster to hold.
class mediaCheckerCity : public Component {
 public:
  static void Describe(Schema<mediaCheckerCity>& type);

  void Media_Checker();
  void Media_Checker_Off_Objects();

 private:
  Ref<Object> billboard_main;
  Ref<Object> billboard_legs;
  Ref<Object> anzu_plane_obj;
};

// Turns a placement round when the roadside building that carries it stands the other way.
class rotateAnzuAd : public Component {
 private:
  void OnStart() override;
};

}  // namespace rb
