/*
 * Enters the components for configuration, analytics, ads, social features, promotion and GIF
 * recording in the registry, each as a pair of C++ type and text name. The caller supplies the
 * registry, and this code keeps no state of its own. The text is the class name without its
 * namespace, so types from nested namespaces share one flat set of names with the rest.
 */
#include "services/components.h"

#include "platform/scene/registry.h"
#include "services/ads/ad_start.h"
#include "services/ads/city_ads.h"
#include "services/ads/desert_ads.h"
#include "services/ads/menu_ads.h"
#include "services/ads/rewarded_videos.h"
#include "services/analytics/city_analytics.h"
#include "services/analytics/menu_analytics.h"
#include "services/config/firebase_init_hdz.h"
#include "services/config/listeners.h"
#include "services/gif/control_panel.h"
#include "services/promo/billboards.h"
#include "services/promo/cross_promo.h"
#include "services/social/rate_window.h"
#include "services/social/review_prompt.h"
#include "services/social/sign_in.h"

namespace rb {

// The type and the text are separate arguments and the compiler does not compare them, so renaming
// a class leaves its registered name unchanged unless the text is edited too.
void RegisterGameServices(Registry& registry) {
  registry.Add<firebase_init_hdz>("firebase_init_hdz");
  registry.Add<FirebaseMessaging>("FirebaseMessaging");
  registry.Add<gdpr_script>("gdpr_script");
  registry.Add<serverConnector>("serverConnector");
  // The shared base is registered as a component in its own right, next to the menu and desert
  // classes derived from it.
  registry.Add<HubAnalytics>("HubAnalytics");
  registry.Add<CityAnalytics>("CityAnalytics");
  registry.Add<MenuAnalytics>("MenuAnalytics");
  registry.Add<DesertAnalytics>("DesertAnalytics");
  registry.Add<ironsourceInit>("ironsourceInit");
  registry.Add<ironSource_Interstitial>("ironSource_Interstitial");
  registry.Add<ironSource_Rewarded>("ironSource_Rewarded");
  registry.Add<ironsource_integration_helper>("ironsource_integration_helper");
  registry.Add<CityAds>("CityAds");
  registry.Add<MenuAds>("MenuAds");
  registry.Add<DesertAds>("DesertAds");
  registry.Add<GPautentication>("GPautentication");
  registry.Add<GameCenter>("GameCenter");
  registry.Add<InAppReviewManager>("InAppReviewManager");
  registry.Add<ReviewPrompt>("ReviewPrompt");
  registry.Add<RateDialogController>("RateDialogController");
  registry.Add<CrossPromo>("CrossPromo");
  registry.Add<KRQ_ad>("KRQ_ad");
  registry.Add<FB_Like_Button>("FB_Like_Button");
  registry.Add<anzu_enabler_rconf>("anzu_enabler_rconf");
  registry.Add<mediaCheckerCity>("mediaCheckerCity");
  registry.Add<rotateAnzuAd>("rotateAnzuAd");

  using namespace Quorvane::StarNudge;
  // The directive above takes effect from that point to the end of this function, so these names
  // need no prefix here and do not spread to the rest of rb.
  registry.Add<StarsManager>("StarsManager");
  registry.Add<RateUsManager>("RateUsManager");
  registry.Add<ButtonRateUs>("ButtonRateUs");
  registry.Add<ButtonSendEmail>("ButtonSendEmail");
  registry.Add<ButtonClose>("ButtonClose");
  registry.Add<ButtonShowRatingWindows>("ButtonShowRatingWindows");
  registry.Add<GraphicIgnoreRaycast>("GraphicIgnoreRaycast");

  namespace gif = Quorvane::ClipGif;
  registry.Add<gif::GIFElement>("GIFElement");
  registry.Add<gif::Recorder>("Recorder");
  registry.Add<gif::Record>("Record");
  // The first Exemple is the namespace and the second the class inside it. Only the class name is
  // registered, as with the four buttons that follow.
  registry.Add<gif::Exemple::Exemple>("Exemple");
  registry.Add<gif::Exemple::BtnRecord>("BtnRecord");
  registry.Add<gif::Exemple::BtnReset>("BtnReset");
  registry.Add<gif::Exemple::BtnSave>("BtnSave");
  registry.Add<gif::Exemple::BtnShare>("BtnShare");
}

}  // namespace rb
