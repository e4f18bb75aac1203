/*
 * Turns configured attributes into display lines for one profession and draws each as rich text,
 * name first and then value. GuildZhuFuAttrLines makes the lines, and each cell renders one of
 * them through LineText.
 */
#include "game/guild/cell/guild_zhufu_cells.h"

#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

std::vector<GuildZhuFuAttrLine> GuildZhuFuAttrLines(const std::vector<CfgAttr>* attrs, int prof, bool up) {
  std::vector<GuildZhuFuAttrLine> out;
  if (!attrs) return out;
  for (JobAttrStr& s : CommonDataManager::setMyJobAttrByAttr(*attrs, prof, up))
    out.push_back({std::move(s.type_str), std::move(s.value_str), s.raised});
  return out;
}

std::string GuildZhuFuAttrCell::LineText(const GuildZhuFuAttrLine& line) {
  const char* format =
      line.isShowUp ? "{wordcolor;a8a58b;%s：}{wordcolor;00ff00;%s}" : "{wordcolor;a8a58b;%s：}{wordcolor;feffe6;%s}";
  // Both parts are escaped before they enter the format, so a brace in a name or value cannot act
  // as a tag inside the colour markup.
  return FormatText(format, RichTextUtil::Escape(line.type_str), RichTextUtil::Escape(line.value_str));
}

void GuildZhuFuAttrCell::CreateChild() {
  SetContentSize({kW, kH});
  text_ = engine::RichText::Create();
  text_->SetName("rich_zhufu_attr");
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(kTextX, kH / 2);
  AddChild(text_, 1);
}

void GuildZhuFuAttrCell::OnFlush() {
  const GuildZhuFuAttrLine* line = GetDataAs<GuildZhuFuAttrLine>();
  RichTextUtil::ParseRichText(text_.get(), line ? LineText(*line) : "", 20, COLOR3B::WHITE);
}
