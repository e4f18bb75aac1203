// The wish well page: the countdown to the next wish, the data asked once it is due, the wish
// and its splash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_wish_well_page.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// A missing entry reads as "?", so a comparison fails on visible text instead of reading an empty
// optional.
std::string Texts(int n) { return Language::Get("BackStageActivity", "WishWellTexts", n).value_or("?"); }

class BackStageWishWellPageTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  BackStageWishWellPage* Page() { return dynamic_cast<BackStageWishWellPage*>(Hub()->GetPage(ID::WISH_WELL)); }
  // The act and its config go in before the window opens on the page. The closing Requests()
  // empties the queue, so a test counts what it causes itself and not what the opening sent.
  void OpenWell() {
    OpenActs({{ID::WISH_WELL, 4}});
    Config(ID::WISH_WELL, 4, "{act_name = 'w', end_time = 4102444800, config = {maxCount = 5}}");
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::WISH_WELL));
    h.Step(5);
    ASSERT_TRUE(Page());
    Requests();
  }
  // The three arguments are wishes received, wishes held and seconds to the next one. One record
  // row is added whatever they are, with a player name that looks like markup.
  static BsActData Wish(int got, int held, int secs) {
    BsActData d;
    d.set_act_id(ID::WISH_WELL);
    d.mutable_wish_well()->set_already_get_cnt(got);
    d.mutable_wish_well()->set_rest_wish_cnt(held);
    d.mutable_wish_well()->set_add_cnt_rest_time(secs);
    BsDrawWin* w = d.mutable_wish_well()->add_record_list();
    w->set_player_name("<b>x</b>");
    w->set_item_id(1001);
    w->set_num(1);
    return d;
  }
  std::string Rich(std::string_view name) {
    auto* r = Hub()->GetNode<engine::RichText>(name);
    if (!r) return "<none>";
    std::string s;
    for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
  // Reading the requests uses them up: a second call counts just what was sent since the first,
  // which is why the test below can expect 1, then 3, then 0.
  int DataAsks() {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::WISH_WELL) ++n;
    return n;
  }
};

TEST_F(BackStageWishWellPageTest, TheNextWishCountsDownAndOnceDueTheDataIsAskedOnceASecond) {
  OpenWell();
  Data(Wish(1, 2, 5));
  EXPECT_EQ(Rich("rich_wish_add_time"), FormatText(Texts(1), TimeUtil::FormatSecond2Str(5, 1))) << "5 at once";
  // Text 2 takes the held wishes first and the received ones second, the reverse of Wish's
  // arguments.
  EXPECT_EQ(Rich("rich_wish_cnt"), FormatText(Texts(2), 2, 1));
  ASSERT_TRUE(Page()->GetRecordList());
  EXPECT_EQ(Page()->GetRecordList()->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(Page()->GetRecordList()), 2) << "records start 2 inside the list";
  h.Advance(1.0);
  EXPECT_EQ(Rich("rich_wish_add_time"), FormatText(Texts(1), TimeUtil::FormatSecond2Str(4, 1)));
  // 1.0 + 4.2 = 5.2 seconds, just past the 5 of the record, so one ask has gone out. Three more
  // seconds bring three more asks.
  h.Advance(4.2);
  EXPECT_EQ(DataAsks(), 1);
  h.Advance(3);
  EXPECT_EQ(DataAsks(), 3) << "one a second";
  // A data change that is already due asks nothing by itself.
  Data(Wish(1, 2, 0));
  EXPECT_EQ(DataAsks(), 0);
  // Every wish received: the line empties and nothing is asked.
  Data(Wish(5, 0, 0));
  // 5 received equals the maxCount of 5 set in OpenWell.
  EXPECT_EQ(Rich("rich_wish_add_time"), "");
  h.Advance(3);
  EXPECT_EQ(DataAsks(), 0);
}

TEST_F(BackStageWishWellPageTest, AWishGoesOutAlwaysAndSplashesOnlyWhenOneWasHeld) {
  OpenWell();
  Data(Wish(1, 0, 60));
  ASSERT_TRUE(h.Click("layout_wish_well_click"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());
  EXPECT_EQ(Page()->EffectPlays(), 0);
  Data(Wish(1, 1, 60));
  ASSERT_TRUE(h.Click("layout_wish_well_click"));
  // No step and no new record lie between the two clicks, so the page still sees one held wish and
  // both clicks splash and send.
  ASSERT_TRUE(h.Click("layout_wish_well_click"));
  h.Step(2);
  EXPECT_EQ(Page()->EffectPlays(), 2);
  ASSERT_TRUE(Page()->GetEffect());
  EXPECT_EQ(Requests().size(), 2u);
}

}  // namespace
