// Death and revive on the road's role (HP 100) in scene 1.
#include <gtest/gtest.h>

#include <string>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fuhuo.pb.h"
#include "game/common/obj_attr.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/realive_type.h"
#include "game/scene/scene.h"
#include "game/scene/scene_type.h"
#include "role.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {
SCMainRoleAttrChange Hp(std::int64_t hp) {
  SCMainRoleAttrChange msg;
  auto* a = msg.add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_HP);
  a->set_value(hp);
  return msg;
}
SCFuhuoAck Ack(int close_time, const std::string& killer) {
  SCFuhuoAck msg;
  msg.set_close_time(close_time);
  msg.set_killer_name(killer);
  return msg;
}
}  // namespace

class FuhuoTest : public InGameTest {
 protected:
  FuhuoCtrl& ctrl() { return *FuhuoCtrl::Instance; }
  FuhuoView& view() { return *FuhuoCtrl::Instance->GetReviveView(); }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  std::size_t BackHomeReqs() {
    std::size_t n = 0;
    for (const CSFuhuoReq& r : h.Sent<CSFuhuoReq>())
      if (r.fuhuo_type() == REALIVE_TYPE::REALIVE_TYPE_BACK_HOME) ++n;
    return n;
  }
};

TEST_F(FuhuoTest, TheWindowOpensOnDeathAndClosesWhenTheHpReturns) {
  ASSERT_TRUE(FuhuoCtrl::Instance);
  struct Step {
    std::int64_t hp;
    bool open;
  };
  // 100 -> 5 nothing, 5 -> 0 opens, 0 -> 0 nothing, 0 -> 5 closes.
  const Step steps[] = {{5, false}, {0, true}, {0, true}, {5, false}, {5, false}};
  engine::logging::Capture cap;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hp);
    Push(Hp(s.hp));
    EXPECT_EQ(view().IsOpen(), s.open);
  }
  EXPECT_EQ(cap.Count("FuhuoCtrl: role died"), 1u);
  EXPECT_EQ(cap.Count("FuhuoCtrl: role revived"), 1u);
}

TEST_F(FuhuoTest, TheAckNamesTheKillerAndTheCountdownSendsTheRevivePointRequestOnce) {
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  Push(Ack(10, "s1.<b>山贼</b>"));
  h.Step();
  auto* tips = view().GetNode<engine::RichText>("rich_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_EQ(tips->GetElements()[0].text, "s1.<b>山贼</b>");  // shown as typed, never as markup
  h.Advance(1.05);
  auto* time = view().GetNode<engine::Text>("txt_fhtime");
  ASSERT_NE(time, nullptr);
  EXPECT_NE(time->GetString().find('9'), std::string::npos) << time->GetString();  // 9.x seconds left
  EXPECT_EQ(BackHomeReqs(), 0u);
  h.Advance(9);
  EXPECT_EQ(BackHomeReqs(), 1u);
  h.Advance(3);
  EXPECT_EQ(BackHomeReqs(), 1u);
  EXPECT_TRUE(view().IsOpen());  // until the HP comes back
  Push(Hp(100));
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(FuhuoTest, ANegativeCloseTimeCountsAsZeroAndAnInvalidKillerNameIsMadeValid) {
  Push(Hp(0));
  Push(Ack(-5, std::string("s1.\xff\xfe") + "贼"));
  EXPECT_LE(ctrl().Data().GetCloseTime(), Status::NowTime);
  h.Step();
  auto* tips = view().GetNode<engine::RichText>("rich_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_NE(tips->GetElements()[0].text.find("贼"), std::string::npos);
  h.Advance(1.1);
  EXPECT_EQ(BackHomeReqs(), 1u);
}

TEST_F(FuhuoTest, TheButtonsSendTheirReviveKinds) {
  Push(Hp(0));
  Push(Ack(30, "s1.山贼"));
  ASSERT_TRUE(h.Click(view().GetNode("btn_fuhuodian")));
  ASSERT_TRUE(h.Click(view().GetNode("btn_manhuo")));
  const auto sent = h.Sent<CSFuhuoReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].fuhuo_type(), REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  EXPECT_EQ(sent[1].fuhuo_type(), REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD);
  // Titles of an ordinary scene; the root a little below the screen's middle.
  EXPECT_EQ(view().GetNode<engine::Button>("btn_manhuo")->GetTitleText(), "原地复活");
  EXPECT_EQ(view().GetNode<engine::Button>("btn_fuhuodian")->GetTitleText(), "回城复活");
  EXPECT_EQ(view().GetRootNode()->GetPosition().y,
            HandleRenderUnit::Instance->GetHeight() / 2 - FuhuoView::kRootBelowMiddle);
}

// In a crystal-war scene the no-button window shows instead.
class FuhuoNoBtnTest : public FuhuoTest {
 protected:
  void SetUp() override {
    FuhuoTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(NamedTables::Merge(
        "Config_scenelist",
        {{"1", {{"id", 1}, {"name", "水晶战场"}, {"res_id", 1}, {"sceneType", SceneType::ShuiJing}}}}));
    ASSERT_EQ(Scene::Instance->GetSceneType(), SceneType::ShuiJing);
  }
  FuhuoNoBtnView& no_btn() { return *FuhuoCtrl::Instance->GetNoBtnView(); }
};

TEST_F(FuhuoNoBtnTest, ItShowsTheKillerAndCountsDownInItsOwnLabel) {
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  EXPECT_FALSE(view().IsOpen());
  Push(Ack(10, "s1.山贼"));
  h.Step();
  auto* tips = no_btn().GetNode<engine::RichText>("rich_nobtn_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_EQ(tips->GetElements()[0].text, "你被s1.山贼击败了");
  // Centred on x 435 from its top-left corner.
  EXPECT_DOUBLE_EQ(tips->GetPosition().x + tips->GetLaidOutSize().width / 2, FuhuoNoBtnView::kTipCentreX);
  engine::logging::Capture cap;
  h.Advance(2.05);
  auto* label = no_btn().GetNode<engine::Text>("lbl_tips2");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->GetString().find('8'), std::string::npos) << label->GetString();
  // Every tick wrote only through nodes the window has.
  EXPECT_EQ(cap.Count("txt_fhtime"), 0u);
  Push(Hp(100));
  EXPECT_FALSE(no_btn().IsOpen());
}

TEST_F(FuhuoNoBtnTest, ArrowsScrollOneHeadAndHideAtEitherEnd) {
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  engine::Node* left = no_btn().GetNode("btn_arrow_l");
  engine::Node* right = no_btn().GetNode("btn_arrow_r");
  ASSERT_TRUE(left && right);
  EXPECT_FALSE(left->IsVisible());
  EXPECT_TRUE(right->IsVisible());
  ASSERT_TRUE(h.Click(right));
  EXPECT_EQ(no_btn().GetFirstShown(), 1);
  EXPECT_TRUE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());  // four of the five heads fit the view
  ASSERT_TRUE(h.Click(left));
  EXPECT_EQ(no_btn().GetFirstShown(), 0);
  EXPECT_FALSE(left->IsVisible());
}
