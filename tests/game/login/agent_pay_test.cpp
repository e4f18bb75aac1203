/*
 * Drives payment, login, notification and role reports through the agent adapters and reads the
 * results back from the calls a scripted bridge recorded. ScopedSdkChannel swaps two globals, the
 * service bridge and the current adapter, so that AgentPay and the login view reach the recorder;
 * tests then parse the JSON of a recorded call. One test keeps the desktop adapter and looks at an
 * alert instead. The notification test does its own swapping and also replaces the clock, which
 * must be in place before Init runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "agent/dev_agent_adapter.h"
#include "agent/sdk_agent_adapter.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/services.h"
#include "engine/text.h"
#include "core/login_event_type.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_ptr.h"
#include "game/login/agent_login_view.h"
#include "game/login/agent_pay.h"
#include "game/login/login_controller.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/event_system.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

using test_support::FloatedErrorTexts;

namespace {

// A scripted channel bridge and a logged-in channel account ("42") for one test, both taken
// down at its end, whether or not its checks passed.
struct ScopedSdkChannel {
  // With no rules the bridge still records calls and lets a payment succeed, which is what the
  // tests below rely on.
  std::unique_ptr<engine::ScriptedSdkBridge> bridge = engine::ScriptedSdkBridge::FromText(R"({"rules": []})");
  // Read by the member initialiser, before the constructor body replaces the global, so it holds
  // the bridge to go back to.
  engine::NativeBridge* saved = engine::Services::Get().bridge;
  ScopedSdkChannel() {
    engine::Services::Get().bridge = bridge.get();
    auto sdk = std::make_unique<SdkAgentAdapter>(SdkAgentAdapter::Build{"aq1", "aq1", false});
    sdk->uid = "42";
    AgentAdapter::SetCurrent(std::move(sdk));
  }
  // The adapter goes first, while its bridge is still installed. The bridge member is destroyed
  // only after this body, when the global no longer points at it.
  ~ScopedSdkChannel() {
    AgentAdapter::SetCurrent(nullptr);
    engine::Services::Get().bridge = saved;
  }
};

}  // namespace

// Each row spoils one argument: role id 0, an empty name, amount 0, server id 0. A refused payment
// floats one error text and must stop before the bridge.
TEST_F(LoginRoadTest, PayWithAMissingValueFailsAndSendsNothing) {
  const ScopedSdkChannel channel;
  ASSERT_NE(channel.bridge, nullptr);
  engine::ScriptedSdkBridge* bridge = channel.bridge.get();
  struct Case {
    std::int64_t role_id;
    const char* role_name;
    int amount;
    int server_id;
  } cases[] = {{0, "行者", 6, 1}, {900, "", 6, 1}, {900, "行者", 0, 1}, {900, "行者", 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role_id);
    // Taken afresh for each case, because texts from earlier cases may still be in the list; the
    // check is on growth by one, not on a total.
    const std::size_t floats = FloatedErrorTexts().size();
    EXPECT_FALSE(AgentPay(c.role_id, c.role_name, c.amount, c.server_id));
    ASSERT_EQ(FloatedErrorTexts().size(), floats + 1);
    EXPECT_EQ(FloatedErrorTexts().back(), "充值操作失败！");
    EXPECT_TRUE(bridge->Calls().empty());
  }
  // The same values with none missing go through, so the refusals above come from the missing
  // value and not from the channel set-up.
  EXPECT_TRUE(AgentPay(900, "行者", 6, 1));
  ASSERT_EQ(bridge->Calls().size(), 1u);
  EXPECT_EQ(bridge->Calls()[0].name, "pay");
}

// AgentPay is given only role id, name, amount and server; level, guild and creation time come
// from the main role's record at the time of the call. The reference changes that record in place,
// so clearing the guild alters the second order.
TEST_F(LoginRoadTest, PayOrderCarriesTheMainRolesGuildAndCreationTime) {
  const ScopedSdkChannel channel;
  MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 33);
  role.guild_name = "青云";
  role.create_time = 1700000123;
  ASSERT_TRUE(AgentPay(900, "行者", 30, 1));
  ASSERT_EQ(channel.bridge->Calls().size(), 1u);
  const nlohmann::json order = nlohmann::json::parse(channel.bridge->Calls()[0].json);
  EXPECT_EQ(order["guildName"], "青云");
  EXPECT_EQ(order["createTime"], 1700000123);
  EXPECT_EQ(order["roleLevel"], 33);
  // Outside a guild the order names none.
  role.guild_name.clear();
  ASSERT_TRUE(AgentPay(900, "行者", 30, 1));
  ASSERT_EQ(channel.bridge->Calls().size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(channel.bridge->Calls()[1].json)["guildName"], "无");
}

// The SDK builds' first window has no layout: the logo and a button made in code, and the
// channel login starts as soon as the window is built, without a tap; the button retries.
TEST_F(LoginRoadTest, SdkLoginWindowStartsTheChannelLoginOnceBuilt) {
  const ScopedSdkChannel channel;
  // Counts anew on each call; the comparison adds 1 for a login call and 0 for another.
  auto logins = [&channel] {
    std::size_t n = 0;
    for (const auto& call : channel.bridge->Calls()) n += call.name == "login";
    return n;
  };
  ViewPtr<AgentLoginView> view = MakeView<AgentLoginView>();
  view->Open();
  EXPECT_EQ(logins(), 0u);  // its sheet loads first
  h.Step(3);
  ASSERT_TRUE(view->IsLoaded());
  EXPECT_EQ(logins(), 1u);
  engine::Node* logo = view->GetNode("img_agent_logo");
  engine::Node* button = view->GetNode("btn_agent_login");
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(logo->GetPosition(), engine::Vec2(568, 500));
  // 640.0 makes this a floating division, about 213.33; an integer division would give 213 and
  // miss the button's place.
  EXPECT_EQ(button->GetPosition(), engine::Vec2(568, 640.0 / 3));
  EXPECT_GT(button->GetContentSize().width, 0);
  ASSERT_TRUE(h.Click(button));
  EXPECT_EQ(logins(), 2u);
}

// The desktop adapter answers a payment with an alert and still returns false. The second call,
// with other values, must open the same Alert object again.
TEST_F(LoginRoadTest, DesktopPayShowsTheAlertOnceMadeAndReused) {
  ASSERT_NE(dynamic_cast<DevAgentAdapter*>(AgentAdapter::Current()), nullptr);
  engine::logging::Capture cap;
  EXPECT_FALSE(AgentPay(900, "行者", 6, 2));
  Alert* alert = DesktopPayAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(cap.Count("充值接口调用:900 行者 6 2"), 1u);
  h.Step(2);
  auto* rich = dynamic_cast<engine::RichText*>(alert->GetNode("rich_alert_content"));
  ASSERT_NE(rich, nullptr);
  std::string text;
  // The message may be split over several rich-text segments, so they are joined before the
  // comparison.
  for (const auto& seg : rich->GetElements()) text += seg.text;
  EXPECT_EQ(text, "桌面版不支持充值（角色900 行者，服务器2，金额6元）");
  alert->OnClickOk();
  EXPECT_FALSE(AgentPay(901, "行者", 30, 2));
  EXPECT_EQ(DesktopPayAlert(), alert);
  EXPECT_TRUE(alert->IsOpen());
}

TEST_F(LoginRoadTest, SdkInitSchedulesTheWeeksLocalNotifications) {
  auto bridge = engine::ScriptedSdkBridge::FromText(R"({"rules": []})");
  ASSERT_NE(bridge, nullptr);
  engine::NativeBridge* saved = engine::Services::Get().bridge;
  engine::Services::Get().bridge = bridge.get();
  // The manual clock lives on this stack frame, so the previous one is kept and put back right
  // after Init, the step that needs the fixed time.
  engine::Clock* saved_clock = engine::Clock::Current();
  // Wednesday 3 January 2024, 13:00:00 local time.
  engine::ManualClock clock(0, 1704286800);
  engine::Clock::SetCurrent(&clock);
  auto owned = std::make_unique<SdkAgentAdapter>(SdkAgentAdapter::Build{"aq1", "aq1", false});
  // Taken before the move below empties the owning pointer; the adapter is then owned by the
  // current-adapter slot.
  SdkAgentAdapter* sdk = owned.get();
  AgentAdapter::SetCurrent(std::move(owned));
  LoginController::LendAdapterHooks(sdk);
  sdk->Init();
  engine::Clock::SetCurrent(saved_clock);

  const auto& calls = bridge->Calls();
  ASSERT_FALSE(calls.empty());
  // Clearing has to come first, or it would wipe the notifications just created.
  EXPECT_EQ(calls[0].name, "call_agent_clear_all_notification");
  std::vector<nlohmann::json> pushes;
  for (const auto& c : calls)
    if (c.name == "call_agent_create_local_notification") pushes.push_back(nlohmann::json::parse(c.json));
  ASSERT_EQ(pushes.size(), 18u);
  const nlohmann::json* noon = nullptr;
  for (const nlohmann::json& p : pushes) {
    EXPECT_EQ(p["title"], "VarnholdBT");
    if (p["id"] == 586000 + 3 * 100 + 1) noon = &p;
  }
  ASSERT_NE(noon, nullptr);
  // 43200 - 46800 is -3600, an hour ago, so a week of 604800 seconds is added: 601200, one week
  // less an hour.
  EXPECT_EQ((*noon)["delay"], 43200 - 13 * 3600 + 604800);  // today's noon has passed
  EXPECT_EQ((*noon)["content"], "午间福利已开启,快来上线领取吧!");
  AgentAdapter::SetCurrent(nullptr);
  engine::Services::Get().bridge = saved;
}

// The channel hears of a new role and of each entry when the main role's record arrives, and of
// each level gained afterwards; a level that falls is not reported.
TEST_F(InGameTest, RoleReportsFollowCreationEntryAndLevelGains) {
  const ScopedSdkChannel channel;
  ASSERT_NE(channel.bridge, nullptr);
  engine::ScriptedSdkBridge* bridge = channel.bridge.get();
  // Reduces the recorded calls to the dataType of each user report, in order, so the checks
  // compare the whole history and not just the newest entry.
  auto reports = [&bridge] {
    std::vector<int> kinds;
    for (const auto& call : bridge->Calls())
      if (call.name == "send_user_info") kinds.push_back(nlohmann::json::parse(call.json).at("dataType").get<int>());
    return kinds;
  };
  UserVo& user = GameVoManager::Instance->GetUserVo();
  // The flag makes the first arrival report 1 and then 2. The second arrival adds only a 2, so the
  // flag must be cleared by then.
  user.SetIsCreatingRole(true);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(reports(), (std::vector<int>{1, 2}));
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(reports(), (std::vector<int>{1, 2, 2}));

  const std::int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level + 1);
  // Going back to the old level must add nothing, so the last recorded call is still the report
  // for level + 1.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  EXPECT_EQ(reports(), (std::vector<int>{1, 2, 2, 3}));
  const auto report = nlohmann::json::parse(bridge->Calls().back().json);
  // Level and role id travel as strings here, unlike the pay order, where roleLevel is a number.
  EXPECT_EQ(report.at("roleLevel"), std::to_string(level + 1));
  EXPECT_EQ(report.at("roleId"), std::to_string(user.GetNowRole()));
}
