// The worn equipment, on the road's role in scene 1. Lists and single changes come as server
// messages through the in-memory transport; items are the shipped representative ones (1001 a
// weapon, 1002 a dress, 1006 a bracelet, 1007 a ring, 1021 a ring of tier 21, 601 the medal).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "equip.pb.h"
#include "game/equip/equip_messages.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/quench_element/quench_element_ctrl.h"
#include "support/in_game_test.h"

namespace {

// The kind's tip icon on the HUD while it shows, else null.
MainUiIcon* ShownTip(int kind) {
  // A missing controller, an icon that does not exist and a hidden icon all end as null, so null
  // says no more than that nothing is on show.
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(kind) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

// The date is fixed at 9 and Serial uses the same one, so within a test the code alone picks out
// one copy. The slot travels in deport_id, and two records with the same id but different codes
// count as two copies.
ItemRecord Worn(int slot, int id, std::uint32_t code, int bind = 0, int quench = 0) {
  ItemRecord r;
  r.mutable_series()->set_date(9);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  r.set_is_bind(bind);
  r.set_deport_id(slot);
  r.set_quench_element_lv(quench);
  return r;
}

ItemSerial Serial(std::uint32_t code) {
  ItemSerial s;
  s.set_date(9);
  s.set_code(code);
  return s;
}

// A full-list change becomes the bare word "list"; a single one keeps item, slot and kind, as in
// "1007@6 kind 0". In these tests kind 0 is a removal, 1 an item put into an empty slot and 2 a
// replacement.
std::string Text(const EquipChange& c) {
  if (c.full_list) return "list";
  return std::to_string(c.item_id) + "@" + std::to_string(c.slot) + " kind " + std::to_string(c.kind);
}

}  // namespace

// Records what the equipment store reports on two paths: heard comes from the callback registered
// with it, fired from the global event. The two handles are declared after the vectors, so they
// are destroyed before the vectors their lambdas write to.
class EquipDataTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because data() dereferences EquipData::Instance on the
    // next line.
    InGameTest::SetUp();
    token_ = data().NotifyDataChangeCallBack([this](const EquipChange& c) { heard.push_back(Text(c)); });
    event_ = ScopedBinding(
        GlobalEventSystem::Bind(EquipEventType::DATA_CHANGE, [this](EquipChange c) { fired.push_back(Text(c)); }));
  }
  EquipData& data() { return *EquipData::Instance; }
  void PushList(const std::vector<ItemRecord>& items) {
    h.Push(EquipList(items));
    h.Step();
  }
  void PushOne(const ItemRecord& r) {
    SCOneEquip msg;
    *msg.mutable_equip() = r;
    h.Push(msg);
    h.Step();
  }
  void TakeOff(std::uint32_t code) {
    SCTakeOffOneEquip msg;
    *msg.mutable_series() = Serial(code);
    h.Push(msg);
    h.Step();
  }

  std::vector<std::string> heard, fired;
  ScopedNotify token_;
  ScopedBinding event_;
};

TEST_F(EquipDataTest, AFullListFillsTheSlotsAndCountsWornCopies) {
  PushList({Worn(6, 1007, 1, 1), Worn(7, 1007, 2, 0), Worn(0, 1001, 3), Worn(12, 1001, 4)});
  EXPECT_EQ(heard, (std::vector<std::string>{"list"}));
  EXPECT_EQ(fired, heard);
  EXPECT_EQ(data().GetDataCount(), 3);  // slot 12 does not exist
  // Both rings count towards 2. Passing bind flag 1 leaves the ring in slot 6, whose record was
  // made with bind 1, and gives 1.
  EXPECT_EQ(data().GetItemNumInRoleEqById(1007), 2);
  EXPECT_EQ(data().GetItemNumInRoleEqById(1007, 1), 1);
  EXPECT_EQ(data().GetItemNumInRoleEqByIdOnOne(1007), 1);
  EXPECT_EQ(data().GetEquipBySeries(ItemSeries(9, 3))->item_id, 1001);
  EXPECT_EQ(data().GetEquipSlot(6)->GetEquip()->item_id, 1007);

  PushList({Worn(6, 1007, 1, 1)});  // the second list replaces the first
  EXPECT_EQ(data().GetItemNumInRoleEqById(1007), 1);
  EXPECT_EQ(data().GetGridData(0), nullptr);
  EXPECT_EQ(data().GetEquipSlot(0)->GetEquip(), nullptr);
}

TEST_F(EquipDataTest, TakeOffEmptiesTheSlotAndDropsTheCount) {
  PushList({Worn(6, 1007, 1)});
  heard.clear();
  TakeOff(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"1007@6 kind 0"}));
  EXPECT_EQ(data().GetItemNumInRoleEqById(1007), 0);
  // The entry itself is erased from the recorder, not left behind at 0.
  EXPECT_EQ(data().item_num_recorder_t.count(1007), 0u);
  EXPECT_EQ(data().GetEquipBySeries(ItemSeries(9, 1)), nullptr);

  // Serial 1 left with the first take-off and serial 77 was never worn, so neither message may add
  // to the single change already heard.
  TakeOff(1);  // no longer worn
  SCDelOneEquip del;
  *del.mutable_series() = Serial(77);
  h.Push(del);
  h.Step();
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EquipDataTest, ARemovalForAnEmptySlotChangesNothing) {
  PushList({});
  heard.clear();
  ItemDataWrapper removal = ItemData::FromRecord(Worn(3, 1001, 5));
  // Worn sets the count to 1, so it is cleared afterwards: a wrapper with num 0 reaches
  // ChangeDataInGrid as a removal. Slot 3 is empty, so there is nothing to take off, no notice
  // goes out, and no recorder entry for 1001 may appear.
  removal.num = 0;
  data().ChangeDataInGrid(removal);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(data().GetGridData(3), nullptr);
  EXPECT_EQ(data().item_num_recorder_t.count(1001), 0u);
}

TEST_F(EquipDataTest, PutOnAndReplacementKindsAndTheChangeSound) {
  PushList({});
  heard.clear();
  engine::HeadlessAudio& sound = h.Audio();
  sound.ClearCalls();
  // A second apart, so the same effect is not held back by its interval.
  for (const ItemRecord& r : {Worn(0, 1001, 1), Worn(0, 1010, 2), Worn(1, 1002, 3), Worn(6, 1007, 4)}) {
    PushOne(r);
    h.Advance(1);
  }
  // Slot 0 is empty when 1001 arrives, giving kind 1, and occupied when 1010 arrives, giving kind
  // 2. That replacement also moves the copy count from 1001 to 1010.
  EXPECT_EQ(heard, (std::vector<std::string>{"1001@0 kind 1", "1010@0 kind 2", "1002@1 kind 1", "1007@6 kind 1"}));
  EXPECT_EQ(data().GetItemNumInRoleEqById(1001), 0);
  EXPECT_EQ(data().GetItemNumInRoleEqById(1010), 1);
  std::vector<std::string> sounds;
  for (const auto& call : sound.Calls())
    if (call.op == engine::HeadlessAudio::Op::PlayEffect) sounds.push_back(call.path);
  const std::string weapon = AudioManager::GetAudioEffectResPath(AudioEffect::WeaponChange);
  // Four items yield three sounds: two for the weapon slot, one for the dress and none for the
  // ring.
  EXPECT_EQ(sounds,
            (std::vector<std::string>{weapon, weapon, AudioManager::GetAudioEffectResPath(AudioEffect::DressChange)}));
}

TEST_F(EquipDataTest, LosingTheQuenchLevelOnABasicSlotRaisesTheTip) {
  PushList({Worn(0, 1001, 1, 0, 3), Worn(14, 1001, 2, 0, 3)});
  PushOne(Worn(14, 1001, 3, 0, 0));  // star-spirit slot: no tip
  EXPECT_EQ(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT), nullptr);
  // The level in slot 0 falls from 3 to 0, the same drop that slot 14 went through above without a
  // tip, so it is the slot that decides.
  PushOne(Worn(0, 1010, 4, 0, 0));
  ASSERT_NE(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT), nullptr);
  // The strip's tap on the tip (a window may cover the HUD).
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT));
  h.Step(3);
  EXPECT_EQ(ShownTip(MAINUI_TIP_TYPE::QUENCHELEMENT), nullptr);
  ASSERT_NE(QuenchElementCtrl::Instance->GetAlert(), nullptr);
}

TEST_F(EquipDataTest, ACallbackRegisteredAgainMovesToTheEnd) {
  std::vector<std::string> order;
  ScopedNotify a = data().NotifyDataChangeCallBack([&](const EquipChange&) { order.push_back("a"); });
  ScopedNotify b = data().NotifyDataChangeCallBack([&](const EquipChange&) { order.push_back("b"); });
  // Passing the existing handle a replaces its registration instead of adding a third, and the new
  // place is behind b. One full list then runs b before a, each once.
  data().NotifyDataChangeCallBack(a, [&](const EquipChange&) { order.push_back("a"); });
  PushList({});
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EquipDataTest, SlotListQueries) {
  PushList({Worn(3, 1001, 1), Worn(5, 1006, 2), Worn(39, 1601, 3), Worn(10, 601, 4)});
  std::vector<int> basic = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  auto by_n = data().GetDataList2(basic);
  ASSERT_EQ(by_n.size(), 2u);  // slots 3 and 5
  EXPECT_EQ(by_n.count(3), 1u);
  auto [items, first] = data().GetDataList({38, 39});
  EXPECT_EQ(items.size(), 1u);
  // Slot 38 is empty, so the first occupied slot in the order asked for is 39.
  EXPECT_EQ(first, 39);
  EXPECT_EQ(data().GetEquipByType(6), nullptr);  // slot 4 only, the bracelet is in 5
  // The medal (type 5) is worn in its own slot 10, so the medal page reads a worn item.
  ASSERT_NE(data().GetEquipByType(5), nullptr);
  EXPECT_EQ(data().GetEquipByType(5)->item_id, 601);
  EXPECT_EQ(data().GetEquipInfoFromRole(1006)->deport_id, 5);
  EXPECT_EQ(EquipData::GetEquipIndexByType(7, 2), 7);
  // None is -1, not 0: slot 0 is the weapon's, and a caller must tell the two apart.
  EXPECT_EQ(EquipData::GetEquipIndexByType(7, 3), -1);
  EXPECT_EQ(EquipData::GetEquipIndexByType(43, 1), -1);
  EXPECT_EQ(EquipData::GetEquipIndexByType(5, 1), EquipIndex::Decoration);
  EXPECT_FALSE(EquipData::CannotTakeOffEquip(1));
}

TEST_F(EquipDataTest, ForgeLevelsBelongToTheSlot) {
  EquipSlot* slot = data().GetEquipSlot(2);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(data().GetEquipSlot(12), nullptr);
  std::vector<int> slot_events;
  ScopedBinding b(GlobalEventSystem::Bind(EquipSlotEventType::DATA_CHANGE, [&](int s) { slot_events.push_back(s); }));
  slot->SetForgeNxtPos(2, 3);  // nothing stored yet
  EXPECT_EQ(slot->GetForgeDataByType(2), nullptr);
  slot->SetForgeData(2, {2, 7, 4, std::nullopt});
  slot->SetForgeNxtPos(2, 3);
  // With an entry present this call changes the level alone: 4 becomes 5, while pos 2 and idx 7
  // withstand the 9s and the empty optional leaves nxtPos at 3.
  slot->SetForgeData(2, {9, 9, 5, std::nullopt});
  ASSERT_NE(slot->GetForgeDataByType(2), nullptr);
  EXPECT_EQ(slot->GetForgeDataByType(2)->pos, 2);
  EXPECT_EQ(slot->GetForgeDataByType(2)->idx, 7);
  EXPECT_EQ(slot->GetForgeDataByType(2)->nxtPos, 3);
  EXPECT_EQ(slot->GetForgeLvByType(2), 5);
  EXPECT_EQ(slot->GetForgeLvByType(1), 0);
  // Four setter calls above gave two events, so a listener cannot count on one notice per call.
  EXPECT_EQ(slot_events, (std::vector<int>{2, 2}));
  PushOne(Worn(2, 1003, 1));
  TakeOff(1);
  // The slot object outlives what is worn in it: item 1003 came and went, and level 5 is still
  // there.
  EXPECT_EQ(slot->GetForgeLvByType(2), 5);
}

TEST_F(EquipDataTest, TheSlotTableHoldsEverySlotAndItsDerivedLookups) {
  const AllEqTable& t = AllEqCfg::Get();
  EXPECT_EQ(t.eqPos.size(), 101u);  // the medal's slot 10 among them
  EXPECT_EQ(data().equip_slot_list.size(), 101u);
  // Positions 0 to 104 are 105 numbers; less these four they make the 101 above.
  for (int missing : {11, 12, 13, 104}) EXPECT_EQ(t.eqPos.count(missing), 0u) << missing;
  // Item types and slot positions are separate numberings: type 44 sits in slots 42 and 43, while
  // slots 44 and 45 belong to type 45.
  const std::map<int, std::vector<int>> pairs = {{6, {4, 5}},    {7, {6, 7}},    {44, {42, 43}}, {45, {44, 45}},
                                                 {78, {78, 79}}, {79, {80, 81}}, {96, {98, 99}}, {97, {100, 101}}};
  for (const auto& [type, slots] : pairs) EXPECT_EQ(t.AllEqItemTypeToPos.at(type), slots) << type;
  EXPECT_EQ(t.AllEqItemTypeToPos.count(10), 0u);
  EXPECT_EQ(t.AllEqItemTypeToPos.count(43), 0u);
  EXPECT_EQ(t.roleGodToNormal.at(41), 3);
  EXPECT_EQ(t.role_eq_pos.at("roleEqPos").size(), 17u);
  EXPECT_EQ(t.role_eq_pos.count("roleEqPos8"), 0u);
  EXPECT_EQ(t.taoZhuanEqPos.at(10).size(), 12u);
  EXPECT_EQ(t.EqPosToMinEqpIdMap.at(93), 3396);
  EXPECT_EQ(t.godEqpType.count(43), 0u);
  EXPECT_EQ(t.HunJiEqTypeByOpenPos.at(99), 4);
}
