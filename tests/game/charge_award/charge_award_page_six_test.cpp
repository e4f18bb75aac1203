// The daily double page of the charge-welfare window: the buy, claim, claimed and expired rows
// by the grade bought today, and the diamond award each row carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charge_award.pb.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_six.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Pushes the grade bought today with its state and checks what each row of the page offers. One
// purchase settles the whole day: the bought row turns to claiming and the other rows expire. Rows
// stand in grade order, so grade n is row index n - 1. Payments are read from the captured log and
// claims from the sent messages, while the plain rule test calls the static Rule without opening a
// window.
class ChargeAwardPageSixTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
  }
  // grade 0 means nothing bought. State 1 is bought and claimable, 2 is claimed.
  void Bought(int grade, int state) {
    SCDailyDoubleDataBack msg;
    msg.set_giftbag_idx(grade);
    msg.set_state(state);
    h.Push(msg);
    h.Step();
  }
  ChargeAwardPageSix* Open() {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page6);
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    return v && v->IsOpen() ? dynamic_cast<ChargeAwardPageSix*>(v->GetPage(TabIndex::charge_award_page6)) : nullptr;
  }
  static engine::Button* Btn(DailyDoubleGiftBagCell* row, const char* name) {
    return dynamic_cast<engine::Button*>(row->GetChildByName(name));
  }
  static bool Shown(DailyDoubleGiftBagCell* row, const char* name) {
    engine::Node* n = row->GetChildByName(name);
    return n && n->IsVisible();
  }
};

TEST_F(ChargeAwardPageSixTest, NothingBoughtOffersEveryGradeAtItsPrice) {
  ChargeAwardPageSix* page = Open();
  ASSERT_TRUE(page);
  // Takes the grades for the same open-server day that the page uses, so rows and grades can be
  // compared by index.
  const std::vector<DailyDoubleGrade> grades = ChargeAwardPageSix::Grades(OtherData::Instance->GetOpenServerDays());
  ASSERT_EQ(page->Rows().size(), grades.size());
  // The test clicks the second row below, so the table must offer at least two grades.
  ASSERT_GE(grades.size(), 2u);
  for (std::size_t i = 0; i < grades.size(); ++i) {
    DailyDoubleGiftBagCell* row = page->Rows()[i].get();
    ASSERT_TRUE(Shown(row, "btn_buy")) << i;
    EXPECT_EQ(Btn(row, "btn_buy")->GetTitleText(), std::to_string(grades[i].rmb) + "元");
    EXPECT_FALSE(Shown(row, "btn_get"));
    EXPECT_FALSE(Shown(row, "text_guoqi"));
  }
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(Btn(page->Rows()[1].get(), "btn_buy")));
  // Row index 1 is grade 2. Paying from that row shows that each button uses its own price and not
  // the first one's.
  EXPECT_EQ(cap.Count(" " + std::to_string(grades[1].rmb) + " 7"), 1u) << "paid grade 2's price";
}

TEST_F(ChargeAwardPageSixTest, TheBoughtGradeClaimsAndTheOthersExpire) {
  ChargeAwardPageSix* page = Open();
  ASSERT_TRUE(page);
  // Grade 2 is bought but not claimed, so row index 1 alone gets the claim button.
  Bought(2, 1);
  for (std::size_t i = 0; i < page->Rows().size(); ++i) {
    DailyDoubleGiftBagCell* row = page->Rows()[i].get();
    EXPECT_FALSE(Shown(row, "btn_buy")) << i;
    EXPECT_EQ(Shown(row, "btn_get"), i == 1) << i;
    EXPECT_EQ(Shown(row, "text_guoqi"), i != 1) << i;
  }
  // This pointer is used again after the next message, so the page must update its rows in place
  // and not build new ones.
  engine::Button* get = Btn(page->Rows()[1].get(), "btn_get");
  EXPECT_EQ(get->GetTitleText(), "领取");
  ASSERT_TRUE(h.Click(get));
  ASSERT_EQ(h.Sent<CSDailyDoubleOpReq>().back().op_type(), 1);
  Bought(2, 2);
  EXPECT_EQ(get->GetTitleText(), "已领取");
  EXPECT_FALSE(get->IsBright());
  EXPECT_FALSE(get->IsTouchEnabled());
  const std::size_t sent = h.Sent<CSDailyDoubleOpReq>().size();
  // The button is greyed by now, so the click may not land; what counts is that no further request
  // goes out.
  h.Click(get);
  EXPECT_EQ(h.Sent<CSDailyDoubleOpReq>().size(), sent) << "greyed";
}

TEST(DailyDoubleRule, AGradeOutsideTheListShowsNoBoughtRow) {
  for (int p = 1; p <= 3; ++p) {
    // No row matches grade 9, so none can claim. Something still counts as bought, so none may
    // sell either.
    const DailyDoubleGiftBagCell::Show s = DailyDoubleGiftBagCell::Rule(p, 9, 1);
    EXPECT_FALSE(s.buy);
    EXPECT_FALSE(s.get);
  }
  // Grade 0 is the one case where a row is for sale.
  EXPECT_TRUE(DailyDoubleGiftBagCell::Rule(1, 0, 0).buy);
}

TEST_F(ChargeAwardPageSixTest, ADayWithoutAwardsLeavesOnlyTheDiamonds) {
  // The grades still exist on day 0, but no day range covers it, so their award lists are empty.
  const std::vector<DailyDoubleGrade> none = ChargeAwardPageSix::Grades(0);
  ASSERT_FALSE(none.empty());
  EXPECT_TRUE(none[0].awards.empty());
  // Must be set before Open, as the rows are filled for the current open-server day.
  OtherData::Instance->open_server_day = 0;
  ChargeAwardPageSix* page = Open();
  ASSERT_TRUE(page);
  DailyDoubleGiftBagCell* row = page->Rows()[0].get();
  engine::Node* pane = row->GetChildByName("itemPane");
  ASSERT_TRUE(pane);
  // The first cell is reserved for the diamonds and the table's awards start at the second, so an
  // empty list leaves just item_1.
  EXPECT_TRUE(pane->GetChildByName("item_1")->IsVisible()) << "the diamonds";
  EXPECT_FALSE(pane->GetChildByName("item_2")->IsVisible());
}

}  // namespace
