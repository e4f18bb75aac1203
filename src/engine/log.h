#pragma once
// Developer logging: Log, ErrorLog and DebugLog concatenate their arguments into one line.
// Tests read what was logged through engine::logging::Capture. A line nobody would see (below
// the console level, no capture recording) costs one comparison: its arguments are never
// formatted, so an argument may be a lazy formatter (anything with operator<<).
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::logging {

enum class Level { Debug, Info, Error };

struct Line {
  Level level;
  std::string text;
};

void Write(Level level, std::string_view text);

namespace detail {
// The lowest level written anywhere: the console's, or Debug while a capture records.
inline Level g_lowest_written = Level::Debug;
}  // namespace detail

inline bool Enabled(Level level) {
  return static_cast<int>(level) >= static_cast<int>(detail::g_lowest_written);
}

// True the first time a key is seen in this process: for "logged once" messages.
bool FirstTime(std::string_view key);

template <class... A>
std::string Concat(const A&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

// Records every line written while it lives (nested captures each see every line).
class Capture {
 public:
  Capture();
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

 private:
  std::vector<Line> lines_;
};

// Quiet the console (tests and benchmarks); lines still reach captures.
void SetConsoleLevel(Level minimum);
Level ConsoleLevel();

}  // namespace engine::logging

template <class... A>
void Log(const A&... args) {
  using engine::logging::Level;
  if (engine::logging::Enabled(Level::Info)) engine::logging::Write(Level::Info, engine::logging::Concat(args...));
}
template <class... A>
void ErrorLog(const A&... args) {
  using engine::logging::Level;
  if (engine::logging::Enabled(Level::Error)) engine::logging::Write(Level::Error, engine::logging::Concat(args...));
}
template <class... A>
void DebugLog(const A&... args) {
  using engine::logging::Level;
  if (engine::logging::Enabled(Level::Debug)) engine::logging::Write(Level::Debug, engine::logging::Concat(args...));
}
