#include "engine/http/http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/local_server.h"
#include "engine/http/url.h"
#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using http_test::LocalServer;
using http_test::PollFor;
using http_test::PollUntil;

struct Answer {
  int status = 999;
  std::string body;
};

// A callback that records its one answer (a second call fails the test).
engine::HttpClient::Callback Record(std::optional<Answer>& out) {
  return [&out](int status, std::string body) {
    EXPECT_FALSE(out) << "callback ran twice";
    out = Answer{status, std::move(body)};
  };
}

constexpr std::size_t kFiveMiB = 5u << 20;

const std::string& Piece() {
  static const std::string piece(64 * 1024, 'x');
  return piece;
}

// A chunked answer of `total` bytes; a client that hangs up makes every later send fail at once.
void SendChunked(const http_test::Send& send, std::size_t total) {
  send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
  for (std::size_t sent = 0; sent < total; sent += Piece().size()) {
    send("10000\r\n");
    send(Piece());
    send("\r\n");
  }
  send("0\r\n\r\n");
}

// The process's peak resident size since the last reset, in bytes; nothing where the kernel
// does not tell.
std::optional<std::size_t> PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return std::nullopt;
}

bool ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using http_test::Reply;
    using http_test::Request;
    using http_test::Send;
    server_.Route("/hello", [](const Request& req, const Send& send) {
      send(Reply(200, "hi " + http_test::DecodedParams(req.query)));
    });
    server_.Route("/missing", [](const Request&, const Send& send) { send(Reply(404, "nope")); });
    server_.Route("/broken", [](const Request&, const Send& send) { send(Reply(500, "oops")); });
    server_.Route("/moved", [](const Request&, const Send& send) { send(Reply(302, "", "Location: /hello\r\n")); });
    server_.Route("/slow", [this](const Request&, const Send& send) {
      server_.Stall(3s);
      send(Reply(200, "late"));
    });
    server_.Route("/big", [](const Request&, const Send& send) { send(Reply(200, std::string(5000, 'x'))); });
    server_.Route("/big-chunked", [](const Request&, const Send& send) {
      send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
      for (int i = 0; i < 5; ++i) send("3e8\r\n" + std::string(1000, 'y') + "\r\n");
      send("0\r\n\r\n");
    });
    server_.Route("/truncated", [](const Request&, const Send& send) {
      // Promises 100 bytes, sends 50, then closes.
      send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n" + std::string(50, 'z'));
    });
    server_.Route("/trickle", [this](const Request&, const Send& send) {
      send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nabc");
      server_.Stall(3s);
    });
    // Answers of 5 MiB, announced or not, and one that never ends, sent 64 KiB at a time.
    server_.Route("/five-mib", [](const Request&, const Send& send) {
      send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kFiveMiB) + "\r\nConnection: close\r\n\r\n");
      for (std::size_t sent = 0; sent < kFiveMiB; sent += Piece().size()) send(Piece());
    });
    server_.Route("/five-mib-chunked", [](const Request&, const Send& send) { SendChunked(send, kFiveMiB); });
    server_.Route("/endless", [](const Request&, const Send& send) { SendChunked(send, std::size_t{1} << 30); });
    server_.Route("/upload-five-mib", [](const Request&, const Send& send) { SendChunked(send, kFiveMiB); });
    server_.Route("/upload", [](const Request& req, const Send& send) {
      const bool is_post = req.method == "POST";
      const bool multipart = req.headers.find("multipart/form-data") != std::string::npos;
      const bool field = req.body.find("name=\"file\"; filename=\"sound_1_2_3.amr\"") != std::string::npos;
      const bool content = req.body.find("#!AMR\n\x01\x02") != std::string::npos;
      send(Reply(is_post && multipart && field && content ? 200 : 400, "stored"));
    });
    server_.Start();

    dir_ = fs::temp_directory_path() / ("http_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }

  void TearDown() override {
    server_.Stop();
    fs::remove_all(dir_);
  }

  LocalServer server_;
  engine::HttpClient http_;
  fs::path dir_;
};

TEST_F(HttpClientTest, GetAnswersOnALaterPollWithStatusAndBody) {
  std::optional<Answer> got;
  engine::UrlQuery q;
  q.Add("spid", "a&server_id=2").Add("server_id", 7);
  engine::HttpRequest req = http_.Get(server_.Url("/hello?" + q.Build()), Record(got));
  EXPECT_FALSE(got) << "must not answer inside Get";
  EXPECT_TRUE(req.Pending());

  ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 200);
  // The encoded value reaches the server as one parameter.
  EXPECT_EQ(got->body, "hi spid=a&server_id=2;server_id=7;");
  EXPECT_FALSE(req.Pending());
  EXPECT_EQ(http_.Active(), 0u);
}

TEST_F(HttpClientTest, HttpErrorsAndRedirectsReachTheCallbackAsTheyAre) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  const Case cases[] = {{"/missing", 404, "nope"}, {"/broken", 500, "oops"}, {"/moved", 302, nullptr}};
  for (const Case& c : cases) {
    std::optional<Answer> got;
    auto req = http_.Get(server_.Url(c.path), Record(got));
    ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); })) << c.path;
    EXPECT_EQ(got->status, c.status) << c.path;
    if (c.body) {
      EXPECT_EQ(got->body, c.body) << c.path;
    }
  }
  EXPECT_EQ(server_.Hits("/hello"), 0) << "a redirect was followed";
}

TEST_F(HttpClientTest, TimeoutsGiveANonPositiveStatus) {
  http_.SetDefaultTimeout(1.0);
  std::optional<Answer> by_default;
  std::optional<Answer> by_override;
  const auto start = std::chrono::steady_clock::now();
  auto a = http_.Get(server_.Url("/slow"), Record(by_default));
  auto b = http_.Get(server_.Url("/slow"), Record(by_override), 0.2);

  ASSERT_TRUE(PollUntil(http_, [&] { return by_override.has_value(); }));
  EXPECT_FALSE(by_default) << "the per-request timeout was not shorter";
  EXPECT_EQ(by_override->status, engine::HttpClient::kTimedOut);

  ASSERT_TRUE(PollUntil(http_, [&] { return by_default.has_value(); }));
  EXPECT_EQ(by_default->status, engine::HttpClient::kTimedOut);
  EXPECT_LE(by_default->status, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
  const std::string url = server_.Url("/hello");
  server_.Stop();
  std::optional<Answer> got;
  auto req = http_.Get(url, Record(got));
  ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); }));
  EXPECT_LE(got->status, 0);
}

TEST_F(HttpClientTest, OtherSchemesFailWithoutARequest) {
  const std::string port = std::to_string(server_.Port());
  const std::string urls[] = {"ftp://127.0.0.1:" + port + "/hello", "file:///etc/hostname",
                              "gopher://127.0.0.1:" + port + "/hello", "127.0.0.1:" + port + "/hello", "not a url"};
  for (const std::string& url : urls) {
    std::optional<Answer> got;
    auto req = http_.Get(url, Record(got));
    EXPECT_FALSE(got) << url;
    http_.Poll();
    ASSERT_TRUE(got) << url;
    EXPECT_LE(got->status, 0) << url;

    std::optional<bool> saved;
    const fs::path target = dir_ / "x.bin";
    auto dl = http_.Download(url, target, [&](int, bool ok) { saved = ok; });
    http_.Poll();
    ASSERT_TRUE(saved) << url;
    EXPECT_FALSE(*saved);
    EXPECT_FALSE(fs::exists(target.string() + ".part")) << url;
  }
  EXPECT_EQ(server_.Hits("/hello"), 0);
}

TEST_F(HttpClientTest, DestroyedHandleNeverCallsBack) {
  bool called = false;
  {
    auto fast = http_.Get(server_.Url("/hello"), [&](int, std::string) { called = true; });
  }
  auto slow = http_.Get(server_.Url("/slow"), [&](int, std::string) { called = true; });
  ASSERT_TRUE(PollUntil(http_, [&] { return server_.Hits("/slow") == 1; }));
  slow = {};
  EXPECT_EQ(http_.Active(), 0u);
  PollFor(http_, 100ms);
  EXPECT_FALSE(called);

  // A handle may outlive its client.
  engine::HttpRequest orphan;
  {
    engine::HttpClient other;
    orphan = other.Get(server_.Url("/slow"), [&](int, std::string) { called = true; });
    other.Poll();
  }
  EXPECT_FALSE(orphan.Pending());
  orphan = {};
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CallbacksMayDropOtherRequestsAndTheirOwn) {
  // Whichever answers first drops the other: exactly one callback, even when both
  // finish within the same Poll.
  for (int round = 0; round < 5; ++round) {
    int calls = 0;
    engine::HttpRequest a;
    engine::HttpRequest b;
    a = http_.Get(server_.Url("/hello"), [&](int, std::string) { ++calls, b = {}; });
    b = http_.Get(server_.Url("/hello"), [&](int, std::string) { ++calls, a = {}; });
    ASSERT_TRUE(PollUntil(http_, [&] { return calls > 0; }));
    PollFor(http_, 20ms);
    EXPECT_EQ(calls, 1);
  }

  std::optional<Answer> got;
  engine::HttpRequest self;
  self = http_.Get(server_.Url("/hello"), [&](int status, std::string body) {
    self = {};  // the running callback must survive its own handle
    got = Answer{status, std::move(body)};
  });
  ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 200);

  // Requests started inside a callback answer on a later Poll, not the current one.
  std::optional<Answer> inner;
  engine::HttpRequest inner_req;
  std::optional<Answer> outer;
  auto outer_req = http_.Get(server_.Url("/hello"), [&](int status, std::string body) {
    outer = Answer{status, std::move(body)};
    inner_req = http_.Get("ftp://127.0.0.1/x", Record(inner));
  });
  ASSERT_TRUE(PollUntil(http_, [&] { return outer.has_value(); }));
  EXPECT_FALSE(inner);
  http_.Poll();
  EXPECT_TRUE(inner);
}

TEST_F(HttpClientTest, CancelAllDropsCallbacksButNotFireAndForget) {
  bool called = false;
  auto a = http_.Get(server_.Url("/slow"), [&](int, std::string) { called = true; });
  auto b = http_.Get(server_.Url("/hello"), [&](int, std::string) { called = true; });
  http_.Get(server_.Url("/hello?fire=1"));
  http_.CancelAll();
  EXPECT_EQ(http_.Active(), 1u);
  EXPECT_FALSE(a.Pending());
  ASSERT_TRUE(PollUntil(http_, [&] { return http_.Active() == 0; }));
  EXPECT_EQ(server_.Hits("/hello"), 1);
  PollFor(http_, 20ms);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DownloadKeepsTheFileOnlyForACompleteSuccess) {
  struct Case {
    const char* path;
    bool ok;
    bool positive_status;
  };
  const Case cases[] = {
      {"/hello", true, true},         {"/missing", false, true},    {"/big", false, false},
      {"/big-chunked", false, false}, {"/truncated", false, false},
  };
  http_.SetMaxDownloadBytes(4096);
  for (const Case& c : cases) {
    const fs::path target = dir_ / "sub" / "file.bin";
    fs::remove_all(dir_);
    std::optional<std::pair<int, bool>> got;
    auto dl = http_.Download(server_.Url(c.path), target, [&](int status, bool ok) { got = {status, ok}; });
    EXPECT_TRUE(fs::exists(target.string() + ".part")) << c.path;
    EXPECT_FALSE(got);
    ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); })) << c.path;
    EXPECT_EQ(got->second, c.ok) << c.path;
    EXPECT_EQ(got->first > 0, c.positive_status) << c.path << " status " << got->first;
    EXPECT_EQ(fs::exists(target), c.ok) << c.path;
    EXPECT_FALSE(fs::exists(target.string() + ".part")) << c.path;
    if (c.ok) {
      EXPECT_EQ(ReadFile(target), "hi ");
    }
  }

  // A failed download leaves an earlier file alone.
  const fs::path kept = dir_ / "kept.bin";
  std::ofstream(kept) << "old";
  std::optional<bool> saved;
  auto dl = http_.Download(server_.Url("/missing"), kept, [&](int, bool ok) { saved = ok; });
  ASSERT_TRUE(PollUntil(http_, [&] { return saved.has_value(); }));
  EXPECT_FALSE(*saved);
  EXPECT_EQ(ReadFile(kept), "old");
}

TEST_F(HttpClientTest, CancelledDownloadRemovesItsPartFile) {
  const fs::path target = dir_ / "voice.amr";
  bool called = false;
  auto dl = http_.Download(server_.Url("/trickle"), target, [&](int, bool) { called = true; });
  PollFor(http_, 100ms);
  ASSERT_TRUE(fs::exists(target.string() + ".part"));
  dl = {};
  EXPECT_FALSE(fs::exists(target.string() + ".part"));
  EXPECT_FALSE(fs::exists(target));
  PollFor(http_, 20ms);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, UploadPostsTheFileAsField) {
  fs::create_directories(dir_);
  const fs::path file = dir_ / "sound_1_2_3.amr";
  std::ofstream(file, std::ios::binary) << "#!AMR\n\x01\x02";
  std::optional<Answer> got;
  auto up = http_.Upload(server_.Url("/upload?token=t"), file, Record(got));
  ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "stored");

  std::optional<Answer> missing;
  auto none = http_.Upload(server_.Url("/upload"), dir_ / "absent.amr", Record(missing));
  http_.Poll();
  ASSERT_TRUE(missing);
  EXPECT_LE(missing->status, 0);
}

TEST_F(HttpClientTest, AnswersPastTheirCapAreAbortedThere) {
  fs::create_directories(dir_);
  const fs::path file = dir_ / "sound_1_2_3.amr";
  std::ofstream(file, std::ios::binary) << "#!AMR\n";
  struct Case {
    const char* path;
    bool upload;
    std::uint64_t cap;
    int status;
  };
  // One small request of each kind first, so that what curl and the server set up once is not
  // counted against the first answer.
  for (bool upload : {false, true}) {
    std::optional<Answer> warm;
    auto req = upload ? http_.Upload(server_.Url("/upload"), file, Record(warm))
                      : http_.Get(server_.Url("/hello"), Record(warm));
    ASSERT_TRUE(PollUntil(http_, [&] { return warm.has_value(); }));
  }
  const std::uint64_t kDefault = engine::HttpClient::kDefaultMaxBodyBytes;
  constexpr std::size_t kConstantBytes = 3u << 20;
  const Case cases[] = {
      {"/five-mib", false, kDefault, engine::HttpClient::kTooLarge},
      {"/five-mib-chunked", false, kDefault, engine::HttpClient::kTooLarge},
      {"/endless", false, kDefault, engine::HttpClient::kTooLarge},
      {"/upload-five-mib", true, kDefault, engine::HttpClient::kTooLarge},
      // A request that asks for more takes the whole answer.
      {"/five-mib-chunked", false, 16u << 20, 200},
      {"/five-mib", false, kFiveMiB, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::logging::Capture cap;
    std::optional<Answer> got;
    const bool measured = ResetPeakResident();
    const std::optional<std::size_t> before = PeakResidentBytes();
    auto req = c.upload ? http_.Upload(server_.Url(c.path), file, Record(got), std::nullopt, c.cap)
                        : http_.Get(server_.Url(c.path), Record(got), std::nullopt, c.cap);
    ASSERT_TRUE(PollUntil(http_, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, c.status);
    if (c.status == 200) {
      EXPECT_EQ(got->body.size(), kFiveMiB);
      continue;
    }
    EXPECT_TRUE(got->body.empty());
    EXPECT_EQ(cap.Count("size cap"), 1u);
    EXPECT_EQ(cap.Count(server_.Url(c.path) + " -2 failed: the answer is above the size cap"), 1u);
    // What the refused answer cost: at most the cap and a constant (curl, the sanitizer's
    // bookkeeping of the pieces), however long it ran.
    const std::optional<std::size_t> after = PeakResidentBytes();
    if (measured && before && after) {
      EXPECT_LT(*after - *before, c.cap + kConstantBytes);
    }
  }
}

TEST_F(HttpClientTest, LogLinesShowNoQueryBodyOrUserInfo) {
  engine::logging::Capture cap;
  std::vector<std::optional<Answer>> got(4);
  std::vector<engine::HttpRequest> reqs;
  const std::string port = std::to_string(server_.Port());
  reqs.push_back(http_.Get(server_.Url("/hello?token=SECRET1&sign=SECRET2"), Record(got[0])));
  reqs.push_back(http_.Get(server_.Url("/missing?token=SECRET3"), Record(got[1])));
  reqs.push_back(http_.Get("http://user:SECRET4@127.0.0.1:" + port + "/hello?x=SECRET5#SECRET6", Record(got[2])));
  reqs.push_back(http_.Get("ftp://127.0.0.1/file?token=SECRET7", Record(got[3])));
  std::optional<bool> saved;
  auto dl = http_.Download(server_.Url("/hello?key=SECRET8"), dir_ / "f", [&](int, bool ok) { saved = ok; });
  ASSERT_TRUE(PollUntil(http_, [&] {
    for (const auto& g : got) {
      if (!g) return false;
    }
    return saved.has_value();
  }));

  EXPECT_FALSE(cap.Contains("SECRET"));
  EXPECT_FALSE(cap.Contains("hi "));
  EXPECT_TRUE(cap.Contains("GET " + server_.Url("/hello") + " 200"));
  EXPECT_TRUE(cap.Contains("GET " + server_.Url("/missing") + " 404"));
  EXPECT_TRUE(cap.Contains("ftp://127.0.0.1/file 0 failed"));
}

}  // namespace
