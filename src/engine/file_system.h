#pragma once
// Files under the package root (read-only assets) and, later, the data path.
// Every path that comes from a caller passes Confine first.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path package_root, std::filesystem::path data_path = {});

  // The instance the running process uses (set by the app and by test harnesses).
  static FileSystem* Current();
  static void SetCurrent(FileSystem* fs);

  // A normalised relative path ("a/./b" -> "a/b"), or nothing for "..", a leading "/" or "\",
  // any "\" and NUL. A refusal is logged once per path.
  static std::optional<std::string> Confine(std::string_view rel);

  const std::filesystem::path& PackageRoot() const { return package_root_; }
  const std::filesystem::path& DataPath() const { return data_path_; }

  // Under the package root.
  bool Exists(std::string_view rel) const;
  std::optional<std::string> ReadText(std::string_view rel) const;
  // Full path of a confined relative path under the package root.
  std::optional<std::filesystem::path> Resolve(std::string_view rel) const;

 private:
  std::filesystem::path package_root_;
  std::filesystem::path data_path_;
};

}  // namespace engine
