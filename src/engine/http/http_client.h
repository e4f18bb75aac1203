#pragma once
// HTTP requests on the curl multi interface, driven by Poll() once a frame.
//
// Callbacks run only inside Poll, on the frame thread, never inside the call that starts the
// request. A callback's status is the HTTP status code, or one of:
//   HttpClient::kFailed   (0)  no answer: refused, DNS, TLS, a scheme other than http/https,
//                              a missing upload file, an oversize download...
//   HttpClient::kTimedOut (-1) the timeout ran out.
//   HttpClient::kTooLarge (-2) the answer grew past the request's size cap; the transfer was
//                              aborted there and the body is empty.
// Redirects are never followed (a 3xx reaches the callback); TLS peers are always verified.
// Log lines name only scheme://host/path, the status and the time taken.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace http_detail {
struct Core;
}

// Owner's handle of one request. Destroying it (or Cancel) drops the request and its
// callback never runs; safe from inside any callback, its own included.
class HttpRequest {
 public:
  HttpRequest() = default;
  HttpRequest(HttpRequest&& other) noexcept;
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  void Cancel();
  // The request runs and its callback is still to come.
  bool Pending() const;

 private:
  friend class HttpClient;
  HttpRequest(std::weak_ptr<http_detail::Core> core, std::uint64_t id);

  std::weak_ptr<http_detail::Core> core_;
  std::uint64_t id_ = 0;
};

class HttpClient {
 public:
  using Callback = std::function<void(int status, std::string body)>;
  // ok: a complete 2xx body is now at the path.
  using DownloadCallback = std::function<void(int status, bool ok)>;

  static constexpr int kFailed = 0;
  static constexpr int kTimedOut = -1;
  static constexpr int kTooLarge = -2;
  static constexpr double kDefaultTimeoutSeconds = 10.0;
  static constexpr std::uint64_t kDefaultMaxDownloadBytes = 64ull << 20;
  // Answers of Get and Upload; a request may ask for more.
  static constexpr std::uint64_t kDefaultMaxBodyBytes = 4ull << 20;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // GET with an empty body. timeout_seconds overrides the default for this request, and
  // max_body_bytes the answer's size cap.
  [[nodiscard]] HttpRequest Get(std::string_view url, Callback callback,
                                std::optional<double> timeout_seconds = std::nullopt,
                                std::uint64_t max_body_bytes = kDefaultMaxBodyBytes);
  // Fire and forget: no callback, and CancelAll leaves it running.
  void Get(std::string_view url);

  // Writes the body to "<path>.part" (creating the folder), renamed to path only after a
  // complete 2xx body; the part file is removed on any failure or cancel. Bodies above the
  // size cap (max_bytes, or the client's SetMaxDownloadBytes) fail. The timeout bounds
  // connecting and any stall, not the whole transfer.
  [[nodiscard]] HttpRequest Download(std::string_view url, const std::filesystem::path& path, DownloadCallback callback,
                                     std::optional<double> timeout_seconds = std::nullopt,
                                     std::optional<std::uint64_t> max_bytes = std::nullopt);

  // Multipart POST of one file in the field "file".
  [[nodiscard]] HttpRequest Upload(std::string_view url, const std::filesystem::path& file, Callback callback,
                                   std::optional<double> timeout_seconds = std::nullopt,
                                   std::uint64_t max_body_bytes = kDefaultMaxBodyBytes);

  // Moves transfers on and runs the callbacks of those that ended.
  void Poll();

  // Drops every request that has a callback, without calling it (a restart of the game
  // layer); fire-and-forget requests go on.
  void CancelAll();

  void SetDefaultTimeout(double seconds);
  double DefaultTimeout() const;
  void SetMaxDownloadBytes(std::uint64_t bytes);

  // Requests not yet ended, fire-and-forget ones included.
  std::size_t Active() const;

 private:
  std::shared_ptr<http_detail::Core> core_;
};

}  // namespace engine

using engine::HttpClient;
using engine::HttpRequest;
