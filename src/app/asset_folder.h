#pragma once
// The files every start reads from the asset folder.
namespace sky::app {

constexpr const char* kManifestFile = "manifest.json";
constexpr const char* kDefaultSettingsFile = "settings.json";

}  // namespace sky::app
