#include <gtest/gtest.h>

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

TEST(FileSystem, ConfineNormalisesOrRefuses) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"a/b", "a/b"}, {"a/./b", "a/b"}, {"a//b/", "a/b"}, {"../x", nullptr}, {"a/../b", nullptr},
      {"/etc/passwd", nullptr}, {"a\\b", nullptr}, {"", nullptr}, {".", nullptr},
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
