// The second network's paid impressions, reported to analytics and to attribution.
#include "game/ads/ads_manager.h"
#include "services/services.h"

namespace kestrun::game {

// Builds both reports from the one record it is given, so analytics and attribution get the same
// network, unit, format and revenue. The ad unit name comes from impressionData.unitId; the string
// argument is unnamed and takes no part.
void Ads_Manager::OnAdRevenuePaidEvent(const std::string&, const services::AdRevenue& impressionData) {
    services::Services& outside = services::Services::Get();
    // The revenue is not converted: 0.012 goes out as 0.012, labelled USD here and again in the
    // attribution call, so change both labels together.
    outside.analytics.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                 {"ad_source", impressionData.networkName},
                                                 {"ad_unit_name", impressionData.unitId},
                                                 {"ad_format", impressionData.format},
                                                 {"value", impressionData.revenue},
                                                 {"currency", std::string("USD")}});
    outside.attribution.LogAdRevenue(
        {.monetizationNetwork = impressionData.networkName,
         .mediationNetwork = services::AttributionService::appLovinMaxMediation,
         .revenue = impressionData.revenue,
         .currency = "USD",
         .additionalParameters = {{"ad_unit", impressionData.unitId}, {"ad_type", impressionData.format}}});
}

}  // namespace kestrun::game
