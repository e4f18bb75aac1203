#include "agent/agent_adapter.h"

#include <gtest/gtest.h>

#include "agent/dev_agent_adapter.h"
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
  EXPECT_EQ(MakeAgentAdapter("aq9"), nullptr);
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
  dev.test_spid.clear();
  EXPECT_EQ(dev.GetSpid(), "dev");
}

TEST(AgentAdapter, DevelopmentAdapterLacksTheOptionalOperations) {
  DevAgentAdapter dev;
  EXPECT_FALSE(dev.HasGetLogoResName());
  EXPECT_EQ(dev.GetLogoResName(), "");
  EXPECT_FALSE(dev.HasGetLoadingbgName());
  EXPECT_FALSE(dev.HasOpenExitDialog());
  dev.OpenExitDialog();  // harmless when called anyway
}

TEST(AgentAdapter, CurrentBelongsToTheRunningLayer) {
  ScriptGlobals first;
  ScriptGlobals second;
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
  } cases[] = {{"aq1", "aq1"}, {"aq2", "aq2"}, {"iq1", "iq1"}, {"iq2", "iq2"}, {"dev", "dev"}};
  for (const Case& c : cases) {
    auto a = MakeAgentAdapter(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->GetSpid(), c.spid);
    EXPECT_EQ(a->HasLogin(), std::string(c.name) != "dev");
  }
  EXPECT_EQ(MakeAgentAdapter("aq3"), nullptr);
}
