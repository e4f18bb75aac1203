/*
 * Fills a guild log line with its event text and a donation row with its amount and the money's
 * name.
 */
#include "game/guild/cell/guild_info_cells.h"

#include <nlohmann/json.hpp>

#include "config/table.h"
#include "game/common/language.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"

void RecordListItem::CreateChild() {
  SetContentSize({kW, kH});
  txt_desc_ = guild_ui::AddText(this, "txt_desc", kW / 2, kH / 2);
}

void RecordListItem::OnFlush() {
  const GuildEvent* e = GetDataAs<GuildEvent>();
  // Missing data blanks the line.
  txt_desc_->SetString(e ? e->content : std::string());
}

void GuildInfoMoneyCellBase::CreateChild() {
  SetContentSize({kW, kH});
  money_text_ = guild_ui::AddText(this, "moneyText", kW / 2, kH / 2);
}

void GuildInfoMoneyCellBase::OnFlush() {
  const nlohmann::json* row = GetDataAs<nlohmann::json>();
  if (!row) return;
  // An amount that is absent counts as 0. The subclass picks the money's name through MoneyKey,
  // and it follows the number without a space.
  money_text_->SetString(std::to_string(FieldInt(*row, "needNum").value_or(0)) + Language::Text("Common", MoneyKey()));
}
