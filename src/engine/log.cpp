#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <set>

namespace engine::logging {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::vector<Capture*> captures;
  std::set<std::string, std::less<>> seen;
  Level console = Level::Debug;
};

State& state() {
  static State s = [] {
    State st;
    st.logger = spdlog::stderr_color_mt("client");
    st.logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    st.logger->set_level(spdlog::level::debug);
    return st;
  }();
  return s;
}

// Lines may carry text from outside of any length: longer ones are cut, on a character
// boundary, and marked.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::string_view kCutMarker = " ...[cut]";

std::string_view Bounded(std::string_view text, std::string& storage) {
  if (text.size() <= kMaxLineBytes) return text;
  std::size_t keep = kMaxLineBytes - kCutMarker.size();
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  storage.assign(text.substr(0, keep)).append(kCutMarker);
  return storage;
}

void UpdateLowestWritten(const State& s) {
  detail::g_lowest_written = s.captures.empty() ? s.console : Level::Debug;
}

}  // namespace

void Write(Level level, std::string_view text) {
  std::string cut;
  text = Bounded(text, cut);
  State& s = state();
  for (Capture* c : s.captures) c->Add(level, text);
  if (static_cast<int>(level) < static_cast<int>(s.console)) return;
  switch (level) {
    case Level::Debug: s.logger->debug("{}", text); break;
    case Level::Info: s.logger->info("{}", text); break;
    case Level::Error: s.logger->error("{}", text); break;
  }
}

bool FirstTime(std::string_view key) {
  State& s = state();
  if (s.seen.find(key) != s.seen.end()) return false;
  s.seen.emplace(key);
  return true;
}

void SetConsoleLevel(Level minimum) {
  State& s = state();
  s.console = minimum;
  UpdateLowestWritten(s);
}

Level ConsoleLevel() { return state().console; }

Capture::Capture() {
  State& s = state();
  s.captures.push_back(this);
  UpdateLowestWritten(s);
}

Capture::~Capture() {
  State& s = state();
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
