// The gem sockets: requests after login, the socket copy from the server's messages, and the
// two red dots over the shipped representative gem tables (gems 2401-2403 of levels 1-3 fit
// sockets 1 and 2, 2411-2412 sockets 3-5; tier needs 1, 3, 5 by level; slot 9 opens at
// circle 2, slot 8 at level 60; three of 2401 compose one 2402, two more upgrade a set 2401).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/equip_forge/gem_messages.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/equip_forge/gemstone_data.h"
#include "game/equip_forge/gemstone_event.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

// Tests the gem data and its red dots without a page: messages go in, and dots, change events and
// requests are read back. Circle 0 and level 10 keep slots 8 and 9 locked at the start.
class GemstoneTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    // Records the slot of each change event in order, so tests can check how often and for which
    // slot it fired.
    changes_ = ScopedBinding(
        GlobalEventSystem::Bind(GemstoneEvent::GemstoneDataChange, [this](int slot) { changed.push_back(slot); }));
  }
  GemstoneCtrl& ctrl() { return *GemstoneCtrl::Instance; }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  void Full(std::initializer_list<GemSlot> slots) {
    SCRoleDiamondData msg;
    for (const GemSlot& g : slots) *msg.add_slot_data() = g;
    Push(msg);
  }
  int Dot(std::string_view name) { return RemindManager::Instance->GetRemind(name); }

  std::vector<int> changed;
  // Declared after the vector its handler writes to, so it is destroyed first and the handler
  // cannot reach a dead vector.
  ScopedBinding changes_;
};

TEST_F(GemstoneTest, EveryMainRoleArrivalAsksForTheSockets) {
  // The login done by the base fixture has already sent the first request.
  ASSERT_EQ(h.Sent<CSGetRoleDiamondDataReq>().size(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSGetRoleDiamondDataReq>().size(), 2u);
}

TEST_F(GemstoneTest, AFittingGemLightsTheSocketDotOnlyWithAnItemWornAndItsTierAllowed) {
  Push(BagAdd(GemItem(2402, 50)));  // level 2 needs tier 3
  EXPECT_EQ(Dot(RemindName::Gemstone), 0) << "nothing worn";
  Push(WearMsg(GemItem(1001, 1, 1, 0)));  // tier 1
  EXPECT_EQ(Dot(RemindName::Gemstone), 0) << "tier too low";
  Push(BagAdd(GemItem(2401, 51)));  // level 1 needs tier 1
  EXPECT_EQ(Dot(RemindName::Gemstone), 1);
  // A socket already holding a larger id is not bettered; the other fitting socket still is.
  Full({Sockets(0, {2403, 0})});
  EXPECT_EQ(Dot(RemindName::Gemstone), 1);
  // With 2403 in both sockets that 2401 fits, no socket is left to better, as 2401 is the smaller
  // id.
  Full({Sockets(0, {2403, 2403})});
  EXPECT_EQ(Dot(RemindName::Gemstone), 0);
  EXPECT_TRUE(changed.empty()) << "the full message fires no change";
}

// Two rules differ for a locked slot: its empty sockets light no dot, but gems already set in it
// can be upgraded and are counted.
TEST_F(GemstoneTest, ALockedSlotNeverLightsTheSocketDotButCountsForUpgradeAndTheLevelCount) {
  Push(WearMsg(GemItem(1021, 1, 1, 9)));  // slot 9 opens at circle 2
  Push(BagAdd(GemItem(2401, 50, 2)));
  EXPECT_EQ(Dot(RemindName::Gemstone), 0);
  Full({Sockets(9, {2401, 0, 2412})});
  // The set 2401 counts as one of the three: 1 + 2 from the bag = 3.
  EXPECT_EQ(Dot(RemindName::GemstoneUp), 1) << "two bag copies upgrade the set 2401";
  EXPECT_EQ(ctrl().CheckGemstoneUpByBag(), 0) << "two of three do not compose";
  // The arguments are a gem level and a needed count; the result holds whether it is met and the
  // number found. The set gems have levels 1 and 2, so level 1 or higher finds 2, level 2 or
  // higher finds 1, and level 3 finds 0, which meets a need of 0.
  EXPECT_EQ(ctrl().Data()->CheckGemstone(1, 2), (std::pair<bool, int>{true, 2}));
  EXPECT_EQ(ctrl().Data()->CheckGemstone(2, 2), (std::pair<bool, int>{false, 1}));
  EXPECT_EQ(ctrl().Data()->CheckGemstone(3, 0), (std::pair<bool, int>{true, 0}));
  // The circle reaching the row opens the slot: only the socket dot is evaluated again.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 2);
  h.Step();
  // Slot 9 is open now, and its empty socket 2 takes the 2401 from the bag.
  EXPECT_EQ(Dot(RemindName::Gemstone), 1);
}

TEST_F(GemstoneTest, SlotsAtTheIntEndsHaveNoOpenCondition) {
  ASSERT_TRUE(GemstoneData::GetOpenCond(9));
  for (int slot : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
    EXPECT_FALSE(GemstoneData::GetOpenCond(slot)) << slot;
    // A slot without a condition must read as closed, not as open for lack of one.
    EXPECT_FALSE(GemstoneData::IsSlotOpen(slot)) << slot;
  }
}

// Neither stack is enough alone: 2 copies, then 2 + 1 = 3 over two stacks.
TEST_F(GemstoneTest, TheComposeDotCountsTheBagTotalOverStacks) {
  Push(BagAdd(GemItem(2401, 50, 2)));
  EXPECT_EQ(Dot(RemindName::GemstoneUp), 0);
  Push(BagAdd(GemItem(2401, 51, 1)));
  EXPECT_EQ(Dot(RemindName::GemstoneUp), 1);
  const GemComposeCfg* row = ctrl().Data()->GetComposeConfig(2401);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->item_index, 1);
  EXPECT_EQ(row->compose_type, 8);
  EXPECT_EQ(row->award.id, 2402);
}

// Each answer carries the whole record of one slot and replaces the old one. The expected order 1,
// 0, 0 is wear, take off, upgrade; the full message at the start adds no entry.
TEST_F(GemstoneTest, PerSlotMessagesReplaceOneRecordAndFireOnceEach) {
  Full({Sockets(0, {2401}), Sockets(1, {2402})});
  SCWearDiamondData wear;
  *wear.mutable_diamond_data() = Sockets(1, {2403, 2401});
  Push(wear);
  SCGetOffDiamondData off;
  *off.mutable_diamond_data() = Sockets(0, {});
  Push(off);
  SCUpgradeDiamondResult up;
  *up.mutable_diamond_data() = Sockets(0, {0, 0, 2412});
  Push(up);
  EXPECT_EQ(changed, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(ctrl().Data()->GetGemstoneByEqPos(1).slot_2, 2401);
  EXPECT_EQ(ctrl().Data()->GetGemstoneByEqPos(0).slot_3, 2412);
  EXPECT_EQ(ctrl().Data()->GetGemstoneByEqPos(7).slot_1, 0) << "a slot without record reads empty";
}

// Body slots run from 0 to 9, so -1 and 10 fall just outside and the record of slot 3 is the one
// kept.
TEST_F(GemstoneTest, RecordsForSlotsOutsideTheBodyAreDropped) {
  Full({Sockets(-1, {2401}), Sockets(10, {2401}), Sockets(3, {2402})});
  EXPECT_EQ(ctrl().Data()->GetAllGemstone().size(), 1u);
  SCWearDiamondData wear;
  *wear.mutable_diamond_data() = Sockets(99, {2403});
  Push(wear);
  // A dropped record must not fire a change either, since listeners would receive a slot that does
  // not exist.
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(ctrl().Data()->GetAllGemstone().size(), 1u);
}

TEST_F(GemstoneTest, RequestsCarryTheirFields) {
  // The order is slot, socket, then the series of the bag stack as date and code.
  ctrl().TakeOnGemstone(3, 2, ItemSeries(7, 50));
  ctrl().TakeOffGemstone(4, 5);
  // The last argument is the gold flag, which arrives as use_gold.
  ctrl().UpgradeDiamond(1, 3, 1);
  ctrl().OneKeyTakeOn();
  const auto on = h.Sent<CSWearDiamondReq>();
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(on[0].equipslot_pos(), 3);
  EXPECT_EQ(on[0].diamond_pos(), 2);
  EXPECT_EQ(on[0].series().code(), 50u);
  const auto off = h.Sent<CSGetOffDiamondReq>();
  ASSERT_EQ(off.size(), 1u);
  EXPECT_EQ(off[0].equipslot_pos(), 4);
  EXPECT_EQ(off[0].diamond_pos(), 5);
  const auto up = h.Sent<CSUpgradeDiamondReq>();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].use_gold(), 1);
  EXPECT_EQ(h.Sent<CSGemstoneOneKeyTakeOnReq>().size(), 1u);
}
