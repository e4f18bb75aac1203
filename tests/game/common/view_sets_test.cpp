/*
 * Checks how two name tables and two global flags together decide whether ViewManager reports a
 * window as hidden. One fixture loads the shipped tables, asks for a range of names under the four
 * flag combinations and then checks the tables' own entries. The other loads no tables and expects
 * false with both flags on. The flags live in Globals(), outside the fixtures, so they have to be
 * put back to false after use.
 */
#include <gtest/gtest.h>

#include "config/config_env.h"
#include "config/named_tables.h"
#include "config/startup_tables.h"
#include "engine/log.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/script_globals.h"

namespace {

class ShippedViewSets : public ConfigEnv {
 protected:
  ShippedViewSets() : ConfigEnv(CLIENT_ASSETS_DIR) { LoadStartupTables(); }
  // Runs even when an ASSERT ends a test early, so the flags do not leak into the next test.
  ~ShippedViewSets() override { Flags(false, false); }
  static void Flags(bool cross, bool audit) {
    Globals().IS_ON_CROSSSERVER = cross;
    Globals().IS_AUDIT_VERSION = audit;
  }
};

TEST_F(ShippedViewSets, EachSetRefusesOnlyUnderItsOwnFlag) {
  struct Case {
    const char* view;
    bool in_cross;  // in CrossSerHideViewName
    bool in_audit;  // in AuditViewName
  };
  // "boss" shows that case matters, and WelfareAndDic that a name is not taken for its prefix:
  // with only the cross flag on, Welfare is hidden and WelfareAndDic is not.
  const Case cases[] = {{"Boss", true, false},          {"Welfare", true, true},       {"QQService", false, true},
                        {"WelfareAndDic", false, true}, {"YuanShenView", true, false}, {"Achieve", true, false},
                        {"Login", false, false},        {"boss", false, false},        {"", false, false}};
  for (bool cross : {false, true}) {
    for (bool audit : {false, true}) {
      Flags(cross, audit);
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + (cross ? " cross" : "") + (audit ? " audit" : ""));
        EXPECT_EQ(ViewManager::IsCrossHideByViewName(c.view), cross && c.in_cross);
        EXPECT_EQ(ViewManager::IsAuditByViewName(c.view), audit && c.in_audit);
      }
    }
  }
}

TEST_F(ShippedViewSets, EveryMemberIsAWindowName) {
  for (const char* set : {"CrossSerHideViewName", "AuditViewName"}) {
    auto table = NamedTables::Get(set);
    ASSERT_TRUE(table && table->is_object()) << set;
    EXPECT_FALSE(table->empty()) << set;
    for (const auto& [name, in] : table->items()) {
      EXPECT_TRUE(ViewName::IsKnown(name)) << set << ": " << name;
      EXPECT_EQ(in, true) << set << ": " << name;
    }
  }
}

class NoViewSets : public ConfigEnv {};

TEST_F(NoViewSets, UnloadedSetsHideNothing) {
  Globals().IS_ON_CROSSSERVER = true;
  Globals().IS_AUDIT_VERSION = true;
  engine::logging::Capture cap;
  EXPECT_FALSE(ViewManager::IsCrossHideByViewName("Boss"));
  EXPECT_FALSE(ViewManager::IsAuditByViewName("Welfare"));
  EXPECT_FALSE(ViewManager::IsAuditByViewName("Welfare"));
  // Three queries give two errors, one for each missing set; the repeated Welfare query adds none.
  EXPECT_EQ(cap.Errors(), 2u);
  Globals().IS_ON_CROSSSERVER = false;
  Globals().IS_AUDIT_VERSION = false;
}

}  // namespace
