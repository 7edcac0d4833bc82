/*
 * Supplies the package identity that the rest of the program asks for. Current returns the package
 * set by Override, or else the one built from the configuration constants, which is built once and
 * kept.
 */
#include "platform/appmodel/Package.h"

#include "platform/appmodel/PackageConfig.h"

#include <mutex>

namespace Platform::ApplicationModel {

namespace {
// Guards the pointer below, not the package it points to.
std::mutex overrideMutex;
std::shared_ptr<const Package> overridden;
} // namespace

Package Package::FromBuildConfiguration()
{
    Package package;
    package.Id.Name = Config::Name;
    package.Id.Publisher = Config::Publisher;
    package.Id.FamilyName = Config::FamilyName;
    package.Id.Version = {
        static_cast<std::uint16_t>(Config::VersionMajor), static_cast<std::uint16_t>(Config::VersionMinor),
        static_cast<std::uint16_t>(Config::VersionBuild), static_cast<std::uint16_t>(Config::VersionRevision)};
    package.DisplayName = Config::DisplayName;
    package.PublisherDisplayName = Config::PublisherDisplayName;
    package.Description = Config::Description;
    package.Logo = Config::Logo;
    package.FeedbackEmail = Config::FeedbackEmail;
    package.PaidEditionUri = Config::PaidEditionUri;
    package.WebLink = Config::WebLink;
    package.UpdateNotesSignature = Config::UpdateNotesSignature;
    return package;
}

const Package& Package::Current()
{
    // Initialised on the first call, once even when threads race for it, and kept while an
    // override is in place.
    static const Package configured = FromBuildConfiguration();
    std::lock_guard lock(overrideMutex);
    // The lock covers the choice, not the use of the result: a reference to an override lasts only
    // as long as some shared_ptr still owns that package.
    return overridden ? *overridden : configured;
}

void Package::Override(std::shared_ptr<const Package> package)
{
    std::lock_guard lock(overrideMutex);
    // An empty pointer brings the configured package back.
    overridden = std::move(package);
}

} // namespace Platform::ApplicationModel
