// The bag controller over the in-memory server, on the road's role in scene 1 with a 60-cell
// bag. Item configs the cases need are put into the item model's cache; the shipped ones serve
// the rest.
#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "config/named_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_event_type.h"
#include "audio/audio_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "msg_options.pb.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "game/tips/exp_item_tip.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "engine/text.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

namespace {

// The kind's tip icon on the HUD while it shows, else null.
MainUiIcon* ShownTip(int kind) {
  // Null stands for three states alike: no controller, no icon of that kind, or an icon that
  // exists but is hidden. A failed lookup here therefore means "not showing", not "not created".
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(kind) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

// Each record gets the series date 5, so the code alone tells two items of a case apart. Reusing a
// code within one bag would give two records the same series.
ItemRecord Rec(int id, int num, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(5);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return r;
}

// The date has to stay equal to the one Rec writes. Otherwise every lookup by series misses, and
// the cases that expect an absent item would pass for the wrong reason.
ItemSeries S(std::uint32_t code) { return ItemSeries(5, code); }

}  // namespace

// Fixture for the bag cases. Server answers go in through h.Push and are handled by stepping a
// frame, so the helpers below do both, and a case can check the controller's state right after
// calling them.
class BagCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // The base set-up comes first because this line and the Config calls write into singletons
    // that the running game session uses.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // Cooldown groups: 7 and 8 alone, 9 shared by two items, 10 without a cooldown.
    Config(2005, 7, 1000);
    Config(2011, 8, 1000);
    Config(3001, 9, 2000);
    Config(3002, 9, 2000);
    Config(3003, 10, 0);
  }
  // The flag is cleared here rather than only inside the case that sets it, because TearDown still
  // runs when an ASSERT ends a case early.
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  // Puts a fresh config in the cache in place of whatever stood under that id, so fields not set
  // here keep their defaults instead of the shipped values. The cooldown is in milliseconds: 2000
  // shows up as 2.0 s in the cooldown case.
  static void Config(int id, int group, int cd_ms, int type = ItemType::itFunctionItem) {
    auto cfg = std::make_shared<ItemConfig>();
    cfg->id = id;
    cfg->colGroup = group;
    cfg->cdTime = cd_ms;
    cfg->type = type;
    cfg->icon = id;
    ItemData::Instance->item_config_list[id] = cfg;
  }
  BagCtrl& bag() { return *BagCtrl::Instance; }
  // Plays the server's answer to a use request. In these cases 1 is accepted and 0 refused, and
  // the cooldown starts from this answer, not from sending the request.
  void UseResult(int result, int id) {
    SCUseItemResult msg;
    msg.set_result(result);
    msg.set_item_id(id);
    h.Push(msg);
    h.Step();
  }
  // Overwrites the whole state attribute, so turning PK on or off also clears any other state bit.
  // The shift binds tighter than the conditional, so the value is either the single PK bit or 0.
  void SetPK(bool on) { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_STATE, on ? 1 << EntityState::StatePk : 0); }
  // Sends a full bag list. The position in the vector matters, since the first record ends up in
  // cell 0. An empty vector is a valid call and sends a list with no items.
  void PushBag(std::vector<ItemRecord> list) {
    SCRoleBagItemList msg;
    for (ItemRecord& r : list) *msg.add_item_list() = r;
    h.Push(msg);
    h.Step();
  }
};

TEST_F(BagCtrlTest, EnteringAsksForTheBagAndItsSideListsInOrder) {
  std::vector<int> want;
  for (int id : {4100, 4116, 4111, 4110, 4125, 4129, 4130}) want.push_back(id);
  // Messages outside the wanted set are filtered out, so unrelated traffic may sit in between. A
  // repeated or missing request still fails, because the two vectors are compared whole.
  std::vector<int> seen;
  for (int id : h.SentIds())
    if (std::find(want.begin(), want.end(), id) != want.end()) seen.push_back(id);
  EXPECT_EQ(seen, want);
  EXPECT_EQ(h.Sent<CSStorageListReq>().at(0).storage_id(), 1);
  EXPECT_EQ(h.Sent<CSUseNumberReq>().at(0).prop_index(), 0);
  EXPECT_EQ(h.Sent<CSPersonalAtFunctionRecordData>().at(0).function_type(), Function_Type::Smelt_Equip);
}

TEST_F(BagCtrlTest, TheUseGateChecksPkBeforeTheCooldownAndOnlyForItems2001To2010) {
  UseResult(1, 2005);
  UseResult(1, 2011);
  // Precondition for the next check: without a running cooldown on 2005, the PK text would prove
  // nothing about which test comes first.
  ASSERT_GT(bag().GetCdTargetTimeByItemId(2005), Status::NowTime);
  SetPK(true);
  EXPECT_FALSE(bag().IsCanUse(2005, false));  // the PK text even though the cooldown runs too
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "PK状态下不能使用该物品");
  // Both cooldowns last 1.0 s plus the 0.3 s margin, so 1.5 s outlasts them. From here a refusal
  // of 2005 can come only from the PK state, and 2011, just past the range, is allowed in the same
  // state.
  h.Advance(1.5);
  EXPECT_FALSE(bag().IsCanUse(2005, true));
  EXPECT_TRUE(bag().IsCanUse(2011, true));  // in PK, its group idle
  SetPK(false);
  EXPECT_TRUE(bag().IsCanUse(2005, true));
}

TEST_F(BagCtrlTest, ACooldownEndsStrictlyAfterItsEndTimeAndBlocksItsWholeGroup) {
  std::vector<int> fired;
  ScopedBinding b(GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_ITEM_CD, [&](int id) { fired.push_back(id); }));
  // Taken before the push: the answer is handled one frame of 1/60 s later, and the end time is
  // counted from that frame.
  const double at = Status::NowTime + 1.0 / 60;  // the frame the answer arrives on
  UseResult(1, 3001);
  UseResult(1, 3003);   // cdTime 0: no cooldown, no event
  UseResult(0, 3002);   // refused: no cooldown either
  UseResult(1, 99999);  // no config: nothing
  EXPECT_EQ(fired, std::vector<int>{3001});
  const double end = bag().GetCdTargetTimeByItemId(3001);
  // 2000 ms from the config is 2.0 s, and the controller adds 0.3 s on top.
  EXPECT_NEAR(end, at + 2.0 + 0.3, 1e-6);
  // 3002 was refused above and so started nothing itself. It reports this end time because it
  // shares group 9 with 3001.
  EXPECT_EQ(bag().GetCdTargetTimeByItemId(3002), end);
  EXPECT_EQ(bag().GetCdTargetTimeByItemId(3003), 0);
  EXPECT_TRUE(bag().IsCanUse(3003, true));
  // The loop writes the clock directly to hit the end time exactly, which stepping by frames could
  // not do. The real value is put back afterwards.
  const double now = Status::NowTime;
  for (const auto& [t, allowed] :
       std::vector<std::pair<double, bool>>{{end - 0.01, false}, {end, false}, {end + 1e-6, true}}) {
    Status::NowTime = t;
    EXPECT_EQ(bag().IsCanUse(3002, false), allowed) << t - end;
  }
  Status::NowTime = now;
}

TEST_F(BagCtrlTest, ARefusedUseFloatsItsTextAndAnAcceptedPotionOrTeleportPlaysItsSound) {
  Config(801, 11, 0, ItemType::itFastMedicaments);
  // This config keeps the default item type, the same as 3001, which plays nothing. The teleport
  // sound therefore has to be picked by the item id and not by its type.
  Config(SettingData::DELIVERY_T[0], 12, 0);
  const std::string drink = AudioManager::GetAudioEffectResPath(AudioEffect::Drink);
  const std::string trans = AudioManager::GetAudioEffectResPath(AudioEffect::UseTrans);
  auto plays = [this](const std::string& path) { return h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, path); };
  h.Advance(11);  // past any earlier play of either sound
  h.Audio().ClearCalls();
  struct Case {
    int result, item_id;
    bool refused_text;
    std::size_t drinks, teleports;  // counted from the start
  };
  // The two counts are running totals, as the recorded calls are not cleared between rows. That is
  // why the last row still expects one drink: it is the one from the row before.
  const Case cases[] = {
      {0, 801, true, 0, 0},                          // refused: the text, no sound even for a potion
      {1, 3001, false, 0, 0},                        // an ordinary item plays nothing
      {1, 801, false, 1, 0},                         // a quick potion
      {1, SettingData::DELIVERY_T[0], false, 1, 1},  // a teleport scroll
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.item_id));
    // Texts from earlier rows may still be listed, so the row checks growth by one or by none
    // instead of an absolute count.
    const std::size_t floated = test_support::FloatedTopRightTexts().size();
    UseResult(c.result, c.item_id);
    const std::vector<std::string> texts = test_support::FloatedTopRightTexts();
    ASSERT_EQ(texts.size(), floated + (c.refused_text ? 1 : 0));
    if (c.refused_text) {
      EXPECT_EQ(texts.back(), "物品不能使用!");
    }
    EXPECT_EQ(plays(drink), c.drinks);
    EXPECT_EQ(plays(trans), c.teleports);
  }
}

TEST_F(BagCtrlTest, UseCountAnswersMergeWithinADayAndTheFirstAfterADayPassReplaces) {
  // Sends one use-count answer built from pairs of group and maximum. For example {{1, 5}, {2, 5}}
  // holds two groups with a maximum of 5 each.
  auto answer = [this](std::vector<std::pair<int, int>> groups) {
    SCPropUseNumber msg;
    for (const auto& [group, max_num] : groups) {
      PropUseNum* p = msg.add_prop_num_list();
      p->set_group(group);
      p->set_max_num(max_num);
      p->set_remain_time(1);
    }
    h.Push(msg);
    h.Step();
  };
  auto held = [] {
    std::vector<int> out;
    // The list is a pointer that may still be null before an answer has come; that case reads as
    // no groups.
    if (ItemData::Instance->use_limit_tick_itemlist)
      for (const auto& [group, entry] : *ItemData::Instance->use_limit_tick_itemlist) out.push_back(group);
    return out;
  };
  answer({{1, 5}, {2, 5}});
  answer({{2, 7}});
  EXPECT_EQ(held(), (std::vector<int>{1, 2}));
  // Group 2 was 5 in the first answer and 7 in the second. The later entry overwrites, while group
  // 1, which the second answer left out, stays.
  EXPECT_EQ((*ItemData::Instance->use_limit_tick_itemlist).at(2).max_num, 7);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  // After the day pass the same kind of partial answer drops group 1, so the held list is rebuilt
  // from this answer alone.
  answer({{2, 3}});
  EXPECT_EQ(held(), std::vector<int>{2});
}

TEST_F(BagCtrlTest, TheUseEchoShowsTheArgumentsAsGivenAndNilForTheLeftOut) {
  // The switch is reached through a static function that returns a reference, so it is not tied to
  // one controller. The case turns it off again at its end.
  BagCtrl::IsShowUseLogic() = true;
  auto last_system_line = [] {
    // The echo is read back from the system chat channel. An empty channel gives an empty string,
    // so a missing echo fails the comparison instead of reading past the list.
    const auto& list = ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::SYSTEM);
    return list.empty() ? std::string() : list.back()->content;
  };
  // The first constructor argument is printed as l and the second as h, so (1, 2) reads h:2 l:1.
  bag().SendUseItem(ItemSeries(1, 2));
  EXPECT_EQ(last_system_line(),
            "[使用道具][序列号:(h:2 l:1 b:AQAAAAIAAAA=)][hero:nil][num:nil][param:nil][target:nil]");
  bag().SendUseItem(ItemSeries(1, 2), 1, 2, 5, "x");
  EXPECT_EQ(last_system_line(), "[使用道具][序列号:(h:2 l:1 b:AQAAAAIAAAA=)][hero:1][num:2][param:5][target:x]");
  // Both requests are collected here in sending order; index 0 is the call that left its arguments
  // out.
  const auto sent = h.Sent<CSUseItemReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].is_hero(), 0);  // the request itself carries the defaults
  EXPECT_EQ(sent[0].num(), 1);
  BagCtrl::IsShowUseLogic() = false;
}

TEST_F(BagCtrlTest, UseByItemSendsTheSerialWithDefaultsOnlyWhenTheGateAllows) {
  PushBag({Rec(3001, 5, 1), Rec(3002, 2, 2)});
  ItemPtr potion = bag().Data().GetItemInBagBySeries(S(1));
  ASSERT_TRUE(potion);
  EXPECT_TRUE(bag().SendUseItemByItem(*potion));
  auto sent = h.Sent<CSUseItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].series().code(), 1u);
  EXPECT_EQ(sent[0].num(), 1);
  EXPECT_EQ(sent[0].is_hero(), 0);
  // An accepted use of 3001 starts the cooldown of group 9. The next call uses 3002, which shares
  // the group, so the gate refuses it and the count of sent requests stays at 1.
  UseResult(1, 3001);
  EXPECT_FALSE(bag().SendUseItemByItem(*bag().Data().GetItemInBagBySeries(S(2)), 0, 2, 0, "", true));
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u);
}

TEST_F(BagCtrlTest, TheRoadsBagPutsThePotionInCellZero) {
  // As tools/devserver/scenarios/bag.textproto sends it; the road double-taps cell 0.
  ItemRecord potion = Rec(801, 5, 1), weapon = Rec(1001, 1, 2), gem = Rec(901, 12, 3);
  potion.set_type(104);
  weapon.set_type(1);
  gem.set_type(105);
  PushBag({potion, weapon, gem});
  EXPECT_EQ(bag().Data().GetItemIndex(801), 0);
  // Counts occupied entries, not pieces: the three stacks hold 5 + 1 + 12 = 18 pieces.
  EXPECT_EQ(bag().Data().GetItemTotalNum(), 3);
}

TEST_F(BagCtrlTest, ThirteenGainsFlyTheLastTwelveAtLeastASixtiethApart) {
  // The queue keeps 12 ids. The thirteenth pushes out the oldest, so id 1 is gone and 2 is at the
  // front.
  for (int id = 1; id <= 13; ++id) bag().PlayAnimationOnGetItem(id);
  ASSERT_EQ(bag().GetFlyIcons().size(), 12u);
  EXPECT_EQ(bag().GetFlyIcons().front(), 2);
  std::vector<double> launches;
  std::size_t left = 12;
  // The bound only stops a stuck queue from looping forever. Twelve launches 0.06 s apart take
  // well under a second, and 120 frames are two.
  for (int frame = 0; frame < 120 && left > 0; ++frame) {
    h.Step();
    // A launch is seen as the queue getting shorter. The time is noted on the frame it happens,
    // and a drop by more than one means two icons started together.
    if (bag().GetFlyIcons().size() < left) {
      EXPECT_EQ(bag().GetFlyIcons().size(), left - 1) << "two icons in one frame";
      launches.push_back(Status::NowTime);
      left = bag().GetFlyIcons().size();
    }
  }
  ASSERT_EQ(launches.size(), 12u);
  // The required gap is 0.06 s, between three and four frames long. The small tolerance absorbs
  // rounding when two clock values are subtracted.
  for (std::size_t i = 1; i < launches.size(); ++i) EXPECT_GE(launches[i] - launches[i - 1], 0.06 - 1e-9);
}

TEST_F(BagCtrlTest, AFlyIconEndsOnTheHudBagButtonAndNoneFliesWithoutIt) {
  engine::Node* root = XuiBaseView::GetUiRoot();
  ASSERT_TRUE(root);
  // Looks only at direct children of the UI root and searches afresh on each call, because the
  // node is removed when its flight ends and an old pointer must not be reused.
  auto find_icon = [root] {
    for (const auto& c : root->GetChildren())
      if (c->GetName() == "bag_fly_icon") return c.get();
    return static_cast<engine::Node*>(nullptr);
  };
  // The HUD's own bag button, wherever the skill bar puts it.
  std::function<engine::Node*(engine::Node*)> find_button = [&](engine::Node* n) -> engine::Node* {
    // Depth-first search, so the first match in child order wins. It is a std::function because
    // the lambda has to call itself.
    if (n->GetName() == BagCtrl::kBagButton) return n;
    for (const auto& c : n->GetChildren())
      if (engine::Node* f = find_button(c.get())) return f;
    return nullptr;
  };
  engine::Node* btn = find_button(root);
  ASSERT_TRUE(btn);
  const engine::Vec2 target = btn->ConvertToWorldSpace({0, 0});
  h.Advance(0.1);
  bag().PlayAnimationOnGetItem(2005);
  h.Step();
  engine::Node* icon = find_icon();
  ASSERT_TRUE(icon);
  // The flight is nearly over at 0.78 s, so the icon should be within 20 units of the button.
  // Another 0.2 s must see it removed.
  h.Advance(0.78);
  // Comparing with the earlier pointer makes sure the position is read from the same flight.
  ASSERT_EQ(find_icon(), icon);
  EXPECT_NEAR(icon->GetPosition().x, target.x, 20);
  EXPECT_NEAR(icon->GetPosition().y, target.y, 20);
  h.Advance(0.2);
  EXPECT_FALSE(find_icon());
  btn->SetName("bag_btn_renamed");  // as if the HUD had none
  bag().PlayAnimationOnGetItem(2005);
  bag().PlayAnimationOnGetItem(99999);  // no config: skipped
  // Looks every tenth of a second, since a single check at the end would miss an icon that
  // appeared and finished in between.
  for (int frame = 0; frame < 6; ++frame) {
    h.Advance(0.1);
    EXPECT_FALSE(find_icon()) << frame;
  }
  // Gains that cannot fly still leave the queue, so they do not pile up and launch later.
  EXPECT_TRUE(bag().GetFlyIcons().empty());
  // A button of that name taken off the screen is not the target either.
  h.Advance(1);
  btn->SetName(std::string(BagCtrl::kBagButton));
  // One complete flight to the restored button comes first, so that a controller which remembers
  // its target would have this node in hand when it is taken away.
  bag().PlayAnimationOnGetItem(2005);
  h.Advance(1);
  // Holds a reference so the button outlives its removal below. The old node stays alive with the
  // right name but off the screen, which is the situation under test.
  engine::RefPtr<engine::Node> off(btn);
  // Must be read before the removal, as a detached node has no parent to give.
  engine::Node* parent = btn->GetParent();
  btn->RemoveFromParent(false);
  auto moved = engine::Node::Create();
  // The offset is far larger than the 20-unit tolerance, so an icon still heading for the old spot
  // cannot pass.
  moved->SetPosition(target.x - 300, target.y + 200);
  moved->SetName(std::string(BagCtrl::kBagButton));
  parent->AddChild(moved);
  bag().PlayAnimationOnGetItem(2005);
  h.Advance(0.2);
  ASSERT_TRUE(find_icon());
  // Together with the 0.2 s above this makes 0.78 s, the same point of the flight as in the first
  // check.
  h.Advance(0.58);
  // The position set above is relative to the parent, so the world position is worked out again
  // instead of reusing those numbers.
  const engine::Vec2 to = moved->ConvertToWorldSpace({0, 0});
  EXPECT_NEAR(find_icon()->GetPosition().x, to.x, 20);
  EXPECT_NEAR(find_icon()->GetPosition().y, to.y, 20);
}

TEST_F(BagCtrlTest, AnArmedDelayBuffersPlainAddsOnceWhileOtherReasonsApplyAtOnce) {
  // Starts from a known empty bag, so each item found later came from one of the adds.
  PushBag({});
  auto add = [this](int id, std::uint32_t code, int reason) {
    SCAddOneItemToBag msg;
    *msg.mutable_equip() = Rec(id, 1, code);
    msg.set_reason(reason);
    h.Push(msg);
    h.Step();
  };
  bag().SetAddItemDelay(0.5);
  add(3001, 1, 0);
  add(3002, 2, 0);
  EXPECT_FALSE(bag().Data().GetItemInBagBySeries(S(1)));
  // A reason other than 0 bypasses the buffer. The check on code 2 below shows that it does not
  // flush the waiting adds either.
  add(3003, 3, ItemGetType::AwardItem);
  EXPECT_TRUE(bag().Data().GetItemInBagBySeries(S(3)));
  EXPECT_FALSE(bag().Data().GetItemInBagBySeries(S(2)));
  // The delay was armed three frames ago, so another 0.5 s is certain to pass its end.
  h.Advance(0.5);
  EXPECT_TRUE(bag().Data().GetItemInBagBySeries(S(1)));
  EXPECT_TRUE(bag().Data().GetItemInBagBySeries(S(2)));
  add(2005, 4, 0);  // the delay covered one burst
  EXPECT_TRUE(bag().Data().GetItemInBagBySeries(S(4)));
}

TEST_F(BagCtrlTest, ShortagesSkipAtlasItemsAndDiamondsTakeThePlainTipEvenWithASpecialEntry) {
  // A special entry with a gift type for diamonds and for guild coins.
  const TablePtr shipped = NamedTables::Get("SpecialItem_Cfg");
  nlohmann::json ways = nlohmann::json::array();
  for (const char* name : {"first", "second"})
    ways.push_back({{"btn_name", name},
                    {"name", name},
                    {"desc", ""},
                    {"fun", {{"name", "Welfare"}, {"index", 1}, {"def_index", 3}}}});
  // Replaces the shared table for the whole process, which is why the shipped one is kept above
  // and put back at the end.
  NamedTables::Set("SpecialItem_Cfg", std::make_shared<const nlohmann::json>(nlohmann::json::array(
                                          {{{"item", {{"type", 10}, {"id", 0}}}, {"way", ways}},
                                           {{"item", {{"type", 16}, {"id", 0}}}, {"way", ways}}})));
  // Both ways carry def_index 3. The lookup answers 2 for that type, and the guild coin row below
  // expects the way named "second".
  bag().SetOpenServerGiftLookup([](int type) { return type == 3 ? std::optional<int>(2) : std::nullopt; });
  OtherData::Instance->combined_server_day = 0;
  auto shortage = [this](int type, int id) {
    SCItemsShortage msg;
    msg.mutable_notice()->set_item_type(type);
    msg.mutable_notice()->set_item_id(id);
    msg.mutable_notice()->set_consume_num(3);
    // The byte 0xFF can never occur in valid UTF-8. The stored tip must hold the replacement
    // character U+FFFD in its place, with the text around it intact.
    msg.mutable_notice()->set_func_desc(std::string("缺\xff少"));
    h.Push(msg);
    h.Step();
  };
  struct Case {
    int type, id;
    bool plain;
    bool special;
  } cases[] = {{0, 1501, false, false}, {0, 1638, false, false}, {0, 1500, true, false},
               {0, 1639, true, false},  {10, 0, true, false},    {16, 0, false, true}};
  // The first four rows sit on both sides of the skipped range: 1501 and 1638 are its inner ends,
  // 1500 and 1639 the nearest ids that still give a tip.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
    // Clears what the previous row left behind, otherwise an ignored shortage would still show the
    // old tip or special entry.
    bag().Bag().SetShortageItem({});
    bag().Bag().SetSpecialShortageItem({}, 1);
    shortage(c.type, c.id);
    EXPECT_EQ(std::get<1>(bag().Bag().GetConsumeData()) == c.id && std::get<2>(bag().Bag().GetConsumeData()) == 3,
              c.plain);
    // Has to be fatal, because the next step dereferences the optional.
    ASSERT_EQ(bag().Bag().GetSpecialCfg().has_value(), c.special);
    if (c.special) {
      EXPECT_EQ(bag().Bag().GetSpecialCfg()->btn_name, "second");
    }
    if (c.plain) {
      EXPECT_EQ(bag().Bag().GetFuncNodeTip(), "缺\xEF\xBF\xBD少");
    }
  }
  NamedTables::Set("SpecialItem_Cfg", shipped);
}

TEST_F(BagCtrlTest, TheTrialTipOpensOnceAndOnlyUntilDaySeven) {
  // Returns the controller's stored id after the message, not an answer to this message alone.
  // That is why the last call, for 1306, still reads 1305.
  auto expire = [this](int day, int id) {
    OtherData::Instance->open_server_day = day;
    SCOneItemExpire msg;
    msg.set_item_id(id);
    h.Push(msg);
    h.Step();
    return bag().GetTrialTipItemId();
  };
  // Day 8 is too late, and on day 7 item 1310 does not qualify. Neither attempt uses up the single
  // opening, as 1305 can still take it.
  EXPECT_EQ(expire(8, 1305), std::nullopt);
  EXPECT_EQ(expire(7, 1310), std::nullopt);
  EXPECT_EQ(expire(7, 1305), std::optional<int>(1305));
  EXPECT_EQ(expire(1, 1306), std::optional<int>(1305));  // spent for the controller's life
}

TEST_F(BagCtrlTest, TheFullBallTipFollowsBagChangesOnlyOffCrossServers) {
  ItemRecord ball = Rec(2301, 1, 1);
  // Durability equal to its maximum is what makes the ball count as full.
  ball.set_durability(100000);
  ball.set_durability_max(100000);
  PushBag({ball});
  h.Step();
  EXPECT_TRUE(ShownTip(MAINUI_TIP_TYPE::EXPBALL));
  // With the flag set, removing the ball does not refresh the tip, so it stays up although the bag
  // no longer holds a full ball.
  Globals().IS_ON_CROSSSERVER = true;
  SCDeleteOneItem del;
  *del.mutable_series() = ball.series();
  h.Push(del);
  h.Step(2);
  EXPECT_TRUE(ShownTip(MAINUI_TIP_TYPE::EXPBALL));
  Globals().IS_ON_CROSSSERVER = false;
  // An unrelated item is enough: any bag change off a cross server looks for a full ball again,
  // finds none and takes the tip down.
  SCAddOneItemToBag add;
  *add.mutable_equip() = Rec(3001, 1, 2);
  h.Push(add);
  h.Step(2);
  EXPECT_FALSE(ShownTip(MAINUI_TIP_TYPE::EXPBALL));
  EXPECT_FALSE(bag().IsExpBallIconShow());
}

// A tap on the full-ball tip opens the bag and the experience tip, which shows the ball the tip
// was raised for with its fill.
TEST_F(BagCtrlTest, TheFullBallTipOpensTheExperienceTipOnItsBall) {
  ItemRecord ball = Rec(2301, 1, 1);
  ball.set_durability(100000);
  ball.set_durability_max(100000);
  PushBag({ball});
  h.Step();
  MainUiIcon* icon = ShownTip(MAINUI_TIP_TYPE::EXPBALL);
  ASSERT_NE(icon, nullptr);
  // Calls the tap handler directly with the icon, so the case does not depend on where the HUD
  // places it.
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(icon);
  h.Step(2);
  auto* tip = h.Window<ExpItemTip>(ViewName::ExpItemTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Bag));
  EXPECT_EQ(tip->GetItem().item_id, 2301);
  auto* name = tip->GetNode<engine::Text>("txt_exp_name");
  ASSERT_NE(name, nullptr);
  // Checked first because the comparison below reads the name through this pointer.
  ASSERT_TRUE(ItemData::Config(2301));
  EXPECT_EQ(name->GetString(), ItemData::Config(2301)->name);
}

TEST_F(BagCtrlTest, TheRecycleRewardPlaysBetweenOneAndTwentyFlyEffectsAndItsDigits) {
  // The count is clamped to 1 through 20: 0 and -4 give 1, 7 stays 7, and 50 is cut to 20.
  for (const auto& [num, flies] : std::vector<std::pair<int, int>>{{0, 1}, {-4, 1}, {7, 7}, {20, 20}, {50, 20}})
    EXPECT_EQ(BagCtrl::RecycleFlyCount(num), flies) << num;
  bag().PlayAnimationOnRecycle({305, 42, 3});
  engine::Node* holder = XuiBaseView::GetUiRoot()->GetChildByName("bag_recycle_reward");
  ASSERT_TRUE(holder);
  // One child per digit: three for 305 and two for 42. The third value, 3, adds none.
  EXPECT_EQ(holder->GetChildrenCount(), 5u);  // "305" and "42"
  EXPECT_FALSE(holder->IsVisible());
  // The reward is created hidden, has appeared by 0.25 s and is removed by 2.75 s.
  h.Advance(0.25);
  EXPECT_TRUE(holder->IsVisible());
  h.Advance(2.5);
  EXPECT_FALSE(XuiBaseView::GetUiRoot()->GetChildByName("bag_recycle_reward"));
}

TEST_F(BagCtrlTest, DayPassAsksForUseCountsAgainAndTheNextAnswerReplaces) {
  // Even an answer with no groups sets the flag. The day pass clears it again, so true means the
  // counts have been answered since the last pass.
  h.Push(SCPropUseNumber());
  h.Step();
  EXPECT_TRUE(bag().GetIsPassDay());
  // Entering the game has already sent one such request, so the case compares with this count.
  const std::size_t before = h.Sent<CSUseNumberReq>().size();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_FALSE(bag().GetIsPassDay());
  ASSERT_EQ(h.Sent<CSUseNumberReq>().size(), before + 1);
  EXPECT_EQ(h.Sent<CSUseNumberReq>().back().prop_index(), 0);
}

TEST_F(BagCtrlTest, WarehouseAnswersKeepPageCountsAndDropBadCells) {
  auto list = [this](int storage_id, std::vector<std::tuple<int, int, std::uint32_t>> rows) {
    SCStorageList msg;
    msg.set_storage_id(storage_id);
    for (const auto& [page, cell, code] : rows) {
      auto* r = msg.add_storage_list();
      *r->mutable_item() = Rec(3001, 1, code);
      // Each row names its own page besides the one in the message. The row for page 17 below
      // arrives inside a list for page 2 and is dropped on its own page number.
      r->set_storage_id(page);
      r->set_cell(cell);
    }
    h.Push(msg);
    h.Step();
  };
  // Fills page 1 completely: cells 0 to 24 with codes 100 to 124, so code 110 lies in cell 10.
  std::vector<std::tuple<int, int, std::uint32_t>> page1;
  for (int c = 0; c < 25; ++c) page1.emplace_back(1, c, 100 + c);
  list(1, page1);
  // Two of the four rows survive, cells 25 and 26. Cell 400 and page 17 are out of range.
  list(2, {{2, 25, 200}, {2, 26, 201}, {2, 400, 202}, {17, 27, 203}});
  list(1, page1);  // asked again: counts are recomputed, not added
  BagData& data = bag().Bag();
  EXPECT_EQ(data.GetStoragePageCount(1), 25);
  EXPECT_EQ(data.GetStoragePageCount(2), 2);
  // Page 1 is full with 25 items, so the first page with room is 2. Once code 110 is removed
  // below, page 1 has room again and the answer becomes 1.
  EXPECT_EQ(data.GetServerEmptyStoragePage(), 2);
  EXPECT_EQ(data.GetStorageItemCount(), 27);
  list(17, {});  // a page outside 0-16: dropped
  EXPECT_EQ(data.GetStorageItemCount(), 27);

  SCStorageRemoveItem gone;
  gone.mutable_item_series()->set_date(5);
  gone.mutable_item_series()->set_code(999);  // not held: cell -1, nothing changes
  h.Push(gone);
  h.Step();
  EXPECT_EQ(data.GetStorageItemCount(), 27);
  gone.mutable_item_series()->set_code(110);
  h.Push(gone);
  h.Step();
  EXPECT_EQ(data.GetStorageItemCount(), 26);
  EXPECT_EQ(data.GetStoragePageCount(1), 24);
  EXPECT_EQ(data.GetServerEmptyStoragePage(), 1);
}

TEST_F(BagCtrlTest, LockWrappersSendTheirOperationAndPasswordsAsTyped) {
  // The passwords are text, so the leading zero must reach the server. As a number, 0123 would
  // arrive as 123.
  bag().SendStorageSetLockReq("0123");
  bag().SendStorageTempUnlockReq("0123");
  bag().SendStorageRecoveryLockReq();
  bag().SendStorageChangeLockReq("0123", "4567");
  bag().SendStorageDelLockReq("4567");
  std::vector<std::string> sent;
  for (const CSStorageLockReq& r : h.Sent<CSStorageLockReq>())
    sent.push_back(std::to_string(r.req_type()) + " " + r.password() + " " + r.n_password());
  // Each entry is operation, password and new password. A password that an operation does not need
  // goes out as "0", not as an empty string.
  EXPECT_EQ(sent, (std::vector<std::string>{"3 0123 0", "1 0123 0", "2 0 0", "4 0123 4567", "5 4567 0"}));
  // Reads the field options through the message descriptor, so dropping the secret mark from
  // either field in the proto file fails here.
  const auto* field = CSStorageLockReq::descriptor()->FindFieldByName("password");
  EXPECT_TRUE(field->options().GetExtension(secret));
  EXPECT_TRUE(CSStorageLockReq::descriptor()->FindFieldByName("n_password")->options().GetExtension(secret));
}

TEST_F(BagCtrlTest, DeveloperSwitchesActOnlyInDevelopmentBuildsOrForGmAccounts) {
  struct Case {
    bool debug;
    int gm_level;
    bool allowed;
  } cases[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.debug) + " gm " + std::to_string(c.gm_level));
    Globals().IS_DEBUG = c.debug;
    GameVoManager::Instance->GetMainRoleVo().gm_level = c.gm_level;
    // An allowed row leaves both switches on, so they are reset before the next row. Otherwise a
    // refused switch could look as if it had worked.
    BagCtrl::IsShowUseLogic() = false;
    bag().Bag().isGmAutoRecord = false;
    EXPECT_EQ(BagCtrl::SetShowUseLogic("on"), c.allowed);
    EXPECT_EQ(BagCtrl::IsShowUseLogic(), c.allowed);
    EXPECT_EQ(bag().Bag().SetGmAutoRecord(), c.allowed);
    EXPECT_EQ(bag().Bag().isGmAutoRecord, c.allowed);
  }
  // These values are shared beyond this case, so they go back to an ordinary account in a normal
  // build.
  BagCtrl::IsShowUseLogic() = false;
  Globals().IS_DEBUG = false;
  GameVoManager::Instance->GetMainRoleVo().gm_level = 0;
}
