#include "engine/platform/native_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/native_dialog.h"
#include "support/temp_dir.h"

using engine::HeadlessDialog;
using engine::LoggingBridge;
using engine::ScriptedSdkBridge;

namespace {
constexpr const char* kScript = R"({"rules": [
  {"call": "login", "args": {"type": 2}, "answer": "wrong-type"},
  {"call": "login", "answer": "ok",
   "callbacks": [{"json": {"userName": "u1", "token": "t1"}, "delay_frames": 2},
                 {"name": "call_agent_logout", "json": "bye"}]},
  {"call": "pay", "args": {"product": "p6", "count": 1}, "callbacks": [{"name": "pay_result", "json": {"ok": true}}]}
]})";

struct Received {
  std::vector<std::string> events;
  void Bind(engine::NativeBridge& b, const std::string& name) {
    b.BindCallback(name, [this, name](const std::string& j) { events.push_back(name + ":" + j); });
  }
};
}  // namespace

TEST(ScriptedSdkBridge, FirstMatchingRuleAnswersAndCallbacksComeOnLaterPolls) {
  auto bridge = ScriptedSdkBridge::FromText(kScript);
  ASSERT_TRUE(bridge);
  Received got;
  got.Bind(*bridge, "login_result");
  got.Bind(*bridge, "call_agent_logout");
  got.Bind(*bridge, "pay_result");

  EXPECT_EQ(bridge->Call("login", R"({"type": 2})"), "wrong-type");
  EXPECT_EQ(bridge->Call("unknown", "{}"), "");
  bridge->CallWithCallback("login", R"({"type": 1})", "login_result");
  EXPECT_TRUE(got.events.empty());  // never inside the call

  bridge->Poll();
  EXPECT_EQ(got.events, std::vector<std::string>{"call_agent_logout:bye"});
  bridge->Poll();
  ASSERT_EQ(got.events.size(), 2u);
  EXPECT_EQ(got.events[1], R"(login_result:{"token":"t1","userName":"u1"})");

  // Argument fields must all be present and equal, types included.
  bridge->CallWithCallback("pay", R"({"product": "p6", "count": "1"})", "");
  bridge->CallWithCallback("pay", "not json", "");
  bridge->Poll();
  EXPECT_EQ(got.events.size(), 2u);
  bridge->CallWithCallback("pay", R"({"count": 1, "product": "p6", "extra": 0})", "");
  bridge->Poll();
  EXPECT_EQ(got.events.back(), R"(pay_result:{"ok":true})");

  ASSERT_EQ(bridge->Calls().size(), 6u);
  EXPECT_EQ(bridge->Calls()[2].callback_name, "login_result");
}

TEST(ScriptedSdkBridge, UnbindAllDropsCallbacksAndWhatWasOnItsWay) {
  auto bridge = ScriptedSdkBridge::FromText(kScript);
  ASSERT_TRUE(bridge);
  Received old_layer;
  old_layer.Bind(*bridge, "call_agent_logout");
  bridge->Call("login", "{}");
  bridge->UnbindAll();
  Received new_layer;
  new_layer.Bind(*bridge, "call_agent_logout");
  bridge->Poll();
  bridge->Poll();
  EXPECT_TRUE(old_layer.events.empty());
  EXPECT_TRUE(new_layer.events.empty());
}

TEST(ScriptedSdkBridge, CallbackRaisedFromACallbackWaitsForTheNextPoll) {
  auto bridge = ScriptedSdkBridge::FromText(R"({"rules": [
      {"call": "a", "callbacks": [{"name": "one"}]}, {"call": "b", "callbacks": [{"name": "two"}]}]})");
  ASSERT_TRUE(bridge);
  std::vector<std::string> seen;
  bridge->BindCallback("one", [&](const std::string&) {
    seen.push_back("one");
    bridge->Call("b", "{}");
  });
  bridge->BindCallback("two", [&](const std::string&) { seen.push_back("two"); });
  bridge->Call("a", "{}");
  bridge->Poll();
  EXPECT_EQ(seen, std::vector<std::string>{"one"});
  bridge->Poll();
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

TEST(ScriptedSdkBridge, BadScriptsAreRefusedWithOneError) {
  const char* bad[] = {
      "{",
      "[]",
      R"({"rules": {}})",
      R"({"rules": [{"answer": "x"}]})",
      R"({"rules": [{"call": "x", "args": [1]}]})",
      R"({"rules": [{"call": "x", "callbacks": [{"name": 3}]}]})",
      R"({"rules": [{"call": "x", "callbacks": [{"delay_frames": "2"}]}]})",
  };
  for (const char* text : bad) {
    engine::logging::Capture cap;
    EXPECT_FALSE(ScriptedSdkBridge::FromText(text)) << text;
    EXPECT_EQ(cap.Errors(), 1u) << text;
  }
  engine::logging::Capture cap;
  EXPECT_FALSE(ScriptedSdkBridge::FromFile("/nonexistent/sdk.json"));
  EXPECT_EQ(cap.Errors(), 1u);

  test_support::TempDir dir;
  dir.Write("sdk.json", kScript);
  EXPECT_TRUE(ScriptedSdkBridge::FromFile(dir / "sdk.json"));
}

TEST(LoggingBridge, LogsTheNameOnlyAndNeverCallsBack) {
  LoggingBridge bridge;
  bool called = false;
  bridge.BindCallback("pay_result", [&](const std::string&) { called = true; });
  engine::logging::Capture cap;
  EXPECT_EQ(bridge.Call("send_user_info", R"({"role_name": "secret-name-55"})"), "");
  bridge.CallWithCallback("pay", R"({"order": "secret-order-55"})", "pay_result");
  bridge.Poll();
  EXPECT_FALSE(called);
  EXPECT_TRUE(cap.Contains("send_user_info"));
  for (const auto& line : cap.Lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos);
}

TEST(HeadlessDialog, AnswersComeFromTheQueueOnPollByButtonText) {
  HeadlessDialog dialog;
  std::vector<int> answers;
  dialog.QueueAnswer("确定");  // queued before the dialog exists
  dialog.Show("提示", "退出游戏?", {"确定", "取消"}, [&](int i) { answers.push_back(i); });
  EXPECT_TRUE(answers.empty());  // never inside Show
  ASSERT_EQ(dialog.OpenDialogs().size(), 1u);
  dialog.Poll();
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_TRUE(dialog.OpenDialogs().empty());

  dialog.Show("t", "m", {"ok", "cancel"}, [&](int i) { answers.push_back(i); });
  engine::logging::Capture cap;
  dialog.QueueAnswer("nope");
  dialog.Poll();
  EXPECT_EQ(cap.ErrorsContaining("nope"), 1u);
  EXPECT_EQ(dialog.OpenDialogs().size(), 1u);
  dialog.QueueAnswer("cancel");
  dialog.Poll();
  EXPECT_EQ(answers, (std::vector<int>{0, 1}));
}
