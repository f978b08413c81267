#include "platform/local/local_services.h"

#include "platform/local/local_ads.h"
#include "platform/local/local_device.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_social.h"
#include "platform/local/local_store.h"
#include "platform/local/local_tracking.h"

// What a stand-in shows is drawn over what those before it show.
void InstallLocalServices(const StandInContext& context) {
  Install<AnalyticsEvents, LocalAnalyticsEvents>(context, "analytics");
  Install<AppAnalytics, LocalAppAnalytics>(context, "appAnalytics");
  Install<Attribution, LocalAttribution>(context, "attribution");
  Install<Haptics, LocalHaptics>(context, "haptics");
  Install<Links, LocalLinks>(context, "links");
  Install<Notifications, LocalNotifications>(context, "notifications");
  Install<Ads, LocalAds>(context, "ads");
  Install<Social, LocalSocial>(context, "social");
  Install<Review, LocalReview>(context, "review");
  Install<GameServices, LocalGameServices>(context, "gameServices");
  // Comes last so that the purchase sheet lies over an open achievements or leaderboards list, and
  // over an ad.
  Install<Store, LocalStore>(context, "store");
}
