/*
 * Drives the ranking controller the way a server would: a test sends a request, pushes a made-up
 * answer page, steps a frame, and reads back the model's rows, the recorded requests and the types
 * announced through RANKING_DATA_BACK. Repeated requests for a type are held for ten seconds, and
 * an answer can itself ask for the following page, so the expectations compare the exact list of
 * pages asked. Placeholder rows, row filtering and the player's own rank are checked through the
 * same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/utf8.h"
#include "game/rankinglist/ranking_list_ctrl.h"
#include "game/rankinglist/ranking_list_data.h"
#include "rankinglist.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

using RANKING_TYPE::RANKING_TYPE_LEVEL;
using RANKING_TYPE::RANKING_TYPE_SWING;
using RANKING_TYPE::RANKING_TYPE_WARRIOR_LV;

// A page of rows at positions first .. first + count - 1.
SCReturnRankinglistData Page(int type, int page, int first, int count) {
  SCReturnRankinglistData msg;
  msg.set_rankinglist_type(type);
  msg.set_rankinglist_page(page);
  // Values fall as positions rise: position 1 gets 99, position 10 gets 90. A count of 0 leaves
  // the list empty, which is how the tests play the end of a ranking.
  for (int pos = first; pos < first + count; ++pos) {
    RankRow* r = msg.add_rankinglist_list();
    r->set_position(pos);
    r->set_role_id(1000 + pos);
    r->set_role_name("s1.p" + std::to_string(pos));
    r->set_rankinglist_type(type);
    r->set_ranking_value(100 - pos);
  }
  return msg;
}

class RankingListCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ASSERT_NE(RankingListCtrl::Instance, nullptr);
    ASSERT_NE(RankingListData::Instance, nullptr);
    fired_binding = ScopedBinding(
        GlobalEventSystem::Bind(RankingListType::RANKING_DATA_BACK, [this](int type) { fired.push_back(type); }));
  }
  RankingListCtrl& ctrl() { return *RankingListCtrl::Instance; }
  RankingListData& data() { return *RankingListData::Instance; }
  // Collects pages in sending order over the whole test, so a page asked twice appears twice.
  std::vector<int> AskedPages(int type) {
    std::vector<int> pages;
    for (const auto& req : h.Sent<CSRankingListDataReq>())
      if (req.rankinglist_type() == type) pages.push_back(req.rankinglist_page_id());
    return pages;
  }
  void Answer(const SCReturnRankinglistData& msg) {
    h.Push(msg);
    h.Step();
  }
  std::vector<int> Positions(int type) {
    std::vector<int> out;
    for (const RankingRow& r : data().GetRankingListData(type)) out.push_back(r.position);
    return out;
  }

  std::vector<int> fired;
  // Declared after fired because members are destroyed in reverse order: the binding goes before
  // the vector its handler writes to.
  ScopedBinding fired_binding;
};

TEST_F(RankingListCtrlTest, TheTenSecondHoldPerTypeAnswersFromTheModel) {
  const double t0 = 5000;
  Status::NowTime = t0;
  ctrl().SendRankingListReq(RANKING_TYPE_WARRIOR_LV, 1);
  ASSERT_EQ(AskedPages(RANKING_TYPE_WARRIOR_LV), std::vector<int>{1});
  EXPECT_TRUE(fired.empty()) << "a sent request fires nothing until its answer";

  // At 9.9 s the hold still applies, even though page 3 was never asked. The event fires during
  // the call, without an answer, so listeners can redraw from the rows already held.
  Status::NowTime = t0 + 9.9;
  ctrl().SendRankingListReq(RANKING_TYPE_WARRIOR_LV, 3);
  EXPECT_EQ(AskedPages(RANKING_TYPE_WARRIOR_LV), std::vector<int>{1}) << "held: any page of the type";
  EXPECT_EQ(fired, std::vector<int>{RANKING_TYPE_WARRIOR_LV});
  ctrl().SendRankingListReq(RANKING_TYPE_SWING, 1);
  EXPECT_EQ(AskedPages(RANKING_TYPE_SWING), std::vector<int>{1}) << "another type has its own hold";

  // Exactly 10.0 s is already outside the hold. The call held back at 9.9 s did not start a new
  // one, or this request would have been kept back too.
  Status::NowTime = t0 + 10.0;
  ctrl().SendRankingListReq(RANKING_TYPE_WARRIOR_LV, 1);
  EXPECT_EQ(AskedPages(RANKING_TYPE_WARRIOR_LV), (std::vector<int>{1, 1}));
}

TEST_F(RankingListCtrlTest, AShortFirstPageIsPaddedToTenAndTheChainEndsAtAnEmptyPage) {
  ctrl().SendRankingListReq(RANKING_TYPE_LEVEL, 1);
  Answer(Page(RANKING_TYPE_LEVEL, 1, 1, 3));
  const auto rows = data().GetRankingListData(RANKING_TYPE_LEVEL);
  ASSERT_EQ(Positions(RANKING_TYPE_LEVEL), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(rows[2].role_name, "s1.p3");
  // Index 3 is position 4, the first row the server did not send.
  for (std::size_t i = 3; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i].no_data) << rows[i].position;
    EXPECT_TRUE(rows[i].role_name.empty());
  }
  EXPECT_EQ(fired, std::vector<int>{RANKING_TYPE_LEVEL});
  EXPECT_EQ(AskedPages(RANKING_TYPE_LEVEL), (std::vector<int>{1, 2})) << "page 2 follows at once";

  // An empty page still fires the event but leaves the ten rows as they were.
  Answer(Page(RANKING_TYPE_LEVEL, 2, 11, 0));
  EXPECT_EQ(fired, (std::vector<int>{RANKING_TYPE_LEVEL, RANKING_TYPE_LEVEL}));
  EXPECT_EQ(data().GetRankingListData(RANKING_TYPE_LEVEL).size(), 10u);
  h.Step(3);
  EXPECT_EQ(AskedPages(RANKING_TYPE_LEVEL), (std::vector<int>{1, 2})) << "the empty page ends the chain";
}

TEST_F(RankingListCtrlTest, FullPagesAddNoEmptyRowsAndLaterPagesStandBehind) {
  ctrl().SendRankingListReq(RANKING_TYPE_WARRIOR_LV, 1);
  Answer(Page(RANKING_TYPE_WARRIOR_LV, 1, 1, 10));
  for (const RankingRow& r : data().GetRankingListData(RANKING_TYPE_WARRIOR_LV)) EXPECT_FALSE(r.no_data);
  // Page 2 is not padded: ten rows and four more make 14. Its being short does not end the chain
  // either, so page 3 is asked below.
  Answer(Page(RANKING_TYPE_WARRIOR_LV, 2, 11, 4));
  const auto rows = data().GetRankingListData(RANKING_TYPE_WARRIOR_LV);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[10].position, 11);
  EXPECT_EQ(rows[10].role_name, "s1.p11");
  EXPECT_EQ(rows[13].position, 14);
  EXPECT_EQ(AskedPages(RANKING_TYPE_WARRIOR_LV), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(data().GetRankingListData(RANKING_TYPE_SWING).empty()) << "a type never answered is empty";
  EXPECT_EQ(fired, (std::vector<int>{RANKING_TYPE_WARRIOR_LV, RANKING_TYPE_WARRIOR_LV}));
}

TEST_F(RankingListCtrlTest, ARankingWithoutAFirstPageShowsTenEmptyRowsAndAsksNoMore) {
  ctrl().SendRankingListReq(RANKING_TYPE::RANKING_TYPE_HONOR, 1);
  // With an empty first page the padding supplies all ten rows and the event still fires, but page
  // 2 is never asked.
  Answer(Page(RANKING_TYPE::RANKING_TYPE_HONOR, 1, 1, 0));
  const auto rows = data().GetRankingListData(RANKING_TYPE::RANKING_TYPE_HONOR);
  ASSERT_EQ(rows.size(), 10u);
  for (const RankingRow& r : rows) EXPECT_TRUE(r.no_data) << r.position;
  EXPECT_EQ(fired, std::vector<int>{RANKING_TYPE::RANKING_TYPE_HONOR});
  EXPECT_EQ(AskedPages(RANKING_TYPE::RANKING_TYPE_HONOR), std::vector<int>{1});
}

TEST_F(RankingListCtrlTest, OnlyTheAnswerToTheLastAskedPageContinuesTheChain) {
  // A server that answers page 1 to every request.
  ctrl().SendRankingListReq(RANKING_TYPE_WARRIOR_LV, 1);
  // The first answer matches the asked page 1 and leads to page 2. The other four still carry page
  // 1 while page 2 is the last asked, so they lead to nothing.
  for (int i = 0; i < 5; ++i) Answer(Page(RANKING_TYPE_WARRIOR_LV, 1, 1, 10));
  EXPECT_EQ(AskedPages(RANKING_TYPE_WARRIOR_LV), (std::vector<int>{1, 2})) << "one follow-up, then no more";

  // A server that always has one more page stops at page 20.
  ctrl().SendRankingListDataReq(RANKING_TYPE_LEVEL, 1);
  // The first position is page * 10 - 9, so page 1 starts at 1 and page 20 at 191. Answers 21 to
  // 25 belong to pages that were never asked.
  for (int page = 1; page <= 25; ++page) Answer(Page(RANKING_TYPE_LEVEL, page, page * 10 - 9, 10));
  const auto pages = AskedPages(RANKING_TYPE_LEVEL);
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.size(), 20u);
  EXPECT_EQ(pages.back(), 20);
}

TEST_F(RankingListCtrlTest, RowsOutsideTheRankingAreDroppedAndNamesAreMadeValid) {
  SCReturnRankinglistData msg = Page(RANKING_TYPE_SWING, 1, 1, 2);
  // These lie just outside or beyond the accepted range of 1 to 10000; the row at 10000 added
  // below must survive.
  for (int bad : {0, -3, 10001}) msg.add_rankinglist_list()->set_position(bad);
  // The bytes ff and fe never occur in UTF-8, so the name has to be repaired before it can be
  // drawn.
  msg.mutable_rankinglist_list(0)->set_role_name("s1.\xff\xfe");
  RankRow* edge = msg.add_rankinglist_list();
  edge->set_position(10000);
  edge->set_wing_equip(-1);  // every byte 255
  Answer(msg);
  const auto rows = data().GetRankingListData(RANKING_TYPE_SWING);
  std::vector<int> positions;
  for (const RankingRow& r : rows) positions.push_back(r.position);
  // Rows 1 and 2 were sent, 3 to 10 are padding, and 10000 follows directly: the gap between is
  // not filled.
  std::vector<int> want{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10000};
  EXPECT_EQ(positions, want);
  EXPECT_TRUE(engine::utf8::IsValid(rows[0].role_name));
  // Piece 4 is the byte at bits 24 to 31. Reading 255 and not -1 shows the byte is taken as
  // unsigned.
  EXPECT_EQ(rows.back().WingEquipStep(4), 255);
}

TEST_F(RankingListCtrlTest, PageIndexesMapToTypesAndTheLastOwnRankServesEveryType) {
  struct Case {
    int index, type;
  };
  // Indexes 1 to 5 each have their own type; 0 and 6, one step outside at either end, fall back to
  // the level ranking.
  for (const Case c : {Case{1, RANKING_TYPE_LEVEL}, Case{2, RANKING_TYPE_WARRIOR_LV}, Case{3, RANKING_TYPE_SWING},
                       Case{4, RANKING_TYPE::RANKING_TYPE_HONOR}, Case{5, RANKING_TYPE::RANKING_TYPE_MERITORIOUS},
                       Case{0, RANKING_TYPE_LEVEL}, Case{6, RANKING_TYPE_LEVEL}})
    EXPECT_EQ(RankingListData::GetSendRankingListType(c.index), c.type) << c.index;

  int mine_fired = -1;
  auto bind =
      ScopedBinding(GlobalEventSystem::Bind(RankingListType::MY_RANK_DATA_BACK, [&](int type) { mine_fired = type; }));
  // The model keeps one own rank with its type, not one per type, so the 3 for level replaces the
  // 12 that came before it.
  for (auto [type, rank] : {std::pair{RANKING_TYPE_WARRIOR_LV, 12}, std::pair{RANKING_TYPE_LEVEL, 3}}) {
    SCReturnMyRankinglistData back;
    back.set_rankinglist_type(type);
    back.set_myself_ranking(rank);
    h.Push(back);
    h.Step();
  }
  EXPECT_EQ(mine_fired, RANKING_TYPE_LEVEL);
  EXPECT_EQ(data().GetMyData(), 3);
  EXPECT_EQ(data().GetRankingListType(), RANKING_TYPE_LEVEL);
}

}  // namespace
