/*
 * Feeds result codes, labels and rolling texts to SysMsgCtrl and reads back what ends up on
 * screen. A pushed code is looked up in the error table and floats as a text, while a rolling text
 * goes to the SystemHint, which either shows it or puts it in a queue sorted by priority. Time
 * moves only through h.Step and h.Advance, so a test decides when a message is handled and when
 * the shown text gives way to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/common/res_path.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/sysmsg/system_hint.h"
#include "support/in_game_test.h"
#include "sysmsg.pb.h"

namespace {

// Joins the text of all elements, so colours or other splits in a rich text do not matter to a
// comparison. A null node gives an empty string.
std::string TextOf(const engine::RichText* node) {
  std::string out;
  if (!node) return out;
  for (const auto& s : node->GetElements()) out += s.text;
  return out;
}

std::vector<std::string> Waiting(const SystemHint& hint) {
  std::vector<std::string> out;
  for (const auto& r : hint.GetRollingQueue()) out.push_back(r.text);
  return out;
}

}  // namespace

class SystemHintTest : public InGameTest {
 protected:
  SysMsgCtrl& sys() { return *SysMsgCtrl::Instance; }
  SystemHint& hint() { return SysMsgCtrl::Instance->GetSystemHint(); }
};

TEST_F(SystemHintTest, ResultCodesFloatTheirTextAndACodeWithoutOneIsLoggedOnce) {
  // The shipped table is put back before the first ASSERT, since a failing ASSERT leaves the test
  // at once and would skip the restore. The swap has to last through h.Step, where the pushed
  // codes are looked up.
  const TablePtr before = NamedTables::Get(SysMsgCtrl::kErrorInfoTable);
  NamedTables::Set(SysMsgCtrl::kErrorInfoTable,
                   std::make_shared<const nlohmann::json>(nlohmann::json{{"110", "背包空间不足"}}));
  engine::logging::Capture cap;
  SCErrorCode code;
  code.set_code(110);
  h.Push(code);
  code.set_code(4242);
  h.Push(code);
  h.Push(code);
  h.Step();
  NamedTables::Set(SysMsgCtrl::kErrorInfoTable, before);
  ASSERT_EQ(sys().GetErrorTexts().size(), 1u);
  EXPECT_EQ(TextOf(sys().GetErrorTexts()[0]), "背包空间不足");
  EXPECT_EQ(cap.Count("result code 4242 has no ErrorInfo text"), 1u);
}

TEST_F(SystemHintTest, LabelsAndGmCommandsGoWhereTheyBelong) {
  sys().ShowRealChargeCardEff(600);
  sys().ShowRealChargeCardEff(0);  // nothing came
  ASSERT_EQ(hint().GetLabels().size(), 1u);
  EXPECT_NE(TextOf(hint().GetLabels()[0]).find("600"), std::string::npos);
  EXPECT_TRUE(sys().GetErrorTexts().empty());

  sys().SendGmCommand("additem", "26196 5");
  const auto sent = h.Sent<CSGmCommand>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), "additem");
  EXPECT_EQ(sent[0].text(), "26196 5");
}

TEST_F(SystemHintTest, AHigherPriorityReplacesTheRollingTextAndOthersWaitInPriorityOrder) {
  using namespace GUNDONGYOUXIAN;
  sys().RollingEffect("传闻一", HEARSAY_TYPE);
  ASSERT_TRUE(hint().GetRolling());
  EXPECT_EQ(TextOf(hint().GetRollingNode()), "传闻一");
  sys().RollingEffect("传闻二", HEARSAY_TYPE);
  sys().RollingEffect("特效一", SPE_ROLE_TIP_EFFECT, ResPath::Roll_Center_UI_Effect2);
  EXPECT_EQ(hint().GetRolling()->text, "特效一");  // replaced at once, not queued
  EXPECT_EQ(TextOf(hint().GetRollingNode()), "特效一");
  EXPECT_EQ(Waiting(hint()), (std::vector<std::string>{"传闻二"}));
  sys().RollingEffect("特效二", SPE_ROLE_TIP_EFFECT);
  sys().RollingEffect("传闻三", HEARSAY_TYPE);
  // An equal priority does not replace the shown text, so 特效二 waits, but ahead of the hearsay
  // texts that came before it. Within one priority the order of arrival holds.
  EXPECT_EQ(Waiting(hint()), (std::vector<std::string>{"特效二", "传闻二", "传闻三"}));

  // Each text shows until it has crossed the band, then the next one starts.
  engine::RichText* shown = hint().GetRollingNode();
  // The text starts at the band's right edge and is done when its own right end has left on the
  // other side, so it travels the band's width plus its own.
  const double crossing = (SystemHint::kRollWidth + shown->GetLaidOutSize().width) / SystemHint::kRollSpeed;
  h.Advance(crossing * 0.5);
  EXPECT_LT(shown->GetPosition().x, SystemHint::kRollWidth);  // it moves leftwards
  EXPECT_EQ(hint().GetRolling()->text, "特效一");
  // The two halves add up to the whole crossing, and the 0.05 seconds carry it just past the end.
  h.Advance(crossing * 0.5 + 0.05);
  EXPECT_EQ(hint().GetRolling()->text, "特效二");
  EXPECT_EQ(Waiting(hint()), (std::vector<std::string>{"传闻二", "传闻三"}));

  // Long enough for the three texts left to cross. The band node then stays in the layer and is
  // only hidden.
  h.Advance(60);
  EXPECT_FALSE(hint().GetRolling());
  EXPECT_EQ(hint().GetRollingNode(), nullptr);
  engine::Node* band = hint().GetFloatLayer()->GetChildByName(SystemHint::kRollBandName);
  ASSERT_NE(band, nullptr);
  EXPECT_FALSE(band->IsVisible());
}

TEST_F(SystemHintTest, AtMostTenTextsWaitAndTheNewestOfTheLowestPriorityGoesFirst) {
  using namespace GUNDONGYOUXIAN;
  sys().RollingEffect("shown", SPE_ROLE_TIP_EFFECT);
  for (int i = 1; i <= static_cast<int>(SystemHint::kMaxRollWaiting); ++i)
    sys().RollingEffect("h" + std::to_string(i), HEARSAY_TYPE);
  sys().RollingEffect("h11", HEARSAY_TYPE);        // no room: dropped
  sys().RollingEffect("s1", SPE_ROLE_TIP_EFFECT);  // room made at the back
  // h1 to h10 filled the queue. h11 ranks no higher than any of them and is dropped, while s1
  // pushes out h10 and goes to the front, leaving s1 and h1 to h9.
  const auto waiting = Waiting(hint());
  ASSERT_EQ(waiting.size(), SystemHint::kMaxRollWaiting);
  EXPECT_EQ(waiting.front(), "s1");
  EXPECT_EQ(waiting.back(), "h9");
}
