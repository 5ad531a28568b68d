// Settings of the host services that are not the game's own: whether the desktop host has
// interstitials ready, the rating and privacy-policy web addresses, and where shared pictures
// go. They come from "host_settings.json" in the writable folder, and command-line options win
// over the file. No address is built into the game.
#pragma once
#include <optional>
#include <string>

namespace wedding {

struct HostSettings {
  bool ads = false;         // the desktop host reports interstitials ready
  std::string rateUrl;      // the game's rating page
  std::string privacyUrl;   // the maker's privacy-policy page
  std::string picturesDir;  // shared pictures (empty: $XDG_PICTURES_DIR, else ~/Pictures)
};

// Values given on the command line; set ones override the file.
struct HostSettingsOverrides {
  std::optional<bool> ads;
  std::optional<std::string> rateUrl, privacyUrl, picturesDir;
};

inline constexpr const char* kHostSettingsFile = "host_settings.json";

// Reads the settings file of `writableDir` (ending with '/'). A missing file gives the
// defaults; an unreadable or malformed one logs a line and gives the defaults.
HostSettings readHostSettingsFile(const std::string& writableDir);

void setHostSettingsOverrides(HostSettingsOverrides overrides);
// The file of the engine's writable folder (re-read when it changes), then the overrides.
HostSettings currentHostSettings();

// Opens a web address from the settings in the system browser. Only http and https addresses
// are opened; an empty one logs "no NAME address is configured".
void openConfiguredPage(const std::string& what, const std::string& url);
// The main screen's privacy button.
void openPrivacyPage();

}  // namespace wedding
