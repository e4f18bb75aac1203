// Underlines and strike-through lines: one segment after the text, across its laid-out width,
// at its foot or its middle; nothing extra without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

class TextRuleTest : public EngineTest {
 protected:
  // Keeps the draw order, which the tests rely on: a line's record directly follows the record of
  // the text it belongs to.
  std::vector<DrawRecord> Of(const std::string& name) {
    std::vector<DrawRecord> out;
    for (const auto& r : backend_.LastFrame())
      if (r.name == name) out.push_back(r);
    return out;
  }
};

TEST_F(TextRuleTest, LinesRunAcrossTheLaidOutTextAtItsFootOrMiddle) {
  Node* g = scene_.GetGroup(0);
  auto plain = Text::Create("原价", 20);
  plain->SetName("plain");
  plain->SetPosition({100, 100});
  auto under = Text::Create("前往获取", 20);
  under->SetName("under");
  under->SetPosition({300, 100});
  under->SetUnderline(true);
  auto struck = Text::Create("100", 18);
  struck->SetName("struck");
  struck->SetPosition({500, 100});
  // The line has its own colour, passed as an optional value; passing nullopt further down turns
  // it off again.
  struck->SetStrikeThrough(Color4F{1, 0, 0, 1});
  auto button = Button::Create();
  button->SetName("button");
  button->SetContentSize({120, 40});
  button->SetPosition({300, 300});
  button->SetTitleText("前往");
  button->SetTitleUnderline(true);
  auto rich = RichText::Create();
  rich->SetName("rich");
  rich->SetPosition({500, 300});
  RichSegment link = RichSegment::MakeText("链接", {0, 255, 0}, 20);
  // The flag belongs to a single segment, so the text before it must stay without a line.
  link.underline = true;
  rich->SetElements({RichSegment::MakeText("普通", {255, 255, 255}, 20), link});
  g->AddChild(plain);
  g->AddChild(under);
  g->AddChild(struck);
  g->AddChild(button);
  g->AddChild(rich);
  backend_.RenderFrame();

  ASSERT_EQ(Of("plain").size(), 1u);
  // text_at is the index of the text's record, and height is the line's place as a fraction of the
  // text's height, measured up from its foot.
  const auto expect_rule = [&](const std::string& name, std::size_t text_at, double height) {
    SCOPED_TRACE(name);
    const std::vector<DrawRecord> recs = Of(name);
    // A failed assertion leaves this lambda, not the test. It guards the two index reads below.
    ASSERT_GE(recs.size(), text_at + 2);
    const DrawRecord& text = recs[text_at];
    const DrawRecord& rule = recs[text_at + 1];
    EXPECT_EQ(text.kind, DrawKind::Text);
    EXPECT_EQ(rule.kind, DrawKind::Segment);
    EXPECT_EQ(rule.point_count, 2u);
    EXPECT_DOUBLE_EQ(rule.bounds.MinX(), text.bounds.MinX());
    EXPECT_DOUBLE_EQ(rule.bounds.size.width, text.bounds.size.width);
    // For a text 18 high and a fraction of 0.5, the line is expected 9 above the text's MinY, give
    // or take 1.
    EXPECT_NEAR(rule.bounds.MinY(), text.bounds.MinY() + text.bounds.size.height * height, 1.0);
  };
  expect_rule("under", 0, 0);
  expect_rule("struck", 0, 0.5);
  expect_rule("button", 0, 0);  // a button without pictures draws its title alone
  const std::vector<DrawRecord> rich_recs = Of("rich");
  ASSERT_EQ(rich_recs.size(), 3u);  // two texts, one line under the second
  EXPECT_EQ(rich_recs[2].kind, DrawKind::Segment);
  // The line starts where the second text starts, not at the left edge of the whole rich text.
  EXPECT_DOUBLE_EQ(rich_recs[2].bounds.MinX(), rich_recs[1].bounds.MinX());

  under->SetUnderline(false);
  struck->SetStrikeThrough(std::nullopt);
  // The records describe the last rendered frame, so the change shows only after another render.
  backend_.RenderFrame();
  EXPECT_EQ(Of("under").size(), 1u);
  EXPECT_EQ(Of("struck").size(), 1u);
}
