/*
 * Settles at run time which billboards a scene shows and which way a placement faces, from stored
 * switches and from the names of objects.
 */
#include "services/promo/billboards.h"

#include <cmath>

#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"

namespace rb {

void anzu_enabler_rconf::Describe(Schema<anzu_enabler_rconf>& type) {
  type.Optional("anzu_objs_city", &anzu_enabler_rconf::anzu_objs_city)
      .Optional("anzu_objs_race", &anzu_enabler_rconf::anzu_objs_race);
}

void anzu_enabler_rconf::OnStart() {
  const bool deviceForbids = Prefs::Has("RCONF_ANZU_DISABLER_MEM") || Prefs::Has("DISABLE_ANZU_BELOW_API20");
  // The billboards stay only if the enabling key exists and neither forbidding key does. Existence
  // decides, not the stored value.
  if (Prefs::Has("RCONF_ANZU_ENABLED") && !deviceForbids) return;
  if (Object* root = Scenes::activeName() == "Desert" ? anzu_objs_race : anzu_objs_city) root->Hide();
}

void mediaCheckerCity::Describe(Schema<mediaCheckerCity>& type) {
  type.Field("billboard_main", &mediaCheckerCity::billboard_main)
      .Field("billboard_legs", &mediaCheckerCity::billboard_legs)
      .Optional("anzu_plane_obj", &mediaCheckerCity::anzu_plane_obj)
      .Operation("Media_Checker", &mediaCheckerCity::Media_Checker)
      .Operation("Media_Checker_Off_Objects", &mediaCheckerCity::Media_Checker_Off_Objects);
}

void mediaCheckerCity::Media_Checker() {
  if (!anzu_plane_obj) return;
  billboard_main->Show();
  // An object with "noleg" anywhere in its name, such as "board_noleg_2", gets the frame without
  // the posts. The match is case-sensitive.
  billboard_legs->SetActive(name().find("noleg") == std::string::npos);
}

void mediaCheckerCity::Media_Checker_Off_Objects() { Destroy(object()); }

void rotateAnzuAd::OnStart() {
  constexpr float kTolerance = 0.01f;  // degrees: a yaw of 180 does not always read back exactly
  const Object* building = object().parent();
  if (!building || (building->name() != "Building_Cafe(Clone)" && building->name() != "Shop_A(Clone)")) return;
  // A yaw of 179.995 counts as 180 and the object is turned by half a circle; a yaw of 0 leaves it
  // as it is.
  if (std::abs(building->eulerAngles().y - 180) < kTolerance) object().Rotate({0, 180, 0});
}

}  // namespace rb
