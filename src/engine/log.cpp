/*
 * Turns each message into one bounded, escaped line and gives it to the live captures, then to the
 * console and, when open, a rotating file. The functions share one State, built on first use,
 * which holds both loggers, the captures, the keys already seen and the console level. Changing
 * that level or the set of captures recomputes detail::g_lowest_written, which Emit checks before
 * it formats anything. The file has no level of its own here: it gets the lines the console gets.
 */
#include "engine/log.h"
#include "engine/log_testing.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <system_error>

namespace engine::logging {
namespace {

// Indexed by the numeric value of Level, so the order must match the enum: Warn is 3 and gives
// "warn".
constexpr std::array<std::string_view, 5> kLevelNames = {"trace", "debug", "info", "warn", "error"};

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::logger> file;
  // Not owned: a Capture adds itself when built and takes itself out when destroyed.
  std::vector<Capture*> captures;
  // std::less<> lets find compare a string_view directly, without building a std::string for each
  // lookup.
  std::set<std::string, std::less<>> seen;
  bool seen_full = false;
  Level console = Level::Debug;
};

constexpr const char* kPattern = "%H:%M:%S.%e %^%l%$ %v";

State& state() {
  static State s = [] {
    State st;
    st.logger = spdlog::stderr_color_mt("client");
    st.logger->set_pattern(kPattern);
    // The logger lets every level through; Write has already filtered against State::console.
    st.logger->set_level(spdlog::level::trace);
    return st;
  }();
  return s;
}

spdlog::level::level_enum SpdLevel(Level level) {
  switch (level) {
    case Level::Trace:
      return spdlog::level::trace;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

bool AtLeast(Level level, Level minimum) { return static_cast<int>(level) >= static_cast<int>(minimum); }

// Lines may carry text from outside of any length: longer ones are cut, on a character
// boundary, and marked.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::string_view kCutMarker = " ...[cut]";

// The result views either text or storage, so both must outlive it.
std::string_view Bounded(std::string_view text, std::string& storage) {
  if (text.size() <= kMaxLineBytes) return text;
  // Leaves room for the 9-byte marker: 4096 - 9 = 4087. text[keep] is the first byte dropped;
  // while it is a UTF-8 continuation byte the cut moves back, so a three-byte character at 4086 to
  // 4088 is dropped whole and the line ends up 4095 bytes long.
  std::size_t keep = kMaxLineBytes - kCutMarker.size();
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  storage.assign(text.substr(0, keep)).append(kCutMarker);
  return storage;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Control characters as escapes (\n, \r, \t, else \xNN); other text, UTF-8 included, as it is.
std::string_view Escaped(std::string_view text, std::string& storage) {
  // The usual line has nothing to escape and is returned without a copy.
  if (std::none_of(text.begin(), text.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
    return text;
  storage.clear();
  storage.reserve(text.size() + 16);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsControl(c)) {
      storage.push_back(ch);
    } else if (c == '\n') {
      storage.append("\\n");
    } else if (c == '\r') {
      storage.append("\\r");
    } else if (c == '\t') {
      storage.append("\\t");
    } else {
      // Backslash, x, two hex digits and the terminator: 0x1B becomes \x1b.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      storage.append(buf);
    }
  }
  return storage;
}

// Must run after each change of the console level or the captures. With the console at Info and a
// capture at Trace the result is Trace, so Emit formats trace lines for the capture although the
// console drops them.
void UpdateLowestWritten(const State& s) {
  Level lowest = s.console;
  for (const Capture* c : s.captures) lowest = std::min(lowest, c->Minimum());
  detail::g_lowest_written = lowest;
}

}  // namespace

std::optional<Level> ParseLevel(std::string_view name) {
  for (std::size_t i = 0; i < kLevelNames.size(); ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

std::string_view LevelName(Level level) { return kLevelNames[static_cast<std::size_t>(level)]; }

void Write(Level level, std::string_view text) {
  // Two buffers, because the text being cut may itself be a view of escaped. Escaping comes first
  // so that the limit holds for what is written: 3000 newlines grow to 6000 bytes and are then
  // cut.
  std::string escaped, cut;
  text = Bounded(Escaped(text, escaped), cut);
  State& s = state();
  for (Capture* c : s.captures)
    if (AtLeast(level, c->Minimum())) c->Add(level, text);
  if (!AtLeast(level, s.console)) return;
  // The text goes in as an argument, so braces in it are not read as format fields.
  s.logger->log(SpdLevel(level), "{}", text);
  if (s.file) s.file->log(SpdLevel(level), "{}", text);
}

bool FirstTime(std::string_view key) {
  State& s = state();
  if (s.seen.find(key) != s.seen.end()) return false;
  // Checked after the lookup, so a known key gets its plain false even when the set is full. The
  // flag keeps the notice to one line until ForgetFirstTimes resets it.
  if (s.seen.size() >= kFirstTimeKeys) {
    if (!s.seen_full) {
      s.seen_full = true;
      WarnLog("logging: ", kFirstTimeKeys, " different messages logged once; later new ones are not logged");
    }
    return false;
  }
  s.seen.emplace(key);
  return true;
}

void ForgetFirstTimes() {
  State& s = state();
  s.seen.clear();
  s.seen_full = false;
}

void SetConsoleLevel(Level minimum) {
  State& s = state();
  s.console = minimum;
  UpdateLowestWritten(s);
}

Level ConsoleLevel() { return state().console; }

std::string OpenFile(const std::filesystem::path& file) {
  constexpr std::size_t kFileBytes = 5u << 20;
  constexpr std::size_t kKeptFiles = 2;
  State& s = state();
  // The old file is closed before the new one is tried, so after an error no file is written.
  CloseFile();
  std::error_code ec;
  // A bare file name has no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make the folder of " + file.string() + ": " + ec.message();
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileBytes, kKeptFiles);
    // Built directly, not through spdlog's factory functions, so the name is not registered and
    // opening a file again does not clash with it.
    s.file = std::make_shared<spdlog::logger>("client-file", std::move(sink));
  } catch (const spdlog::spdlog_ex& e) {
    return "cannot open " + file.string() + ": " + e.what();
  }
  s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
  s.file->set_level(spdlog::level::trace);
  // A crash loses at most the lines since the last warning.
  s.file->flush_on(spdlog::level::warn);
  return {};
}

void CloseFile() {
  State& s = state();
  if (!s.file) return;
  // Lines below warn may still be buffered, since only warn and above flush by themselves.
  s.file->flush();
  s.file.reset();
}

Capture::Capture(Level minimum) : minimum_(minimum) {
  State& s = state();
  s.captures.push_back(this);
  UpdateLowestWritten(s);
}

Capture::~Capture() {
  State& s = state();
  // Removed by address, so captures may end in any order.
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
  UpdateLowestWritten(s);
}

std::size_t Capture::Count(std::string_view contains, const Level* level) const {
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
    return (!level || l.level == *level) && l.text.find(contains) != std::string::npos;
  }));
}

std::size_t Capture::Errors() const { return ErrorsContaining(""); }

std::size_t Capture::ErrorsContaining(std::string_view text) const {
  const Level e = Level::Error;
  return Count(text, &e);
}

}  // namespace engine::logging
