#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/file_system.h"
#include "engine/log.h"
#include "support/temp_dir.h"

using engine::FileSystem;
using test_support::TempDir;
using namespace std::string_literals;

namespace {
bool OnlyExpectedFiles(const std::filesystem::path& dir, std::size_t expected) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.path().filename().string().find(".tmp") != std::string::npos) return false;
    if (e.is_regular_file()) ++n;
  }
  return n == expected;
}
}  // namespace

TEST(FileSystemData, EveryOperationRefusesPathsOutsideTheDataPath) {
  TempDir dir;
  dir.Write("outside.txt", "keep");
  dir.Write("data/in.txt", "in");
  FileSystem fs(dir / "assets", dir / "data");
  const std::string bad[] = {"../outside.txt", "/etc/passwd", "a\\b", "a\0b"s, "", ".", "x/../../outside.txt"};
  for (const std::string& rel : bad) {
    SCOPED_TRACE(rel);
    EXPECT_FALSE(fs.WriteTextAtomic(rel, "x"));
    EXPECT_FALSE(fs.ReadDataText(rel));
    EXPECT_FALSE(fs.DataExists(rel));
    EXPECT_FALSE(fs.CopyAtomic("in.txt", rel));
    EXPECT_FALSE(fs.CopyAtomic(rel, "copy.txt"));
    EXPECT_FALSE(fs.RemoveTree(rel));
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "outside.txt"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "in.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "copy.txt"));

  FileSystem no_data(dir / "assets");
  EXPECT_FALSE(no_data.WriteTextAtomic("a.txt", "x"));
  EXPECT_FALSE(no_data.ReadDataText("in.txt"));
}

TEST(FileSystemData, WriteTextAtomicReplacesContentAndLeavesNoTempFile) {
  TempDir dir;
  FileSystem fs(dir / "assets", dir / "data");
  ASSERT_TRUE(fs.WriteTextAtomic("version.pkg", "12"));
  ASSERT_TRUE(fs.WriteTextAtomic("version.pkg", "0"));
  ASSERT_TRUE(fs.WriteTextAtomic("deep/er/note.txt", "中文\n", 0600));
  EXPECT_EQ(fs.ReadDataText("version.pkg"), "0");
  EXPECT_EQ(fs.ReadDataText("deep/er/note.txt"), "中文\n");
  EXPECT_TRUE(OnlyExpectedFiles(dir / "data", 2));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "data/deep/er/note.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(fs.DataExists("deep"));
  EXPECT_FALSE(fs.DataExists("missing.txt"));
  EXPECT_FALSE(fs.ReadDataText("deep"));  // a folder is not text
}

TEST(FileSystemData, CopyAndRemoveTree) {
  TempDir dir;
  FileSystem fs(dir / "assets", dir / "data");
  std::string big(300 * 1024, 'a');
  big += "end";
  ASSERT_TRUE(fs.WriteTextAtomic("temp/data/res/a.png", big));
  ASSERT_TRUE(fs.WriteTextAtomic("main/data/res/a.png", "old"));
  ASSERT_TRUE(fs.CopyAtomic("temp/data/res/a.png", "main/data/res/a.png"));
  EXPECT_EQ(fs.ReadDataText("main/data/res/a.png"), big);
  EXPECT_FALSE(fs.CopyAtomic("temp/none.png", "main/none.png"));
  EXPECT_FALSE(fs.DataExists("main/none.png"));

  EXPECT_TRUE(fs.RemoveTree("temp"));
  EXPECT_FALSE(fs.DataExists("temp"));
  EXPECT_TRUE(fs.RemoveTree("temp"));  // nothing left is success
  EXPECT_TRUE(fs.DataExists("main/data/res/a.png"));
  EXPECT_TRUE(OnlyExpectedFiles(dir / "data", 1));
}

TEST(FileSystemData, SearchPathsPutDownloadsBeforeThePackage) {
  TempDir dir;
  dir.Write("assets/res/a.png", "packaged");
  dir.Write("assets/res/b.png", "packaged");
  dir.Write("data/main/data/res/a.png", "downloaded");
  FileSystem fs(dir / "assets", dir / "data");
  auto paths = fs.SearchPaths();
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], dir / "data" / "main" / "data");
  EXPECT_EQ(paths[1], dir / "assets");
  EXPECT_EQ(fs.FindInSearchPaths("res/a.png"), dir / "data/main/data/res/a.png");
  EXPECT_EQ(fs.FindInSearchPaths("res/b.png"), dir / "assets/res/b.png");
  EXPECT_FALSE(fs.FindInSearchPaths("res/c.png"));
  EXPECT_FALSE(fs.FindInSearchPaths("../assets/res/b.png"));
  EXPECT_EQ(FileSystem(dir / "assets").SearchPaths().size(), 1u);
  EXPECT_EQ(fs.ReadSearchText("res/a.png"), "downloaded");
  EXPECT_EQ(fs.ReadSearchText("res/b.png"), "packaged");
  EXPECT_FALSE(fs.ReadSearchText("res/c.png"));
  EXPECT_FALSE(fs.ReadSearchText("../assets/res/b.png"));
}

// Package files read whole, whatever bytes they hold; a folder or a missing file is no text,
// and a reused buffer holds exactly the file last read.
TEST(FileSystemPackage, ReadTextGivesTheWholeFileOrNothing) {
  TempDir dir;
  const std::string big(300000, 'x');
  const std::string binary = "a\0b\xff\n"s;
  dir.Write("assets/big.json", big);
  dir.Write("assets/empty.json", "");
  dir.Write("assets/binary.bin", binary);
  std::filesystem::create_directories(dir / "assets/folder.json");
  FileSystem fs(dir / "assets");
  struct Case {
    const char* rel;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"big.json", big},
      {"empty.json", ""},
      {"binary.bin", binary},
      {"folder.json", std::nullopt},
      {"missing.json", std::nullopt},
      {"../outside.json", std::nullopt},
  };
  std::string buffer = "left over from before";
  for (const Case& c : cases) {
    EXPECT_EQ(fs.ReadText(c.rel), c.text) << c.rel;
    const bool ok = fs.ReadText(c.rel, buffer);
    EXPECT_EQ(ok, c.text.has_value()) << c.rel;
    if (ok) {
      EXPECT_EQ(buffer, *c.text) << c.rel;
    }
  }
}

// A name that is not a regular file reads as nothing: a folder made the stream throw, a pipe
// would block the frame.
TEST(FileSystemData, ReadsAnswerNothingForWhatIsNotARegularFile) {
  TempDir dir;
  dir.Write("assets/res/pic.png", "png");
  dir.Write("data/main/note.txt", "note");
  ASSERT_EQ(::mkfifo((dir / "assets/pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "data/pipe").c_str(), 0600), 0);
  FileSystem fs(dir / "assets", dir / "data");
  for (const char* rel : {"res", "pipe", "res/missing.png"}) {
    SCOPED_TRACE(rel);
    EXPECT_FALSE(fs.ReadText(rel));
  }
  for (const char* rel : {"main", "pipe"}) {
    SCOPED_TRACE(rel);
    EXPECT_FALSE(fs.ReadDataText(rel));
  }
  EXPECT_EQ(fs.ReadText("res/pic.png"), "png");
  EXPECT_EQ(fs.ReadDataText("main/note.txt"), "note");
  dir.Write("assets/empty.txt", "");
  EXPECT_EQ(fs.ReadText("empty.txt"), "");
}
