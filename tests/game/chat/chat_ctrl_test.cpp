/*
 * Plays chat through an in-game harness: server messages are pushed and handled on a stepped
 * frame, outgoing requests are read back from the harness, and stored lines are caught from the
 * CHAT_CHANGE event in the fixture's list. The report tests add a loopback HTTP server, a replaced
 * agent adapter and a fixed device clock, and compare what arrived with the game state set
 * beforehand. Much of that state is global (debug flag, settings, adapter, clock, user ids), so it
 * has to be in place before a line is sent. Reports travel in real time, so those tests keep
 * stepping frames until the requests arrive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "boss.pb.h"
#include "chat.pb.h"
#include "login.pb.h"
#include "engine/anim_sprite.h"
#include "engine/clock.h"
#include "engine/http/base64.h"
#include "engine/http/local_server.h"
#include "engine/http/sign.h"
#include "engine/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/settings.h"
#include "engine/services.h"
#include "game/bag/bag_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/events/main_ui_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/obj/scene_obj.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/system_hint.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/voice_store.h"
#include "sysmsg.pb.h"

namespace {
// The members' order matters: changes is built before on_change and destroyed after it, so the
// bound callback, which writes through this, has a live list for as long as the binding exists.
class ChatFlowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Lifts the limits on sending, so a test can send at whatever level the harness gives the
    // player. The refusal test sets it back to false to get its refusal.
    ChatCtrl::Instance->Data().is_ignore_limit = true;
    // This state lives outside the fixture, so it is set again for each test instead of being
    // inherited from the previous one.
    ChatMsgInput::Is_Open_Send_CD() = false;
  }
  ChatData& data() { return ChatCtrl::Instance->Data(); }
  std::vector<ChatMsgInfo> changes;
  // Each announced line is copied, so changes holds it as it was at the event, even if the stored
  // line is altered later. Tests clear the list before a new case to count that case's lines
  // alone.
  ScopedBinding on_change{
      GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [this](const ChatMsgInfo& m) { changes.push_back(m); })};
};
}  // namespace

TEST_F(ChatFlowTest, TipsGoWhereTheirBitsSay) {
  const struct {
    int tips_type;
    // Number of lines announced for the tip. Bits 4, 16 and 32 store one line each: 12 is 8 + 4
    // and gives one, 20 is 16 + 4 and gives two. A negative value must store nothing, although -4
    // in two's complement has all three of those bits set, so testing the bits alone is not
    // enough.
    std::size_t stored;
  } cases[] = {{12, 1}, {20, 2}, {0, 0}, {-4, 0}, {1, 0}, {32, 1}};
  for (const auto& c : cases) {
    changes.clear();
    SCSystemTipsMsg tip;
    tip.set_tips_type(c.tips_type);
    tip.set_content("文字");
    h.Push(tip);
    h.Step();
    EXPECT_EQ(changes.size(), c.stored) << c.tips_type;
    for (const ChatMsgInfo& m : changes) EXPECT_EQ(m.content, "文字");
  }
  // The text before "####" is what shows.
  changes.clear();
  SCSystemTipsMsg tip;
  // Bit 4 stores the line, while 128 is the bit whose text carries an effect number after "####".
  // With both set, the stored line must lose that suffix too.
  tip.set_tips_type(4 | 128);
  tip.set_content("文字####3");
  h.Push(tip);
  h.Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].content, "文字");
}

TEST_F(ChatFlowTest, TipBitsFloatOrRollTheTextWithTheirPriorityAndEffect) {
  SystemHint& hint = SysMsgCtrl::Instance->GetSystemHint();
  // Joins the segments' text, so the comparison does not depend on how the rich text was split
  // into pieces.
  auto plain = [](const engine::RichText* t) {
    std::string out;
    for (const auto& seg : t->GetElements()) out += seg.text;
    return out;
  };
  auto push = [this](int bits, const char* content) {
    SCSystemTipsMsg tip;
    tip.set_tips_type(bits);
    tip.set_content(content);
    h.Push(tip);
    h.Step();
  };
  push(1, "标签");
  ASSERT_FALSE(hint.GetLabels().empty());
  EXPECT_EQ(plain(hint.GetLabels().back()), "标签");
  push(2, "右上");
  ASSERT_FALSE(hint.GetTopRightTexts().empty());
  EXPECT_EQ(plain(hint.GetTopRightTexts().back()), "右上");
  push(8, "传闻");
  ASSERT_TRUE(hint.GetRolling());
  EXPECT_EQ(hint.GetRolling()->text, "传闻");
  EXPECT_EQ(hint.GetRolling()->priority, GUNDONGYOUXIAN::HEARSAY_TYPE);
  EXPECT_EQ(hint.GetRolling()->effect, 0);
  // The higher priority replaces the hearsay at once, with the effect after "####"; none without.
  push(128, "特效####3");
  ASSERT_TRUE(hint.GetRolling());
  EXPECT_EQ(hint.GetRolling()->text, "特效");
  EXPECT_EQ(hint.GetRolling()->priority, GUNDONGYOUXIAN::SPE_ROLE_TIP_EFFECT);
  EXPECT_EQ(hint.GetRolling()->effect, 3);
  push(128, "无效果");
  // This tip has the same priority as the one still rolling, so it may either wait in the queue or
  // already be showing. Taking the back of the queue, or the current text when the queue is empty,
  // finds it in both cases.
  const SystemHint::Rolling last = hint.GetRollingQueue().empty() ? *hint.GetRolling() : hint.GetRollingQueue().back();
  EXPECT_EQ(last.text, "无效果");
  EXPECT_EQ(last.effect, 0);
  EXPECT_TRUE(changes.empty()) << "none of these bits stores the tip";
}

TEST_F(ChatFlowTest, OthersTextIsFilteredButVoiceAndSystemLinesAreNot) {
  // World text has its braces turned into parentheses and its listed words masked; audio and
  // system lines pass unchanged. The braces have to go first, because the filter leaves a brace
  // segment untouched: in the last case the word inside {wordcolor;...} is masked only because it
  // no longer sits in braces. The single invalid byte 0xFF comes back as the three bytes of
  // U+FFFD.
  const struct {
    int channel, content_type;
    const char* content;
    const char* stored;
  } cases[] = {
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "{wordcolor;ff0000;x}", "(wordcolor;ff0000;x)"},
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::AUDIO, "{x}", "{x}"},
      {CHANNEL_TYPE::SYSTEM, CHAT_CONTENT_TYPE::TEXT, "{x}", "{x}"},
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "bad\xff", "bad\xEF\xBF\xBD"},
      // Words of the shipped chat list, one asterisk per character.
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "加微信送元宝", "***送元宝"},
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "你个傻逼 {wordcolor;ff0000;外挂}",
       "你个** (wordcolor;ff0000;**)"},
  };
  for (const auto& c : cases) {
    changes.clear();
    SCChannelChatAck msg;
    msg.set_channel_type(c.channel);
    msg.set_content_type(c.content_type);
    msg.set_name("s1.路人");
    msg.set_content(c.content);
    h.Push(msg);
    h.Step();
    ASSERT_EQ(changes.size(), 1u) << c.content;
    EXPECT_EQ(changes[0].content, c.stored) << c.content;
  }
  // A horn line stays out of the combined list.
  const std::size_t all = data().GetAllList().size();
  SCChannelChatAck horn;
  horn.set_channel_type(CHANNEL_TYPE::SPEAKER);
  horn.set_content("喇叭");
  h.Push(horn);
  h.Step();
  EXPECT_EQ(data().GetAllList().size(), all);
  // The horn line is stored all the same, in its own channel's list, so it is kept apart and not
  // dropped.
  EXPECT_EQ(data().GetChannelList(CHANNEL_TYPE::SPEAKER).size(), 1u);
}

namespace {
// The two chat partners on a loopback server, and the build's settings pointed at it: the
// build is a partner channel and has a monitor game code and key unless told otherwise.
class ChatPartners {
 public:
  static constexpr const char* kPartnerKey = "k-partner-5521";
  static constexpr const char* kMonitorKey = "k-monitor-5521";
  // A second monitor address on the same server, so the recorded path tells whether the adapter's
  // own address or the default one was used.
  static constexpr const char* kOwnMonitorPath = "/own/monitor.php";

  // Install the agent adapter before building this object, since its spid is read here once. With
  // partner_channel the list becomes "x1, <spid>", so the build's code has to be found behind a
  // comma and a space. Without the flags, the channel list and the monitor table still hold an
  // entry, "x1", and so test a build that is not listed rather than an empty setting.
  explicit ChatPartners(bool partner_channel = true, bool monitor_row = true) {
    for (const char* path : {"/Chat/CreateChatInfo", "/mobilechat.php", kOwnMonitorPath}) {
      // Handlers run outside the test's own thread, hence the lock. The request is recorded before
      // the reply goes out, so a client that has its answer is already in seen_.
      server_.Route(path, [this, path](const http_test::Request& req, const http_test::Send& send) {
        {
          std::lock_guard lock(mutex_);
          seen_.push_back({path, Params(req.query)});
        }
        send(http_test::Reply(200, R"({"ret": 0})"));
      });
    }
    // Started once the routes are in place, so no request meets a half-filled table, and before
    // Url is asked for the address below.
    server_.Start();
    engine::Services& sv = engine::Services::Get();
    // Starts from a copy of the current settings, so everything but the partner fields stays as
    // the harness set it.
    if (sv.settings) settings_ = *sv.settings;
    const std::string spid = AgentAdapter::Current()->GetSpid();
    settings_.partner_channels = partner_channel ? "x1, " + spid : "x1";
    settings_.partner_endpoint = server_.Url("");
    settings_.partner_key = engine::Secret(kPartnerKey);
    settings_.chat_monitor_endpoint = server_.Url("");
    // The table is JSON keyed by channel code, each row holding a game code and a key. Without
    // monitor_row the only row is "x1", which this build's spid does not match.
    settings_.chat_monitor =
        engine::Secret(nlohmann::json{{monitor_row ? spid : "x1", {{"game", "12"}, {"key", kMonitorKey}}}}.dump());
    old_ = sv.settings;
    // The global now points into this object, so it must stay where it is and be destroyed before
    // whatever old_ points to.
    sv.settings = &settings_;
  }
  // Runs before the members are destroyed, so the global never points at a dead settings_.
  ~ChatPartners() { engine::Services::Get().settings = old_; }

  std::string Url(const char* path) { return server_.Url(path); }

  struct Seen {
    std::string path;
    std::map<std::string, std::string> params;
  };
  // Returns a copy made under the lock, because a handler may append while the test is reading.
  std::vector<Seen> Requests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  // Turns a query into a map: "a=1;b=" gives a as "1" and b as an empty string, which keeps an
  // empty parameter distinct from an absent one. A piece without "=" is skipped, the first "="
  // splits a pair so later ones stay in the value, and a repeated name keeps its last value. A ";"
  // inside a value would cut it short, so test texts must not contain one.
  static std::map<std::string, std::string> Params(const std::string& query) {
    std::map<std::string, std::string> out;
    const std::string decoded = http_test::DecodedParams(query);
    for (std::string_view pair : SplitText(decoded, ';')) {
      const std::size_t eq = pair.find('=');
      if (eq != std::string_view::npos) out[std::string(pair.substr(0, eq))] = std::string(pair.substr(eq + 1));
    }
    return out;
  }

  engine::Settings settings_;
  const engine::Settings* old_ = nullptr;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  // Declared last and so destroyed first: the handlers use mutex_ and seen_, which must outlive
  // the server.
  http_test::LocalServer server_;
};

// A channel build whose SDK gives the player a channel user id.
class OpenIdAdapter : public DevAgentAdapter {
 public:
  // Unlike any role id in these tests, so a report that sent the role id as its uid would be
  // noticed.
  static constexpr const char* kOpenId = "open-7781";
  std::string GetOpenId() const override { return kOpenId; }
};

// Replaces the current adapter, so a pointer from AgentAdapter::Current() has to be fetched after
// this call, and marks set on the earlier adapter do not carry over.
void UseOpenIdAdapter() { AgentAdapter::SetCurrent(std::make_unique<OpenIdAdapter>()); }

// The device's wall clock set far from the server's, so a report shows which one it read.
class DeviceClock {
 public:
  static constexpr std::int64_t kUnixSeconds = 1'234'567;
  // The old clock is saved in the initialiser list, before the body installs the new one; the
  // other way round, the destructor would restore clock_ itself just as it dies.
  DeviceClock() : saved_(engine::Clock::Current()) { engine::Clock::SetCurrent(&clock_); }
  ~DeviceClock() { engine::Clock::SetCurrent(saved_); }

 private:
  engine::ManualClock clock_{0, kUnixSeconds};
  engine::Clock* saved_;
};

// Frames stepped for a fifth of a second of real time, so that a request sent would have arrived.
void SettleHttp(test_support::Harness& h) {
  // Uses the real steady clock and not the engine's, which DeviceClock may have replaced with one
  // set by hand. Waiting a fixed time is how the tests show that nothing more arrives; StepUntil
  // can only show that something did. The short sleep leaves the server's threads time to run.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (std::chrono::steady_clock::now() < end) {
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
}  // namespace

TEST_F(ChatFlowTest, ReportsGoOutOnlyWithTheTelemetryAndBeforeTheRequest) {
  UseOpenIdAdapter();
  ChatPartners partners;
  DeviceClock device_clock;
  // 57 and 880 are picked out again below, in the telemetry line and in the partner's role_level
  // and role_glod.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 57);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 880);
  // The pass without telemetry comes first and must add no requests, so the two counted after the
  // loop belong to the second pass.
  for (bool debug : {false, true}) {
    Globals().IS_DEBUG = debug;
    // Made anew in each pass, so lines logged by the first cannot be mistaken for the second's.
    engine::logging::Capture log;
    // Sent keeps the requests of earlier passes, so the check is on the growth: the chat request
    // goes out with or without telemetry.
    const std::size_t before = h.Sent<CSChatReq>().size();
    ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
    h.Step();
    EXPECT_EQ(h.Sent<CSChatReq>().size(), before + 1);
    // Line numbers (from 1) of the telemetry push, the two partner reports and the request.
    std::size_t push = 0, partner = 0, monitor = 0, request = 0;
    for (std::size_t i = 0; i < log.Lines().size(); ++i) {
      const std::string& text = log.Lines()[i].text;
      // Neither signing key may show up in any log line, whichever pass wrote it.
      EXPECT_EQ(text.find(ChatPartners::kPartnerKey), std::string::npos) << text;
      EXPECT_EQ(text.find(ChatPartners::kMonitorKey), std::string::npos) << text;
      if (text.find("send CSChatReq") != std::string::npos) request = i + 1;
      if (text.find("partner chat report") != std::string::npos) partner = i + 1;
      if (text.find("chat monitor report") != std::string::npos) monitor = i + 1;
      if (text.find("PHP_PUSH_CHAT") == std::string::npos) continue;
      push = i + 1;
      // Account, server, name, role id, level, gold, channel code, then the text; names and
      // text in Base64.
      const std::string want = "MainProber step2 PHP_PUSH_CHAT " + AgentAdapter::Current()->GetPlatName() + " " +
                               std::to_string(User().plat_server_id) + " " +
                               engine::Base64::Encode(GameVoManager::Instance->GetMainRoleVo().name) + " " +
                               std::to_string(User().cur_role_id) + " 57 880 1 " + engine::Base64::Encode("大家好");
      EXPECT_EQ(text, want);
    }
    if (debug) {
      // Zero means the line was not found. As push must be nonzero and each position greater than
      // the one before, this also proves that all four lines were logged.
      EXPECT_TRUE(push != 0 && push < partner && partner < monitor && monitor < request)
          << push << " " << partner << " " << monitor << " " << request;
    } else {
      // The positions cannot be negative, so a sum of 0 means that none of the three was logged.
      // The request is left out because it is sent in this pass too.
      EXPECT_EQ(push + partner + monitor, 0u);
    }
  }
  // Without the telemetry nothing went out; with it, one signed report to each partner.
  ASSERT_TRUE(test_support::StepUntil(h, [&] { return partners.Requests().size() >= 2; }));
  // Two requests have arrived by now; the extra wait gives a surplus third one time to show up
  // before the exact count is checked.
  SettleHttp(h);
  const auto seen = partners.Requests();
  ASSERT_EQ(seen.size(), 2u);
  for (const ChatPartners::Seen& r : seen) {
    // Parameters are read with at(), which throws on a missing name, so comparing with an empty
    // string also proves that the parameter was sent.
    const auto& p = r.params;
    if (r.path == "/Chat/CreateChatInfo") {
      EXPECT_EQ(p.at("user_id"), AgentAdapter::Current()->GetPlatName());
      EXPECT_EQ(p.at("server_id"), std::to_string(User().plat_server_id));
      EXPECT_EQ(p.at("role_name"), GameVoManager::Instance->GetMainRoleVo().name);
      EXPECT_EQ(p.at("role_id"), std::to_string(User().cur_role_id));
      EXPECT_EQ(p.at("role_level"), "57");
      EXPECT_EQ(p.at("role_glod"), "880");
      EXPECT_EQ(p.at("chat_type"), "1");
      EXPECT_EQ(p.at("chat_msg"), "大家好");
      EXPECT_EQ(p.at("chat_role"), "");
      // The device's wall clock is expected here, not the server time: 1234567 could not come from
      // the server's clock.
      EXPECT_EQ(p.at("chat_time"), std::to_string(DeviceClock::kUnixSeconds));
      ASSERT_NE(engine::Services::Get().device, nullptr);
      EXPECT_EQ(p.at("device_id"), engine::Services::Get().device->DeviceId());
      // The address depends on the machine running the test, so it is only required to be present.
      EXPECT_FALSE(p.at("ip_addr").empty());
      // The signature covers server id, user id, role level and chat type, in that order, with the
      // partner's key and in upper case. It is rebuilt from the values received, so a report
      // signed over other values than it carries fails.
      EXPECT_EQ(p.at("Sign"), engine::Sign::Md5Hex({p.at("server_id"), p.at("user_id"), p.at("role_level"), "1"},
                                                   ChatPartners::kPartnerKey, engine::SignCase::Upper));
    } else {
      EXPECT_EQ(p.at("game"), "12");
      // The channel's user id, not a role id; a channel line names no receiver.
      EXPECT_EQ(p.at("uid"), OpenIdAdapter::kOpenId);
      EXPECT_EQ(p.at("mid"), "0");
      EXPECT_EQ(p.at("time"), std::to_string(DeviceClock::kUnixSeconds));
      EXPECT_EQ(p.at("chat"), p.at("time"));
      EXPECT_EQ(p.at("uame"), GameVoManager::Instance->GetMainRoleVo().name);
      EXPECT_EQ(p.at("mame"), "");
      EXPECT_EQ(p.at("server"), std::to_string(User().plat_server_id));
      // The monitor gets the channel's display name, where the other partner gets its number, "1".
      EXPECT_EQ(p.at("type"), "世界");
      EXPECT_EQ(p.at("body"), "大家好");
      // The monitor signs other fields, the game code, uid and time, with its own key and the
      // default letter case.
      EXPECT_EQ(p.at("sign"), engine::Sign::Md5Hex({"12", OpenIdAdapter::kOpenId, DeviceClock::kUnixSeconds},
                                                   ChatPartners::kMonitorKey));
    }
  }
  // The loop would also accept two reports to the same partner; different paths make it one to
  // each.
  EXPECT_NE(seen[0].path, seen[1].path);
}

TEST_F(ChatFlowTest, APrivateLineReportsItsTargetAndOnlyTheBuildsPartnersHearIt) {
  Globals().IS_DEBUG = true;
  UseOpenIdAdapter();
  {
    // The inner block ends this server and restores the settings before the loop below builds its
    // own.
    ChatPartners partners;
    // The push names the account's cross server when it has one, and adds the target's name.
    User().cross_server_id = 77;
    engine::logging::Capture log;
    ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(4321, "乙", "悄悄话"));
    // The telemetry line is written during SendPrivateChatMsg, which is why the id can be reset
    // before the log is read and without stepping a frame.
    User().cross_server_id = 0;
    std::string push;
    for (const auto& line : log.Lines())
      if (line.text.find("PHP_PUSH_CHAT") != std::string::npos) push = line.text;
    EXPECT_TRUE(push.starts_with("MainProber step2 PHP_PUSH_CHAT " + AgentAdapter::Current()->GetPlatName() + " 77 "))
        << push;
    // A private line ends with channel number 5, the text and then the target's name, the last two
    // in Base64. A channel line stops after the text.
    EXPECT_TRUE(push.ends_with(" 5 " + engine::Base64::Encode("悄悄话") + " " + engine::Base64::Encode("乙"))) << push;
    ASSERT_TRUE(test_support::StepUntil(h, [&] { return partners.Requests().size() >= 2; }));
    for (const ChatPartners::Seen& r : partners.Requests()) {
      if (r.path == "/Chat/CreateChatInfo") {
        EXPECT_EQ(r.params.at("chat_type"), "5");
        EXPECT_EQ(r.params.at("chat_role"), "4321");
        EXPECT_EQ(r.params.at("chat_msg"), "悄悄话");
      } else {
        EXPECT_EQ(r.params.at("uid"), OpenIdAdapter::kOpenId);
        EXPECT_EQ(r.params.at("mid"), "4321");
        EXPECT_EQ(r.params.at("uame"), GameVoManager::Instance->GetMainRoleVo().name);
        EXPECT_EQ(r.params.at("mame"), "乙");
        EXPECT_EQ(r.params.at("type"), "私聊");
      }
    }
  }
  // A build that is no partner channel and has no monitor row reports to neither; the
  // adapter's own mark makes it a partner build whatever its code.
  for (bool adapter_mark : {false, true}) {
    // A new server for each pass starts with an empty request list, so the counts below need no
    // offset.
    ChatPartners partners(false, false);
    AgentAdapter::Current()->is_orvane = adapter_mark;
    ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "x"));
    if (adapter_mark) {
      ASSERT_TRUE(test_support::StepUntil(h, [&] { return !partners.Requests().empty(); }));
    }
    // With the mark off there is no arrival to wait for, so this wait is what gives a wrong report
    // the chance to appear.
    SettleHttp(h);
    const auto seen = partners.Requests();
    ASSERT_EQ(seen.size(), adapter_mark ? 1u : 0u);
    if (adapter_mark) {
      // The mark opens the partner report alone: without a monitor row the monitor stays silent,
      // hence one request and not two.
      EXPECT_EQ(seen[0].path, "/Chat/CreateChatInfo");
    }
    // The adapter outlives the pass, so its mark is taken off again.
    AgentAdapter::Current()->is_orvane = false;
  }
}

// A channel outside the build's monitor table is monitored through the adapter's own game
// code and key, and the adapter's address replaces the monitor's when it gives one.
TEST_F(ChatFlowTest, TheAdaptersOwnMonitorCodeKeyAndAddressServeAChannelOutsideTheTable) {
  Globals().IS_DEBUG = true;
  UseOpenIdAdapter();
  ChatPartners partners(false, false);
  // Fetched after UseOpenIdAdapter, which has just replaced the current adapter.
  AgentAdapter* agent = AgentAdapter::Current();
  // Game code and key are both needed: the last two rows lack one of them and send nothing, even
  // when an address is given. The address is optional, and an empty one falls back to the
  // configured endpoint.
  const struct {
    const char *game, *key;
    bool own_url;
    const char* path;  // nullptr: nothing goes out
  } cases[] = {
      {"31", "k-own-1", false, "/mobilechat.php"},
      {"31", "k-own-1", true, ChatPartners::kOwnMonitorPath},
      {"31", "", false, nullptr},
      {"", "k-own-1", true, nullptr},
  };
  // One server serves all rows and keeps every request, so each row is measured against the total
  // so far: 0, 1, 2, 2 before the four rows.
  std::size_t seen_before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + "/" + c.key + (c.own_url ? " own address" : ""));
    agent->is_quillet_game = c.game;
    agent->is_quillet_key = c.key;
    agent->is_quillet_url = c.own_url ? partners.Url(ChatPartners::kOwnMonitorPath) : "";
    ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "看看"));
    if (c.path) {
      ASSERT_TRUE(test_support::StepUntil(h, [&] { return partners.Requests().size() > seen_before; }));
    }
    SettleHttp(h);
    const auto seen = partners.Requests();
    ASSERT_EQ(seen.size(), seen_before + (c.path ? 1 : 0));
    if (c.path) {
      const ChatPartners::Seen& r = seen.back();
      EXPECT_EQ(r.path, c.path);
      EXPECT_EQ(r.params.at("game"), c.game);
      // No fixed clock is installed here, so the time is taken from the report itself to rebuild
      // its signature.
      EXPECT_EQ(r.params.at("sign"),
                engine::Sign::Md5Hex({c.game, OpenIdAdapter::kOpenId, r.params.at("time")}, c.key));
    }
    seen_before = seen.size();
  }
}

TEST_F(ChatFlowTest, APrivateLineEchoesBeforeItsRequestGoesOut) {
  // 99 stands for "no echo seen". Starting from 0 would let the check below pass even if the event
  // never fired.
  std::size_t sent_at_echo = 99;
  ScopedBinding b(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [&](const ChatMsgInfo& m) {
    // Requests are counted at the moment of the echo; 0 means the player's own line was announced
    // before the request was sent.
    if (m.to_name) sent_at_echo = h.Sent<CSPrivateChatReq>().size();
  }));
  // The target id is 0, so the partner is known by name alone, and the request as well as the
  // private list have to carry that name.
  ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(0, "乙", "你好"));
  h.Step();
  EXPECT_EQ(sent_at_echo, 0u);
  const auto sent = h.Sent<CSPrivateChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target_name(), "乙");
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE), (std::vector<std::string>{"乙"}));
}

TEST_F(ChatFlowTest, TheOwnPrivateEchoWearsThePersonalisedBubbleAndHeadFrame) {
  // (head frame setting, bubble setting) -> the echo's (head icon, bubble); the frame's icon
  // comes from the appearance table, a frame of 0 or less or without a row gives 0.
  const struct {
    std::int64_t frame, qipao;
    int head, bubble;
  } cases[] = {{3, 7, 30, 7}, {12, 0, 120, 0}, {0, 5, 0, 5}, {-2, 3, 0, 3}, {99, 2, 0, 2}};
  for (const auto& c : cases) {
    SettingData::Instance->SetAllData({{SETTING_INDEX::HEAD_FRAME, c.frame}, {SETTING_INDEX::QI_PAO, c.qipao}});
    changes.clear();
    ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(0, "乙", "你好"));
    // Checked without stepping a frame: the echo is stored and announced inside SendPrivateChatMsg
    // and does not wait for a server answer.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].personalization_head, c.head) << c.frame;
    EXPECT_EQ(changes[0].personalization_qipao, c.bubble) << c.frame;
    EXPECT_EQ(changes[0].username, GameVoManager::Instance->GetMainRoleVo().name);
    EXPECT_EQ(changes[0].to_name, "乙");
  }
  // The stored line is the one the private list shows.
  const auto& list = data().GetChannelList(CHANNEL_TYPE::PRIVATE);
  ASSERT_FALSE(list.empty());
  // 2 is the bubble of the last case, so the back of the list is the line sent last.
  EXPECT_EQ(list.back()->personalization_qipao, 2);
}

TEST_F(ChatFlowTest, ALevelRefusedLineKeepsItsTextAndStartsNoCoolDown) {
  // Brings the limits back, which the fixture lifts; level 1 and VIP grade 0 are then too low for
  // the world channel.
  data().is_ignore_limit = false;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  // Registers the face that "/05" refers to. The entry has to survive the refusal, as the second
  // send uses it again without a new insert.
  data().InsertFaceTab("05");
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/05"), ChatMsgInput::SendResult::Refused);
  EXPECT_EQ(data().GetChannelCdEndTime(CHANNEL_TYPE::WORLD), 0);
  EXPECT_EQ(data().Tab(ChatData::kFace).size(), 1u);
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  // A sent line starts the cool-down and the next one waits for it.
  data().is_ignore_limit = true;
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::TEAM, "/05"), ChatMsgInput::SendResult::Sent);
  // The cool-down ends 10 seconds after the current time. It was still 0 for the world channel
  // after the refusal.
  EXPECT_EQ(data().GetChannelCdEndTime(CHANNEL_TYPE::TEAM), Status::NowTime + 10);
  // Sending uses up the registered faces; by then "/05" has been turned into the "{face;05}"
  // checked below.
  EXPECT_TRUE(data().Tab(ChatData::kFace).empty());
  // No time has passed since the last send, so this line falls inside the 10 seconds, and only one
  // request goes out in all.
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::TEAM, "again"), ChatMsgInput::SendResult::Refused);
  h.Step();
  const auto sent = h.Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content(), "{face;05}");
}

TEST_F(ChatFlowTest, TheInputsCommandsAndLimits) {
  // One character over the limit of 50.
  const std::string long_line(51, 'a');
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, long_line), ChatMsgInput::SendResult::Cleared);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "最多输入50个字");
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/gm add:5"), ChatMsgInput::SendResult::Cleared);
  // The bare command is swallowed like the full one but sends nothing, so a single command is
  // expected below. In "/gm add:5" the colon separates the type "add" from the text "5".
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/gm"), ChatMsgInput::SendResult::Cleared);
  h.Step();
  const auto gm = h.Sent<CSGmCommand>();
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0].type(), "add");
  EXPECT_EQ(gm[0].text(), "5");
  // The hidden switches act in every build and are never sent as chat; only the download report
  // waits for a development build (or a game-master account).
  const bool was_debug = Globals().IS_DEBUG;
  for (bool debug : {false, true}) {
    Globals().IS_DEBUG = debug;
    const bool cross = Globals().IS_ON_CROSSSERVER;
    EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "@kf"), ChatMsgInput::SendResult::Cleared);
    EXPECT_EQ(Globals().IS_ON_CROSSSERVER, !cross) << debug;
    // The switch flips a global that other code reads, so the old value is put back at once.
    Globals().IS_ON_CROSSSERVER = cross;
    // Not restored by hand: the loop runs twice and each pass flips it once, so it ends as it
    // began.
    const bool real_names = ChatData::Instance->GetMosterRealNameState();
    EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "@qpx"), ChatMsgInput::SendResult::Cleared);
    EXPECT_EQ(ChatData::Instance->GetMosterRealNameState(), !real_names) << debug;
    // Set to false first, so finding it true afterwards can only be the command's doing.
    BagData::Instance->isGmAutoRecord = false;
    EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "@hs"), ChatMsgInput::SendResult::Cleared);
    EXPECT_TRUE(BagData::Instance->isGmAutoRecord) << debug;
    BagData::Instance->isGmAutoRecord = false;
    const std::size_t reports = h.Sent<CSBoolUseLanderLoadingReq>().size();
    EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "@finishDown"), ChatMsgInput::SendResult::Cleared);
    h.Step();
    // The command is cleared from the input in both passes, but the request count grows only in
    // the debug pass.
    EXPECT_EQ(h.Sent<CSBoolUseLanderLoadingReq>().size(), reports + (debug ? 1 : 0)) << debug;
  }
  Globals().IS_DEBUG = was_debug;
  // The system channel takes no typed line and clears the input, while a private line is refused
  // here. Neither leads to a chat request.
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::SYSTEM, "x"), ChatMsgInput::SendResult::Cleared);
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::PRIVATE, "x"), ChatMsgInput::SendResult::Refused);
  h.Step();
  // Covers the whole test: no long line, command or switch above went out as chat.
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
}

TEST_F(ChatFlowTest, ChangingPrivatePartnerWaitsBelowVip6) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ChatCtrl::Instance->AddPrivateRequset("A");
  // The first partner is accepted without a wait; changing to another name right after it is what
  // gets refused.
  ChatCtrl::Instance->AddPrivateRequset("B");
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "VIP6以下每300秒只能更换一次私聊对象");
  // Five seconds let the floated error disappear but are far short of the 300-second wait, so the
  // calls below still run under it.
  h.Advance(5);
  ChatCtrl::Instance->AddPrivateRequset("A");  // the same name again is always allowed
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
  // Grade 6 itself is already free of the wait; the limit is for grades below it.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 6);
  ChatCtrl::Instance->AddPrivateRequset("B");
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
}

TEST_F(ChatFlowTest, BigFacesAndSpeechShowOverTheObjectInViewForAWhile) {
  SceneObj* me = Scene::Instance->GetMainRole();
  ASSERT_NE(me, nullptr);
  SCVipFaceBroadcast face;
  face.set_obj_id(me->GetObjId());
  face.set_face_id(2);
  h.Push(face);
  SCMonsterNearBroadcast say;
  say.set_obj_id(me->GetObjId());
  say.set_content("站住");
  h.Push(say);
  h.Step();
  // The cast gives null both when no face is shown and when the node is of another type, so the
  // assertion below covers the two.
  auto* anim = dynamic_cast<engine::AnimSprite*>(me->GetBigFace());
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->GetAnimationName(), ResPath::GetFaceEffectAnimPath(101).name);
  ASSERT_NE(me->GetSayText(), nullptr);
  EXPECT_EQ(me->GetSayText()->GetString(), "站住");
  // Half a second past the display time, by which both the face and the speech must be gone. That
  // also gives the checks below an empty start.
  h.Advance(SceneObj::kSaySeconds + 0.5);
  EXPECT_EQ(me->GetBigFace(), nullptr);
  EXPECT_EQ(me->GetSayText(), nullptr);
  // A face no picker cell has, and objects out of view, show nothing.
  const std::pair<std::int64_t, int> none[] = {{me->GetObjId(), 0}, {me->GetObjId(), 34}, {987654321, 2}};
  // Face ids 0 and 34 lie outside the picker, and the third pair has a valid face but an object
  // that is not in the scene. The speech is aimed at that absent object in every pass.
  for (const auto& [obj, id] : none) {
    face.set_obj_id(obj);
    face.set_face_id(id);
    h.Push(face);
    say.set_obj_id(987654321LL);
    h.Push(say);
    h.Step();
    EXPECT_EQ(me->GetBigFace(), nullptr) << id;
    EXPECT_EQ(me->GetSayText(), nullptr);
  }
}

TEST_F(ChatFlowTest, TheBossHelpBroadcastBecomesAHelpLine) {
  BossCtrl::Instance->BossAsk4HelpReq(CHANNEL_TYPE::GUILD);
  BossCtrl::Instance->BossGoToHelpReq(7);
  h.Step();
  ASSERT_EQ(h.Sent<CSBossAsk4HelpReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSBossAsk4HelpReq>()[0].channel_type(), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(h.Sent<CSBossGoToHelpReq>()[0].helpidx(), 7);
  // The same broadcast for two scenes: for 987654 the line has to contain the id itself.
  for (int scene : {1, 987654}) {
    changes.clear();
    SCBossAsk4HelpBack back;
    back.mutable_data()->set_scene_id(scene);
    back.mutable_data()->set_helpidx(7);
    back.mutable_data()->set_send_time(1700000000);
    back.mutable_data()->set_channel_type(CHANNEL_TYPE::GUILD);
    back.mutable_data()->set_name("s1.甲");
    h.Push(back);
    h.Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].channel_type, CHANNEL_TYPE::GUILD);
    // The line carries a reference made of the help index and the send time, 7 and 1700000000
    // here, joined by underscores.
    EXPECT_NE(changes[0].content.find("help_7_1700000000"), std::string::npos) << changes[0].content;
    if (scene == 987654) {
      EXPECT_NE(changes[0].content.find("987654"), std::string::npos);
    }
  }
}
