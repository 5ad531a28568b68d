/*
 * Turns the command line into one GameOptions value and derives from it what the runs need: launch
 * options, asset folder and host page overrides. parseOptions starts from the defaults, reads the
 * arguments from left to right and checks combinations only at the end, so the order of the
 * options does not matter to those checks. On failure it returns nothing and leaves the reason in
 * error, which main prints with the usage text.
 */
#include "app/options.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace wedding {

// "WxH" and nothing else: two whole numbers around one x.
bool parseSize(const std::string& text, int& w, int& h) {
  // The first x splits the text. A second one stops the height's parse early, so 640x1136x2 is
  // refused by the end check below.
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  int a = 0, b = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [afterA, errA] = std::from_chars(begin, begin + x, a);
  auto [afterB, errB] = std::from_chars(begin + x + 1, end, b);
  if (errA != std::errc() || afterA != begin + x || errB != std::errc() || afterB != end)
    return false;
  // The limits themselves are allowed: 16 and 8192 pass, 15 and 8193 do not. w and h are written
  // only after this check, so a refused size leaves them as they were.
  if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = a;
  h = b;
  return true;
}

// A seed is a whole number that fits 32 bits, with nothing after it.
bool isSeed(const std::string& text) {
  // The 32-bit type sets the range: 4294967295 passes, 4294967296 is out of range, and a minus
  // sign is not accepted for an unsigned value.
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A missing key, not an empty value, stands for no seed.
std::map<std::string, std::string> launchOptionsOf(const GameOptions& o) {
  std::map<std::string, std::string> options;
  if (!o.seed.empty()) options["seed"] = o.seed;
  return options;
}

// A variable that is set but empty counts as unset, so the choice falls from XDG_DATA_HOME to HOME
// and then to a folder under the working directory.
std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/tavelune-wedding";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/tavelune-wedding";
  return "./wedding-data";
}

// An empty option selects the folder fixed at build time.
std::string assetDirOf(const GameOptions& o) {
  return o.assetDir.empty() ? std::string(WEDDING_ASSET_DIR) : o.assetDir;
}

// Only the pages named on the command line are set; an empty option leaves its field as the
// overrides start out.
HostSettingsOverrides pageOverridesOf(const GameOptions& o) {
  HostSettingsOverrides overrides;
  if (!o.rateUrl.empty()) overrides.rateUrl = o.rateUrl;
  if (!o.privacyUrl.empty()) overrides.privacyUrl = o.privacyUrl;
  return overrides;
}

const char* usageText() {
  return "usage: wedding [--headless --size WxH --script FILE] [--trace] [--data DIR]\n"
         "               [--assets DIR] [--ads] [--draw-every-frame]\n"
         "               [--rate-url URL] [--privacy-url URL] [--seed N] [--record FILE]\n"
         "               [--help]\n";
}

const char* helpText() {
  return "Tavelune Wedding: get a bride ready for her wedding in ten short activities.\n"
         "Without options the game opens in a desktop window (the mouse is your finger,\n"
         "Escape or Backspace the back key).\n"
         "\n"
         "  --headless           run without a window, on a virtual 1/60 s clock (needs --script)\n"
         "  --script FILE        the headless run's script: wait S, tap X Y, drag X1 Y1 X2 Y2 S,\n"
         "                       down/move/up/cancel X Y, back, pause, resume, shot FILE,\n"
         "                       host dismiss CODE, host reward NAME (window pixels, y down);\n"
         "                       at its top: seed N, size WxH, host desktop\n"
         "  --size WxH           window size in pixels (default 640x1136)\n"
         "  --trace              print one line per event (scene, music, effect, host, store, "
         "log)\n"
         "  --data DIR           the writable folder: saved progress, Wedding.png\n"
         "                       (default ~/.local/share/tavelune-wedding)\n"
         "  --assets DIR         the built content (default: the build's assets folder)\n"
         "  --ads                the in-game host has interstitial ads ready\n"
         "  --draw-every-frame   headless: draw every frame, as a device does (benchmarks)\n"
         "  --rate-url URL       the rating page the rate button opens\n"
         "  --privacy-url URL    the privacy page the privacy button opens\n"
         "  --seed N             start the random source at N (0 to 4294967295): the same seed\n"
         "                       and script give the same trace and screenshots\n"
         "  --record FILE        desktop: write the session (touches, keys, pauses) to FILE as\n"
         "                       a script that --headless --script FILE plays again; F12\n"
         "                       saves a picture beside it and puts a shot in the script\n"
         "  --help               print this text and exit\n";
}

std::optional<GameOptions> parseOptions(int argc, char** argv, std::string& error) {
  GameOptions o;
  o.dataDir = defaultDataDir();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the value whatever it looks like, and moves i on so that the loop
    // does not read it again as an option. It fills in error itself, so callers only have to
    // return.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--headless")
      o.headless = true;
    else if (arg == "--trace")
      o.trace = true;
    else if (arg == "--ads")
      o.ads = true;
    else if (arg == "--draw-every-frame")
      o.drawEveryFrame = true;
    else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, o.width, o.height)) {
        error = "bad --size " + v;
        return std::nullopt;
      }
    } else if (arg == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (arg == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (arg == "--assets") {
      if (!value(o.assetDir)) return std::nullopt;
    } else if (arg == "--seed") {
      if (!value(o.seed)) return std::nullopt;
      // Refused here, before the game starts, because the launch itself only logs a bad seed and
      // carries on at random.
      if (!isSeed(o.seed)) {
        error = "bad --seed " + o.seed + " (a whole number from 0 to 4294967295)";
        return std::nullopt;
      }
    } else if (arg == "--record") {
      if (!value(o.record)) return std::nullopt;
    } else if (arg == "--rate-url") {
      if (!value(o.rateUrl)) return std::nullopt;
    } else if (arg == "--privacy-url") {
      if (!value(o.privacyUrl)) return std::nullopt;
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  // Asking for help skips this check and the next, so --headless --help prints the help rather
  // than an error.
  if (!o.help && o.headless && !o.record.empty()) {
    error = "--record is for the desktop window (a headless run is its script already)";
    return std::nullopt;
  }
  if (!o.help && o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace wedding
