// The task-tracker-sized guide panels on a test host: line geometry, countdowns and their one
// completion, item cells and descriptions, buttons built once per position.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/file_system.h"
#include "engine/services.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_view/task_guide_renders.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_util.h"
#include "support/cell_host.h"
#include "support/rich_plain.h"

namespace {

using test_support::RichPlain;

// A line without a timer is plain text. With one, the %s in the content is replaced by the
// formatted time, and done runs when the time is up.
TaskGuideText Line(int line, std::string content, std::optional<double> timer = std::nullopt,
                   std::function<void()> done = nullptr) {
  TaskGuideText t;
  t.line = line;
  t.content = std::move(content);
  t.timer = timer;
  t.complete_func = std::move(done);
  return t;
}

// Type 0 lets the id name the item. Another type can resolve to a virtual item, which then
// replaces the id.
TaskGuideItem Item(int id, int count, int type = 0, std::optional<std::string> format = std::nullopt) {
  TaskGuideItem i;
  i.id = id;
  i.count = count;
  i.type = type;
  i.item_desc_format = std::move(format);
  return i;
}

class GuideRenderTest : public CellHostTest {
 protected:
  template <class R>
  engine::RefPtr<R> Host() {
    // The panel is built before it is placed, so its child nodes exist by the time a test calls
    // SetData or looks them up.
    auto r = engine::MakeRef<R>();
    r->Build();
    return Place(r, 1);
  }
  // Looks at direct children only, and tells separators by their node name.
  static int Separators(engine::Node* n) {
    int k = 0;
    for (const auto& c : n->GetChildren())
      if (c->GetName() == "task_guide_separator") ++k;
    return k;
  }
};

TEST_F(GuideRenderTest, LinesItemsAndSeparatorsStandOnTheTrackersGrid) {
  EXPECT_EQ(BaseTaskGuideRender::FUBEN_BASE_H, 29);
  EXPECT_DOUBLE_EQ(BaseTaskGuideRender::LineY(1), 14.5);
  EXPECT_DOUBLE_EQ(BaseTaskGuideRender::LineY(7), 14.5 + 29 * 6);
  auto r = Host<BaseTaskGuideRender>();
  EXPECT_EQ(Separators(r.get()), 2);
  std::vector<double> ys;
  for (const auto& c : r->GetChildren())
    if (c->GetName() == "task_guide_separator") ys.push_back(c->GetPosition().y);
  EXPECT_EQ(ys, (std::vector<double>{29, 145}));
  EXPECT_EQ(Separators(Host<TaskBottomRender>().get()), 0);

  TaskGuideData d;
  // The single text carries line number 3, so its place comes from that number and not from its
  // position in the list.
  d.texts = {Line(3, "three")};
  d.items = {Item(2107, 2), Item(2110, 1), Item(2107, 5, 3)};
  r->SetData(d);
  ASSERT_TRUE(r->GetLine(3));
  EXPECT_DOUBLE_EQ(r->GetLine(3)->GetPosition().y, 14.5 + 29 * 2);
  EXPECT_EQ(RichPlain(r->GetLine(3)), "three");
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(r->GetItemCell(k));
    // Cells are two rows apart and their y falls as the index grows: 116, 58 and 0 for cells 1, 2
    // and 3.
    EXPECT_DOUBLE_EQ(r->GetItemCell(k)->GetPosition().y, 29.0 * (6 - 2 * k)) << k;
  }
  EXPECT_EQ(RichPlain(r->GetItemDesc(1)), "材料副本令x2");
  ASSERT_TRUE(r->GetItemCell(3)->GetItem());
  // The third entry has id 2107 as well as type 3. If that type had no virtual item, the
  // comparison would be against -1.
  EXPECT_EQ(r->GetItemCell(3)->GetItem()->item_id, ItemData::GetVirtualItemId(3).value_or(-1))
      << "a virtual item wins over the id";

  // Fewer entries hide the rest.
  TaskGuideData less;
  less.texts = {Line(1, "one")};
  r->SetData(less);
  EXPECT_FALSE(r->GetLine(3)->IsVisible());
  EXPECT_FALSE(r->GetItemCell(1)->IsVisible());
  r->SetData(TaskGuideData{});
  EXPECT_TRUE(r->GetLine(1)->IsVisible()) << "an empty table changes nothing";
}

TEST_F(GuideRenderTest, CountdownsRunFromNowToAServerTimeOrCompleteAtOnce) {
  auto r = Host<BaseTaskGuideRender>();
  int done = 0;
  TaskGuideData d;
  // The same field carries two meanings: 90 is a duration in seconds, 1700000000 a moment on the
  // server's clock. The third line takes a moment already past, or a negative duration if the
  // clock is still below it. Either way nothing is left, so it shows zero and completes during
  // SetData.
  d.texts = {Line(1, "%s", 90), Line(2, "%s", 1700000000),
             Line(3, "%s", TimeCtrl::ServerNow() > 1000001 ? 1000001 : -5, [&done] { ++done; })};
  r->SetData(d);
  EXPECT_EQ(RichPlain(r->GetLine(1)), TimeUtil::FormatSecond(90, 3));
  // The expected rest is rounded down to whole seconds and held at 0 once the moment has passed.
  const double to_abs = std::max(0.0, std::floor(1700000000 - TimeCtrl::ServerNow()));
  EXPECT_EQ(RichPlain(r->GetLine(2)), TimeUtil::FormatSecond(to_abs, 3));
  EXPECT_EQ(RichPlain(r->GetLine(3)), TimeUtil::FormatSecond(0, 3));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(r->HasCountdown(1));
  EXPECT_FALSE(r->HasCountdown(3));
  // Slightly more than a second, so exactly one tick falls due and 90 becomes 89.
  h.Advance(1.05);
  EXPECT_EQ(RichPlain(r->GetLine(1)), TimeUtil::FormatSecond(89, 3));
  h.Advance(3);
  EXPECT_EQ(done, 1) << "the completion ran once";

  // Redrawn without a timer, the line's countdown stops.
  TaskGuideData plain;
  plain.texts = {Line(1, "still")};
  r->SetData(plain);
  EXPECT_FALSE(r->HasCountdown(1));
  // A countdown left running would overwrite the plain text at its next tick, so time has to pass
  // before the text is checked again.
  h.Advance(1.05);
  EXPECT_EQ(RichPlain(r->GetLine(1)), "still");
}

TEST_F(GuideRenderTest, AButtonKeepsItsFirstTitleAndTheItemTextKindsDiffer) {
  auto r = Host<ActWLZBRender>();
  int clicks = 0;
  TaskGuideData d;
  TaskGuideBtn b;
  b.title = "first";
  b.event = [&clicks](engine::Button*) { ++clicks; };
  d.btns = {b};
  TaskGuideItemText it;
  // The item text takes its place from the line number inside it, here 4, and is looked up by that
  // number.
  it.line = Line(4, "");
  it.id = 2107;
  it.count = 3;
  d.item_texts = {it};
  r->SetData(d);
  d.btns[0].title = "second";
  // The second pass finds the button at position 1 already built and keeps it, title included. A
  // caller cannot rename a button by sending new data.
  r->SetData(d);
  ASSERT_TRUE(r->GetButton(1));
  EXPECT_EQ(r->GetButton(1)->GetTitleText(), "first");
  const std::string& picture = r->GetButton(1)->GetNormalPath();
  EXPECT_EQ(picture, ResPath::GetCommon("btn_123")) << "a button without a path takes the common one";
  EXPECT_TRUE(engine::Services::Get().files->Exists(picture)) << picture << " is shipped";
  EXPECT_EQ(r->GetButton(1)->GetChildByName("task_guide_btn_effect"), nullptr) << "no highlight asked";
  ASSERT_TRUE(h.Click(r->GetButton(1)));
  // One click gives one call although the data was set twice, so the handler is not attached again
  // on the second pass.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(RichPlain(r->GetItemTextLine(4)), "材料副本令 x 3");
  auto w = Host<ActWCWJRender>();
  w->SetData(d);
  // The same data prints the count in one panel kind and only the name in this one.
  EXPECT_EQ(RichPlain(w->GetItemTextLine(4)), "材料副本令");
  auto j = Host<ActJuMoRender>();
  TaskGuideData items;
  // This panel kind ignores both the format and the count of 2, where the base panel adds "x2" to
  // the name.
  items.items = {Item(2107, 2, 0, "<%s>")};
  j->SetData(items);
  EXPECT_EQ(RichPlain(j->GetItemDesc(1)), "材料副本令") << "name only, no format";
}

TEST_F(GuideRenderTest, AButtonsHighlightIsDrawnOnTheButtonItself) {
  auto r = Host<BaseTaskGuideRender>();
  TaskGuideData d;
  TaskGuideBtn plain;
  TaskGuideBtn lit;
  // The effect holds its id, then the horizontal and the vertical scale. They differ here so that
  // a swap would show.
  lit.effect = TaskGuideBtnEffect{"11", 1.2, 0.8};
  d.btns = {plain, lit};
  r->SetData(d);
  // Both buttons must exist before the lines below follow their pointers.
  ASSERT_TRUE(r->GetButton(1) && r->GetButton(2));
  EXPECT_EQ(r->GetButton(1)->GetChildByName("task_guide_btn_effect"), nullptr);
  engine::Node* eff = r->GetButton(2)->GetChildByName("task_guide_btn_effect");
  ASSERT_TRUE(eff);
  EXPECT_DOUBLE_EQ(eff->GetScaleX(), 1.2);
  EXPECT_DOUBLE_EQ(eff->GetScaleY(), 0.8);
  const engine::Size s = r->GetButton(2)->GetContentSize();
  // Half the button's own width is the right x only because the effect is a child of the button
  // and so uses its coordinates.
  EXPECT_DOUBLE_EQ(eff->GetPosition().x, s.width / 2) << "centred on the button";
}

}  // namespace
