// Voice messages: the voice file name rule, the registry and its play list, the recorder's file
// check, the voice limits of the channels and the upload's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <fstream>
#include <string>
#include <vector>

#include "agent/agent_ms.h"
#include "chat.pb.h"
#include "config/startup_config.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_limit_info.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "engine/http/local_server.h"
#include "support/voice_store.h"

namespace {

namespace fs = std::filesystem;

// Checks voice messages from the file name to the transfer: what counts as a valid name, which
// names are registered, which recordings may be uploaded, who may speak, and how transfers end.
// The first tests call the parser, the configuration and a registry of their own without a game;
// the VoiceTest ones need the running game and its data folder. A name passes through
// ChatRecordMgr to become an ArmSound, which then uploads or downloads and announces its progress
// as global events. Transfers finish while the game is stepped, so the tests step until an end is
// reported.
TEST(VoiceFileName, OnlySoundNumbersAmrIsAVoiceFileName) {
  struct Case {
    const char* name;
    bool ok;
    std::int64_t role_id;
    int duration;
  };
  // A valid name is sound_, three runs of digits and .amr, with nothing before or after:
  // sound_1700000000_20001_13.amr gives role 20001 and duration 13. Path parts and a query are
  // refused because the whole text has to fit the pattern, and the long run of nines is refused
  // although it consists of digits.
  const Case cases[] = {
      {"sound_1700000000_20001_13.amr", true, 20001, 13},
      {"sound_0_0_0.amr", true, 0, 0},
      {"sound_1_2.amr", false, 0, 0},
      {"sound_1_2_3_4.amr", false, 0, 0},
      {"sound_a_2_3.amr", false, 0, 0},
      {"sound__2_3.amr", false, 0, 0},
      {"sound_1_2_-3.amr", false, 0, 0},
      {"sound_1_2_3.mp3", false, 0, 0},
      {"sound_1_2_3", false, 0, 0},
      {"../sound_1_2_3.amr", false, 0, 0},
      {"sound_1_2_3.amr/../../x", false, 0, 0},
      {"sound_1_2_3.amr?x=1", false, 0, 0},
      {"sound_1_2_9999999999999999999.amr", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto parts = ArmSound::ParseName(c.name);
    ASSERT_EQ(parts.has_value(), c.ok) << c.name;
    // A refused name has no parts, so the loop moves on before the empty optional would be read.
    if (!c.ok) continue;
    EXPECT_EQ(parts->role_id, c.role_id) << c.name;
    EXPECT_EQ(parts->duration, c.duration) << c.name;
  }
  // The explicit length keeps the trailing zero byte: 15 visible characters plus one make 16.
  // Without it the string would end at the zero and become a valid name.
  EXPECT_FALSE(ArmSound::ParseName(std::string("sound_1_2_3.amr\0", 16)).has_value());
}

TEST(VoiceStoreAddress, TheUploadAddressComesFromTheParameterListAndOnlyAsAWebAddress) {
  // An address that is not a web address is dropped to an empty one, while the configuration as a
  // whole still parses. An empty upload_url is also how a store that is not configured looks to an
  // upload.
  const struct {
    const char* url;
    const char* kept;
  } cases[] = {{"http://v.test/upload/", "http://v.test/upload/"}, {"file:///tmp/", ""}, {"", ""}};
  for (const auto& c : cases) {
    const auto cfg = ParseGlobalConfig(std::string(R"({"server_info": {"server_list": []},
        "param_list": {"upload_url": ")") + c.url +
                                           R"("}})",
                                       0);
    ASSERT_TRUE(cfg.has_value()) << c.url;
    EXPECT_EQ(cfg->upload_url, c.kept) << c.url;
  }
}

TEST(ChatRecordMgr, TheRegistryKnowsEachNameOnceAndThePlayListKeepsTheLatestHundred) {
  // A registry of its own starts empty, so the counts and positions below do not depend on names
  // that other tests registered.
  ChatRecordMgr mgr;
  engine::logging::Capture log;
  EXPECT_EQ(mgr.AddSoundByName("../../etc/passwd", 1), nullptr);
  EXPECT_EQ(mgr.AddSoundByName("../../etc/passwd", 1), nullptr);
  EXPECT_EQ(log.Count("is not a voice file name"), 1u);  // once per name

  // The pointers are kept in order of creation, so positions in the play list can be compared with
  // the index at which a sound was added.
  std::vector<ArmSound*> added;
  // One second each, recorded one second apart.
  for (int i = 0; i < 105; ++i) added.push_back(mgr.AddSoundByName("sound_" + std::to_string(i + 1) + "_7_10.amr", 1));
  // The second call names channel 3, yet the sound keeps the channel 1 of its first registration,
  // as checked below.
  EXPECT_EQ(mgr.AddSoundByName("sound_1_7_10.amr", 3), added[0]);  // a known name: the same message
  ASSERT_EQ(mgr.GetPlayList().size(), ChatRecordMgr::kMaxPlayList);
  // The 105 sounds have indices 0 to 104. Keeping the last hundred drops 0 to 4, so the list
  // begins at index 5 and ends at 104.
  EXPECT_EQ(mgr.GetPlayList().front(), added[5]);
  EXPECT_EQ(mgr.GetPlayList().back(), added[104]);
  // Dropping entries from the front must not push the play index below 1.
  EXPECT_GE(mgr.GetPlayIndex(), 1);
  // The first sound has left the play list but is still found by name: trimming the list does not
  // remove anything from the registry.
  ArmSound* first = mgr.GetSoundByName("sound_1_7_10.amr");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetChannelType(), 1);
  EXPECT_EQ(first->GetRoleID(), 7);
  EXPECT_EQ(first->GetDuration(), 10);
  EXPECT_EQ(first->GetPath(), "cache/voice/sound_1_7_10.amr");
}

TEST(ChatRecordMgr, OnlyTheStrictNameWithOneToTenSecondsIsRegistered) {
  ChatRecordMgr mgr;
  // Durations count tenths of a second, so 10 to 100 is one to ten seconds, and 9 and 101 fall
  // just outside. The registry is stricter than the parser: sound_0_0_0.amr parses but is not
  // registered. The largest role id accepted here, 9223372036854775807, is the top of a signed
  // 64-bit number.
  const struct {
    std::string name;
    bool ok;
  } cases[] = {
      {"sound_1700000000_88_10.amr", true},
      {"sound_1700000000_88_100.amr", true},
      {"sound_1700000000_88_9.amr", false},
      {"sound_1700000000_88_101.amr", false},
      {"sound_0_0_0.amr", false},
      {"sound_1700000000_88_0000100.amr", false},  // seven digits
      {"sound_999999999999_88_10.amr", true},      // twelve digits of time
      {"sound_1000000000000_88_10.amr", false},    // thirteen
      {"sound_1_9223372036854775807_10.amr", true},
      {"sound_1_99999999999999999999_10.amr", false},  // twenty digits, beyond a role id
      {"sound_1_123456789012345678901_10.amr", false},
      {"sound_1_%2e%2e_10.amr", false},
      {"sound_1_2_10.AMR", false},
  };
  for (const auto& c : cases) EXPECT_EQ(mgr.AddSoundByName(c.name, 0) != nullptr, c.ok) << c.name;
}

class VoiceTest : public InGameTest {
 protected:
  const fs::path& Data() { return engine::FileSystem::Current()->DataPath(); }
  // Writes a file of the given size below the data folder, creates its parent folders and returns
  // the full path. The content is just the letter a repeated, so these tests say nothing about
  // audio. The stream is a temporary and closes at the end of its statement, so the file is
  // complete when the path is returned.
  fs::path Record(const std::string& rel, std::size_t bytes) {
    const fs::path p = Data() / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'a');
    return p;
  }
};

TEST_F(VoiceTest, OnlyARegularFileOfTheRecordFolderUpTo256KiBIsUploaded) {
  const fs::path good = Record("record/a.amr", 10);
  // One byte over the limit. The next file has exactly the limit and must still pass, which pins
  // the comparison.
  Record("record/big.amr", ChatRecordMgr::kMaxRecordBytes + 1);
  Record("record/full.amr", ChatRecordMgr::kMaxRecordBytes);
  const fs::path outside = Record("other/b.amr", 10);
  fs::create_directories(Data() / "record/dir.amr");
  // The link lies in the record folder but points out of it, so a check of the written path alone
  // would let it through.
  fs::create_symlink(outside, Data() / "record/link.amr");
  struct Case {
    std::string path;
    bool ok;
  };
  // The same file is offered by relative path, absolute path and with a dot in the middle, and is
  // accepted each way. The refused rows leave the folder, are not regular files, are too large or
  // do not exist.
  const Case cases[] = {
      {"record/a.amr", true},
      {good.string(), true},
      {"record/./a.amr", true},
      {"record/full.amr", true},
      {"record/big.amr", false},
      {"other/b.amr", false},
      {outside.string(), false},
      {"record/../other/b.amr", false},
      {"record/link.amr", false},
      {"record/dir.amr", false},
      {"record", false},
      {"record/none.amr", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const auto file = ChatRecordMgr::CheckRecordedFile(c.path);
    EXPECT_EQ(file.has_value(), c.ok) << c.path;
    if (file) {
      // The result is the resolved path and not the text passed in, so record/./a.amr and
      // record/a.amr give the same answer.
      EXPECT_EQ(*file, fs::canonical(Data() / "record" / fs::path(c.path).filename())) << c.path;
    }
  }
}

TEST_F(VoiceTest, VoiceNeedsLevel300OrVip6UnlessTheWebApiSaysOtherwise) {
  // The fixture's limits must be in force here, since with the ignore switch on every row would
  // pass.
  ChatCtrl::Instance->Data().is_ignore_limit = false;
  auto set = [](int level, int vip) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
  };
  // The web text stands for the data part of the answer. The refusal is the floated text, left
  // empty where the channel is allowed.
  struct Case {
    const char* web;  // data of the chat-limit answer
    int level, vip;
    bool ok;
    const char* refusal;
  };
  // Voice rows are typed 1000 + the channel: 1000 is the world channel's.
  const Case cases[] = {
      {"[]", 299, 5, false, "300级才能发送语音或VIP6"},
      {"[]", 300, 0, true, ""},
      {"[]", 1, 6, true, ""},
      {R"([{"type": 1000, "open_day": 0, "chat_level": 100, "vip_level": 0}])", 100, 0, true, ""},
      {R"([{"type": 1000, "open_day": 0, "chat_level": 100, "vip_level": 0}])", 99, 9, false, "100级才能发送语音"},
      // A record without its levels keeps 300 and 6.
      {R"([{"type": 1000, "open_day": 0}])", 299, 6, true, ""},
      {R"([{"type": 1000, "open_day": 0}])", 299, 5, false, "300级才能发送语音或VIP6"},
      // A record of another channel, or of a later day, does not apply.
      {R"([{"type": 1003, "open_day": 0, "chat_level": 1, "vip_level": 0}])", 299, 5, false, "300级才能发送语音或VIP6"},
      {R"([{"type": 1000, "open_day": 99, "chat_level": 1, "vip_level": 0}])", 299, 5, false,
       "300级才能发送语音或VIP6"},
  };
  for (const Case& c : cases) {
    // The row's list is wrapped in a successful answer and goes through the real parser, so the
    // defaults for missing levels are tested together with the rule.
    auto lists = AgentMs::ParseChatLimit(std::string(R"({"ret": 0, "data": )") + c.web + "}");
    ASSERT_TRUE(lists) << c.web;
    // The limits are shared by the whole process and replaced for each row. They are cleared after
    // the loop so that the last row does not reach the checks below.
    ChatLimitInfo::Set(std::move(*lists));
    set(c.level, c.vip);
    h.Advance(5);  // earlier floats fade
    EXPECT_EQ(ChatData::ExamineChannelRule(CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::AUDIO), c.ok) << c.web << c.level;
    const auto floats = test_support::FloatedErrorTexts();
    // An allowed row expects no text at all, which works only because the wait above let the
    // previous row's message fade.
    EXPECT_EQ(floats.empty() ? std::string() : floats.back(), c.refusal) << c.web << " level " << c.level;
  }
  // Game masters pass whatever their level; so does everyone with the ignore switch.
  ChatLimitInfo::Clear();
  set(1, 0);
  // With level 1, VIP 0 and no web records, the default of 300 or VIP 6 would refuse. The game
  // master level is therefore what lets this pass.
  GameVoManager::Instance->GetMainRoleVo().gm_level = 1;
  EXPECT_TRUE(ChatData::ExamineChannelRule(CHANNEL_TYPE::GUILD, CHAT_CONTENT_TYPE::AUDIO));
  // Put back to 0 first, so that the next check passes through the ignore switch alone.
  GameVoManager::Instance->GetMainRoleVo().gm_level = 0;
  ChatCtrl::Instance->Data().is_ignore_limit = true;
  EXPECT_TRUE(ChatData::ExamineChannelRule(CHANNEL_TYPE::GUILD, CHAT_CONTENT_TYPE::AUDIO));
}

TEST_F(VoiceTest, ARefusedChannelSendsNoVoiceAndAPassedOneSendsItAsAudio) {
  ChatCtrl::Instance->Data().is_ignore_limit = false;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "sound_1_2_13.amr", CHAT_CONTENT_TYPE::AUDIO);
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  // The level stays at 10, so the VIP grade alone opens the channel: either condition is enough.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 6);
  ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::GUILD, "sound_1_2_13.amr", CHAT_CONTENT_TYPE::AUDIO);
  h.Step();
  const auto sent = h.Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].channel_type(), CHANNEL_TYPE::GUILD);
  // The message carries the file name as its content, and the content type marks it as voice.
  EXPECT_EQ(sent[0].content(), "sound_1_2_13.amr");
  EXPECT_EQ(sent[0].content_type(), CSChatReq::AUDIO);
}

// What one upload announced, in order.
struct Heard {
  std::vector<std::string> events;
  // Declared after the events, so the bindings are released first and no handler outlives the list
  // it writes to.
  std::vector<ScopedBinding> bindings;
  // The handlers hold a pointer to this object, so it has to stay where it was constructed. Each
  // entry is the word and the file name, such as "error sound_1_2_12.amr", which lets one
  // comparison cover kind, name and order.
  Heard() {
    const std::pair<const EventId<std::string>*, const char*> ids[] = {
        {&ArmSoundEvent::ARMSOUND_UPLOADING, "uploading"},
        {&ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, "complete"},
        {&ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, "error"}};
    for (const auto& [id, word] : ids)
      bindings.emplace_back(GlobalEventSystem::Bind(
          *id, [this, w = std::string(word)](const std::string& name) { events.push_back(w + " " + name); }));
  }
  // Looks at the last event alone, so a list that is empty or stands at "uploading" has not ended.
  // Clearing the list makes it usable for a second upload.
  bool Ended() const {
    return !events.empty() && (events.back().starts_with("complete") || events.back().starts_with("error"));
  }
};

TEST_F(VoiceTest, OnlyA2xxAnswerCompletesAnUploadAnyOtherEndsItInAnError) {
  struct Case {
    int status;  // 0: nobody listens at the address
    bool ok;
  };
  const Case cases[] = {{200, true}, {201, true}, {404, false}, {500, false}, {302, false}, {0, false}};
  int n = 0;
  for (const Case& c : cases) {
    // The store is built in the last row too, with 200 as a filler, but without Use() the upload
    // goes to the address below instead.
    test_support::VoiceStore store(c.status ? c.status : 200);
    if (c.status) store.Use();
    else GLOBAL_CONFIG().upload_url = "http://127.0.0.1:1/upload/";
    // The number runs from 10 to 15. It starts at 10 because a shorter duration would not be
    // registered, and it differs per row because a known name returns the same sound, with the
    // state of its earlier upload.
    const std::string name = "sound_1_2_" + std::to_string(10 + n++) + ".amr";
    const fs::path file = Record("record/" + name, 100);
    ArmSound* sound = ChatRecordMgr::Instance->AddSoundByName(name, CHANNEL_TYPE::WORLD);
    ASSERT_NE(sound, nullptr);
    // Listening starts before the upload, so its first event cannot be missed.
    Heard heard;
    sound->UpLoad(file);
    EXPECT_TRUE(sound->GetIsUpLoading());
    ASSERT_TRUE(test_support::StepUntil(h, [&] { return heard.Ended(); })) << c.status;
    const std::vector<std::string> want = {"uploading " + name, (c.ok ? "complete " : "error ") + name};
    EXPECT_EQ(heard.events, want) << c.status;
    EXPECT_FALSE(sound->GetIsUpLoading()) << c.status;
    EXPECT_EQ(sound->GetIsUpLoadComplete(), c.ok) << c.status;
    // A kept file moves into the voice cache; a refused one stays for another try.
    EXPECT_EQ(fs::exists(Data() / sound->GetPath()), c.ok) << c.status;
    EXPECT_EQ(fs::exists(file), !c.ok) << c.status;
    if (c.status) {
      // One request per upload, also for the 302, which ends in an error without a second request
      // to this store.
      ASSERT_EQ(store.Paths().size(), 1u);
      EXPECT_EQ(store.Paths()[0], "/upload/sound/" + name);
    }
    // Once kept, a second upload does nothing; a refused file may go again.
    heard.events.clear();
    // The kept file has already moved away from this path. Nothing may be announced, not even an
    // error for the absent file, so the completed state has to be checked first.
    sound->UpLoad(file);
    if (c.ok) {
      h.Step();
      EXPECT_TRUE(heard.events.empty());
    } else {
      EXPECT_TRUE(test_support::StepUntil(h, [&] { return heard.Ended(); })) << c.status;
      EXPECT_EQ(heard.events.front(), "uploading " + name) << c.status;
    }
  }
}

TEST_F(VoiceTest, ADownloadAboveTheCapOrRefusedCountsAsFinishedAndALaterPlayTriesAgain) {
  test_support::VoiceFiles files;
  struct Case {
    std::string name;
    std::size_t bytes;  // 0: not on the store
    bool ok;
  };
  // The first two rows straddle the cap: exactly the maximum is kept, and one byte more is
  // refused. In the third the store has no such file.
  const Case cases[] = {
      {"sound_1_2_11.amr", ArmSound::kMaxDownloadBytes, true},
      {"sound_1_2_12.amr", ArmSound::kMaxDownloadBytes + 1, false},
      {"sound_1_2_13.amr", 0, false},
  };
  for (const Case& c : cases) {
    if (c.bytes) files.Serve(c.name, c.bytes);
    ArmSound* sound = ChatRecordMgr::Instance->AddSoundByName(c.name, CHANNEL_TYPE::WORLD);
    ASSERT_NE(sound, nullptr);
    std::vector<std::string> ends;
    ScopedBinding done(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_DOWNLOAD_COMPLETE,
                                               [&](const std::string& n) { ends.push_back("complete " + n); }));
    ScopedBinding played(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_PLAY_COMPLETE,
                                                 [&](const std::string& n) { ends.push_back("played " + n); }));
    // Play on a sound without its file starts the download, which is why the downloading flag is
    // already set on the next line.
    sound->Play();  // waits for its file
    EXPECT_TRUE(sound->GetIsDownLoading()) << c.name;
    ASSERT_TRUE(test_support::StepUntil(h, [&] { return !sound->GetIsDownLoading(); })) << c.name;
    EXPECT_EQ(sound->GetIsDownLoadComplete(), c.ok) << c.name;
    EXPECT_EQ(fs::exists(Data() / sound->GetPath()), c.ok) << c.name;
    ASSERT_FALSE(ends.empty()) << c.name;
    // Only the first event is compared, since a good file may go on to be played. A failed
    // download reports the play as complete, so a listener waiting for that event is not left
    // hanging.
    EXPECT_EQ(ends.front(), (c.ok ? "complete " : "played ") + c.name);
    if (!c.ok) {
      EXPECT_FALSE(sound->GetIsPlaying()) << c.name;
      sound->Play();
      EXPECT_TRUE(sound->GetIsDownLoading()) << c.name;  // tried again
      // The second try is waited out, so its events do not run into the next row, whose handlers
      // listen to the same event ids.
      ASSERT_TRUE(test_support::StepUntil(h, [&] { return !sound->GetIsDownLoading(); })) << c.name;
    }
  }
  // A name that is no voice file name is never fetched.
  EXPECT_EQ(ChatRecordMgr::Instance->AddSoundByName("../x.amr", CHANNEL_TYPE::WORLD), nullptr);
  EXPECT_EQ(ChatRecordMgr::Instance->AddSoundByName("sound_1_2_13.amr/../../x.amr", CHANNEL_TYPE::WORLD), nullptr);
  h.Step();
  // The store's record of requests is checked at the end, after the refused names were offered, so
  // a fetch for one of them would show up as a foreign path.
  for (const std::string& path : files.Paths())
    EXPECT_TRUE(path == "/upload/sound/sound_1_2_11.amr" || path == "/upload/sound/sound_1_2_12.amr" ||
                path == "/upload/sound/sound_1_2_13.amr")
        << path;
}

TEST_F(VoiceTest, AnUploadWithoutAStoreAddressFailsAtOnceAndNeverSaysUploading) {
  // This is the state the configuration is left in when the parameter list gives no web address.
  GLOBAL_CONFIG().upload_url.clear();
  const std::string name = "sound_1_2_15.amr";
  ArmSound* sound = ChatRecordMgr::Instance->AddSoundByName(name, CHANNEL_TYPE::WORLD);
  ASSERT_NE(sound, nullptr);
  Heard heard;
  sound->UpLoad(Record("record/" + name, 10));
  // No step comes between the call and this check: the error is raised inside UpLoad itself. The
  // exact comparison also rules out an "uploading" before it.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"error " + name}));
  EXPECT_FALSE(sound->GetIsUpLoading());
}

}  // namespace
