// The compose window's own cells and the god pot's cells, placed on the UI root the way their
// lists place them, on the shipped god-pot tables (layer n: four positions of five levels, each
// level costing item 3600 + 10n + position and bound coins; position 1 level 1 of layer 1 asks
// tracks 5-8 to reach level 10).
#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"
#include "equip_forge.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/cell/compose_cells.h"
#include "game/compose/cell/godpot_cells.h"
#include "game/compose/compose_view.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "support/cell_host.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

using test_support::RichPlain;

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

class ComposeCellsTest : public CellHostTest {
 protected:
  // The layer number reaches the cell as its place in the list, not through the row, so it has to
  // be placed before the data is set. Keep the returned pointer for as long as the cell is used.
  engine::RefPtr<GodPotUpLvRender> Layer(int layer, GodPotLayerRow row) {
    auto cell = Place(engine::MakeRef<GodPotUpLvRender>(), layer);
    cell->SetData(row);
    return cell;
  }
  // Only the last field of each entry, the level, varies; the others repeat the position. A level
  // of 0 means the position is not activated yet.
  static GodPotLayerRow OpenLayer(int forge_type, std::map<int, int> levels) {
    GodPotLayerRow row;
    row.ty = forge_type;
    row.is_cur_open = true;
    for (const auto& [pos, lv] : levels) row.godpot_info[pos] = SlotForgeEntry{pos, pos, pos, lv};
    return row;
  }
};

// The forge type runs alongside the layer as 16 + layer, so layer 1 is type 17 and layer 5 type
// 21. Whether the suffix is expected is worked out from GodPotLayMax, so the check moves with that
// constant.
TEST_F(ComposeCellsTest, ALayerTitleNamesItsLayerAndTheLastCarriesTheTopSuffix) {
  for (int layer : {1, 5}) {
    SCOPED_TRACE(layer);
    auto cell = Layer(layer, OpenLayer(16 + layer, {{1, 1}}));
    const std::string title = RichPlain(cell->GetTitle());
    EXPECT_NE(title.find(Language::Get("Common", "ChnNumTxt", layer).value()), std::string::npos);
    EXPECT_EQ(title.find("（已到最高重）") != std::string::npos, layer == ComposeData::GodPotLayMax);
  }
}

// Neither row sets is_cur_open, and that leaves the layer closed. The first has its first
// condition marked as met, the second leaves it unmet, so both endings of the text are seen.
TEST_F(ComposeCellsTest, AClosedLayerHidesItsPositionsAndListsItsConditions) {
  GodPotLayerRow first;
  first.ty = 17;
  first.match_cond1 = true;
  auto one = Layer(1, first);
  for (int pos = 1; pos <= 4; ++pos) EXPECT_FALSE(one->GetPanel(pos).root->IsVisible());
  const std::string cond1 = RichPlain(one->GetCond1());
  EXPECT_NE(cond1.find(FormatText(Language::Text("Compose", "GodPotOpenCondTxt1"), 1, 10)), std::string::npos)
      << "level 10 of track 5 is step 1 star 10: " << cond1;
  EXPECT_NE(cond1.find("（已达成）"), std::string::npos);
  EXPECT_EQ(RichPlain(one->GetCond2()), "") << "layer 1 has no previous layer";

  GodPotLayerRow second;
  second.ty = 18;
  auto two = Layer(2, second);
  EXPECT_NE(RichPlain(two->GetCond1()).find("（未达成）"), std::string::npos);
  // Layer 2's second condition is about the layer before it, hence the numeral for 1.
  EXPECT_NE(RichPlain(two->GetCond2()).find(Language::Get("Common", "ChnNumTxt", 1).value()), std::string::npos);
}

// Level 5 is the last level, so position 1 has nothing left to buy; position 2 at level 0 is the
// contrast in the same cell and keeps a working button.
TEST_F(ComposeCellsTest, APositionAtItsTopShowsTheTopTextWithoutCostsAndADisabledButton) {
  auto cell = Layer(1, OpenLayer(17, {{1, 5}, {2, 0}, {3, 0}, {4, 0}}));
  const GodPotUpLvRender::Panel& top = cell->GetPanel(1);
  EXPECT_TRUE(top.root->IsVisible());
  EXPECT_EQ(top.level->GetString(), Language::Text("Common", "MaxGradeText"));
  EXPECT_EQ(top.level->GetTextColor(), C3(COLOR3B::GREEN));
  EXPECT_EQ(RichPlain(top.cost1.get()), "");
  EXPECT_EQ(RichPlain(top.cost2.get()), "");
  EXPECT_FALSE(top.btn->IsEnabled());
  const GodPotUpLvRender::Panel& fresh = cell->GetPanel(2);
  EXPECT_EQ(fresh.level->GetString(), Language::Text("Common", "NotGet"));
  EXPECT_TRUE(fresh.btn->IsEnabled());
}

// The two positions differ in level only by being 0 or above, and that decides what a click does
// when the cost is short: level 0 explains what is missing on the client, level 2 sends the
// request.
TEST_F(ComposeCellsTest, AnUnactivatedPositionShortOfItsCostOpensTheShortageTipAndSendsNothing) {
  // Zero bound coins make the coin part short as well, so the tip must list two costs, not one.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
  auto cell = Layer(1, OpenLayer(17, {{1, 0}, {2, 2}}));
  ASSERT_FALSE(cell->CanUp(1));
  EXPECT_EQ(cell->GetPanel(1).btn->GetTitleText(), Language::Text("Common", "GoGet"));
  ASSERT_TRUE(h.Click(cell->GetPanel(1).btn.get()));
  h.Step();
  EXPECT_TRUE(h.Sent<CSEqpForgeDataReq>().empty());
  const nlohmann::json& tip = BagCtrl::Instance->GetGodPotShortageData();
  ASSERT_TRUE(tip.contains("consumes"));
  // The shard (item 3611) and the bound coins, both short.
  ASSERT_EQ(tip["consumes"].size(), 2u) << tip.dump();
  // The shard id follows from layer 1 and position 1: 3600 + 10 + 1 = 3611.
  EXPECT_EQ(tip["consumes"][0]["item_id"], 3611);
  EXPECT_EQ(tip["consumes"][1]["type"], 3);
  EXPECT_NE(tip["str"].get<std::string>().find("神炉碎片·一"), std::string::npos) << tip.dump();
  EXPECT_NE(tip["str"].get<std::string>().find("100"), std::string::npos);

  // A raised position asks the server even when its cost is not covered.
  EXPECT_EQ(cell->GetPanel(2).btn->GetTitleText(), Language::Text("Common", "UpStep"));
  ASSERT_TRUE(h.Click(cell->GetPanel(2).btn.get()));
  const auto sent = h.Sent<CSEqpForgeDataReq>();
  // One request after both clicks confirms again that the first sent nothing. Its type is the
  // layer's forge type, 17, and its index the position.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::pair(sent[0].type(), sent[0].idx()), std::pair(17, 2));
}

TEST_F(ComposeCellsTest, ASuitRowLightsOnlyAtTheTop) {
  auto cell = Place(engine::MakeRef<GodPotSpecAttrRender>(), 1);
  RoleData::AttrStr line;
  line.type = 4;
  line.type_str = "攻击";
  line.value_str = "100";
  // The same cell is lit first and then unlit, so the grey title also proves that the earlier
  // colour was replaced.
  for (bool top : {true, false}) {
    SCOPED_TRACE(top);
    cell->SetData(GodPotSuitRow{2, {line}, top});
    const std::string state = Language::Text("Common", top ? "Activated" : "NoActivate");
    EXPECT_NE(RichPlain(cell->GetTitle()).find(state), std::string::npos);
    // The next line takes the first element's colour, and calling front() on an empty list is
    // undefined, so the test must stop here if there is none.
    ASSERT_FALSE(cell->GetTitle()->GetElements().empty());
    const engine::Color3B title_colour = cell->GetTitle()->GetElements().front().color;
    EXPECT_EQ(title_colour, top ? C3(Str2C3b("d27430")) : C3(Str2C3b("6f6f6f")));
    EXPECT_NE(RichPlain(cell->GetBody()).find("攻击"), std::string::npos);
  }
}

// The cell reports its choice by queueing a flush for the god-pot tab, so the compose window has
// to be open on that tab even though the cell itself is placed outside it.
TEST_F(ComposeCellsTest, ADecomposeItemFlipsItsMarkAndTellsTheGodPotTab) {
  test_support::OpenEveryWindow();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Compose, TabIndex::compose_godpot));
  h.Step(8);
  auto* view = h.Window<ComposeView>(ViewName::Compose);
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->GetGodPotPage());
  auto cell = Place(engine::MakeRef<GodPotDecomposeRender>(), 1);
  GodPotDecomposeRow row;
  row.item.item_id = 3801;
  row.item.num = 1;
  cell->SetData(row);
  EXPECT_FALSE(cell->GetMark()->IsVisible());
  ASSERT_TRUE(h.Click(cell.get()));
  EXPECT_TRUE(cell->GetMark()->IsVisible());
  // The queue is read before the next step, while the flush is still pending; stepping first could
  // hand it to the page.
  const nlohmann::json* pending = view->GetPendingFlush(TabIndex::compose_godpot);
  ASSERT_TRUE(pending);
  EXPECT_EQ((*pending)["flush_selected"]["item_id"], 3801);
  EXPECT_EQ((*pending)["flush_selected"]["is_selected"], true);
  h.Step(2);
  ASSERT_TRUE(h.Click(cell.get()));
  EXPECT_FALSE(cell->GetMark()->IsVisible());
}

// The four line types share one base and get the same data, so the text must match and only the
// value colour and the arrow may differ.
TEST_F(ComposeCellsTest, TheAttributeLinesUseTheirOwnColoursAndOnlyTheNextLineHasTheArrow) {
  RoleData::AttrStr line;
  line.type = 43;
  line.type_str = "生命";
  line.value_str = "20";
  struct Case {
    engine::RefPtr<ComposeAttrLine> cell;
    const char* value_colour;
    bool arrow;
  } cases[] = {{engine::MakeRef<CurComposeAttrItem>(), "feffe6", false},
               {engine::MakeRef<NextComposeAttrItem>(), "01e206", true},
               {engine::MakeRef<ComposeJueXingAttrRender>(), "fe8532", false},
               {engine::MakeRef<GodPotAllAttrRender>(), "feffe6", false}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.cell->Kind());
    Place(c.cell, 1);
    c.cell->SetData(line);
    EXPECT_EQ(RichPlain(c.cell->GetText()), "生命：20");
    // With at least three elements, the last one is the value, and its colour is the one compared
    // below; a line drawn as a single piece would fail here.
    ASSERT_GE(c.cell->GetText()->GetElements().size(), 3u);
    EXPECT_EQ(c.cell->GetText()->GetElements().back().color, C3(Str2C3b(c.value_colour)));
    EXPECT_EQ(c.cell->GetUpArrow()->IsVisible(), c.arrow);
  }
}

}  // namespace
