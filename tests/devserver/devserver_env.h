#pragma once
// The dev server in-process on free loopback ports, a blocking test client for its TCP side,
// and its protocol log as parsed lines. Every wait is bounded.
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dev_server.h"
#include "net/frame.h"
#include "net/message_registry.h"
#include "support/temp_dir.h"

namespace devserver_test {

using namespace std::chrono_literals;
using nlohmann::json;

inline constexpr auto kWait = 5s;

class LogLines {
 public:
  devserver::ProtoLog::Sink Sink() {
    return [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(mutex_);
      raw_.push_back(line);
      changed_.notify_all();
    };
  }
  // Waits until a line satisfies `match`; the line, or null json on time-out.
  json WaitFor(const std::function<bool(const json&)>& match) {
    std::unique_lock<std::mutex> lock(mutex_);
    json found;
    changed_.wait_for(lock, kWait, [&] {
      for (const auto& text : raw_) {
        const json j = json::parse(text, nullptr, false);
        if (!j.is_discarded() && match(j)) {
          found = j;
          return true;
        }
      }
      return false;
    });
    return found;
  }
  std::vector<std::string> Raw() {
    std::lock_guard<std::mutex> lock(mutex_);
    return raw_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> raw_;
};

// Scenario files (name, text) written to a temporary folder (with optional web/ files), loaded
// in their order and run on a thread.
class Running {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;

  explicit Running(const std::string& scenario_text, const Files& files = {},
                   std::optional<std::int64_t> now = std::nullopt)
      : Running(Files{{"test.textproto", scenario_text}}, files, now) {}

  Running(const Files& scenarios, const Files& files, std::optional<std::int64_t> now = std::nullopt)
      : log_(lines_.Sink()) {
    for (const auto& f : files) {
      const auto path = dir_.path() / f.first;
      std::filesystem::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << f.second;
    }
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, text] : scenarios) {
      paths.push_back(dir_.path() / name);
      std::ofstream(paths.back()) << text;
    }
    auto loaded = devserver::LoadScenarios(paths);
    if (auto* e = std::get_if<devserver::LoadError>(&loaded)) {
      ADD_FAILURE() << e->Text();
      return;
    }
    server_.emplace(std::move(std::get<devserver::Scenario>(loaded)), now, log_);
    std::string error;
    if (!server_->Start({}, error)) {
      ADD_FAILURE() << error;
      return;
    }
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~Running() {
    if (server_) server_->Stop();
    if (thread_.joinable()) thread_.join();
  }

  int home() const { return server_ ? server_->ports().home : 0; }
  int cross() const { return server_ ? server_->ports().cross : 0; }
  int http() const { return server_ ? server_->ports().http : 0; }
  LogLines& log() { return lines_; }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  test_support::TempDir dir_;
  LogLines lines_;
  devserver::ProtoLog log_;
  std::optional<devserver::DevServer> server_;
  std::thread thread_;
};

// A game client's socket: frames out, frames in, with time-outs.
class Client {
 public:
  explicit Client(int port) : socket_(io_) {
    asio::error_code ec;
    socket_.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}, ec);
    EXPECT_FALSE(ec) << ec.message();
  }

  void SendRaw(const std::string& bytes) {
    asio::error_code ec;
    asio::write(socket_, asio::buffer(bytes), ec);
  }
  void Send(const google::protobuf::Message& msg) {
    const auto* type = net::MessageRegistry::Linked().Find(msg.GetDescriptor());
    ASSERT_NE(type, nullptr);
    SendRaw(net::EncodeFrame(static_cast<std::uint16_t>(type->id), msg.SerializeAsString()));
  }

  // The next frame; nullopt when the server closed or nothing came in time.
  std::optional<net::Frame> NextFrame() {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    net::Frame frame;
    while (decoder_.Next(frame) != net::FrameDecoder::Result::kFrame) {
      if (closed_ || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      ReadSome(deadline);
    }
    return frame;
  }

  // The next frame as a T (a failure when another type came).
  template <class T>
  std::optional<T> Next() {
    auto frame = NextFrame();
    if (!frame) return std::nullopt;
    const auto* type = net::MessageRegistry::Linked().Find(frame->id);
    if (!type || type->descriptor != T::descriptor()) {
      ADD_FAILURE() << "frame id " << frame->id << " is not " << T::descriptor()->name();
      return std::nullopt;
    }
    T msg;
    EXPECT_TRUE(msg.ParseFromString(frame->body));
    return msg;
  }

  // True once the server closed the connection (within the wait), with no frame left over.
  bool WaitClosed() {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (!closed_ && std::chrono::steady_clock::now() < deadline) ReadSome(deadline);
    return closed_ && decoder_.buffered() == 0;
  }

 private:
  void ReadSome(std::chrono::steady_clock::time_point deadline) {
    bool done = false;
    socket_.async_read_some(asio::buffer(buf_), [&](const asio::error_code& ec, std::size_t n) {
      done = true;
      if (ec) {
        if (ec != asio::error::operation_aborted) closed_ = true;
        return;
      }
      decoder_.Feed(std::string_view(buf_.data(), n));
    });
    io_.restart();
    io_.run_until(deadline);
    if (!done) {
      socket_.cancel();
      io_.restart();
      io_.run();
    }
  }

  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  std::array<char, 4096> buf_{};
  net::FrameDecoder decoder_;
  bool closed_ = false;
};

inline bool IsLine(const json& j, const char* key, const char* value) { return j.contains(key) && j[key] == value; }

}  // namespace devserver_test
