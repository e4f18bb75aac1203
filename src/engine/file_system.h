#pragma once
// Files under the package root (read-only assets) and the data path (writable: stores,
// settings, downloads). Every path that comes from a caller passes Confine first.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path package_root, std::filesystem::path data_path = {});

  // The instance the running process uses (set by the app and by test harnesses).
  static FileSystem* Current();
  static void SetCurrent(FileSystem* fs);

  // Moves whenever files may have appeared that were not there before: another file system
  // made current, or a download or hot update finished (its owner calls NoteNewFiles). Whoever
  // remembers a file as absent looks again once this moved.
  static std::uint64_t FilesGeneration();
  static void NoteNewFiles();

  // A normalised relative path ("a/./b" -> "a/b"), or nothing for "..", a leading "/" or "\",
  // any "\" and NUL. A refusal is logged once per path.
  static std::optional<std::string> Confine(std::string_view rel);

  const std::filesystem::path& PackageRoot() const { return package_root_; }
  const std::filesystem::path& DataPath() const { return data_path_; }

  // Under the package root.
  bool Exists(std::string_view rel) const;
  std::optional<std::string> ReadText(std::string_view rel) const;
  // Names of the regular files directly in the folder rel that end in `extension`, sorted;
  // empty when the folder is missing.
  std::vector<std::string> ListFiles(std::string_view rel, std::string_view extension) const;
  // The same into `out`, reusing its capacity (readers of many files keep one buffer).
  bool ReadText(std::string_view rel, std::string& out) const;
  // Full path of a confined relative path under the package root.
  std::optional<std::filesystem::path> Resolve(std::string_view rel) const;

  // Resources downloaded later go to this folder of the data path; a version-list path
  // "data/res/a.png" is stored as DataPath()/main/data/res/a.png.
  static constexpr std::string_view kDownloadFolder = "main/data";
  // Where resources are looked up, first match wins: the download folder (when there is a
  // data path), then the package root.
  std::vector<std::filesystem::path> SearchPaths() const;
  // Full path of the first regular file found for rel along SearchPaths().
  std::optional<std::filesystem::path> FindInSearchPaths(std::string_view rel) const;
  // The text of that first file (a downloaded copy wins over the packaged one).
  std::optional<std::string> ReadSearchText(std::string_view rel) const;

  // Under the data path. Writes are durable when they return true: temp file, fsync, rename,
  // fsync of the folder, so a crash leaves either the old or the new content.
  std::optional<std::filesystem::path> ResolveData(std::string_view rel) const;
  bool WriteTextAtomic(std::string_view rel, std::string_view text, mode_t mode = 0644) const;
  std::optional<std::string> ReadDataText(std::string_view rel) const;
  // A file or folder.
  bool DataExists(std::string_view rel) const;
  bool CopyAtomic(std::string_view from_rel, std::string_view to_rel) const;
  // Removes a file or a folder with everything below it; true when nothing is left there.
  // The data path itself ("" or ".") is refused.
  bool RemoveTree(std::string_view rel) const;

 private:
  std::filesystem::path package_root_;
  std::filesystem::path data_path_;
};

}  // namespace engine
