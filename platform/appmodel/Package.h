#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform::ApplicationModel {

struct PackageVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Build = 0;
    std::uint16_t Revision = 0;
    bool operator==(const PackageVersion&) const = default;
};

struct PackageId {
    std::string Name;
    std::string Publisher;
    std::string FamilyName;
    PackageVersion Version;
};

// The identity of the running package and the addresses configured with it. Everything comes
// from the build configuration; tests put another package in place.
class Package {
public:
    PackageId Id;
    std::string DisplayName;
    std::string PublisherDisplayName;
    std::string Description;
    std::string Logo;
    std::string FeedbackEmail;
    std::string PaidEditionUri;
    std::string WebLink;
    std::string UpdateNotesSignature;

    static const Package& Current();
    static Package FromBuildConfiguration();
    static void Override(std::shared_ptr<const Package> package); // nullptr resets
};

} // namespace Platform::ApplicationModel
