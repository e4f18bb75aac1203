/*
 * Drives the floating message controller on a hand-set clock and checks the texts, their nodes on
 * the float layer and when they leave. Error numbers are followed both to their text in a named
 * table and to registered callbacks. One test runs the whole game through the harness instead of
 * the fixture, and the last covers the static entry point with and without a live controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/common/err_num_callbacks.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/status.h"
#include "support/harness.h"
#include "ui_fixture.h"

namespace {
// Joins the text of all elements, so checks on wording do not depend on how the markup was split
// or coloured.
std::string TextOf(const engine::RichText* node) {
  std::string out;
  for (const auto& s : node->GetElements()) out += s.text;
  return out;
}
}  // namespace

class SysMsgCtrlTest : public UiTest {
 protected:
  // The order matters: the clock is set first so that code run by the tick sees the new time, and
  // the frame ends last so that nodes handed to the cleaner are gone before children are counted.
  void At(double t) {
    Status::NowTime = t;
    rt_.Tick(t);
    EndFrame();
  }
};

TEST_F(SysMsgCtrlTest, FloatingTextsShowAsNodesAndLeaveAfterTheirTime) {
  At(0);
  SysMsgCtrl ctrl;
  ctrl.ErrorRemind("{color;ff0000;背包已满}");
  ctrl.FloatingTopRightText("获得经验");
  ctrl.ErrorRemind("");  // nothing to show
  engine::Node* layer = ctrl.GetFloatLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->IsInScene());
  ASSERT_EQ(ctrl.GetErrorTexts().size(), 1u);
  ASSERT_EQ(ctrl.GetTopRightTexts().size(), 1u);
  EXPECT_EQ(TextOf(ctrl.GetErrorTexts()[0]), "背包已满");
  EXPECT_EQ(ctrl.GetErrorTexts()[0]->GetElements()[0].color, (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(ctrl.GetErrorTexts()[0]->GetParent(), layer);
  // One node from each list; the empty message added none.
  EXPECT_EQ(layer->GetChildrenCount(), 2u);

  At(1);
  ctrl.ErrorRemind("second");
  // The older text made room upwards.
  EXPECT_GT(ctrl.GetErrorTexts()[0]->GetPosition().y, ctrl.GetErrorTexts()[1]->GetPosition().y);
  // Just past the lifetime of the texts made at 0; "second" started at 1 and has a second left.
  At(SysMsgCtrl::kFloatSeconds + 0.01);
  EXPECT_EQ(ctrl.GetErrorTexts().size(), 1u);
  EXPECT_TRUE(ctrl.GetTopRightTexts().empty());
  EXPECT_EQ(layer->GetChildrenCount(), 1u);
  At(1 + SysMsgCtrl::kFloatSeconds + 0.01);
  EXPECT_EQ(layer->GetChildrenCount(), 0u);
}

TEST_F(SysMsgCtrlTest, OnlyTheNewestTextsStay) {
  At(0);
  SysMsgCtrl ctrl;
  // Two more than the limit, so t1 and t2 are pushed out and t3 is the oldest left, whatever
  // kMaxShown is.
  for (int i = 1; i <= SysMsgCtrl::kMaxShown + 2; ++i) ctrl.ErrorRemind("t" + std::to_string(i));
  ASSERT_EQ(ctrl.GetErrorTexts().size(), static_cast<std::size_t>(SysMsgCtrl::kMaxShown));
  EXPECT_EQ(TextOf(ctrl.GetErrorTexts().front()), "t3");
  // The list is already trimmed at this point; the layer's children are counted after the cleaner
  // has run.
  EndFrame();
  EXPECT_EQ(ctrl.GetFloatLayer()->GetChildrenCount(), static_cast<std::size_t>(SysMsgCtrl::kMaxShown));
}

TEST_F(SysMsgCtrlTest, ErrorNumbersFloatTheirTextAndReachTheirCallbacks) {
  // The named tables outlive this test, so the previous table is kept and put back once the texts
  // are checked.
  const TablePtr before = NamedTables::Get(SysMsgCtrl::kErrorInfoTable);
  NamedTables::Set(SysMsgCtrl::kErrorInfoTable, std::make_shared<const nlohmann::json>(nlohmann::json{
                                                    {"110", "背包空间不足"}, {"10610", "装备精炼成功 "}}));
  SysMsgCtrl ctrl;
  ctrl.OnErrNum(110);
  ctrl.OnErrNum(10610);
  ctrl.OnErrNum(999);  // no row: nothing floats
  ASSERT_EQ(ctrl.GetErrorTexts().size(), 2u);
  EXPECT_EQ(TextOf(ctrl.GetErrorTexts()[0]), "背包空间不足");
  EXPECT_EQ(TextOf(ctrl.GetErrorTexts()[1]), "装备精炼成功 ");
  NamedTables::Set(SysMsgCtrl::kErrorInfoTable, before);

  std::vector<int> got;
  const auto token = ErrNumCallbacks::Get().Register(301, [&](int n) { got.push_back(n); });
  // The result says whether a callback took the number: 302 has none, and 301 has none again after
  // Unregister.
  EXPECT_TRUE(ctrl.OnErrNum(301));
  EXPECT_FALSE(ctrl.OnErrNum(302));
  // The callback writes to the local vector, so it is removed before that vector goes away.
  ErrNumCallbacks::Get().Unregister(token);
  EXPECT_FALSE(ctrl.OnErrNum(301));
  EXPECT_EQ(got, (std::vector<int>{301}));
}

TEST(SysMsgCtrlInApp, TextsFloatOverTheRunningGameAndLeave) {
  test_support::Harness h;
  // The game creates its controller some way into start-up; the cap of 600 steps turns a missing
  // one into a failure instead of an endless loop.
  for (int i = 0; i < 600 && !SysMsgCtrl::Instance; ++i) h.Step();
  ASSERT_NE(SysMsgCtrl::Instance, nullptr);
  SysMsgCtrl::Instance->FloatingTopRightText("获得经验");
  engine::Node* layer = SysMsgCtrl::Instance->GetFloatLayer();
  ASSERT_TRUE(layer->IsInScene());
  ASSERT_EQ(layer->GetChildrenCount(), 1u);
  h.Advance(SysMsgCtrl::kFloatSeconds + 0.1);
  EXPECT_EQ(layer->GetChildrenCount(), 0u);
}

TEST_F(SysMsgCtrlTest, FloatGoesToTheRunningInstanceAndIsOnlyLoggedWithoutOne) {
  At(0);
  {
    // The capture ends with this block, before a controller exists.
    engine::logging::Capture cap;
    SysMsgCtrl::Float("无处可飘");
    EXPECT_EQ(cap.Count("无处可飘"), 1u);
  }
  SysMsgCtrl ctrl;
  // Takes the same path as ErrorRemind: the text lands in the error list, not at the top right.
  SysMsgCtrl::Float("背包已满");
  ASSERT_EQ(ctrl.GetErrorTexts().size(), 1u);
  EXPECT_EQ(TextOf(ctrl.GetErrorTexts()[0]), "背包已满");
  EXPECT_TRUE(ctrl.GetTopRightTexts().empty());
}
