#pragma once
// Developer logging: TraceLog, DebugLog, Log, WarnLog and ErrorLog concatenate their arguments
// into one line, written to the console, the log file (once opened) and every capture. Tests
// read what was logged through engine::logging::Capture. A line nobody would see (below the
// written level, no capture recording it) costs one comparison: its arguments are never
// formatted, so an argument may be a lazy formatter (anything with operator<<).
// Control characters of a line (newlines included) are written as escapes, so a typed or
// server-given text cannot forge or break lines.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::logging {

enum class Level { Trace, Debug, Info, Warn, Error };

// The level of its name (trace, debug, info, warn, error); nothing for any other text.
std::optional<Level> ParseLevel(std::string_view name);
std::string_view LevelName(Level level);

struct Line {
  Level level;
  std::string text;
};

void Write(Level level, std::string_view text);

namespace detail {
// The lowest level written anywhere: the console's and the file's, or a recording capture's.
inline Level g_lowest_written = Level::Debug;
}  // namespace detail

inline bool Enabled(Level level) { return static_cast<int>(level) >= static_cast<int>(detail::g_lowest_written); }

// True the first time a key is seen in this process: for "logged once" messages. The set of
// keys is capped at kFirstTimeKeys: once full, one line says so and new keys are not logged.
inline constexpr std::size_t kFirstTimeKeys = 4096;
bool FirstTime(std::string_view key);

template <class... A>
std::string Concat(const A&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

// Records every line of `minimum` or above written while it lives (nested captures each see
// every line).
class Capture {
 public:
  explicit Capture(Level minimum = Level::Trace);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  // Lines of that level (any level when nullptr) containing the text.
  std::size_t Count(std::string_view contains, const Level* level = nullptr) const;
  std::size_t Errors() const;
  std::size_t ErrorsContaining(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

  void Add(Level level, std::string_view text) { lines_.push_back({level, std::string(text)}); }
  Level Minimum() const { return minimum_; }

 private:
  Level minimum_;
  std::vector<Line> lines_;
};

// The level the console and the log file write from (--log-level; tests and benchmarks quiet
// it); lines still reach captures.
void SetConsoleLevel(Level minimum);
Level ConsoleLevel();

// Also writes the lines to `file`, its folders made, rotating into file.1 and file.2 when it
// passes a few megabytes. An error text when the file cannot be opened (the console goes on).
std::string OpenFile(const std::filesystem::path& file);
// Stops writing to the log file and closes it.
void CloseFile();

namespace detail {
template <class... A>
void Emit(Level level, const A&... args) {
  if (Enabled(level)) Write(level, Concat(args...));
}
}  // namespace detail

}  // namespace engine::logging

template <class... A>
void TraceLog(const A&... args) {
  engine::logging::detail::Emit(engine::logging::Level::Trace, args...);
}
template <class... A>
void DebugLog(const A&... args) {
  engine::logging::detail::Emit(engine::logging::Level::Debug, args...);
}
template <class... A>
void Log(const A&... args) {
  engine::logging::detail::Emit(engine::logging::Level::Info, args...);
}
template <class... A>
void WarnLog(const A&... args) {
  engine::logging::detail::Emit(engine::logging::Level::Warn, args...);
}
template <class... A>
void ErrorLog(const A&... args) {
  engine::logging::detail::Emit(engine::logging::Level::Error, args...);
}
