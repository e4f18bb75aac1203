// Outlines: a text, a button's title and every text segment of a rich text carry the ring they
// ask for into the draw; pictures and nodes that ask for none draw without.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "engine_fixture.h"

using namespace engine;

class TextOutlineTest : public EngineTest {
 protected:
  std::vector<DrawRecord> TextsOf(const std::string& name) {
    std::vector<DrawRecord> out;
    for (const auto& r : backend_.LastFrame())
      if (r.name == name && r.kind == DrawKind::Text) out.push_back(r);
    return out;
  }
};

TEST_F(TextOutlineTest, TextsTitlesAndRichSegmentsDrawWithTheRingTheyAskFor) {
  Node* g = scene_.GetGroup(0);
  auto text = Text::Create("描边", 20);
  text->SetName("text");
  text->EnableOutline({0, 0, 0}, 2);
  auto button = Button::Create();
  button->SetName("button");
  button->SetContentSize({120, 40});
  button->SetTitleText("领取");
  button->EnableTitleOutline({10, 20, 30});
  auto rich = RichText::Create();
  rich->SetName("rich");
  rich->SetElements({RichSegment::MakeText("甲", {255, 255, 0}, 20), RichSegment::MakeImage("res/none.png", {10, 10}),
                     RichSegment::MakeText("乙", {255, 255, 255}, 20)});
  rich->EnableOutline({0, 0, 0});
  auto plain_rich = RichText::Create();
  plain_rich->SetName("plain_rich");
  plain_rich->SetElements({RichSegment::MakeText("丙", {255, 255, 255}, 20)});
  auto plain_button = Button::Create();
  plain_button->SetName("plain_button");
  plain_button->SetTitleText("关闭");
  for (const RefPtr<Node>& n : std::vector<RefPtr<Node>>{text, button, rich, plain_rich, plain_button}) g->AddChild(n);
  backend_.RenderFrame();

  for (const char* name : {"text", "button", "rich"}) {
    SCOPED_TRACE(name);
    const std::vector<DrawRecord> drawn = TextsOf(name);
    ASSERT_FALSE(drawn.empty());
    for (const DrawRecord& r : drawn) EXPECT_TRUE(r.outline) << r.label;
  }
  EXPECT_EQ(TextsOf("rich").size(), 2u) << "both text segments, not the picture";
  for (const char* name : {"plain_rich", "plain_button"}) {
    SCOPED_TRACE(name);
    for (const DrawRecord& r : TextsOf(name)) EXPECT_FALSE(r.outline) << r.label;
  }

  // The renderer reads the ring's colour and size from the node that drew the text.
  ASSERT_TRUE(OutlineOf(*text));
  EXPECT_EQ(OutlineOf(*text)->size, 2);
  ASSERT_TRUE(OutlineOf(*button));
  EXPECT_EQ(OutlineOf(*button)->color.b, 30);
  EXPECT_EQ(OutlineOf(*button)->size, 1);
  ASSERT_TRUE(OutlineOf(*rich));
  EXPECT_FALSE(OutlineOf(*plain_rich));
  EXPECT_FALSE(OutlineOf(*plain_button));
  EXPECT_FALSE(OutlineOf(*g));
}
