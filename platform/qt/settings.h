#pragma once
// User settings in place of the registry: one file shared by all four programs,
// organisation "Korvelt GmbH", application "Gravimo".
#include <QSettings>
#include <memory>

namespace platform {

inline constexpr const char* kOrganisation = "Korvelt GmbH";
inline constexpr const char* kApplication = "Gravimo";

// Sets the organisation and application names of the running program.
void UseGravimoSettingsIdentity();

// The shared settings file.
std::unique_ptr<QSettings> OpenSettings();

}  // namespace platform
