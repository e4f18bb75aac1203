/*
 * Fetches in the background the version-list images that have neither a stored nor a packaged
 * copy. CheckCompleteBagData queues the list and CheckQueue registers it in time slices; after
 * Start the runner calls Update, which drives CheckLoadFile. A download lands under the temp
 * folder, and OnFileFetched copies it to the main folder if its size matches. Entries in
 * asset_list go from Normal through Loading to ItemFinish or ItemError, and both endings count in
 * has_loaded. Once that reaches total_file, Finish sends the report and clears the working state.
 */
#include "game/completebag/complete_bag_data.h"

#include <system_error>

#include "config/startup_config.h"
#include "engine/clock.h"
#include "engine/file_system.h"
#include "engine/http/url.h"
#include "engine/log.h"
#include "engine/services.h"
#include "game/achieve/achieve_data.h"
#include "game/completebag/complete_bag_ctrl.h"
#include "game/completebag/complete_bag_event.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
constexpr std::string_view kTempFolder = "temp/";
constexpr std::string_view kMainFolder = "main/";
constexpr std::string_view kDataPrefix = "data/";

engine::FileSystem* Files() { return engine::Services::Get().files; }

// Without a clock this returns the same value as the slice's starting point, so no time seems to
// pass and CheckQueue drains the whole queue in one call.
double LiveNow() {
  engine::Clock* c = engine::Clock::Current();
  return c ? c->HiResSeconds() : Status::HIGH_TIME_NOW;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

CompleteBagData::CompleteBagData() {
  const StartupConfig& cfg = GLOBAL_CONFIG();
  update_url = cfg.update_url;
  update_url2 = cfg.update_url2;
  if (engine::FileSystem* fs = Files()) path_inner = fs->PackageRoot().string();
  Log("path inner ", path_inner);
}

CompleteBagData::~CompleteBagData() {
  // The timer and the download callbacks capture this, so both are cancelled before the members
  // they use go away.
  queue_timer_.Cancel();
  requests_.clear();
  End();
}

std::string CompleteBagData::FileUrl(std::string_view base, std::string_view path, std::int64_t ver) {
  std::string url(base);
  std::size_t at = 0;
  // Segments are encoded one by one so that the slashes between them survive. No slash is put
  // after the base, which must bring its own: "data/x.png" with version 7 appends
  // "data/x.png?v=7".
  while (at <= path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    if (at > 0) url += '/';
    url += UrlQuery::Encode(path.substr(at, end - at));
    at = end + 1;
  }
  return url + "?v=" + std::to_string(ver);
}

void CompleteBagData::CheckCompleteBagData() {
  if (is_init || Globals().IS_AUDIT_VERSION || Globals().IS_ON_CROSSSERVER) return;
  engine::ResManager* res = engine::Services::Get().res;
  // A missing resource manager gives an empty list that still sets is_init, so later calls do not
  // try again. The early return above leaves is_init unset, and a later call can still build the
  // list.
  RegisterVersionList(res ? res->VersionList() : std::map<std::string, engine::ResVersion>{});
}

void CompleteBagData::RegisterVersionList(std::map<std::string, engine::ResVersion> list) {
  total_file = 0;
  has_loaded = 0;
  asset_list.clear();
  temp_asset_list.clear();
  main_asset_list.clear();
  check_queue = std::move(list);
  queue_next_ = check_queue.begin();
  CheckQueue();
  is_init = true;
}

bool CompleteBagData::Wanted(const std::string& path, const engine::ResVersion& v) {
  if (v.t == 0 || path.find("res_ios/") != std::string::npos || !EndsWith(path, "png")) return false;
  const std::optional<std::string> confined = engine::FileSystem::Confine(path);
  // IsPresent cuts the "data/" prefix off by length and downloads are checked against the listed
  // size, so an entry without that prefix or a positive size cannot be handled later.
  if (!confined || *confined != path || path.compare(0, kDataPrefix.size(), kDataPrefix) != 0 || v.s <= 0) {
    Log("CompleteBagData: version-list entry skipped: bad path or size");
    return false;
  }
  return true;
}

void CompleteBagData::CheckQueue() {
  queue_timer_.Cancel();
  while (queue_next_ != check_queue.end()) {
    const auto& [path, v] = *queue_next_++;
    if (!Wanted(path, v)) continue;
    ++total_file;
    total_size += v.s;
    const double start = LiveNow();
    RegisterFile(path, v);
    GlobalEventSystem::Fire(CompleteBagEvent::CAL_TOTOL_SIZE);
    // At least one file a call; stop while the next one, costing about as much as this one,
    // and the call's own end (a millisecond kept for it) still fit the slice.
    const double now = LiveNow();
    // With 0.02 s a slice, a file that took 0.008 s and ended 0.012 s into the frame stops the
    // loop, since 0.012 is past 0.02 - 0.001 - 0.008 = 0.011.
    if (now - Status::HIGH_TIME_NOW >= kSliceSeconds - 0.001 - (now - start)) break;
  }
  if (queue_next_ != check_queue.end()) {
    queue_timer_ = GlobalTimerQuest::AddDelayTimer([this] { CheckQueue(); }, 0);
  } else {
    check_queue.clear();
    queue_next_ = check_queue.end();
  }
}

void CompleteBagData::RegisterFile(const std::string& path, const engine::ResVersion& v) {
  asset_list[path] = FileEntry{0, v.s, v.v, Normal};
  const std::string temp = std::string(kTempFolder) + path;
  // Both side maps are keyed by the temp path, which is what a finished download reports:
  // "temp/data/x.png" leads to "data/x.png" and to "main/data/x.png".
  temp_asset_list[temp] = path;
  main_asset_list[temp] = std::string(kMainFolder) + path;
}

void CompleteBagData::Start() {
  finished_ = false;
  if (RunnerList* r = RunnerList::Current()) r->AddRunObj(this, kRunnerPriority);
}

void CompleteBagData::End() {
  if (RunnerList* r = RunnerList::Current()) r->RemoveRunObj(this);
}

void CompleteBagData::Update(double now, double /*elapsed*/) {
  CheckLoadFile(kDownloadLimit);
  // Limits PROGRESS to about one event a second, whatever the frame rate.
  if (now > progress_time) {
    progress_time = now + 1;
    GlobalEventSystem::Fire(CompleteBagEvent::PROGRESS, has_loaded, total_file);
  }
  if (!finished_ && total_file > 0 && has_loaded >= total_file) Finish();
}

// Runs from Update once every registered file is counted, including those that failed twice. The
// events and the report go out before the lists are cleared, and the temp folder goes last, after
// the download handles.
void CompleteBagData::Finish() {
  finished_ = true;
  loaded_size = total_size;
  End();
  engine::FileSystem::NoteNewFiles();  // tables missing so far may be among the new files
  if (CompleteBagCtrl::Instance) CompleteBagCtrl::Instance->SendFinishDownload();
  GlobalEventSystem::Fire(CompleteBagEvent::COMPLETE, has_loaded, total_file);
  asset_list.clear();
  temp_asset_list.clear();
  main_asset_list.clear();
  requests_.clear();
  if (engine::FileSystem* fs = Files()) fs->RemoveTree(kTempFolder.substr(0, kTempFolder.size() - 1));
}

bool CompleteBagData::IsPresent(const std::string& path, const FileEntry& f) const {
  const engine::FileSystem* fs = Files();
  if (!fs) return false;
  if (auto stored = fs->ResolveData(std::string(kMainFolder) + path)) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(*stored, ec);
    if (!ec && static_cast<std::int64_t>(size) == f.size) return true;
  }
  // A packaged copy only has to exist, its size is not compared; it is looked up without the
  // prefix, "data/x.png" as "x.png".
  return !path_inner.empty() && fs->Exists(path.substr(kDataPrefix.size()));
}

bool CompleteBagData::StartDownload(const std::string& path, FileEntry& f) {
  const engine::FileSystem* fs = Files();
  const std::string temp = std::string(kTempFolder) + path;
  const std::optional<std::filesystem::path> full = fs ? fs->ResolveData(temp) : std::nullopt;
  // The second host serves only the retry; if none is configured, the retry uses the first host
  // again.
  const bool second = f.retry > 0 && !update_url2.empty();
  const std::string& base = second ? update_url2 : update_url;
  if (!full || base.empty()) return false;
  if (second && f.retry == 1) Log("change host ", base);
  auto on_done = [this, temp](int status, bool ok) { OnFileFetched(temp, status, ok); };
  HttpRequest req;
  if (download_) req = download_(FileUrl(base, path, f.ver), *full, on_done);
  else if (HttpClient* http = engine::Services::Get().http)
    req = http->Download(FileUrl(base, path, f.ver), *full, on_done);
  else return false;
  requests_[temp] = std::move(req);
  return true;
}

// One pass handles at most kFilesPerPass unfinished entries, and those still loading count towards
// that number. An entry finished in this pass stays in the map until a later pass collects it.
void CompleteBagData::CheckLoadFile(int limit) {
  if (loading_count_ >= limit) return;
  std::vector<std::string> done;
  int looked = 0;
  for (auto& [path, f] : asset_list) {
    if (f.state == ItemFinish || f.state == ItemError) {
      done.push_back(path);
      continue;
    }
    if (f.state == Normal) {
      if (IsPresent(path, f)) {
        MarkDone(f);
        f.state = ItemFinish;
      } else if (StartDownload(path, f)) {
        f.state = Loading;
        ++loading_count_;
      } else {
        // A download that cannot even start uses up an attempt, so a missing host or path cannot
        // hold the total back forever.
        RetryFile(f);
      }
    }
    ++looked;
    if (looked >= kFilesPerPass || loading_count_ >= limit) break;
  }
  // Erased after the loop, because removing the current entry would invalidate the range-for
  // iterator.
  for (const std::string& path : done) {
    asset_list.erase(path);
    const std::string temp = std::string(kTempFolder) + path;
    temp_asset_list.erase(temp);
    main_asset_list.erase(temp);
  }
  if (loading_count_ == 0 && looked == 0 && done.empty() && queue_next_ == check_queue.end()) End();
}

void CompleteBagData::OnFileFetched(const std::string& temp_path, int status, bool ok) {
  auto t = temp_asset_list.find(temp_path);
  if (t == temp_asset_list.end()) return;
  auto a = asset_list.find(t->second);
  // Only a Loading entry holds a download slot, so a late or repeated report must not lower
  // loading_count_ again.
  if (a == asset_list.end() || a->second.state != Loading) return;
  FileEntry& f = a->second;
  --loading_count_;
  // The handle may be the one running this callback; it goes with the entry later.
  engine::FileSystem* fs = Files();
  bool fetched = false;
  if (ok && status >= 200 && status < 300 && fs) {
    std::error_code ec;
    const auto full = fs->ResolveData(temp_path);
    const auto size = full ? std::filesystem::file_size(*full, ec) : 0;
    fetched = full && !ec && static_cast<std::int64_t>(size) == f.size &&
              fs->CopyAtomic(temp_path, main_asset_list[temp_path]);
    if (!fetched) Log("CompleteBagData: fetched file refused (size or copy)");
  }
  if (fetched) {
    MarkDone(f);
    f.state = ItemFinish;
  } else {
    // Drops whatever was fetched, so the next attempt starts without the refused file.
    if (fs) fs->RemoveTree(temp_path);
    RetryFile(f);
  }
}

void CompleteBagData::MarkDone(FileEntry& f) {
  ++has_loaded;
  loaded_size += f.size;
}

// Allows two attempts: the first failure sets retry to 1 and returns the entry to Normal, the
// second sets it to 2 and ends it as ItemError. The failed file is still counted as done,
// otherwise has_loaded would never reach total_file.
void CompleteBagData::RetryFile(FileEntry& f) {
  ++f.retry;
  if (f.retry > 1) {
    f.state = ItemError;
    MarkDone(f);
  } else {
    f.state = Normal;
  }
}

bool CompleteBagData::IsShowCompleteBagIcon() const {
  // Without achievement data the reward counts as not taken, and only the two global flags decide.
  if (AchieveData::Instance && AchieveData::Instance->GetAwardState(AchieveID).reward == 1) return false;
  return !Globals().IS_AUDIT_VERSION && !Globals().IS_ON_CROSSSERVER;
}
