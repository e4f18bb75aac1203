// The level page's skill icons and tips (what each icon opens, the labels, the buy routes, the
// taunt level in the group-taunt tips) and its look panel (sizing, the selection rules, the
// skin display option).
#include <gtest/gtest.h>

#include <string>

#include "config/table.h"
#include "engine/text.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/pet/page/pet_pet_page.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_view.h"
#include "other.pb.h"
#include "pet_fixture.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

using json = nlohmann::json;

// The gift window is another page set's: a stand-in of its name takes the opening and the flush.
class PrettyGiftStandIn : public XuiBaseView {
 public:
  // Taking the real window's name lets an opening or a flush addressed by that name arrive here.
  PrettyGiftStandIn() : XuiBaseView(ViewName::PetPrettyGift) {}
  // Holds the parameters of the last flush, keyed by flush name; a later flush replaces them.
  json flushed;

 protected:
  void OnFlush(const json& params, int /*tab*/) override { flushed = params; }
};

// Pushes pet records and reads the window's nodes by name. The readers return a fallback for a
// missing node, so a renamed node shows up as a failed comparison.
class PetSkillLookTest : public PetTest {
 protected:
  // The call names InGameTest, so a SetUp given to PetTest would not run for these tests. The
  // opened windows matter to the tests whose taps lead to the gift or treasure window.
  void SetUp() override {
    InGameTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    test_support::OpenEveryWindow();
  }
  PetView* Open() {
    ViewManager::Instance->Open(ViewName::Pet);
    h.Step(3);
    return h.Window<PetView>(ViewName::Pet);
  }
  // Null both for a null view and for a page of another type, so tests can assert on the page
  // alone.
  PetPetPage* Page(PetView* v) { return v ? dynamic_cast<PetPetPage*>(v->GetPage(TabIndex::pet_pet)) : nullptr; }
  // The fallback text matches none of the expected strings, so a missing label cannot pass for an
  // empty one.
  std::string Text(PetView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  std::string Rich(PetView* v, std::string_view name) {
    auto* r = v->GetNode<engine::RichText>(name);
    return r ? test_support::RichPlain(r) : "<none>";
  }
  // A missing node counts as hidden. A false result therefore does not prove that the node exists;
  // where absence itself is meant, compare GetNode with null.
  bool Visible(PetView* v, std::string_view name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // False for a missing icon too, so expecting an icon not to be grey does not show by itself that
  // it is there.
  bool Grey(PetView* v, std::string_view name) {
    auto* img = v->GetNode<engine::ImageView>(name);
    return img && img->IsGrey();
  }
  // The clone skill itself comes in the skill list, while its further levels are bits 5, 8 and 9
  // of attr. Both parts are needed to describe a clone level.
  void Clone(int tier, int level, int attr) {
    SCGetPetSpiritInfo msg;
    msg.set_pet_level_id(tier);
    msg.set_pet_level(level);
    msg.set_pet_set(2);
    msg.set_pet_attr(attr);
    msg.add_pet_skill_list()->set_skill_id(PetPetPage::kCloneSkill);
    h.Push(msg);
    h.Step();
  }
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(PetSkillLookTest, TheIconsTipChoiceFollowsTheFamilysLevels) {
  struct Case {
    int icon, attr;
    bool clone;
    int tip;
  };
  // Bits of attr mark the levels owned. For icon 4, bit 3 alone (8) picks tip 5, and bits 3 and 4
  // (24) go back to tip 4. For the clone icon the skill flag picks tip 7, which stays until bits
  // 5, 8 and 9 are all set (800).
  const Case cases[] = {
      {1, 0, false, 1},
      {1, 1 << 0, false, 8},
      {1, (1 << 0) | (1 << 6), false, 1},
      {2, 1 << 1, false, 9},
      {2, (1 << 1) | (1 << 7), false, 2},
      {3, 0, false, 3},
      {4, 0, false, 4},
      {4, 1 << 3, false, 5},
      {4, (1 << 3) | (1 << 4), false, 4},
      {6, 0, false, 6},
      {6, 0, true, 7},
      {6, (1 << 5) | (1 << 8), true, 7},
      {6, (1 << 5) | (1 << 8) | (1 << 9), true, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PetPetPage::IconTip(c.icon, c.attr, c.clone), c.tip) << c.icon << " " << c.attr << " " << c.clone;
  // The digit is one for the clone skill plus one for each of its three bits: with none it is 1,
  // with all three 4. No value means that the icon keeps the layout's label without a level.
  EXPECT_EQ(PetPetPage::LabelDigit(6, (1 << 5) | (1 << 8) | (1 << 9), true), 4);
  EXPECT_EQ(PetPetPage::LabelDigit(6, 0, true), 1);
  EXPECT_EQ(PetPetPage::LabelDigit(1, 0, false), std::nullopt);
  // Action numbers are not tab numbers: action 1 leads to tab 2 and action 3 to tab 1, while 4 and
  // 5 are crossed. Changing the order of either side breaks the routes.
  const std::pair<int, int> routes[] = {{1, TabIndex::pet_pretty_gift_2},
                                        {2, TabIndex::pet_pretty_gift_3},
                                        {3, TabIndex::pet_pretty_gift_1},
                                        {4, TabIndex::pet_pretty_gift_5},
                                        {5, TabIndex::pet_pretty_gift_4}};
  for (const auto& [action, tab] : routes) EXPECT_EQ(PetPetPage::BuyTab(action, 0), tab) << action;
  // No value stands for a route outside the gift window, and it holds for exactly this level: bits
  // 5 and 8 without 9. With bit 9 added the gift tab is returned again.
  EXPECT_EQ(PetPetPage::BuyTab(5, (1 << 5) | (1 << 8)), std::nullopt) << "the treasure hunt";
  EXPECT_EQ(PetPetPage::BuyTab(5, (1 << 5) | (1 << 8) | (1 << 9)), TabIndex::pet_pretty_gift_4);
}

TEST_F(PetSkillLookTest, EachSkillsBuyButtonLeadsToThePackOfThatSkill) {
  TablePtr skills = PetData::GetPetSkillCfg();
  ASSERT_TRUE(skills);
  const nlohmann::json* list = FindMember(*skills, "PetSkillList");
  ASSERT_TRUE(list && list->is_array());
  // The fixed size is asserted first because the rows up to 11 are then read by number without a
  // further check.
  ASSERT_EQ(list->size(), 11u);
  // Rows are counted from 1 and the array from 0, so row 11 is element 10.
  auto row = [list](int n) { return (*list)[static_cast<std::size_t>(n - 1)]; };
  // The buy action of each family, the row it sells and the word both the row and the pack name.
  const struct {
    int action, row;
    const char* word;
  } families[] = {{1, 1, "狂暴"}, {2, 2, "顺劈"}, {3, 3, "麻痹"}, {4, 5, "嘲讽"}, {5, 6, "分身"}};
  for (const auto& f : families) {
    // The tab is passed on as the pack's group, which works because these five tabs carry their
    // group's number. It would not hold in the second tab set, where group 8 is on tab 9.
    const std::optional<int> tab = PetPetPage::BuyTab(f.action, 0);
    ASSERT_TRUE(tab) << f.action;
    const std::optional<PetGiftPackCfg> pack = PetData::GetPrettyGiftItemCfg(*tab, 1);
    ASSERT_TRUE(pack) << "group " << *tab;
    EXPECT_NE(pack->sItemName.find(f.word), std::string::npos) << pack->sItemName;
    EXPECT_NE(row(f.row).value("name", "").find(f.word), std::string::npos) << f.row;
  }
  EXPECT_EQ(row(4).value("need", ""), "主线任务获得") << "the first taunt comes from the main quest";
  EXPECT_NE(row(5).value("need", "").find(PetData::GetPrettyGiftItemCfg(5, 1)->sItemName), std::string::npos)
      << "the second from the taunt pack";
  EXPECT_EQ(row(11).value("need", ""), "运营活动获得") << "the fourth clone from an operated activity";
  // The four clone levels are not neighbours in the list: rows 6 to 8, then 11. Row 9 in between
  // belongs to the second frenzy level.
  for (int clone : {6, 7, 8, 11}) EXPECT_NE(row(clone).value("name", "").find("分身"), std::string::npos) << clone;
}

TEST_F(PetSkillLookTest, WithoutSkillsIconsAreGreyAndTipOnesBuyLeadsToGiftTabTwo) {
  // Made before the buy tap, because that tap opens the gift window by its name and flushes it at
  // once.
  ViewPtr<PrettyGiftStandIn> gift = MakeView<PrettyGiftStandIn>();
  Pet(1, 5);
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  for (const char* icon : {"pet_skill_1", "pet_skill_2", "pet_skill_3", "pet_skill_4", "pet_skill_6"})
    EXPECT_TRUE(Grey(v, icon)) << icon;
  EXPECT_EQ(Text(v, "skill_name_1"), "狂暴") << "the layout's label";
  ASSERT_TRUE(h.Click(v->GetNode("pet_skill_1")));
  EXPECT_TRUE(Visible(v, "layout_pet_skill1"));
  EXPECT_EQ(Text(v, "skill_tip_name_1"), "狂暴");
  EXPECT_EQ(Text(v, "skill_xuqiu_1"), "宠物技能礼包获得");
  ASSERT_TRUE(h.Click(v->GetNode("pet_skill_4")));
  EXPECT_FALSE(Visible(v, "layout_pet_skill1")) << "another family's tip closes";
  EXPECT_TRUE(Visible(v, "layout_pet_skill4"));
  EXPECT_EQ(v->GetNode("btn_skill4_buy"), nullptr) << "tip 4 sells nothing";
  // Tip 1 was closed by the tap on icon 4, so it has to be opened again before its buy button can
  // be tapped.
  ASSERT_TRUE(h.Click(v->GetNode("pet_skill_1")));
  ASSERT_TRUE(h.Click(v->GetNode("btn_skill1_buy")));
  h.Step(3);
  EXPECT_FALSE(v->IsOpen()) << "the pet window closes first";
  EXPECT_TRUE(gift->IsOpen());
  EXPECT_EQ(gift->GetShowIndex(), TabIndex::pet_pretty_gift_2);
  // Asserted before indexing, since the JSON operator[] would quietly insert a null for a missing
  // key and hide what was really flushed.
  ASSERT_TRUE(gift->flushed.contains("show_skill_buy")) << gift->flushed.dump();
  EXPECT_EQ(gift->flushed["show_skill_buy"]["page"], 1);
  EXPECT_EQ(gift->flushed["show_skill_buy"]["index"], TabIndex::pet_pretty_gift_2);
}

TEST_F(PetSkillLookTest, FrenzyOneLightsItsIconAndOpensTipEightAndFrenzyTwoPopsTipOne) {
  // Bit 0 is the first frenzy level. It lights icon 1 alone and gives the label digit 1.
  Pet(1, 5, 2, 1 << 0);
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(Grey(v, "pet_skill_1"));
  EXPECT_TRUE(Grey(v, "pet_skill_2"));
  EXPECT_EQ(Text(v, "skill_name_1"), "狂暴1级");
  ASSERT_TRUE(h.Click(v->GetNode("pet_skill_1")));
  EXPECT_TRUE(Visible(v, "layout_pet_skill8"));
  // Tip 8 has two halves: this label belongs to the level owned, and the names ending in _1
  // describe the next one.
  EXPECT_EQ(Text(v, "skill_xuqiu_8"), "已激活");
  EXPECT_EQ(Text(v, "skill_xuqiu_8_1"), "宠物技能礼包获得") << "row 9's way";
  EXPECT_EQ(Rich(v, "skill_explain_8_1"), "宠物攻击速度提升40%");
  // Frenzy II arrives while the page is shown: tip 1 pops up with row 9 and no buy.
  Pet(1, 5, 2, (1 << 0) | (1 << 6));
  EXPECT_TRUE(Visible(v, "layout_pet_skill1"));
  EXPECT_FALSE(Visible(v, "layout_pet_skill8"));
  EXPECT_EQ(Text(v, "skill_tip_name_1"), "高级狂暴");
  EXPECT_FALSE(Visible(v, "btn_skill1_buy"));
  EXPECT_EQ(Text(v, "skill_name_1"), "狂暴2级");
  // A flush hides every tip; "OpenSkill" 5 acts as a tap on icon 4.
  Pet(1, 5, 2, (1 << 0) | (1 << 6) | (1 << 3));
  // The record now holds bits 0, 3 and 6. Tapping icon 4 with bit 3 but not bit 4 picks tip 5, so
  // index 5 here ends at the tip of the same number by way of that choice.
  v->Flush(TabIndex::pet_pet, "OpenSkill", json{{"index", 5}});
  h.Step(2);
  EXPECT_FALSE(Visible(v, "layout_pet_skill1"));
  EXPECT_TRUE(Visible(v, "layout_pet_skill5"));
}

TEST_F(PetSkillLookTest, TheThirdCloneLevelLeadsToTheTreasureHunt) {
  ViewPtr<PrettyGiftStandIn> gift = MakeView<PrettyGiftStandIn>();
  // Skill plus bits 5 and 8 makes the digit 3, and without bit 9 tip 7 is still the one to open.
  Clone(1, 5, (1 << 5) | (1 << 8));
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "skill_name_3"), "分身3级");
  EXPECT_FALSE(Grey(v, "pet_skill_6"));
  ASSERT_TRUE(h.Click(v->GetNode("pet_skill_6")));
  EXPECT_TRUE(Visible(v, "layout_pet_skill7"));
  EXPECT_EQ(Text(v, "skill_tip_name_7"), "分身三级") << "row 8 current";
  EXPECT_EQ(Text(v, "skill_xuqiu_7_1"), "运营活动获得") << "row 11 next";
  EXPECT_FALSE(Visible(v, "btn_skill7_buy"));
  // Any pet event shows the buy button again; its tap opens the treasure hunt.
  Clone(1, 5, (1 << 5) | (1 << 8));
  ASSERT_TRUE(Visible(v, "btn_skill7_buy"));
  ASSERT_TRUE(h.Click(v->GetNode("btn_skill7_buy")));
  h.Step(3);
  EXPECT_FALSE(gift->IsOpen());
  XuiBaseView* explore = ViewManager::Instance->GetView(ViewName::Explore);
  ASSERT_NE(explore, nullptr);
  EXPECT_TRUE(explore->IsOpen());
  EXPECT_EQ(explore->GetShowIndex(), TabIndex::explore_treasure);
}

TEST_F(PetSkillLookTest, TheGroupTauntTipsReadTheGodWeaponsPosition) {
  Pet(1, 5, 2, (1 << 3) | (1 << 4));
  PetView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(PetPetPage::TauntLevel(), 0) << "no compose state yet";
  EXPECT_EQ(Rich(v, "skill_explain_4"), "宠物嘲讽周围怪物，嘲讽等级2") << "0 plus the second level's 2";
  // Position 13 on this track makes a taunt level of 130, ten for each position. The second taunt
  // level then adds its 2, giving 132.
  h.Push(test_support::ComposeTracks({{3, 2, 3}}));
  h.Step(2);
  EXPECT_EQ(PetPetPage::TauntLevel(), 130) << "position 13";
  // The pet record is sent again before the texts are read, so the test does not claim that the
  // compose push alone rewrites the tips.
  Pet(1, 5, 2, (1 << 3) | (1 << 4));
  EXPECT_EQ(Text(v, "skill_tip_name_4"), "高级群体嘲讽");
  EXPECT_EQ(Rich(v, "skill_explain_4"), "宠物嘲讽周围怪物，嘲讽等级132");
  // Tip 5 compares two levels: its first half shows the plain 130, its second half the 132 that
  // the second level would give.
  EXPECT_EQ(Rich(v, "skill_explain_5"), "宠物嘲讽周围怪物，嘲讽等级130");
  EXPECT_EQ(Rich(v, "skill_explain_5_1"), "宠物嘲讽周围怪物，嘲讽等级132");
  // A track that is present at zero must read the same as no compose state at all.
  h.Push(test_support::ComposeTracks({{3, 0, 0}}));
  h.Step(2);
  EXPECT_EQ(PetPetPage::TauntLevel(), 0) << "position 0";
}

TEST_F(PetSkillLookTest, TheLookListFollowsTheSelectionRules) {
  Pet(5, 45);
  PetView* v = Open();
  PetPetPage* page = Page(v);
  ASSERT_NE(page, nullptr);
  GridScroll* list = page->GetLookList();
  ASSERT_NE(list, nullptr);
  // One cell for each tier reached, so tier 5 lists five looks.
  EXPECT_EQ(list->GetCount(), 5);
  EXPECT_EQ(list->GetCurSelectIndex(), 5) << "the current tier, silently";
  EXPECT_TRUE(h.Sent<CSSetPetLevelIdShowReq>().empty());
  ASSERT_TRUE(h.Click(v->GetNode("set_pet_look")));
  EXPECT_TRUE(Visible(v, "layout_pet_look"));
  list->SelectIndex(3);
  ASSERT_EQ(h.Sent<CSSetPetLevelIdShowReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().back().show_id(), 3);
  // The server's record still has no look tier, and the page compares with that record and not
  // with the list's selection. The second choice is therefore sent as 3, not as a return to the
  // tier's own look.
  list->SelectIndex(3);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().back().show_id(), 3) << "before the answer: 3 again";
  SCGetPetData shown;
  shown.set_pet_level_id(5);
  shown.set_pet_level(45);
  shown.set_pet_show_level_id(3);
  h.Push(shown);
  h.Step();
  // Now the record says 3, so choosing 3 again means taking it off: 0 is sent and the list is left
  // without a selection.
  list->SelectIndex(3);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().back().show_id(), 0) << "the worn look again: back to the tier's";
  EXPECT_EQ(list->GetCurSelectIndex(), 0);
  // The pet's own tier is sent as 0 too, not as 5. That makes four requests in all: 3, 3, 0, 0.
  list->SelectIndex(5);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().back().show_id(), 0);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().size(), 4u);
  // Sizing: one row at tier 1, the full grid at tier 9.
  EXPECT_EQ(PetPetPage::LookEmptyPairs(1), 4);
  EXPECT_EQ(PetPetPage::LookEmptyPairs(5), 2);
  EXPECT_EQ(PetPetPage::LookEmptyPairs(9), 0);
  // Two empty pairs at 44 each are taken from the full height: 221 - 88 = 133. Tier 2 has four
  // empty pairs, 221 - 176 = 45, which the tap test below expects.
  EXPECT_EQ(list->GetView()->GetContentSize().height, 221 - 88);
  // A flush closes the panel.
  v->Flush(TabIndex::pet_pet);
  h.Step(2);
  EXPECT_FALSE(Visible(v, "layout_pet_look"));
}

// A look tier saved on the server is selected when the window opens, and sent once more.
TEST_F(PetSkillLookTest, OpeningWithASavedLookTierSelectsAndSendsIt) {
  // The tier is set up without a look first; the second record then adds look 3 before the window
  // is opened.
  Pet(5, 45);
  SCGetPetData saved;
  saved.set_pet_level_id(5);
  saved.set_pet_level(45);
  saved.set_pet_show_level_id(3);
  h.Push(saved);
  h.Step();
  PetView* v = Open();
  GridScroll* list = Page(v) ? Page(v)->GetLookList() : nullptr;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCurSelectIndex(), 3);
  // Selecting the saved tier while opening goes through the sending path, unlike the silent
  // selection of the current tier.
  ASSERT_EQ(h.Sent<CSSetPetLevelIdShowReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>()[0].show_id(), 3);
  EXPECT_FALSE(Visible(v, "layout_pet_look")) << "the panel stays closed";
  // Repeating the record guards against a loop: if each arrival selected 3 anew, the page would
  // send again or take the look off.
  h.Push(saved);
  h.Step(2);
  EXPECT_EQ(h.Sent<CSSetPetLevelIdShowReq>().size(), 1u) << "the same record again sends nothing";
  EXPECT_EQ(list->GetCurSelectIndex(), 3);
}

TEST_F(PetSkillLookTest, RepeatedTapsOnTheCurrentTierSwitchItsHighlightAndSendNothing) {
  Pet(2, 15);
  PetView* v = Open();
  GridScroll* list = Page(v)->GetLookList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetView()->GetContentSize().height, 45) << "one row at tier 2";
  auto* bg = v->GetNode("img_pet_look_bg");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->GetContentSize().height, 160);
  ASSERT_TRUE(h.Click(v->GetNode("set_pet_look")));
  h.Step();
  BaseRender* cell = list->GetItemAt(2);
  ASSERT_NE(cell, nullptr);
  // A real tap on the cell, not SelectIndex, so the highlight has to go from 2 to 0 and back. With
  // no other look worn, both taps ask for what the pet already shows, hence no request.
  ASSERT_TRUE(h.Click(cell));
  EXPECT_EQ(list->GetCurSelectIndex(), 0) << "switched off";
  ASSERT_TRUE(h.Click(cell));
  EXPECT_EQ(list->GetCurSelectIndex(), 2) << "and on";
  EXPECT_TRUE(h.Sent<CSSetPetLevelIdShowReq>().empty());
}

TEST_F(PetSkillLookTest, TheSkinOptionSendsItsFlipAndIsGoneFromDayEight) {
  Day(2);
  // Setting 3 has bits 0 and 1 set. Bit 0 belongs to the skin option and is set when the skin is
  // not shown, so the tap sends the flipped bit, 0, with type 1.
  Pet(3, 25, 3);
  PetView* v = Open();
  ASSERT_TRUE(h.Click(v->GetNode("set_pet_look")));
  EXPECT_FALSE(Visible(v, "pet_img_setting_hook1")) << "bit 0 set: no mark";
  ASSERT_TRUE(h.Click(v->GetNode("pet_img_check1")));
  const auto sent = h.Sent<CSSetPetFashionAndAttackReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1);
  EXPECT_EQ(sent[0].index(), 0);
  EXPECT_TRUE(Visible(v, "pet_img_setting_hook1")) << "shown before the answer";
  // Measured while the option is still shown. The tier stays 3 to the end, so the difference on
  // day 8 comes from the option's rows alone.
  const double full_bg = v->GetNode("img_pet_look_bg")->GetContentSize().height;
  v->Close();
  // The release must have happened before the reopening, so that the panel is built anew and sized
  // for the new day.
  h.Advance(v->release_delay_time + 1);
  h.Step(2);
  Day(8);
  v = Open();
  for (const char* n : {"pet_img_check1", "pet_img_setting_hook1", "use_skin_text", "teshu_text", "teshu_bg"})
    EXPECT_FALSE(Visible(v, n)) << n;
  EXPECT_EQ(v->GetNode("img_pet_look_bg")->GetContentSize().height, full_bg - 70);
}

}  // namespace
