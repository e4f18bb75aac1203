/*
 * Names a folder by process id, a shared counter and the running test, so that parallel runs and
 * several objects in one test stay apart.
 */
#pragma once
// A fresh folder per test, removed with everything in it at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_support {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "client-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                       (info ? info->name() : "x");
    path_ = std::filesystem::temp_directory_path() / name;
    // Process ids come round again, so an earlier run may have left a folder of this name behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error_code a failed removal does not throw filesystem_error, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

  void Write(const std::string& rel, const std::string& text) const {
    auto p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
