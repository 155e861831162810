/*
 * Builds the menu event names that contain a number and publishes the component through the
 * garage's analytics pointer when it is created. The numbers go into the names themselves, not
 * into a parameter.
 */
#include "services/analytics/menu_analytics.h"

#include "garage/menu/garage.h"
#include "platform/scene/schema.h"

namespace rb {

void MenuAnalytics::Describe(Schema<MenuAnalytics>& type) {
  type.Base<HubAnalytics>().Operation("_Firebase_DailyReward_Panel", &MenuAnalytics::_Firebase_DailyReward_Panel);
}

void MenuAnalytics::OnCreate() { Get<garage>()->analytics = this; }

void MenuAnalytics::_Firebase_Skin_Unlocked(int skin) { LogEvent(fmt::format("skin_{}_unlocked", skin)); }
void MenuAnalytics::_Firebase_Skin_selected(int skin) { LogEvent(fmt::format("skin_{}_selected", skin)); }
void MenuAnalytics::_Firebase_Car_Unlocked(int car) { LogEvent(fmt::format("car_{}_unlocked_menu", car)); }

void MenuAnalytics::_Firebase_DailyReward_DayNumber(int day) {
  // Day 100 is sent, 101 to 199 are not, and 200 is again, which limits the number of distinct
  // event names. Zero and negative days pass the first test.
  if (day <= 100 || day % 100 == 0) LogEvent(fmt::format("dailyReward_dayNumber_{}", day));
}

}  // namespace rb
