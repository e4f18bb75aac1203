#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/file_system.h"
#include "engine/log.h"

TEST(Log, CaptureSeesConcatenatedLinesByLevel) {
  engine::logging::Capture cap;
  Log("a [", 3, "]");
  ErrorLog("bad ", "thing");
  ASSERT_EQ(cap.Lines().size(), 2u);
  EXPECT_EQ(cap.Lines()[0].text, "a [3]");
  EXPECT_EQ(cap.Errors(), 1u);
  EXPECT_EQ(cap.ErrorsContaining("thing"), 1u);
}

TEST(Log, LongLinesAreCutAtFourKilobytesWithAMarker) {
  const std::string kMarker = " ...[cut]";
  struct Case {
    const char* what;
    std::string line;
    bool cut;
  };
  const std::string wide = "名";  // three bytes: a cut must not split it
  std::string wides;
  while (wides.size() < 5000) wides += wide;
  const Case cases[] = {
      {"short", "abc", false},
      {"exactly the limit", std::string(4096, 'a'), false},
      {"one byte over", std::string(4097, 'a'), true},
      {"wide characters", wides, true},
      {"a 50 MB text", std::string(50u << 20, 'x'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::logging::Capture cap;
    Log(c.line);
    ASSERT_EQ(cap.Lines().size(), 1u);
    const std::string& got = cap.Lines()[0].text;
    if (!c.cut) {
      EXPECT_EQ(got, c.line);
      continue;
    }
    EXPECT_LE(got.size(), 4096u);
    EXPECT_GT(got.size(), 4096u - kMarker.size() - wide.size());
    ASSERT_GE(got.size(), kMarker.size());
    EXPECT_EQ(got.substr(got.size() - kMarker.size()), kMarker);
    const std::string kept = got.substr(0, got.size() - kMarker.size());
    EXPECT_EQ(kept, c.line.substr(0, kept.size()));
    EXPECT_EQ(kept.size() % (c.line == wides ? wide.size() : 1), 0u);
  }
}

TEST(FileSystem, ConfineNormalisesOrRefuses) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"a/b", "a/b"},           {"a/./b", "a/b"},  {"a//b/", "a/b"}, {"../x", nullptr}, {"a/../b", nullptr},
      {"/etc/passwd", nullptr}, {"a\\b", nullptr}, {"", nullptr},    {".", nullptr},
  };
  for (const Case& c : cases) {
    auto got = engine::FileSystem::Confine(c.in);
    if (c.out) {
      ASSERT_TRUE(got) << c.in;
      EXPECT_EQ(*got, c.out);
    } else {
      EXPECT_FALSE(got) << c.in;
    }
  }
  using namespace std::string_literals;
  EXPECT_FALSE(engine::FileSystem::Confine("a\0b"s));
}

namespace {

// Counts how often it is written into a line.
struct Counting {
  int* writes;
};
std::ostream& operator<<(std::ostream& out, const Counting& c) {
  ++*c.writes;
  return out << "counted";
}

}  // namespace

// A line is formatted only when it is written somewhere: at or above the console level, or
// while a capture records.
TEST(Log, ArgumentsAreFormattedOnlyWhenTheLineIsWritten) {
  using engine::logging::Level;
  const Level before = engine::logging::ConsoleLevel();
  struct Case {
    Level console;
    bool capture;
    int debug, info, error;  // formatted by DebugLog, Log, ErrorLog
  };
  const Case cases[] = {
      {Level::Debug, false, 1, 1, 1},
      {Level::Info, false, 0, 1, 1},
      {Level::Error, false, 0, 0, 1},
      {Level::Error, true, 1, 1, 1},
  };
  for (const Case& c : cases) {
    engine::logging::SetConsoleLevel(c.console);
    std::optional<engine::logging::Capture> cap;
    if (c.capture) cap.emplace();
    int debug = 0, info = 0, error = 0;
    DebugLog("d ", Counting{&debug});
    Log("i ", Counting{&info});
    ErrorLog("e ", Counting{&error});
    EXPECT_EQ(debug, c.debug) << static_cast<int>(c.console) << c.capture;
    EXPECT_EQ(info, c.info) << static_cast<int>(c.console) << c.capture;
    EXPECT_EQ(error, c.error) << static_cast<int>(c.console) << c.capture;
    if (cap) {
      EXPECT_EQ(cap->Count("counted"), 3u);
    }
  }
  // A capture that ends stops the formatting it caused.
  engine::logging::SetConsoleLevel(Level::Error);
  { engine::logging::Capture cap; }
  int late = 0;
  DebugLog(Counting{&late});
  EXPECT_EQ(late, 0);
  engine::logging::SetConsoleLevel(before);
}

// A typed or server-given text cannot start a line of its own or move the terminal.
TEST(Log, ControlCharactersAreWrittenAsEscapes) {
  const struct {
    std::string text, line;
  } cases[] = {
      {"plain 名字 text", "plain 名字 text"},
      {"name: evil\n12:00:00.000 error forged", "name: evil\\n12:00:00.000 error forged"},
      {"bell\a esc\x1b[31m red", "bell\\x07 esc\\x1b[31m red"},
      {"tab\tcr\r del\x7f", "tab\\tcr\\r del\\x7f"},
      {std::string("nul\0end", 7), "nul\\x00end"},
  };
  for (const auto& c : cases) {
    engine::logging::Capture cap;
    Log(c.text);
    ASSERT_EQ(cap.Lines().size(), 1u);
    EXPECT_EQ(cap.Lines()[0].text, c.line);
  }
}

TEST(Log, TheLoggedOnceSetIsCappedWithOneLine) {
  engine::logging::Capture cap;
  std::size_t first = 0;
  for (std::size_t i = 0; i < engine::logging::kFirstTimeKeys + 50; ++i)
    if (engine::logging::FirstTime("cap test " + std::to_string(i))) ++first;
  // Keys seen before the set filled stay seen.
  EXPECT_FALSE(engine::logging::FirstTime("cap test 0"));
  EXPECT_FALSE(engine::logging::FirstTime("cap test new"));
  EXPECT_LE(first, engine::logging::kFirstTimeKeys);
  EXPECT_GT(first, engine::logging::kFirstTimeKeys - 100);
  EXPECT_EQ(cap.Count("logged once"), 1u);
}

TEST(Log, LevelNamesRoundTrip) {
  using engine::logging::Level;
  for (Level l : {Level::Trace, Level::Debug, Level::Info, Level::Warn, Level::Error})
    EXPECT_EQ(engine::logging::ParseLevel(engine::logging::LevelName(l)), l);
  for (const char* bad : {"", "Info", "fatal", "warning", "err", " info"})
    EXPECT_FALSE(engine::logging::ParseLevel(bad)) << bad;
}
