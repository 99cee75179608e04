/// What the game tells the analytics and the install-attribution services about ad revenue. The local providers
/// write each record to the log and send nothing anywhere.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kestrun::services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;  ///< the attribution service's own code for the mediator
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> additionalParameters;
};

class AttributionService {
public:
    /// The attribution service's code for the second network's mediation.
    static constexpr const char* appLovinMaxMediation = "applovin_max_sdk";

    virtual ~AttributionService() = default;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

class LoggedAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
};

class LoggedAttribution final : public AttributionService {
public:
    void LogAdRevenue(const AdRevenueRecord& record) override;
};

}  // namespace kestrun::services
