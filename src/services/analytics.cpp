/*
 * Flattens each analytics event and each ad revenue record into a single log line, keeping nothing
 * between calls.
 */
#include "services/analytics.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace kestrun::services {

void LoggedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "Analytics event " + name + ":";
    for (const AnalyticsParameter& parameter : parameters) {
        line += " " + parameter.name + "=";
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            line += "\"" + *text + "\"";
        } else {
            // The variant holds a text or a double, so what is not text is a number: a parameter
            // `value` of 0.5 becomes ` value=0.5`.
            line += fmt::format("{}", std::get<double>(parameter.value));
        }
    }
    Log::Info("{}", line);
}

void LoggedAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    std::string extra;
    // The map yields its keys in sorted order, so equal records give equal lines.
    for (const auto& [key, value] : record.additionalParameters) extra += fmt::format(" {}=\"{}\"", key, value);
    Log::Info("Attribution ad revenue: network=\"{}\" mediation={} revenue={} {}{}", record.monetizationNetwork,
              record.mediationNetwork, record.revenue, record.currency, extra);
}

}  // namespace kestrun::services
