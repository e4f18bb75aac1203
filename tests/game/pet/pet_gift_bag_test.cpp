// The cheap-pack window and the advert pop-up: the default pack, a pack asked for before or after
// the open, the bought mark, the buy request and the close on a purchase that went through; the
// advert's picture, where each advert leads, and the first advert kept until the release.
#include "game/pet/pet_gift_bag.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/widgets.h"
#include "game/common/tab_index.h"
#include "game/common/view_ptr.h"
#include "game/pet/page/pet_spirit_page.h"
#include "game/pet/pet_ctrl.h"
#include "game/welfare/welfare_data.h"
#include "runtime/status.h"
#include "pet_gift_fixture.h"

namespace {

// These tests push cheap-pack states as server messages, open a window, step some frames and
// compare the pack, pictures and buttons it shows. Pack states belong to the game, not to a
// window, so a test pushes them before it opens anything. Closing and releasing are separate
// moments: Close() ends the showing, while the tests let h.Advance(6) pass when they need the
// released state, and the window object keeps its address across that release.
class PetGiftBagTest : public PetGiftTest {
 protected:
  // Sends the states as one complete list. A later call replaces the earlier list: a pack marked
  // bought in one case and left out of the next counts as unbought there. State 1 is bought, state
  // 0 is not.
  void Cheap(const std::map<int, int>& states) {
    SCGetCheapGiftInfo msg;
    for (const auto& [idx, state] : states) {
      auto* e = msg.add_gift_info_list();
      e->set_idx(idx);
      e->set_state(state);
    }
    h.Push(msg);
    h.Step();
  }
  // The state field is 1 in both kinds of answer, so a test that passes 0 and then 1 for buy_iss
  // shows that this field alone decides the close.
  void BuyAnswer(int idx, int buy_iss) {
    SCGetCheapGiftBuyIss msg;
    msg.set_idx(idx);
    msg.set_state(1);
    msg.set_buyiss(buy_iss);
    h.Push(msg);
    h.Step(2);
  }
  PetGiftBag* Bag() { return h.Window<PetGiftBag>(ViewName::PetGiftBag); }
  // The window is fetched after the six frames, so its default pack and any waiting request have
  // been applied by then. Callers assert the result before using it.
  PetGiftBag* OpenBag() {
    ViewManager::Instance->Open(ViewName::PetGiftBag);
    h.Step(6);
    return Bag();
  }
  void Close(std::string_view view) {
    ViewManager::Instance->Close(view);
    h.Step(2);
  }
  std::string Picture(XuiBaseView* v, std::string_view name) {
    auto* img = v->GetNode<engine::ImageView>(name);
    return img ? img->GetPath() : "<none>";
  }
  // The adverts come from PetCtrl and open directly with an index, not through ViewManager by name
  // as the bag does.
  GiftBagAdverts* Advert(int index) {
    GiftBagAdverts* a = PetCtrl::Instance->GetAdverts();
    a->Open(index);
    h.Step(6);
    return a;
  }
};

TEST_F(PetGiftBagTest, TheDefaultIsTheFirstUnboughtPetPackElsePackThree) {
  struct Case {
    std::map<int, int> states;
    int shown;
    int item;
    int count;
  };
  // Pack 3 is the spirit skill pack: it sells the item the spirit page uses first.
  for (const Case& c : {Case{{{1, 1}, {2, 1}}, 3, PetSpiritPage::kSkillItemFirst, 1},
                        Case{{{1, 0}, {2, 0}}, 1, 3250, 5}, Case{{{1, 1}, {2, 0}}, 2, 3250, 10}}) {
    // The states go out before the opening because the default is chosen from them. With packs 1
    // and 2 both bought the choice falls to pack 3; with pack 1 bought and pack 2 not, it is pack
    // 2 with ten of item 3250.
    Cheap(c.states);
    PetGiftBag* bag = OpenBag();
    ASSERT_TRUE(bag && bag->IsOpen());
    EXPECT_EQ(bag->GetShownIndex(), c.shown);
    EXPECT_TRUE(Shown(bag->GetNode("btn_buy")));
    EXPECT_TRUE(Shown(bag->GetNode("btn_buy_text")));
    EXPECT_FALSE(Shown(bag->GetNode("img_bought")));
    EXPECT_EQ(Picture(bag, "skill_book"), "res/xui/pet/pet_icon_book_" + std::to_string(c.shown) + ".png");
    EXPECT_EQ(Picture(bag, "giftbag_desc"), "res/xui/pet/pet_book_desc_" + std::to_string(c.shown) + ".png");
    ASSERT_TRUE(bag->GetAwardCell(1) && bag->GetAwardCell(1)->GetItem());
    EXPECT_EQ(bag->GetAwardCell(1)->GetItem()->item_id, c.item) << "pack " << c.shown;
    EXPECT_EQ(bag->GetAwardCell(1)->GetItem()->num, c.count);
    EXPECT_FALSE(Shown(bag->GetAwardCell(2))) << "one award";
    // No release is awaited here, so the next case also shows that a plain reopening picks its
    // default afresh.
    Close(ViewName::PetGiftBag);
  }
}

TEST_F(PetGiftBagTest, TheAskedPackShowsWhetherItsRequestCameBeforeOrAfterTheOpen) {
  Cheap({{1, 0}, {2, 0}, {4, 1}, {5, 0}});
  // The window is not open yet, so the request for pack 5 has to be kept until the opening. Pack 1
  // is unbought and would be shown if the request were lost.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 5}});
  PetGiftBag* bag = OpenBag();
  ASSERT_TRUE(bag && bag->IsOpen());
  EXPECT_EQ(bag->GetShownIndex(), 5);
  Close(ViewName::PetGiftBag);
  // Time for the release. The kept request must go with it, or the next opening would show pack 5
  // again.
  h.Advance(6);

  ASSERT_EQ(OpenBag(), bag);
  EXPECT_EQ(bag->GetShownIndex(), 1) << "after the release an opening starts from the default";
  // This time the window is open when the request arrives. Pack 4 was pushed with state 1, so the
  // buy button and its text give way to the bought mark.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 4}});
  h.Step(3);
  EXPECT_EQ(bag->GetShownIndex(), 4);
  EXPECT_FALSE(Shown(bag->GetNode("btn_buy"))) << "pack 4 is bought";
  EXPECT_FALSE(Shown(bag->GetNode("btn_buy_text")));
  EXPECT_TRUE(Shown(bag->GetNode("img_bought")));
  // Pack 3 sells again and again, whatever was shown before.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 3}});
  h.Step(3);
  EXPECT_EQ(bag->GetShownIndex(), 3);
  EXPECT_TRUE(Shown(bag->GetNode("btn_buy")));
  EXPECT_FALSE(Shown(bag->GetNode("img_bought")));
  // A pack without a row leaves the window as it was.
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", 9}});
  h.Step(3);
  EXPECT_EQ(bag->GetShownIndex(), 3);
}

TEST_F(PetGiftBagTest, BuyingAsksTheServerAndOnlyAPurchaseThatWentThroughCloses) {
  // Packs 1 and 2 are bought, which makes pack 3 the default and the one the click buys.
  Cheap({{1, 1}, {2, 1}, {3, 0}});
  PetGiftBag* bag = OpenBag();
  ASSERT_TRUE(bag && bag->IsOpen());
  ASSERT_TRUE(h.Click(bag->GetNode("btn_buy")));
  h.Step(2);
  const auto sent = h.Sent<CSBuyCheapGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].idx(), 3);
  EXPECT_EQ(sent[0].index(), 1);
  // An answer that did not go through: the window and its pack must stay so the player can try
  // again.
  BuyAnswer(3, 0);
  EXPECT_TRUE(bag->IsOpen());
  EXPECT_EQ(bag->GetShownIndex(), 3);
  BuyAnswer(3, 1);
  EXPECT_FALSE(bag->IsOpen());
  h.Advance(6);
  ASSERT_EQ(OpenBag(), bag);
  EXPECT_EQ(bag->GetShownIndex(), 3);
  EXPECT_TRUE(Shown(bag->GetNode("btn_buy"))) << "pack 3 can be bought again";
}

// The four-tab form lives on this host: nothing in the game opens it.
class NewPetGiftBagTest : public PetGiftBagTest {
 protected:
  // The base set-up has to run first, since the view is made inside the running game that it
  // prepares.
  void SetUp() override {
    PetGiftBagTest::SetUp();
    bag_ = MakeView<NewPetGiftBag>();
  }
  void TearDown() override {
    // The view goes before the game it was made in, the reverse of SetUp.
    bag_.reset();
    PetGiftBagTest::TearDown();
  }
  // Opens the view itself, as it is not reached through ViewManager. The returned pointer is
  // borrowed; bag_ keeps the ownership.
  NewPetGiftBag* Open() {
    bag_->Open();
    h.Step(6);
    return bag_.get();
  }
  void Flush(int pack) {
    bag_->Flush(0, "show_skill_buy", nlohmann::json{{"index", pack}});
    h.Step(3);
  }
  // Collects the tabs whose selected picture shows. Comparing the full list also catches a second
  // mark left behind by an earlier selection.
  std::vector<int> Marks() {
    std::vector<int> out;
    for (int t = 1; t <= 4; ++t)
      if (Shown(bag_->GetNode("btn_sel_" + std::to_string(t)))) out.push_back(t);
    return out;
  }
  bool TabEnabled(int t) {
    // The cast gives null for a missing node or one that is no widget, and both count as disabled.
    auto* b = dynamic_cast<engine::Widget*>(bag_->GetNode("btn_nor_" + std::to_string(t)));
    return b && b->IsEnabled();
  }
  ViewPtr<NewPetGiftBag> bag_;
};

TEST_F(NewPetGiftBagTest, TheDefaultSelectsTheFirstUnboughtTabAndGreysTheBoughtOnes) {
  struct Case {
    std::map<int, int> states;
    int tab;  // 0: none selected
  };
  // Tabs 1 to 4 stand for packs 1, 2, 6 and 7. With 1, 2 and 6 bought, tab 4 is selected; with 7
  // bought too, none is. In the last case pack 1 has state 2: it is passed over as the default,
  // yet its tab stays enabled because only state 1 greys a tab.
  for (const Case& c : {Case{{{1, 1}, {2, 0}}, 2}, Case{{{1, 0}, {2, 0}}, 1}, Case{{{1, 1}, {2, 1}, {6, 1}}, 4},
                        Case{{{1, 1}, {2, 1}, {6, 1}, {7, 1}}, 0}, Case{{{1, 2}, {2, 0}}, 2}}) {
    Cheap(c.states);
    NewPetGiftBag* bag = Open();
    ASSERT_TRUE(bag->IsOpen());
    EXPECT_EQ(bag->GetSelectedTab(), c.tab);
    EXPECT_EQ(Marks(), c.tab ? std::vector<int>{c.tab} : std::vector<int>{});
    for (int t = 1; t <= 4; ++t) {
      const int pack = NewPetGiftBag::PetSkillType[static_cast<std::size_t>(t - 1)];
      // count() comes first because at() throws for a pack that the case does not list; such a
      // pack counts as unbought.
      const bool bought = c.states.count(pack) && c.states.at(pack) == 1;
      EXPECT_EQ(TabEnabled(t), !bought) << "tab " << t;
    }
    // With no tab selected there is no pack to compare, and tab 0 would index the array at -1.
    if (c.tab) {
      EXPECT_EQ(bag->GetShownIndex(), NewPetGiftBag::PetSkillType[static_cast<std::size_t>(c.tab - 1)]);
    }
    bag->Close();
    h.Advance(6);
  }
}

TEST_F(NewPetGiftBagTest, ATabShowsItsPackAndBuysIt) {
  Cheap({{1, 1}, {2, 0}});
  NewPetGiftBag* bag = Open();
  ASSERT_TRUE(h.Click(bag->GetNode("btn_nor_3")));
  h.Step(2);
  EXPECT_EQ(Marks(), std::vector<int>{3});
  EXPECT_EQ(bag->GetShownIndex(), 6);
  EXPECT_EQ(Picture(bag, "skill_book"), "res/xui/pet/pet_icon_book_6.png");
  EXPECT_EQ(Picture(bag, "giftbag_desc"), "res/xui/pet/pet_book_desc_6.png");
  EXPECT_FALSE(Shown(bag->GetAwardCell(1))) << "pack 6 has no row: no awards, and no refusal";
  // Going back from the pack without awards must fill the first cell again, here with pack 2's ten
  // items.
  ASSERT_TRUE(h.Click(bag->GetNode("btn_nor_2")));
  h.Step(2);
  EXPECT_EQ(bag->GetShownIndex(), 2);
  ASSERT_TRUE(bag->GetAwardCell(1) && bag->GetAwardCell(1)->GetItem());
  EXPECT_EQ(bag->GetAwardCell(1)->GetItem()->num, 10);
  ASSERT_TRUE(h.Click(bag->GetNode("btn_buy")));
  h.Step(2);
  const auto sent = h.Sent<CSBuyCheapGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].idx(), 2);
  EXPECT_EQ(sent[0].index(), 1);
  BuyAnswer(2, 0);
  EXPECT_TRUE(bag->IsOpen());
  BuyAnswer(2, 1);
  EXPECT_FALSE(bag->IsOpen());
}

TEST_F(NewPetGiftBagTest, AnAskedPackTakesItsTabOrTheFirstUnboughtAndTheNextDefaultKeepsIt) {
  Cheap({{1, 0}, {2, 1}, {6, 0}});
  NewPetGiftBag* bag = Open();
  Flush(6);
  EXPECT_EQ(bag->GetSelectedTab(), 3);
  EXPECT_EQ(bag->GetShownIndex(), 6);
  // A flush without a key asks for the default. The first one still honours the asked pack 6, and
  // the second falls back to pack 1, the first unbought.
  bag->Flush(0);
  h.Step(3);
  EXPECT_EQ(bag->GetShownIndex(), 6) << "the asked pack survives one default refresh";
  bag->Flush(0);
  h.Step(3);
  EXPECT_EQ(bag->GetShownIndex(), 1) << "then the default is the first unbought again";
  Flush(2);
  EXPECT_EQ(bag->GetSelectedTab(), 1) << "pack 2 is bought: the first unbought tab";
  EXPECT_EQ(Marks(), std::vector<int>{1});
}

TEST_F(PetGiftBagTest, EachAdvertLeadsToItsOffer) {
  // One unbought pack in each of three groups, so the gift window has offers on the tabs the
  // adverts lead to.
  Gifts({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
  Cheap({{1, 0}, {4, 0}});
  struct Case {
    int advert;
    std::string_view opens;  // empty: nothing
    int at;                  // the gift tab or the cheap pack
  };
  // Advert 3 leads nowhere: the click just closes it. It follows two cases that open windows,
  // which is why those cases close theirs; otherwise the check that neither window is open would
  // fail.
  for (const Case c : {Case{6, ViewName::PetPrettyGift, TabIndex::pet_pretty_gift_3}, Case{4, ViewName::PetGiftBag, 4},
                       Case{3, {}, 0}, Case{1, ViewName::PetPrettyGift, 1}}) {
    GiftBagAdverts* a = Advert(c.advert);
    ASSERT_TRUE(a->IsOpen()) << c.advert;
    EXPECT_EQ(a->GetIndex(), c.advert);
    EXPECT_EQ(Picture(a, "img_bg"), "res/xui/painting/giftbag_advert_" + std::to_string(c.advert) + ".jpg");
    ASSERT_TRUE(h.Click(a->GetNode("img_bg")));
    h.Step(8);
    EXPECT_FALSE(a->IsOpen()) << c.advert;
    if (c.opens == ViewName::PetPrettyGift) {
      auto* v = h.Window<PetPrettyGiftView>(ViewName::PetPrettyGift);
      ASSERT_TRUE(v && v->IsOpen()) << c.advert;
      EXPECT_EQ(v->GetShowIndex(), c.at) << c.advert;
      Close(ViewName::PetPrettyGift);
    } else if (c.opens == ViewName::PetGiftBag) {
      ASSERT_TRUE(Bag() && Bag()->IsOpen());
      EXPECT_EQ(Bag()->GetShownIndex(), c.at);
      Close(ViewName::PetGiftBag);
    } else {
      EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::PetPrettyGift));
      EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::PetGiftBag));
    }
    h.Advance(6);  // released: the next opening takes its own advert
  }
}

TEST_F(PetGiftBagTest, TheOnlineHourOpensThePopUpWhichKeepsItsFirstAdvertUntilReleased) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  h.Step();
  // An hour online, 3600 seconds, is what makes UpdatePetAdverts open advert 1. The second opening
  // comes before any frame has run, so index 1 at the end shows that the first request won.
  WelfareData::Instance->SetOnlineTime(3600, Status::NowTime);
  PetCtrl::Instance->UpdatePetAdverts();
  GiftBagAdverts* a = PetCtrl::Instance->GetAdverts();
  a->Open(2);  // a second advert in the same pass
  h.Step(6);
  ASSERT_TRUE(a->IsOpen()) << "no unlock check for an advert";
  EXPECT_EQ(a->GetIndex(), 1);
  EXPECT_EQ(Picture(a, "img_bg"), "res/xui/painting/giftbag_advert_1.jpg");
}

}  // namespace
