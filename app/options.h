// Command-line options of the `wedding` binary.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "host/host_settings.h"

namespace wedding {

struct GameOptions {
  bool help = false;  // print the options and exit
  bool headless = false;
  int width = 640, height = 1136;
  std::string script;    // headless: the script to run
  bool trace = false;    // one line per event on standard output
  std::string dataDir;   // writable folder
  std::string assetDir;  // built content
  bool ads = false;      // the desktop host has interstitials ready
  bool drawEveryFrame = false;
  std::string rateUrl, privacyUrl;  // desktop host pages (override the settings file)
  std::string seed;                 // the random source's seed (a whole number); empty: random
  std::string record;               // desktop: write the session to this file as a script
};

// Parses argv; on a bad option returns std::nullopt and fills `error`.
std::optional<GameOptions> parseOptions(int argc, char** argv, std::string& error);
std::string defaultDataDir();
// "WxH" with both from 16 to 8192; a seed is a whole number that fits 32 bits.
bool parseSize(const std::string& text, int& width, int& height);
bool isSeed(const std::string& text);
const char* usageText();
// What --help prints: every option with a line of meaning.
const char* helpText();
// The built content: --assets when given, else the build's asset folder.
std::string assetDirOf(const GameOptions& options);
// The launch options the application reads ("seed" when --seed was given).
std::map<std::string, std::string> launchOptionsOf(const GameOptions& options);
// The rating and privacy addresses given on the command line (both platforms take them).
HostSettingsOverrides pageOverridesOf(const GameOptions& options);

}  // namespace wedding
