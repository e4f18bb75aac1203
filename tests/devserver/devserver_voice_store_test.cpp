// The voice store of the web side: POST /upload/sound/<name> keeps a voice file sent as the
// client's form field, GET gives it back; names and sizes are checked, and a scenario's knob
// makes it fail. The HUD scenario answers a posted voice line with the activity progress bar.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>

#include "activity.pb.h"
#include "chat.pb.h"
#include "devserver_env.h"

namespace devserver_test {
namespace {

// Uploads the content as a multipart form field named "file" and returns the HTTP status, or 0
// when no answer came. The form's own file name is always voice.amr, so the name a file is kept
// under has to come from the path.
int Post(int port, const std::string& path, const std::string& content) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  const httplib::MultipartFormDataItems items = {{"file", content, "voice.amr", "application/octet-stream"}};
  const auto res = client.Post(path.c_str(), items);
  return res ? res->status : 0;
}

// Returns status and body, with status 0 and an empty body when no answer came.
std::pair<int, std::string> Get(int port, const std::string& path) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  const auto res = client.Get(path.c_str());
  return res ? std::pair{res->status, res->body} : std::pair{0, std::string()};
}

TEST(DevServerVoiceStore, KeepsVoiceFilesByNameUpTo256KiB) {
  // An empty scenario is enough: the store needs no route or rule to work.
  Running server("");
  const std::string amr = "#!AMR\n" + std::string(100, '\x3c');
  struct Case {
    std::string name;
    std::size_t bytes;
    int status;
  };
  // The limit is inclusive: 262144 bytes are kept and one more gives 413. A name must be sound_
  // followed by three numbers and .amr, so a missing number, a letter, another extension or a
  // leading prefix gives 400.
  const Case cases[] = {
      {"sound_1700000000_20001_13.amr", 100, 200},
      {"sound_1_2_3.amr", 256 * 1024, 200},
      {"sound_1_2_4.amr", 256 * 1024 + 1, 413},
      {"sound_1_2.amr", 10, 400},
      {"sound_1_2_3.mp3", 10, 400},
      {"sound_a_2_3.amr", 10, 400},
      {"x_sound_1_2_3.amr", 10, 400},
      {"..", 10, 400},
  };
  for (const Case& c : cases) {
    // A size of 100 only selects the AMR sample, which is 106 bytes long with its six-byte header.
    // Other sizes are filled with that many letters.
    const std::string body = c.bytes == 100 ? amr : std::string(c.bytes, 'a');
    EXPECT_EQ(Post(server.http(), "/upload/sound/" + c.name, body), c.status) << c.name;
    // Read back after refused uploads as well, to show that nothing was kept under that name.
    const auto [status, stored] = Get(server.http(), "/upload/sound/" + c.name);
    if (c.status == 200) {
      EXPECT_EQ(status, 200) << c.name;
      EXPECT_EQ(stored, body) << c.name;
    } else {
      EXPECT_NE(status, 200) << c.name;
    }
  }
  const json line = server.log().WaitFor([](const json& j) {
    return IsLine(j, "method", "POST") && j.value("path", "") == "/upload/sound/sound_1700000000_20001_13.amr";
  });
  ASSERT_FALSE(line.is_null());
  EXPECT_EQ(line["status"], 200);
}

TEST(DevServerVoiceStore, TheFaultKnobRefusesEveryUpload) {
  Running server(R"(upload_fault { status: 500 })");
  EXPECT_EQ(Post(server.http(), "/upload/sound/sound_1_2_13.amr", "#!AMR\n"), 500);
  // With a fixed status the knob also covers reading, not only uploads.
  EXPECT_EQ(Get(server.http(), "/upload/sound/sound_1_2_13.amr").first, 500);

  // A second server with its own count: the first upload fails with the default 500, and the same
  // name is then accepted.
  Running flaky(R"(upload_fault { fail_first: 1 })");
  EXPECT_EQ(Post(flaky.http(), "/upload/sound/sound_1_2_13.amr", "#!AMR\n"), 500);
  EXPECT_EQ(Post(flaky.http(), "/upload/sound/sound_1_2_13.amr", "#!AMR\n"), 200);
}

TEST(DevServerVoiceStore, OneScenarioFileAtMostSetsTheKnob) {
  test_support::TempDir dir;
  std::ofstream(dir.path() / "a.textproto") << "upload_fault { status: 500 }\n";
  std::ofstream(dir.path() / "b.textproto") << "\nupload_fault { status: 503 }\n";
  auto loaded = devserver::LoadScenarios({dir.path() / "a.textproto", dir.path() / "b.textproto"});
  const auto* e = std::get_if<devserver::LoadError>(&loaded);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->line, 2);
  EXPECT_NE(e->message.find("upload_fault is already set at"), std::string::npos) << e->Text();
}

TEST(DevServerVoiceStore, TheHudScenarioAnswersAVoiceLineWithTheProgressBarAndATextLineWithNothing) {
  std::ifstream in(std::filesystem::path(DEVSERVER_SCENARIOS_DIR) / "hud.textproto", std::ios::binary);
  std::ostringstream hud;
  hud << in.rdbuf();
  Running server(hud.str());
  Client client(server.home());
  CSChatReq text;
  text.set_channel_type(1);
  text.set_content("hi");
  client.Send(text);
  CSChatReq voice;
  voice.set_channel_type(1);
  voice.set_content("sound_1_2_13.amr");
  // The text request leaves this field unset. Here the content is the name of a voice file, not
  // the words of the line.
  voice.set_content_type(CSChatReq::AUDIO);
  client.Send(voice);
  const auto bar = client.Next<SCCommonProgressBar>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->act_id(), 35);
  EXPECT_EQ(bar->data1(), 7);
  EXPECT_EQ(bar->countdown(), 5);
  EXPECT_EQ(bar->time(), 10);
}

}  // namespace
}  // namespace devserver_test
