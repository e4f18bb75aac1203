// Smelt records: the own list's answers, the record lines and the reward preview.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag.pb.h"
#include "engine/widgets.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_event_type.h"
#include "game/bag/item_data.h"
#include "game/bag/smelt/smelt_views.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/list_lead.h"
#include "support/scoped_named_table.h"

namespace {

// Feeds personal and world smelt records to the running game as server messages, then reads them
// back at three levels: the list held by the bag data, the rich text of one record line, and the
// rows of the open record window. The preview case takes its input from a replaced config table
// instead of a message. Window cases first call OpenEveryWindow, then open the window and step the
// game before reading any widget.
constexpr int kItem = 901;

// Record i carries item id first_id + i, so a test can tell from an id alone which record survived
// and where it stands. With n of 0 the message is an empty list.
SCPersonalRecord Personal(int sign, int n, int first_id) {
  SCPersonalRecord msg;
  msg.set_sign_flag(sign);
  for (int i = 0; i < n; ++i) {
    SmeltRecord* r = msg.add_record_list();
    r->set_role_name("p");
    r->set_item_id(first_id + i);
  }
  return msg;
}

// Joins the segment texts without their colours and links, so a name is found even when the parser
// splits the line.
std::string Plain(const ParsedRichText& p) {
  std::string s;
  for (const auto& seg : p.segments) s += seg.text;
  return s;
}

class SmeltViewsTest : public InGameTest {
 protected:
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  const std::vector<SmeltRecordEntry>& Mine() { return BagData::Instance->GetMyRecordList(); }
};

TEST_F(SmeltViewsTest, AWholeListReplacesTheOwnRecordsAndFiftyStay) {
  Push(Personal(Record_Sign::All, 30, 1));
  Push(Personal(Record_Sign::All, 30, 1));  // a reconnect sends the list again
  EXPECT_EQ(Mine().size(), 30u);
  // Sixty records arrive with ids 1 to 60; the list holds fifty and still begins with the first
  // one sent.
  Push(Personal(Record_Sign::All, 60, 1));
  ASSERT_EQ(Mine().size(), 50u);
  EXPECT_EQ(Mine().front().item_id, 1);
  // An empty whole list clears the fifty held records, so the ids checked below come from the
  // single records alone.
  Push(Personal(Record_Sign::All, 0, 1));
  // Single records go to the front. Ids 100 to 150 make 51 records, so the oldest, 100, drops off
  // and the list runs from 150 down to 101.
  for (int i = 0; i < 51; ++i) Push(Personal(Record_Sign::Single, 1, 100 + i));
  ASSERT_EQ(Mine().size(), 50u);
  EXPECT_EQ(Mine().front().item_id, 150);
  EXPECT_EQ(Mine().back().item_id, 101);
}

TEST_F(SmeltViewsTest, ALineNamesTheRoleInItsColourAndNeverParsesTheName) {
  ASSERT_TRUE(ItemData::Config(kItem));
  const std::string me = RoleData::Instance->GetName();
  EXPECT_EQ(SmeltWorldRecordListItem::LineText({me, 999999, 1, 0, 0}), "");  // no item config

  const ParsedRichText mine = RichTextUtil::Parse(SmeltWorldRecordListItem::LineText({me, kItem, 1, 0, 0}));
  ASSERT_FALSE(mine.segments.empty());
  EXPECT_NE(Plain(mine).find(me), std::string::npos);
  const ParsedRichText unnamed = RichTextUtil::Parse(SmeltWorldRecordListItem::LineText({"", kItem, 1, 0, 0}));
  EXPECT_NE(Plain(unnamed).find(me), std::string::npos);  // no name: the main role's
  // This role name is itself written like rich text markup. It must come out as literal text, and
  // no link with the tag "point" may arise from it.
  const ParsedRichText other =
      RichTextUtil::Parse(SmeltWorldRecordListItem::LineText({"{point;1;2;3;4}x", kItem, 1, 0, 7}));
  EXPECT_NE(Plain(other).find("{point;1;2;3;4}x"), std::string::npos) << Plain(other);
  for (const RichTextLink& link : other.links) EXPECT_NE(link.tag, "point");

  // Looks for the text inside one segment at a time, so a name split over two segments would not
  // be found and the default colour would come back.
  auto colour_of = [](const ParsedRichText& p, const std::string& text) {
    for (const auto& seg : p.segments)
      if (seg.text.find(text) != std::string::npos) return seg.color;
    return engine::Color3B{};
  };
  // The main role's own name is grey and another role's is yellow.
  EXPECT_EQ(colour_of(mine, me), (engine::Color3B{0xCC, 0xCC, 0xCC}));
  EXPECT_EQ(colour_of(other, "{point"), (engine::Color3B{0xFF, 0xFF, 0x00}));
}

TEST_F(SmeltViewsTest, TheRecordWindowListsBothListsAsHeld) {
  Push(Personal(Record_Sign::All, 3, kItem));
  SCWorldRecord world;
  for (int i = 0; i < 2; ++i) world.add_world_record_list()->set_item_id(kItem);
  Push(world);
  test_support::OpenEveryWindow();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SmeltRecordView));
  h.Step(5);
  auto* v = h.Window<SmeltRecordView>(ViewName::SmeltRecordView);
  ASSERT_TRUE(v && v->GetMyList() && v->GetWorldList());
  EXPECT_EQ(v->GetMyList()->GetCount(), 3);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(v->GetMyList()), 5) << "the first record sits 5 inside its list";
  EXPECT_EQ(v->GetWorldList()->GetCount(), 2);
  Push(Personal(Record_Sign::Single, 1, kItem));  // the open window follows
  h.Step();
  EXPECT_EQ(v->GetMyList()->GetCount(), 4);
  // A personal smelt result redraws both lists from the model as well.
  v->GetMyList()->SetDataList(std::vector<SmeltRecordEntry>{});
  v->GetWorldList()->SetDataList(std::vector<SmeltRecordEntry>{});
  // Both lists were just emptied by hand, so counts of 4 and 2 after the event can only come from
  // a fresh read of the model.
  GlobalEventSystem::Fire(SmeltEquipment::Smelt_Personal_result);
  h.Step();
  EXPECT_EQ(v->GetMyList()->GetCount(), 4);
  EXPECT_EQ(v->GetWorldList()->GetCount(), 2);
}

TEST_F(SmeltViewsTest, TheEquipmentRecyclePageOpensTheRecordsAndThePreview) {
  test_support::OpenEveryWindow();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Recycle, TabIndex::recycle_infopage));
  h.Step(5);
  XuiBaseView* recycle = ViewManager::Instance->GetView(ViewName::Recycle);
  ASSERT_TRUE(recycle && recycle->IsOpen());
  for (const auto& [button, window] : {std::pair{"btn_smelt_record", ViewName::SmeltRecordView},
                                       std::pair{"btn_smelt_preview", ViewName::SmeltRewardPreView}}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(h.Click(recycle->GetNode(button)));
    h.Step(5);
    XuiBaseView* v = ViewManager::Instance->GetView(window);
    ASSERT_TRUE(v && v->IsOpen());
    // Closing the window here lets the second button start from the same state as the first.
    v->Close();
    h.Step(2);
  }
}

TEST_F(SmeltViewsTest, ThePreviewShowsNoMoreEntriesThanItHasCells) {
  ScopedNamedTable table("EquipRecyclePointCfg");
  // Builds a config with one band for server days 1 to 9999, which contains the day 3 set below,
  // and n exchange entries in it.
  auto band = [](int n) {
    nlohmann::json exchange = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
      exchange.push_back({{"addItem", {{"type", 0}, {"id", kItem}, {"count", i + 1}, {"bind", 1}}}, {"needPoint", 10}});
    return nlohmann::json{{"exchangeItem", {{{"openServerDay", {1, 9999}}, {"exchange", exchange}}}}};
  };
  OtherData::Instance->open_server_day = 3;
  test_support::OpenEveryWindow();
  // Three entries leave five of the eight cells hidden; twelve fill all eight and the last four
  // are not shown.
  for (const auto& [entries, shown] : std::vector<std::pair<int, int>>{{3, 3}, {12, 8}}) {
    SCOPED_TRACE(entries);
    table.Set(std::make_shared<const nlohmann::json>(band(entries)));
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::SmeltRewardPreView));
    h.Step(5);
    auto* v = h.Window<SmeltRewardPreView>(ViewName::SmeltRewardPreView);
    ASSERT_TRUE(v);
    // The window is not closed between the two turns, so the second table is brought in by an
    // explicit flush and not left to a repeated open.
    v->Flush();
    h.Step();
    ASSERT_EQ(v->GetCells().size(), 8u);
    int visible = 0;
    // The window has eight cells whatever the table holds, so visibility, not the cell count,
    // tells how many entries are shown.
    for (const auto& cell : v->GetCells()) visible += cell->IsVisible() ? 1 : 0;
    EXPECT_EQ(visible, shown);
  }
}

}  // namespace
