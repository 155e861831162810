#include "platform/storage/settings.h"
#include "support/shop_test.h"

namespace rb {
namespace {

using ShopPopups = ShopTest;

// Whether the widget touches a shown button or caption of the panel.
bool CoversAnyControlOrCaption(const Json& ui, std::string_view popup) {
  const auto find = [&](std::string_view name) {
    for (const Json& widget : ui["widgets"].items()) {
      if (widget["name"].AsString() == name) return widget["rect"];
    }
    return Json();
  };
  const Json own = find(popup);
  const auto apart = [](const Json& p, const Json& q, size_t axis) {
    return p[axis].AsFloat() + p[axis + 2].AsFloat() <= q[axis].AsFloat();
  };
  for (const Json& widget : ui["widgets"].items()) {
    const std::string name = widget["name"].AsString();
    const bool caption = widget["text"].isString() && !widget["text"].AsString().empty();
    if (name == popup || name == "Label" || (!caption && widget["ops"].size() == 0)) continue;
    const Json& rect = widget["rect"];
    if (!(apart(own, rect, 0) || apart(rect, own, 0) || apart(own, rect, 1) || apart(rect, own, 1))) {
      ADD_FAILURE() << popup << " covers " << name;
      return true;
    }
  }
  return false;
}

// With no video to be had, each shop says so clear of its buttons and captions, and for the whole time after the last
// press rather than the first.
TEST_F(ShopPopups, NoVideoIsSaidClearOfEachShopsControlsForTheWholeTimeAfterTheLastPress) {
  const struct {
    std::vector<std::string_view> open;
    std::string_view watch;
  } shops[] = {
      {{"Open_WeaponsSelect_Panel", "Arrow_Right"}, "ShowRewardedGetUziAd"},
      {{"Open_CarSelect_Panel", "Arrow_Right"}, "ShowRewardedGetSheriffCarAd"},
      {{"pauseMap", "Open_PetSelectMenu_Panel"}, "ShowRewardedGetPet1Ad"},
  };
  for (const auto& shop : shops) {
    SCOPED_TRACE(shop.watch);
    Visit(R"("RCONV_RV_AMOUNT_UZI": "3", "RCONV_RV_AMOUNT_SHERIFFCAR": "3", "RCONV_RV_AMOUNT_PET1": "3")");
    Settings::Override("ads.videoAvailable", false);
    for (const std::string_view step : shop.open) Open(step);
    Press(shop.watch);
    ASSERT_TRUE(Shows("no_internet_shop"));
    EXPECT_FALSE(CoversAnyControlOrCaption(Do("ui"), "no_internet_shop"));
    Run(1.5f);
    Press(shop.watch);
    Run(1.5f);
    EXPECT_TRUE(Shows("no_internet_shop"));
    Run(0.6f);
    EXPECT_FALSE(Shows("no_internet_shop"));
  }
}

}  // namespace
}  // namespace rb
