#pragma once
// The resource manager of the update layer: the version list of packaged resources, scene
// downloads (nothing to fetch on desktop: everything is packaged) and the presence test.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;

// One version-list entry: resource type (0: never fetched), size in bytes, version.
struct ResVersion {
  int t = 0;
  std::int64_t s = 0;
  std::int64_t v = 0;
};

class ResManager {
 public:
  // Under the package root: {"data/res/a.png": {"t": 1, "s": 2048, "v": 3}, ...}; absent means
  // an empty list, a bad file is logged and gives an empty list, a bad entry is skipped.
  static constexpr std::string_view kVersionFile = "res/version.json";
  using Progress = std::function<void(std::int64_t bytes_loaded)>;

  explicit ResManager(const FileSystem& fs, std::string_view version_file = kVersionFile);
  virtual ~ResManager() = default;

  // Keyed by resource path; the paths begin with "data/".
  const std::map<std::string, ResVersion>& VersionList() const { return ver_list_; }

  // Whether the device holds the file: path is "data/" + resource path (a path without the
  // prefix is taken as a resource path), looked up along the file system's search paths.
  bool IsHasPathRes(std::string_view path) const;

  // Starts fetching what the scene still needs and answers its total size in bytes; on
  // desktop that is 0 and progress is never called. Virtual for the downloads tests stand in.
  virtual std::int64_t ChangeScene(int scene_id, Progress progress);
  virtual void CancelAll();
  // Drops downloaded resources nothing uses and answers how many went; a desktop build keeps
  // nothing but the package, so there is nothing to free. `force` also drops those in use.
  int ClearUnused(bool force);

 private:
  const FileSystem& fs_;
  std::map<std::string, ResVersion> ver_list_;
};

}  // namespace engine
