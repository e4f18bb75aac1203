/*
 * Checks which adapter the factory builds for a channel name, which optional operations each build
 * offers, and where the current adapter is kept. Adapters come from MakeAgentAdapter and are then
 * driven through the base class, with a dynamic_cast where the concrete type matters. Log checks
 * need their Capture to exist before the call they watch. The current adapter hangs on the current
 * ScriptGlobals, so that test swaps the globals and puts the old ones back.
 */
#include "agent/agent_adapter.h"

#include <gtest/gtest.h>

#include "agent/dev_agent_adapter.h"
#include "agent/stub_agent_adapter.h"
#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {

TEST(AgentAdapter, FactoryGivesTheDevelopmentAdapterForDevAndForNoName) {
  for (const char* name : {"dev", ""}) {
    std::unique_ptr<AgentAdapter> a = MakeAgentAdapter(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_NE(dynamic_cast<DevAgentAdapter*>(a.get()), nullptr) << name;
    EXPECT_EQ(a->Dir(), "dev");
  }
}

TEST(AgentAdapter, FactoryRefusesUnknownNamesAndLogsOnce) {
  engine::logging::Capture cap;
  EXPECT_EQ(MakeAgentAdapter("aq9"), nullptr);
  // The repeated request is refused again but adds no second error line, which is why the count
  // for aq9 stays at 1.
  EXPECT_EQ(MakeAgentAdapter("aq9"), nullptr);
  // Names are matched with their case, so DEV is not dev; being a different unknown name, it gets
  // an error line of its own.
  EXPECT_EQ(MakeAgentAdapter("DEV"), nullptr);
  EXPECT_EQ(cap.ErrorsContaining("unknown channel adapter \"aq9\""), 1u);
  EXPECT_EQ(cap.ErrorsContaining("unknown channel adapter \"DEV\""), 1u);
  // A setting value with control bytes is shown harmlessly.
  EXPECT_EQ(MakeAgentAdapter(std::string("x\n\0y", 4)), nullptr);
  EXPECT_EQ(cap.ErrorsContaining("\"x??y\""), 1u);
}

TEST(AgentAdapter, DevelopmentChannelCodeIsTestSpidWhenSet) {
  DevAgentAdapter dev;
  EXPECT_EQ(dev.GetSpid(), "dev");
  dev.test_spid = "aq1";
  EXPECT_EQ(dev.GetSpid(), "aq1");
  // An empty code counts as not set, so clearing it brings the default back.
  dev.test_spid.clear();
  EXPECT_EQ(dev.GetSpid(), "dev");
}

TEST(AgentAdapter, DevelopmentAdapterLacksTheOptionalOperations) {
  DevAgentAdapter dev;
  EXPECT_FALSE(dev.HasGetLogoResName());
  // The call still answers, with an empty name, when the matching Has query says no.
  EXPECT_EQ(dev.GetLogoResName(), "");
  EXPECT_FALSE(dev.HasGetLoadingbgName());
  EXPECT_FALSE(dev.HasOpenExitDialog());
  dev.OpenExitDialog();  // harmless when called anyway
}

TEST(AgentAdapter, CurrentBelongsToTheRunningLayer) {
  ScriptGlobals first;
  ScriptGlobals second;
  // The two globals above are locals of this test, so the earlier pointer is kept and restored
  // before they go out of scope.
  ScriptGlobals* prev = &Globals();
  SetCurrentGlobals(&first);
  EXPECT_EQ(AgentAdapter::Current(), nullptr);
  AgentAdapter::SetCurrent(MakeAgentAdapter("dev"));
  ASSERT_NE(AgentAdapter::Current(), nullptr);
  AgentAdapter::Current()->test_spid = "iq2";
  EXPECT_EQ(AgentAdapter::Current()->GetSpid(), "iq2");

  // A new run of the game starts without an adapter, and without the old run's test_spid.
  SetCurrentGlobals(&second);
  EXPECT_EQ(AgentAdapter::Current(), nullptr);
  AgentAdapter::SetCurrent(MakeAgentAdapter(""));
  EXPECT_EQ(AgentAdapter::Current()->GetSpid(), "dev");

  // Going back finds the first adapter with its iq2 intact: setting an adapter under the second
  // globals did not replace this one.
  SetCurrentGlobals(&first);
  EXPECT_EQ(AgentAdapter::Current()->GetSpid(), "iq2");
  AgentAdapter::SetCurrent(nullptr);
  EXPECT_EQ(AgentAdapter::Current(), nullptr);
  SetCurrentGlobals(prev);
}

}  // namespace

TEST(AgentAdapterChoice, SdkBuildsByName) {
  struct Case {
    const char* name;
    const char* spid;
  } cases[] = {{"aq1", "aq1"}, {"aq2", "aq2"}, {"iq1", "iq1"}, {"iq2", "iq2"}, {"dev", "dev"}, {"its", "its"}};
  for (const Case& c : cases) {
    auto a = MakeAgentAdapter(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->GetSpid(), c.spid);
    const std::string name = c.name;
    // True for aq1, aq2, iq1 and iq2, false for dev and its; this one flag is the expected answer
    // of the Has queries below.
    const bool sdk = name != "dev" && name != "its";
    EXPECT_EQ(a->HasLogin(), sdk);
    // Only the SDK builds fetch resources while they run.
    EXPECT_EQ(a->HasIsDynamicDownloadRes(), sdk) << c.name;
    EXPECT_EQ(a->HasIsDynamicDownloadRes() && a->IsDynamicDownloadRes(), sdk) << c.name;
  }
  EXPECT_EQ(MakeAgentAdapter("aq3"), nullptr);
}

// The stub build logs in like the desktop build and turns the SDK's operations into nothing
// or a log line.
TEST(AgentAdapterStub, NamesItsAccountsAndAnswersLikeTheDesktopWithoutAnSdk) {
  std::unique_ptr<AgentAdapter> a = MakeAgentAdapter("its");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(dynamic_cast<StubAgentAdapter*>(a.get()), nullptr);
  EXPECT_EQ(a->Dir(), "its");
  EXPECT_EQ(a->GetSpid(), "its");
  a->test_spid = "aq1";
  EXPECT_EQ(a->GetSpid(), "its") << "only the desktop build reads the console's code";
  a->typed_name = "bob";
  EXPECT_EQ(a->GetPlatName(), "its_bob");
  EXPECT_EQ(a->GetOpenId(), "");
  a->game_names = {"windows", "elsewhere"};
  EXPECT_EQ(a->GetGameName(), "elsewhere");
  EXPECT_FALSE(a->HasLogin()) << "the typed-account window logs in";
  EXPECT_FALSE(a->HasInit());
  EXPECT_FALSE(a->HasGetUserAge());
  EXPECT_FALSE(a->HasGetLogoResName());
  EXPECT_FALSE(a->HasOpenExitDialog()) << "the back key keeps its own exit";
  EXPECT_FALSE(a->HasOnClickBackLogin());
  EXPECT_FALSE(a->HasOnClickRestartGame());

  engine::logging::Capture cap;
  AgentPayRequest pay;
  pay.role_id = 7;
  pay.role_name = "bob";
  pay.amount_yuan = 6;
  pay.server_id = 1;
  EXPECT_FALSE(a->Pay(pay));
  EXPECT_EQ(cap.Count("充值接口调用"), 0u) << "the stub pays silently, unlike the desktop";
}

TEST(AgentAdapterStub, EachRoleReportIsOneLogLineOfItsKind) {
  std::unique_ptr<AgentAdapter> a = MakeAgentAdapter("its");
  ASSERT_NE(a, nullptr);
  AgentRoleReport r;
  r.server_id = 3;
  r.role_id = 20011;
  r.role_name = "bob";
  r.role_level = 45;
  struct Case {
    int type;
    const char* head;
  } cases[] = {{1, "创建角色:"}, {2, "进入游戏:"}, {3, "角色升级:"}};
  for (const Case& c : cases) {
    // A fresh capture for each kind, so the total of one line below counts this report alone.
    engine::logging::Capture cap;
    a->SubmitInfo(c.type, r);
    EXPECT_EQ(cap.Count(std::string(c.head) + "3 20011 bob 45"), 1u) << c.type;
    EXPECT_EQ(cap.Lines().size(), 1u) << c.type;
  }
  engine::logging::Capture cap;
  // 9 is none of the three kinds above, so it must not fall through to the first heading.
  a->SubmitInfo(9, r);
  EXPECT_EQ(cap.Count("创建角色"), 0u);
}
