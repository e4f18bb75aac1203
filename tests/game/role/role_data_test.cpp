/*
 * Exercises RoleData and GameVoManager as plain objects on the stack, without a login. RoleData
 * stores its attributes in the main role record of GameVoManager and announces changes to
 * registered callbacks and through a global event. A callback lives as long as its token, so
 * several tests turn on the order in which tokens, listeners and the model are made and dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/file_system.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "runtime/runtime.h"

namespace {
using Call = std::tuple<std::string, int, std::int64_t, std::int64_t>;
}

TEST(RoleData, ChangesNotifyInOrderAndTheTokenControlsTheRegistration) {
  Runtime rt;
  GameVoManager vo;
  RoleData rd;
  std::vector<Call> calls;
  // The name is captured by value because the returned callback outlives the parameter, while
  // `calls` is captured by reference and must outlive the callbacks.
  auto listener = [&calls](std::string who) {
    return [&calls, who](int k, std::int64_t v, std::int64_t old) { calls.emplace_back(who, k, v, old); };
  };
  std::vector<Call> fired;
  ScopedBinding bound(GlobalEventSystem::Bind(
      ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
      [&](int k, std::int64_t v, std::int64_t old) { fired.emplace_back("event", k, v, old); }));
  ScopedNotify a = rd.NotifyAttrChange(listener("a"));
  ScopedNotify b = rd.NotifyAttrChange(listener("b"));

  rd.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  rd.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);  // same value: no change
  EXPECT_EQ(calls, (std::vector<Call>{{"a", OBJ_ATTR::CREATURE_LEVEL, 10, 0}, {"b", OBJ_ATTR::CREATURE_LEVEL, 10, 0}}));
  EXPECT_EQ(fired, (std::vector<Call>{{"event", OBJ_ATTR::CREATURE_LEVEL, 10, 0}}));
  EXPECT_EQ(rd.GetAttr(OBJ_ATTR::CREATURE_LEVEL), 10);
  // The value is readable straight from the manager's record, so the model keeps no separate copy
  // to fall out of step.
  EXPECT_EQ(vo.GetMainRoleVo().attrs[OBJ_ATTR::CREATURE_LEVEL], 10);

  // Registering again through the token moves "a" behind "b".
  calls.clear();
  rd.NotifyAttrChange(a, listener("a2"));
  rd.SetAttr(OBJ_ATTR::ACTOR_GOLD, 5);
  EXPECT_EQ(calls, (std::vector<Call>{{"b", OBJ_ATTR::ACTOR_GOLD, 5, 0}, {"a2", OBJ_ATTR::ACTOR_GOLD, 5, 0}}));

  // A destroyed token and an explicit removal both end the calls.
  calls.clear();
  { ScopedNotify gone = std::move(b); }
  rd.UnNotifyAttrChange(a);
  rd.SetAttr(OBJ_ATTR::ACTOR_GOLD, 6);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(a.IsActive());
}

TEST(RoleData, AListenerMayDropAnotherDuringANotification) {
  Runtime rt;
  GameVoManager vo;
  RoleData rd;
  int second = 0;
  ScopedNotify b;
  // Registered first, so it runs first and drops the second listener while the same notification
  // is still going round. The second must then be skipped, hence a count of 0. `b` is declared
  // earlier so that the lambda can refer to it.
  ScopedNotify a = rd.NotifyAttrChange([&](int, std::int64_t, std::int64_t) { b.Reset(); });
  b = rd.NotifyAttrChange([&](int, std::int64_t, std::int64_t) { ++second; });
  rd.SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  EXPECT_EQ(second, 0);
}

TEST(RoleData, TokensOutliveTheirList) {
  // Declared outside the block so that it outlives the RoleData that issued it.
  ScopedNotify token;
  {
    Runtime rt;
    GameVoManager vo;
    RoleData rd;
    token = rd.NotifyAttrChange([](int, std::int64_t, std::int64_t) {});
  }
  EXPECT_FALSE(token.IsActive());
  token.Reset();  // ASan watches: the list is gone
}

TEST(RoleData, MoneyText) {
  engine::FileSystem fs(CLIENT_ASSETS_DIR);
  engine::FileSystem::SetCurrent(&fs);
  Language::Reload();
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // Shortening starts at 100000, counts in 万 (10000) and then in 亿 (100000000), and cuts instead
  // of rounding: 99999999 gives 9999万. Negative numbers shorten by their size.
  for (const Case& c : {Case{0, "0"}, Case{99999, "99999"}, Case{100000, "10万"}, Case{123456789, "1亿"},
                        Case{99999999, "9999万"}, Case{-150000, "-15万"}}) {
    EXPECT_EQ(RoleData::ToStringByNumber(c.n), c.text) << c.n;
  }
  // The current file system is held by pointer to the local `fs`, so it is cleared before `fs`
  // goes out of scope.
  engine::FileSystem::SetCurrent(nullptr);
  Language::Reload();
  // Without the unit words a number is never shortened.
  EXPECT_EQ(RoleData::ToStringByNumber(123456789), "123456789");
  Language::Reload();
}

TEST(GameVoManager, RoleListAndCurrentRole) {
  GameVoManager vo;
  UserVo& user = vo.GetUserVo();
  EXPECT_EQ(user.GetNowRole(), 0);
  user.AddRole({7, "s1.a"});
  user.AddRole({8, "s1.b"});
  // Adding id 7 again renames the existing entry in place, so the list stays at two with 7 still
  // in front.
  user.AddRole({7, "s1.renamed"});
  ASSERT_EQ(user.GetRoleList().size(), 2u);
  EXPECT_EQ(user.GetRoleList()[0].role_name, "s1.renamed");
  user.RemoveRole(7);
  ASSERT_EQ(user.GetRoleList().size(), 1u);
  user.SetNowRole(8);
  EXPECT_EQ(user.GetNowRole(), 8);

  // Server 3 has its own entry; server 4 has none and falls back to the kAnyServer pair.
  user.SetCreateRoleLimitInfo({{3, {5, 60}}, {UserVo::kAnyServer, {2, 1}}});
  user.plat_server_id = 3;
  EXPECT_EQ(user.GetCreateRoleLimitInfo(), (std::pair<int, int>{5, 60}));
  user.plat_server_id = 4;
  EXPECT_EQ(user.GetCreateRoleLimitInfo(), (std::pair<int, int>{2, 1}));
}
