/*
 * Each request is a Transfer owned by Core and known outside by its id. The client's methods
 * create it, set its cap, let Prepare configure a curl handle and Start hand it to the multi
 * handle. Poll advances the sockets, gathers the ids that ended and passes each to Finish, which
 * settles the status, frees the curl state and then runs the callback. Failures before the network
 * take the same route through the early list. HttpRequest holds only a weak reference to Core, so
 * a handle may outlive its client.
 */
#include "engine/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/http/url.h"
#include "engine/log.h"

namespace engine {
namespace http_detail {
namespace {

using Clock = std::chrono::steady_clock;

// curl steps per Poll while its sockets are ready; never a wait.
constexpr int kRoundsPerPoll = 4;

enum class Kind { Get, Download, Upload };

// Curl keeps raw pointers to this object (CURLOPT_PRIVATE and CURLOPT_WRITEDATA), so it must stay
// at one address until its easy handle is cleaned up.
struct Transfer {
  std::uint64_t id = 0;
  Kind kind = Kind::Get;
  std::string log_url;
  Clock::time_point started = Clock::now();
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  // Tells Release whether the easy handle must be detached from the multi handle first; a request
  // that failed early may own an easy handle that was never added.
  bool in_multi = false;
  // Set when the request failed before reaching the network; reported on the next Poll.
  std::optional<std::string> early_failure;

  HttpClient::Callback on_body;
  HttpClient::DownloadCallback on_file;
  // The answer in pieces, so that growing it never copies what came before: an answer that
  // runs past its cap has cost at most the cap and one piece. Joined once it is complete.
  std::vector<std::string> body;

  std::filesystem::path path;
  std::filesystem::path part;
  std::FILE* file = nullptr;
  // Bytes received so far (the body or the file) and the most the request takes.
  std::uint64_t written = 0;
  std::uint64_t cap = 0;
  // Curl reports an aborted write callback as a general write error; this flag lets Finish tell
  // the cap from a failed disk write.
  bool over_cap = false;

  bool HasCallback() const { return static_cast<bool>(on_body) || static_cast<bool>(on_file); }
  const char* Method() const { return kind == Kind::Upload ? "POST" : "GET"; }
};

constexpr std::size_t kBodyPieceBytes = 64 * 1024;

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->written + n > t->cap) {
    t->over_cap = true;
    return 0;  // aborts the transfer
  }
  // Small chunks gather in the last piece until the next one would push it past 64 KiB. With 16
  // KiB chunks, four fill the first piece and the fifth opens a second, reserved at full size.
  if (t->body.empty() || t->body.back().size() + n > kBodyPieceBytes) {
    // Most answers fit one small piece; later pieces are taken whole.
    const bool first = t->body.empty();
    t->body.emplace_back().reserve(first ? n : std::max(n, kBodyPieceBytes));
  }
  t->body.back().append(data, n);
  t->written += n;
  return n;
}

// Leaves a single piece moved out, so the pieces are spent afterwards. With no pieces at all the
// result is an empty string.
std::string JoinBody(std::vector<std::string>& pieces, std::uint64_t size) {
  if (pieces.size() == 1) return std::move(pieces.front());
  std::string out;
  out.reserve(static_cast<std::size_t>(size));
  for (const std::string& piece : pieces) out += piece;
  return out;
}

size_t WriteFile(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->written + n > t->cap) {
    t->over_cap = true;
    return 0;  // aborts the transfer
  }
  // A short write, such as on a full disk, returns a count other than n, which makes curl abort
  // the transfer.
  if (std::fwrite(data, 1, n, t->file) != n) return 0;
  t->written += n;
  return n;
}

long Millis(double seconds) { return std::max(1L, std::lround(seconds * 1000.0)); }

}  // namespace

struct Core {
  CURLM* multi = nullptr;
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
  // Ids of requests that failed before the network, waiting for the next Poll. An id may outlive
  // its transfer here if the request is cancelled meanwhile; Poll's lookup skips it.
  std::vector<std::uint64_t> early;
  // Starts at 1 because HttpRequest uses id 0 for an empty handle.
  std::uint64_t next_id = 1;
  double timeout_seconds = HttpClient::kDefaultTimeoutSeconds;
  std::uint64_t max_download = HttpClient::kDefaultMaxDownloadBytes;
  bool polling = false;

  Core() {
    // A function-local static, so the process-wide curl setup runs once however many clients are
    // created.
    static const bool global_ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (global_ok) multi = curl_multi_init();
    if (!multi) ErrorLog("HTTP: curl could not start; every request will fail");
  }

  ~Core() {
    // Easy handles must leave the multi handle before it is cleaned up.
    DropAll(false);
    if (multi) curl_multi_cleanup(multi);
  }

  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  // The returned reference stays valid when the map rehashes, since the map holds pointers; it
  // dies when the transfer is erased.
  Transfer& Create(Kind kind, std::string_view url) {
    auto t = std::make_unique<Transfer>();
    t->id = next_id++;
    t->kind = kind;
    t->log_url = ForLog(url);
    Transfer& ref = *t;
    transfers.emplace(ref.id, std::move(t));
    return ref;
  }

  // Only records the failure. The transfer stays in the map, so the handle is still pending and
  // the callback runs from Poll, not inside the starting call.
  void FailEarly(Transfer& t, std::string reason) {
    t.early_failure = std::move(reason);
    early.push_back(t.id);
  }

  // Builds the easy handle; false after FailEarly.
  bool Prepare(Transfer& t, std::string_view url, double timeout, bool whole_transfer_timeout) {
    const auto parts = UrlParts::Parse(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
      FailEarly(t, "only http and https are allowed");
      return false;
    }
    t.easy = multi ? curl_easy_init() : nullptr;
    if (!t.easy) {
      FailEarly(t, "curl unavailable");
      return false;
    }
    const std::string url_text(url);
    curl_easy_setopt(t.easy, CURLOPT_URL, url_text.c_str());
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals for timeouts, which is unsuitable in a process with several
    // threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling during name resolution must not wait for the resolver thread.
    curl_easy_setopt(t.easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(timeout));
    if (whole_transfer_timeout) {
      curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, Millis(timeout));
    } else {
      // Ends the download once it stays below 1 byte per second for the timeout, so a slow but
      // moving transfer may run as long as it needs. Curl counts this in whole seconds: 0.4
      // becomes 1 and 2.6 becomes 3.
      curl_easy_setopt(t.easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(t.easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(timeout)));
    }
    // An announced length above the cap ends the transfer before the body comes.
    curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, t.kind == Kind::Download ? &WriteFile : &WriteBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    return true;
  }

  void Start(Transfer& t) {
    if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) {
      FailEarly(t, "curl refused the request");
      return;
    }
    t.in_multi = true;
  }

  // Frees curl state and files; a download that did not finish loses its part file.
  void Release(Transfer& t) {
    if (t.easy) {
      if (t.in_multi) curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
      t.in_multi = false;
    }
    if (t.mime) {
      curl_mime_free(t.mime);
      t.mime = nullptr;
    }
    if (t.file) {
      std::fclose(t.file);
      t.file = nullptr;
    }
    if (t.kind == Kind::Download && !t.part.empty()) {
      std::error_code ec;
      std::filesystem::remove(t.part, ec);
    }
  }

  void Cancel(std::uint64_t id) {
    const auto it = transfers.find(id);
    if (it == transfers.end()) return;
    // Taken out of the map first, so the request already counts as gone while its resources are
    // freed.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    Release(*t);
  }

  void DropAll(bool keep_fire_and_forget) {
    for (auto it = transfers.begin(); it != transfers.end();) {
      if (keep_fire_and_forget && !it->second->HasCallback()) {
        ++it;
        continue;
      }
      Release(*it->second);
      it = transfers.erase(it);
    }
  }

  void Poll() {
    // A callback that calls Poll gets nothing done here; the outer call is still walking its list
    // of finished requests.
    if (polling) return;
    polling = true;
    // Collected before any callback runs, because a callback may remove handles from the multi
    // handle, which invalidates curl's messages.
    std::vector<std::pair<std::uint64_t, CURLcode>> done;
    // The code is a placeholder: Finish looks at early_failure before it looks at the code.
    for (std::uint64_t id : early) done.emplace_back(id, CURLE_OK);
    early.clear();
    if (multi && !transfers.empty()) {
      // What can move on without waiting (a connect that completed, then the request it
      // lets out) does so within this poll, rather than a frame a step.
      int running = 0;
      for (int round = 0; round < kRoundsPerPoll; ++round) {
        curl_multi_perform(multi, &running);
        int ready = 0;
        // A zero timeout only asks which sockets are ready. The loop stops when nothing runs or
        // nothing is ready, and otherwise after kRoundsPerPoll steps, so a fast transfer can't
        // hold the frame.
        if (running == 0 || curl_multi_poll(multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
      }
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) done.emplace_back(t->id, msg->data.result);
      }
    }
    // Callbacks may start, cancel or drop any request, so each id is looked up again.
    for (const auto& [id, code] : done) {
      const auto it = transfers.find(id);
      if (it == transfers.end()) continue;
      // Local ownership keeps the transfer alive through its own callback. With the id gone from
      // the map, cancelling its handle in there finds nothing and Pending is false.
      std::unique_ptr<Transfer> t = std::move(it->second);
      transfers.erase(it);
      Finish(*t, code);
    }
    polling = false;
  }

  void Finish(Transfer& t, CURLcode code) {
    int status = HttpClient::kFailed;
    std::string reason;
    if (t.early_failure) {
      reason = *t.early_failure;
    } else if (code == CURLE_OK) {
      long http = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &http);
      status = http > 0 ? static_cast<int>(http) : HttpClient::kFailed;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      status = HttpClient::kTimedOut;
      reason = "timed out";
    } else {
      reason = curl_easy_strerror(code);
    }

    // Covers both ways to hit the cap: the write callback counting real bytes, and curl refusing
    // an announced length. For downloads this ends as kFailed, for the other kinds as kTooLarge.
    const bool over_cap = t.over_cap || code == CURLE_FILESIZE_EXCEEDED;
    if (over_cap && t.kind != Kind::Download) {
      status = HttpClient::kTooLarge;
      reason = "the answer is above the size cap of " + std::to_string(t.cap) + " bytes";
      t.body.clear();
    }
    bool saved = false;
    if (t.kind == Kind::Download) {
      if (over_cap) {
        status = HttpClient::kFailed;
        reason = "above the size cap";
      }
      if (t.file) {
        // Closing flushes the last buffered bytes, so a write error may show only here. It must
        // succeed before the rename, or a truncated file could take the final name.
        const bool flushed = std::fclose(t.file) == 0;
        t.file = nullptr;
        if (status >= 200 && status < 300 && flushed) {
          std::error_code ec;
          std::filesystem::rename(t.part, t.path, ec);
          saved = !ec;
          if (ec) reason = "could not rename the part file";
        }
      }
      // The part file now has its final name, so Release has nothing to remove. In every other
      // case the path stays set and Release deletes the file.
      if (saved) t.part.clear();
    }
    // Done before the callback, which may start a new request for the same path without this one's
    // cleanup removing its part file.
    Release(t);

    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.started);
    // A 2xx goes to the debug log only; redirects and HTTP errors have no reason text but are
    // logged normally.
    if (status > 0 && reason.empty() && status < 300) {
      DebugLog("HTTP ", t.Method(), " ", t.log_url, " ", status, " ", ms.count(), " ms");
    } else if (reason.empty()) {
      Log("HTTP ", t.Method(), " ", t.log_url, " ", status, " ", ms.count(), " ms");
    } else {
      Log("HTTP ", t.Method(), " ", t.log_url, " ", status, " failed: ", reason, " ", ms.count(), " ms");
    }

    if (t.on_file) {
      auto callback = std::move(t.on_file);
      callback(status, saved);
    } else if (t.on_body) {
      auto callback = std::move(t.on_body);
      callback(status, JoinBody(t.body, t.written));
    }
  }
};

}  // namespace http_detail

using http_detail::Core;
using http_detail::Kind;
using http_detail::Transfer;

// Holds Core weakly, so a forgotten handle does not keep the client's transfers alive.
HttpRequest::HttpRequest(std::weak_ptr<Core> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

HttpRequest::HttpRequest(HttpRequest&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    // Assigning over a handle drops the request it held; otherwise that request would go on with
    // no owner.
    Cancel();
    core_ = std::move(other.core_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

HttpRequest::~HttpRequest() { Cancel(); }

void HttpRequest::Cancel() {
  if (id_ == 0) return;
  // The lock fails once the client is gone, and its destructor has already dropped the requests.
  if (auto core = core_.lock()) core->Cancel(id_);
  core_.reset();
  id_ = 0;
}

bool HttpRequest::Pending() const {
  if (id_ == 0) return false;
  auto core = core_.lock();
  return core && core->transfers.count(id_) > 0;
}

HttpClient::HttpClient() : core_(std::make_shared<Core>()) {}

// Drops the transfers explicitly because Core itself may live on: Poll holds a reference while a
// callback destroys the client. The ids still in Poll's list are then no longer found.
HttpClient::~HttpClient() { core_->DropAll(false); }

HttpRequest HttpClient::Get(std::string_view url, Callback callback, std::optional<double> timeout_seconds,
                            std::uint64_t max_body_bytes) {
  Transfer& t = core_->Create(Kind::Get, url);
  t.on_body = std::move(callback);
  t.cap = max_body_bytes;
  if (core_->Prepare(t, url, timeout_seconds.value_or(core_->timeout_seconds), true)) {
    core_->Start(t);
  }
  // Returned even after an early failure, whose callback is still to come. Discarding the handle
  // at once would cancel the request.
  return HttpRequest(core_, t.id);
}

// No handle is returned, so nothing cancels this on leaving scope. The answer is still received
// and counted against the cap, then thrown away.
void HttpClient::Get(std::string_view url) {
  Transfer& t = core_->Create(Kind::Get, url);
  t.cap = kDefaultMaxBodyBytes;
  if (core_->Prepare(t, url, core_->timeout_seconds, true)) core_->Start(t);
}

HttpRequest HttpClient::Download(std::string_view url, const std::filesystem::path& path, DownloadCallback callback,
                                 std::optional<double> timeout_seconds, std::optional<std::uint64_t> max_bytes) {
  Transfer& t = core_->Create(Kind::Download, url);
  t.on_file = std::move(callback);
  t.path = path;
  // Set before Prepare, which passes the cap to curl.
  t.cap = max_bytes.value_or(core_->max_download);
  HttpRequest handle(core_, t.id);
  if (!core_->Prepare(t, url, timeout_seconds.value_or(core_->timeout_seconds), false)) {
    return handle;
  }
  std::filesystem::path part = path;
  part += ".part";
  std::error_code ec;
  // An error here is not checked by itself: if the folder is missing, opening the part file fails
  // next and reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  t.file = std::fopen(part.c_str(), "wb");
  if (!t.file) {
    core_->FailEarly(t, "could not open the part file");
    return handle;
  }
  // Recorded only once the file is open, so a request that could not open it never deletes a file
  // at that path.
  t.part = std::move(part);
  core_->Start(t);
  return handle;
}

HttpRequest HttpClient::Upload(std::string_view url, const std::filesystem::path& file, Callback callback,
                               std::optional<double> timeout_seconds, std::uint64_t max_body_bytes) {
  Transfer& t = core_->Create(Kind::Upload, url);
  t.on_body = std::move(callback);
  t.cap = max_body_bytes;
  HttpRequest handle(core_, t.id);
  if (!core_->Prepare(t, url, timeout_seconds.value_or(core_->timeout_seconds), true)) {
    return handle;
  }
  std::error_code ec;
  // Checked up front, so a missing file or a folder is reported as an early failure without
  // opening a connection.
  if (!std::filesystem::is_regular_file(file, ec)) {
    core_->FailEarly(t, "no file to upload");
    return handle;
  }
  t.mime = curl_mime_init(t.easy);
  curl_mimepart* part = t.mime ? curl_mime_addpart(t.mime) : nullptr;
  if (!part || curl_mime_name(part, "file") != CURLE_OK || curl_mime_filedata(part, file.c_str()) != CURLE_OK) {
    core_->FailEarly(t, "could not attach the file");
    return handle;
  }
  // Attaching the mime data is what turns the request into a POST. The transfer keeps ownership,
  // and Release frees it after the easy handle.
  curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);
  core_->Start(t);
  return handle;
}

void HttpClient::Poll() {
  // Kept alive in case a callback destroys this client.
  const std::shared_ptr<Core> core = core_;
  core->Poll();
}

// Spares requests without a callback, which includes a Get given an empty std::function.
void HttpClient::CancelAll() { core_->DropAll(true); }

// Zero and negative values become one millisecond, so no default can switch the timeout off.
// Requests already started keep the limit they were given.
void HttpClient::SetDefaultTimeout(double seconds) { core_->timeout_seconds = std::max(seconds, 0.001); }

double HttpClient::DefaultTimeout() const { return core_->timeout_seconds; }

void HttpClient::SetMaxDownloadBytes(std::uint64_t bytes) { core_->max_download = bytes; }

// Counts early failures that Poll has yet to report; a request whose callback is running is
// already out.
std::size_t HttpClient::Active() const { return core_->transfers.size(); }

}  // namespace engine
