#pragma once
// The full resource package: every png of the version list that is neither stored nor
// packaged, fetched in the background from the update hosts into the data path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"
#include "engine/platform/res_manager.h"
#include "runtime/runner.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class CompleteBagData : public RunObj, public Singleton<CompleteBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CompleteBagData]:Attempt to create singleton twice!";

  static constexpr int Normal = 0;
  static constexpr int Loading = 1;
  static constexpr int ItemFinish = 2;
  static constexpr int ItemError = 3;
  static constexpr int AchieveID = 661;

  static constexpr int kRunnerPriority = 8;
  static constexpr double kSliceSeconds = 0.02;
  static constexpr int kFilesPerPass = 20;
  static constexpr int kDownloadLimit = 5;

  struct FileEntry {
    int retry = 0;
    std::int64_t size = 0;
    std::int64_t ver = 0;
    int state = Normal;
  };

  // Starts a download of url into the full path; the handle cancels it when destroyed.
  using DownloadFn = std::function<HttpRequest(const std::string& url, const std::filesystem::path& path,
                                               HttpClient::DownloadCallback)>;

  CompleteBagData();
  ~CompleteBagData() override;

  // Builds the file list once (not in store-review builds nor on a cross server).
  void CheckCompleteBagData();
  // Queues the list and registers its entries (t not 0, png, not under "res_ios/", a clean
  // path and a size), sliced against the frame start.
  void RegisterVersionList(std::map<std::string, engine::ResVersion> list);
  void CheckQueue();

  void Start();
  void End();
  void Update(double now, double elapsed) override;
  void CheckLoadFile(int limit);
  void OnFileFetched(const std::string& temp_path, int status, bool ok);

  bool IsShowCompleteBagIcon() const;

  void SetDownloader(DownloadFn fn) { download_ = std::move(fn); }
  const std::map<std::string, FileEntry>& AssetList() const { return asset_list; }
  std::size_t QueuedCount() const { return static_cast<std::size_t>(std::distance(queue_next_, check_queue.end())); }
  int LoadingCount() const { return loading_count_; }

  // The URL of a version-list path: base + each segment percent-encoded + "?v=" + version.
  static std::string FileUrl(std::string_view base, std::string_view path, std::int64_t ver);

  std::string update_url;
  std::string update_url2;
  std::string path_inner;
  int total_file = 0;
  int has_loaded = 0;
  std::int64_t total_size = 0;
  std::int64_t loaded_size = 0;
  double progress_time = 0;
  bool is_init = false;

 private:
  static bool Wanted(const std::string& path, const engine::ResVersion& v);
  void RegisterFile(const std::string& path, const engine::ResVersion& v);
  void MarkDone(FileEntry& f);
  void RetryFile(FileEntry& f);
  // A stored file of the list's size, or a packaged one.
  bool IsPresent(const std::string& path, const FileEntry& f) const;
  bool StartDownload(const std::string& path, FileEntry& f);
  void Finish();

  std::map<std::string, engine::ResVersion> check_queue;
  std::map<std::string, engine::ResVersion>::const_iterator queue_next_ = check_queue.end();
  std::map<std::string, FileEntry> asset_list;
  std::map<std::string, std::string> temp_asset_list;  // temp path -> path
  std::map<std::string, std::string> main_asset_list;  // temp path -> stored path
  std::map<std::string, HttpRequest> requests_;        // temp path -> download
  int loading_count_ = 0;
  bool finished_ = false;
  TimerHandle queue_timer_;
  DownloadFn download_;
};
