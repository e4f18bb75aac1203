// The divine gift's controller and model on the in-game client: the info request at every
// main-role information, the draw, the red dot, the entry rule over the held-buff bits, the HUD
// re-lay on the two buff attributes, and the buff rows handed out as copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"
#include "game/god_gift/god_gift_ctrl.h"
#include "game/god_gift/god_gift_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/role/role_data.h"
#include "god_gift.pb.h"
#include "role.pb.h"
#include "runtime/bits.h"
#include "support/in_game_test.h"

namespace {

// Checks the divine gift's requests, stored answers and buff bits without opening its windows.
// Server messages go in through the client harness or attributes are set directly on the role, and
// the tests then read the model, the red dot and the requests sent. One test replaces the global
// HUD relay to record its calls, so the tear-down puts a working relay back before the client goes
// away. The null check in that relay covers calls made when the HUD controller does not exist.
class GodGiftTest : public InGameTest {
 protected:
  void TearDown() override {
    // The HUD's own seam back.
    OfferLifecycle::SetIconRelay([](std::string_view view) {
      if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(view);
    });
    InGameTest::TearDown();
  }
  GodGiftData& Data() { return *GodGiftData::Instance; }
  GodGiftCtrl& Ctrl() { return *GodGiftCtrl::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Sends the change as a server message, so the handlers for attribute changes run as they do in
  // play.
  void Attr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    Push(msg);
  }
  std::vector<CSGodGiftOpReq> Ops() { return h.Sent<CSGodGiftOpReq>(); }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::GodGift); }
};

TEST_F(GodGiftTest, EveryMainRoleInformationAsksAndADrawSendsTypeOne) {
  // The client has already entered the game in the set-up, which accounts for this first request
  // of type 0.
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Ops()[0].type(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  ASSERT_EQ(Ops().size(), 2u) << "a reconnect asks again";
  Ctrl().GodGiftOpReq(1);
  ASSERT_EQ(Ops().size(), 3u);
  EXPECT_EQ(Ops().back().type(), 1);
  EXPECT_EQ(Data().GetGodGiftRestTime(), 0) << "before any answer";
  EXPECT_EQ(Data().GetGodGiftResult(), 0);
  EXPECT_TRUE(Data().can_update_state);
}

TEST_F(GodGiftTest, TheDotIsOneWhileDrawsAreLeftAndTheResultLeavesThemAlone) {
  struct Case {
    int left;
    int dot;
  };
  // The dot is a flag and not a count: 99 draws give 1, and a negative number gives 0. The row
  // with 1 stands last because the checks after the loop rely on one draw being left.
  for (const Case& c : {Case{2, 1}, Case{0, 0}, Case{99, 1}, Case{-3, 0}, Case{1, 1}}) {
    int heard = 0;
    // Bound anew for each row and unbound before the row ends, since the lambda refers to the
    // loop's locals.
    auto handle = GlobalEventSystem::Bind(WelfareEventType::GOD_GIFT_DATA_CHANGE, [&] {
      EXPECT_EQ(Data().GetGodGiftRestTime(), c.left) << "stored before it is announced";
      ++heard;
    });
    SCGodGiftInfoBack msg;
    msg.set_rest_time(c.left);
    Push(msg);
    GlobalEventSystem::UnBind(handle);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Dot(), c.dot) << c.left;
  }
  SCGodGiftResultBack result;
  result.set_result_id(5);
  Push(result);
  EXPECT_EQ(Data().GetGodGiftResult(), 5);
  EXPECT_EQ(Data().GetGodGiftRestTime(), 1) << "only an info message changes the draws left";
  EXPECT_EQ(Dot(), 1);
}

TEST_F(GodGiftTest, TheIconShowsWhileFewerThanTheMostBuffsAreHeld) {
  ASSERT_EQ(GetGodGiftConfig().maxBuffNum, 9);
  struct Case {
    std::int64_t flags;
    bool shown;
  };
  // Only bits 0 to 8 count. 0x0ff | 0x200 has nine bits set, but one of them is bit 9, so eight
  // buffs are held and the icon shows. Bit 40 on top of 0x1ff changes nothing, and -1 has all nine
  // bits set.
  for (const Case& c : {Case{0x1ff, false}, Case{0x0ff, true}, Case{0x1fe, true}, Case{0x0ff | 0x200, true},
                        Case{0x1ff | (std::int64_t{1} << 40), false}, Case{0, true}, Case{-1, false}}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, c.flags);
    EXPECT_EQ(Data().IsShowGodGiftIcon(), c.shown) << std::hex << c.flags;
  }
  // Held is bit i - 1 of the gift flag; doubled is bit i of the other word.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 0b10);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 0b100);
  // The two getters take the bit index as it stands, so for buff 2 the held state is asked with 1
  // and the doubled state with 2.
  EXPECT_TRUE(Data().GetIsHaveGodGiftBuffState(1));
  EXPECT_FALSE(Data().GetIsHaveGodGiftBuffState(0));
  EXPECT_TRUE(Data().GetIsDoubleGodGiftBuffState(2));
  EXPECT_FALSE(Data().GetIsDoubleGodGiftBuffState(1));
}

TEST_F(GodGiftTest, BitsOutsideTheWordCountAsUnset) {
  struct Case {
    std::int64_t word;
    int bit;
    bool set;
  };
  // The usable bits are 0 to 62. The sign bit 63 counts as unset even in -1, as do 64 and -1, for
  // which a plain shift would be undefined.
  for (const Case& c : {Case{1, 0, true}, Case{-1, 62, true}, Case{-1, 63, false}, Case{-1, 64, false},
                        Case{-1, -1, false}, Case{std::int64_t{1} << 62, 62, true}, Case{2, 0, false}})
    EXPECT_EQ(TestBit(c.word, c.bit), c.set) << c.word << " bit " << c.bit;
  // Both ends of the range are included: 0 to 8 is nine bits. In 0x1ff the range 1 to 9 finds bits
  // 1 to 8, so 8, and 60 to 70 in -1 stops at bit 62, so 3.
  EXPECT_EQ(CountBits(-1, 0, 8), 9);
  EXPECT_EQ(CountBits(0x1ff, 1, 9), 8);
  EXPECT_EQ(CountBits(-1, 60, 70), 3);
}

TEST_F(GodGiftTest, OnlyTheTwoBuffAttributesReLayTheHudIcon) {
  std::vector<std::string> relaid;
  // Each name is copied into a string, because a string_view does not keep its text alive after
  // the call.
  OfferLifecycle::SetIconRelay([&](std::string_view view) { relaid.emplace_back(view); });
  Attr(OBJ_ATTR::CREATURE_LEVEL, 88);
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 5);
  EXPECT_TRUE(relaid.empty());
  Attr(OBJ_ATTR::PROP_ACTOR_GIFT_FLAG, 3);
  Attr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, 4);
  // One entry for each of the two changes; they are not merged although both name the same window.
  EXPECT_EQ(relaid, (std::vector<std::string>{std::string(ViewName::GodGiftView), std::string(ViewName::GodGiftView)}));
}

TEST_F(GodGiftTest, TheBuffRowsAreCopiesAndAMissingRowIsNothing) {
  // The optional is tested before the row, so a missing row fails here and front() is not called
  // on nothing.
  std::optional<std::vector<CfgAttr>> a = GetGiftAttrsCfg(5);
  ASSERT_TRUE(a && !a->empty());
  const double first = a->front().value;
  a->front().value *= 2;
  EXPECT_EQ(GetGiftAttrsCfg(5)->front().value, first) << "the next caller's row is untouched";
  for (int buff = 1; buff <= GodGiftData::kBuffs; ++buff) EXPECT_TRUE(GetGiftAttrsCfg(buff)) << buff;
  // Buffs are numbered from 1 to 9, so 0 and 10 are the nearest numbers without a row.
  EXPECT_FALSE(GetGiftAttrsCfg(0));
  EXPECT_FALSE(GetGiftAttrsCfg(10));
}

}  // namespace
