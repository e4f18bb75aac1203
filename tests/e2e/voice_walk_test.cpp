// A voice message end to end, headless: the scripted SDK bridge records (its stop names a
// fixture AMR under the data path's record folder), a hold of the simple-mode bar's voice button
// uploads the file to the dev server's voice store and posts its name as an AUDIO line, which
// the HUD scenario answers with the activity progress bar. With the store failing, nothing is
// posted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// The data folder with the recording in place, the SDK script and the walk up to the hold.
std::string Prepare(const test_support::TempDir& dir, const std::string& account) {
  namespace fs = std::filesystem;
  fs::create_directories(dir.path() / "data/record");
  fs::copy_file(fs::path(CLIENT_TEST_DATA_DIR) / "voice/voice.amr", dir.path() / "data/record/voice.amr");
  fs::copy_file(fs::path(CLIENT_TEST_DATA_DIR) / "voice/recorder_sdk.json", dir.path() / "sdk.json");
  {
    std::ofstream script(dir.path() / "voice.txt");
    script << e2e::NewRoleSteps(account, "语音者") << e2e::kInFirstScene << "on-fail simple mode did not show its bar\n"
           << "wait btn_simple_model\n"
           << "click btn_simple_model\n"
           << "wait btn_out_simple\n"
           << "sleep 0.5\n"
           << "hold img_record 1.5\n";
  }
  return "--headless --sdk-script " + Quote(dir.path() / "sdk.json") + " --autopilot " +
         Quote(dir.path() / "voice.txt");
}

TEST(VoiceWalk, AHeldVoiceButtonUploadsTheRecordingAndPostsItsName) {
  test_support::TempDir dir;
  const std::string args = Prepare(dir, "voice_walker");
  {
    std::ofstream script(dir.path() / "voice.txt", std::ios::app);
    script << "on-fail the posted voice line brought no progress bar\n"
           << "wait progress_container\n"
           << "wait-hidden progress_container\n"
           << "click btn_out_simple\n";
  }
  const int code = PlayRoad(dir, args);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::size_t upload = server.find("\"path\":\"/upload/sound/sound_");
  ASSERT_NE(upload, std::string::npos) << server;
  const std::size_t line_end = server.find('\n', upload);
  const std::string line = server.substr(upload, line_end - upload);
  EXPECT_NE(line.find("\"status\":200"), std::string::npos) << line;
  const std::size_t chat = server.find("\"msg\":\"CSChatReq\"", upload);
  ASSERT_NE(chat, std::string::npos) << server;
  const std::size_t chat_line = server.rfind('\n', chat) + 1;
  const std::string posted = server.substr(chat_line, server.find('\n', chat) - chat_line);
  EXPECT_NE(posted.find("content_type: AUDIO"), std::string::npos) << posted;
  const std::size_t name_at = line.find("sound_");
  const std::string name = line.substr(name_at, line.find('"', name_at) - name_at);
  // 1.5 s held, the first 0.2 s waiting: about 13 tenths.
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(sound_[0-9]+_[0-9]+_1[234]\.amr)"))) << name;
  EXPECT_NE(posted.find("content: \\\"" + name + "\\\""), std::string::npos) << posted;
}

TEST(VoiceWalk, AFailingStorePostsNothing) {
  test_support::TempDir dir;
  std::ofstream(dir.path() / "fault.textproto") << "upload_fault { status: 500 }\n";
  const std::string args = Prepare(dir, "voice_fault_walker");
  {
    std::ofstream script(dir.path() / "voice.txt", std::ios::app);
    script << "on-fail the store's refusal never reached the client\n"
           << "wait-log the voice store answered 500\n"
           << "sleep 1\n"
           << "click btn_out_simple\n";
  }
  const int code = PlayRoad(dir, "--scenario " + Quote(dir.path() / "fault.textproto") + " " + args);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"path\":\"/upload/sound/sound_"), std::string::npos) << server;
  EXPECT_EQ(server.find("\"msg\":\"CSChatReq\""), std::string::npos) << server;
}

}  // namespace
