/*
 * Finds the rich text by its name in the inner container, or makes it once, then refills it and
 * sizes the scroll area around the result.
 */
#include "game/common/scroll_rule_text.h"

#include <algorithm>

#include "game/common/rich_text_util.h"

namespace {
constexpr const char* kName = "scroll_rule_text";
}

engine::RichText* ScrollRuleText(engine::ScrollView* scroll, std::string_view text, double width, double font_size,
                                 COLOR3B colour, double pad) {
  if (!scroll) return nullptr;
  auto* rich = dynamic_cast<engine::RichText*>(scroll->GetInnerContainer()->GetChildByName(kName));
  if (!rich) {
    auto made = engine::RichText::Create();
    made->SetName(kName);
    made->SetAnchorPoint({0, 1});
    scroll->AddToContainer(made);
    rich = made.get();
  }
  rich->SetWrapWidth(width);
  RichTextUtil::ParseRichText(rich, text, font_size, colour);
  const engine::Size area = scroll->GetContentSize();
  // Measured after parsing, since the height depends on the new text. With pad 10 and an area 400
  // high, a text of 300 gives 400 and one of 500 gives 510.
  const double h = std::max(rich->GetLaidOutSize().height + pad, area.height);
  scroll->SetInnerContainerSize({area.width, h});
  rich->SetPosition(0, h);
  scroll->JumpToTop();
  return rich;
}
