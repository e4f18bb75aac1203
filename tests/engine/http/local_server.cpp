#include "engine/http/local_server.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace http_test {
namespace {

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

std::string Reply(int status, std::string_view body, std::string_view extra_headers) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
  out += extra_headers;
  out += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  out += body;
  return out;
}

std::string DecodedParams(std::string_view query) {
  // curl's own decoder, so the test does not mirror the encoder under test.
  auto decode = [](std::string_view s) {
    // A length of 0 would have curl read up to the end of the whole query.
    if (s.empty()) return std::string();
    int n = 0;
    char* raw = curl_easy_unescape(nullptr, s.data(), static_cast<int>(s.size()), &n);
    std::string out(raw, static_cast<size_t>(n));
    curl_free(raw);
    return out;
  };
  std::string out;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    out += decode(pair.substr(0, eq)) + "=" + (eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1))) + ";";
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
  }
  return out;
}

LocalServer::LocalServer() {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  const int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 32) != 0) {
    std::abort();
  }
  socklen_t len = sizeof addr;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

void LocalServer::Stop() {
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  if (listen_fd_ >= 0) {
    ::close(listen_fd_);
    listen_fd_ = -1;
  }
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(connections_);
  }
  for (auto& t : threads) t.join();
}

std::string LocalServer::Url(const std::string& path_and_query) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path_and_query;
}

int LocalServer::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void LocalServer::Stall(std::chrono::milliseconds d) const {
  const auto until = std::chrono::steady_clock::now() + d;
  while (!stopping_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LocalServer::AcceptLoop() {
  while (!stopping_) {
    pollfd p{listen_fd_, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    const int fd = ::accept(listen_fd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

void LocalServer::Serve(int fd) {
  std::string data;
  auto read_more = [&] {
    while (!stopping_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      char buf[4096];
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
      return true;
    }
    return false;
  };

  size_t head_end;
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (!read_more()) {
      ::close(fd);
      return;
    }
  }
  Request req;
  req.headers = data.substr(0, head_end + 2);
  const auto sp1 = req.headers.find(' ');
  const auto sp2 = req.headers.find(' ', sp1 + 1);
  req.method = req.headers.substr(0, sp1);
  std::string target = req.headers.substr(sp1 + 1, sp2 - sp1 - 1);
  const auto q = target.find('?');
  req.path = target.substr(0, q);
  if (q != std::string::npos) req.query = target.substr(q + 1);

  size_t length = 0;
  for (const char* name : {"Content-Length: ", "content-length: "}) {
    const auto at = req.headers.find(name);
    if (at != std::string::npos) length = std::stoul(req.headers.substr(at + std::string(name).size()));
  }
  while (data.size() < head_end + 4 + length) {
    if (!read_more()) break;
  }
  req.body = data.substr(head_end + 4);

  Handler handler;
  {
    std::lock_guard lock(mutex_);
    ++hits_[req.path];
    const auto it = routes_.find(req.path);
    if (it != routes_.end()) handler = it->second;
    for (const auto& [path, h] : routes_) {
      if (handler) break;
      if (path.ends_with('*') && req.path.starts_with(std::string_view(path).substr(0, path.size() - 1))) handler = h;
    }
  }
  const Send send = [fd](std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  };
  if (handler) {
    handler(req, send);
  } else {
    send(Reply(404, "no route"));
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

bool PollUntil(engine::HttpClient& http, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void PollFor(engine::HttpClient& http, std::chrono::milliseconds span) {
  PollUntil(
      http, [] { return false; }, span);
}

}  // namespace http_test
