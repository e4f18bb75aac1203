// The pet model on the shipped pet tables: what it answers before the server speaks, the gift
// tabs by state and open day, skin masks, the spirit skill's time left and the writers' events.
#include "game/pet/pet_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/pet/pet_event_type.h"
#include "pet.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

class PetDataTest : public InGameTest {
 protected:
  PetData& data() { return *PetData::Instance; }
  // Each triple is group, index, state. The pushed list replaces the previous one, so a pack left
  // out here is no longer offered.
  void Gifts(std::initializer_list<std::array<int, 3>> states) {
    SCPetPrettyGiftInfoIss msg;
    for (const auto& [g, i, s] : states) {
      auto* e = msg.add_gift_info_list();
      e->set_group(g);
      e->set_index(i);
      e->set_state(s);
    }
    h.Push(msg);
    h.Step();
  }
};

TEST_F(PetDataTest, BeforeAnyMessageTheModelAnswersItsInitialValues) {
  EXPECT_EQ(data().GetPetLv(), 0);
  // The display setting starts at 2, not 0, although no record has arrived.
  EXPECT_EQ(data().GetPetData().pet_set, 2);
  EXPECT_FALSE(data().IsPetLvFull());
  EXPECT_EQ(data().GetPetPrettyGiftState(1, 1), 0);
  EXPECT_FALSE(data().IsPetPrettyGiftIconShow());
  EXPECT_FALSE(data().GetSpiritSkillCd());
  EXPECT_TRUE(data().GetPetSkinGuoQiTime().empty());
  EXPECT_EQ(data().GetPetMaxLv(), 10) << "tiers of HeroList";
  // Writes a record straight into the model, without a message, and the level getter must follow
  // it.
  PetRecord record;
  record.pet_level = 7;
  data().SetPetData(record);
  EXPECT_EQ(data().GetPetLv(), 7);
}

TEST_F(PetDataTest, GiftTabsFollowPackStatesAndOpenDays) {
  // Group 7 has a pack still to buy, while both packs of group 2 are in state 2, already fetched.
  // Tab numbers do not always match group numbers: tab 8 shows group 7, but tab 2 shows group 2.
  Gifts({{7, 1, 0}, {2, 1, 2}, {2, 2, 2}});
  OtherData::Instance->open_server_day = 2;  // longzhuashouopenday is 3
  EXPECT_FALSE(data().GetPetPrettyGiftTabShow(8)) << "group 7 before its day";
  OtherData::Instance->open_server_day = 3;
  EXPECT_TRUE(data().GetPetPrettyGiftTabShow(8));
  EXPECT_FALSE(data().GetPetPrettyGiftTabShow(2)) << "every pack fetched";
  EXPECT_EQ(data().GetPetPrettyGiftRemind("PetGift2"), 0);
  // Moves one pack of group 2 from fetched back to bought. Something is left to collect, so the
  // tab returns and its dot lights.
  SCBuyPetPrettyGiftIss back;
  back.set_group(2);
  back.set_index(2);
  back.set_state(1);
  h.Push(back);
  h.Step();
  EXPECT_TRUE(data().GetPetPrettyGiftTabShow(2));
  EXPECT_EQ(data().GetPetPrettyGiftRemind("PetGift2"), 1);
  EXPECT_FALSE(data().GetPetPrettyGiftTabShow(7)) << "the skin offers wait for day 99999";
  OtherData::Instance->open_server_day = 99999;
  EXPECT_TRUE(data().GetPetPrettyGiftTabShow(7));
  EXPECT_FALSE(data().GetPetPrettyGiftTabShow(std::nullopt));
  EXPECT_TRUE(data().IsPetPrettyGiftIconShow());
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::PetPrettyGift));
  // The new list drops group 7 and leaves group 2 with one fetched pack. The day must also go back
  // to 3, because on day 99999 the skin offers would keep the icon visible.
  Gifts({{2, 1, 2}});
  OtherData::Instance->open_server_day = 3;
  EXPECT_FALSE(data().IsPetPrettyGiftIconShow());
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::PetPrettyGift)) << "nothing left to offer";
}

TEST_F(PetDataTest, SkinMasksHoldSixtyFourSkins) {
  SCGetPetFashionData msg;
  // Sets all 64 bits, so index 63 is the last skin the mask can hold. Index 64 and negative
  // indexes must be answered without a shift, which C++ leaves undefined for them.
  msg.set_pet_skin_active_state(~std::uint64_t{0});
  msg.set_pet_skin_can_active_state(std::uint64_t{1} << 2);
  std::vector<std::string> order;
  ScopedBinding a(GlobalEventSystem::Bind(PetEventType::PET_FASHION_UPDATE, [&] { order.push_back("fashion"); }));
  ScopedBinding b(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [&] { order.push_back("data"); }));
  h.Push(msg);
  h.Step();
  // The fashion event comes first and the general data event second; handlers of both can rely on
  // that order.
  EXPECT_EQ(order, (std::vector<std::string>{"fashion", "data"}));
  EXPECT_TRUE(data().GetPetSkinActiveState(63)) << "skin 64";
  EXPECT_FALSE(data().GetPetSkinActiveState(64)) << "skin 65";
  EXPECT_TRUE(data().GetPetSkinCanActiveState(2));
  EXPECT_FALSE(data().GetPetSkinCanActiveState(-1));
}

TEST_F(PetDataTest, TheSettingsAndSkillAnswersChangeTheirOwnFieldsAndFire) {
  SCGetPetSpiritInfo full;
  full.set_pet_level(30);
  full.set_pet_set(2);
  full.add_pet_skill_list()->set_skill_id(3);
  h.Push(full);
  h.Step();
  int updates = 0;
  // Bound after the full record has been handled, so the count covers only the two partial
  // answers.
  ScopedBinding b(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [&] { ++updates; }));

  SCGetPetFashionContent settings;
  settings.set_pet_fashion_content(1);
  h.Push(settings);
  h.Step();
  EXPECT_EQ(updates, 1);
  // The answer changes this one field; the level of 30 from the full record stays.
  EXPECT_EQ(data().GetPetData().pet_set, 1) << "skin display off, attack switch on";
  EXPECT_EQ(data().GetPetLv(), 30);

  EXPECT_FALSE(data().GetPetFenShenSkillState());
  SCPetSkillData skill;
  skill.mutable_pet_skill_info()->set_skill_id(16);
  skill.mutable_pet_skill_info()->set_skill_level(1);
  h.Push(skill);
  h.Step();
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(data().GetPetFenShenSkillState()) << "the first clone level";
  EXPECT_EQ(data().GetPetSkillList().count(3), 1u) << "added beside the skills already learned";

  // The full record lists only skill 3, so handling it again removes skill 16, which the
  // single-skill answer had added.
  h.Push(full);
  h.Step();
  EXPECT_FALSE(data().GetPetFenShenSkillState()) << "the full record replaces the list";
}

TEST_F(PetDataTest, TheSpiritSkillCountsDownFromTheSecondsItArrivedWith) {
  SCGetSpiritData msg;
  // An entry with another id comes first and carries 500 seconds, so code that simply took the
  // first entry would fail.
  auto* other = msg.add_spirit_attr_list();
  other->set_spirit_attr_id(2);
  other->set_seconds_left(500);
  auto* skill = msg.add_spirit_attr_list();
  skill->set_spirit_attr_id(1);
  skill->set_seconds_left(30);
  h.Push(msg);
  h.Step();
  ASSERT_TRUE(data().GetSpiritSkillCd());
  EXPECT_NEAR(*data().GetSpiritSkillCd(), 30, 0.1) << "the entry of id 1";
  h.Advance(31);
  // 30 - 31 gives -1: an expired countdown goes on below zero and still holds a value, so callers
  // must test the sign as well as presence.
  EXPECT_NEAR(*data().GetSpiritSkillCd(), -1, 0.1);
}

TEST_F(PetDataTest, ACheapPackAnswerForAMissingPackStoresOnlyItsResult) {
  SCGetCheapGiftInfo list;
  auto* e = list.add_gift_info_list();
  e->set_idx(3);
  e->set_state(0);
  h.Push(list);
  // Pack 4 is not in the list, which names only pack 3. The answer's result is stored and the
  // close event fires, but no entry for pack 4 is added and pack 3 keeps its state 0.
  SCGetCheapGiftBuyIss buy;
  buy.set_idx(4);
  buy.set_state(1);
  buy.set_buyiss(1);
  int closed = 0;
  ScopedBinding b(GlobalEventSystem::Bind(PetEventType::PET_CLOSE_GIFTBAG, [&] { ++closed; }));
  h.Push(buy);
  h.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(data().GetPetGiftBagBuyIss());
  EXPECT_EQ(data().GetPetGiftBagData().size(), 1u);
  EXPECT_EQ(data().GetPetGiftBagData().at(3), 0);
}

TEST_F(PetDataTest, TablesAnswerNothingOutsideTheirRows) {
  // The tiers run from 1 to 10, so 0 and 11 are the nearest values outside on either side.
  EXPECT_FALSE(PetData::GetPetCfg(0));
  EXPECT_FALSE(PetData::GetPetCfg(11));
  // ASSERT stops the test here if the row is missing, because the next line dereferences the
  // optional.
  ASSERT_TRUE(PetData::GetPetCfg(10));
  EXPECT_EQ(PetData::GetPetCfg(10)->maxValue, 100);
  // The last tier ends at level 100, so 101 is the first level without attributes; it gives an
  // empty list.
  EXPECT_TRUE(PetData::GetPetAttrsCfg(101).empty());
  EXPECT_EQ(PetData::GetSpiritMaxLevel(), 100);
  EXPECT_FALSE(PetData::GetPetSkinOneCfg(99));
  // Group 3 exists but has no pack 9, so a valid group with a wrong index also yields nothing.
  EXPECT_FALSE(PetData::GetPrettyGiftItemCfg(3, 9));
  ASSERT_TRUE(PetData::GetPrettyGiftItemCfg(3, 1));
  EXPECT_EQ(PetData::GetPrettyGiftItemCfg(3, 1)->costType, 2);
  EXPECT_EQ(PetData::PrettyGiftGroup().at("Gift9"), 8);
  ASSERT_TRUE(PetData::GetPetSkillOneAttrCfg(5, 71));
  EXPECT_EQ(PetData::GetPetSkillOneAttrCfg(5, 71)->value, 2);
}

}  // namespace
