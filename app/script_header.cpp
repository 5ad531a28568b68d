/*
 * Reads the settings at the top of a script, then lets the script be read again from its start.
 * readScriptHeader keeps what it consumes in header.read; ReplayedScript serves that text first,
 * then continues from the same stream. It holds that stream by reference, so the stream must
 * outlive it.
 */
#include "app/script_header.h"

#include <sstream>
#include <utility>

#include "app/options.h"

namespace wedding {

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// False when the line is a setting with a bad value.
bool readSetting(const std::vector<std::string>& w, ScriptHeader& header, std::string& error) {
  if (w[0] == "seed" && !isSeed(w[1])) {
    error = "bad seed " + w[1] + " (a whole number from 0 to 4294967295)";
    return false;
  }
  if (w[0] == "size" && !parseSize(w[1], header.width, header.height)) {
    error = "bad size " + w[1] + " (WxH, each from 16 to 8192)";
    return false;
  }
  if (w[0] == "seed") header.seed = w[1];
  if (w[0] == "host") header.desktopHost = true;
  ++header.settings;
  return true;
}

}  // namespace

bool isHeaderSetting(const std::vector<std::string>& w) {
  // Exactly two words, so readSetting can index w[1]; a lone `seed` ends the header as a command
  // would.
  if (w.size() != 2) return false;
  return w[0] == "seed" || w[0] == "size" || (w[0] == "host" && w[1] == "desktop");
}

bool readScriptHeader(std::istream& script, ScriptHeader& header, std::string& error) {
  header = {};
  bool ok = true;
  for (std::string line; ok && std::getline(script, line);) {
    // Stored before the line is judged, so the first command, which ends the loop, is replayed
    // too.
    header.read += line + "\n";
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (!isHeaderSetting(words)) break;
    ok = readSetting(words, header, error);
  }
  return ok;
}

ReplayedScript::Buffer::Buffer(std::string read, std::istream& rest)
    : read_(std::move(read)), rest_(rest) {
  setg(read_.data(), read_.data(), read_.data() + read_.size());
}

// The rest a character at a time: a pipe's next line may not have been written yet.
ReplayedScript::Buffer::int_type ReplayedScript::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!rest_.get(next_)) return traits_type::eof();
  setg(&next_, &next_, &next_ + 1);
  return traits_type::to_int_type(next_);
}

ReplayedScript::ReplayedScript(std::string read, std::istream& rest)
    : std::istream(nullptr), buffer_(std::move(read), rest) {
  // The base is constructed before buffer_ exists, so it starts with a null buffer and badbit set;
  // rdbuf attaches the real one and clears that state.
  rdbuf(&buffer_);
}

}  // namespace wedding
