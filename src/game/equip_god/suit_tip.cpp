/*
 * Turns the player's suit state into two rich-text blocks and shows them in a modal tip.
 * MakeOwnSuitTipTexts reads EquipGodData and needs no window, so OnFlush only parses its strings
 * into the two nodes, building them anew on each flush.
 */
#include "game/equip_god/suit_tip.h"

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/equip_god/equip_god_data.h"
#include "runtime/format_text.h"

namespace {

std::string AttrLines(int suit_lv, const char* value_colour) {
  AttrColours colours;
  colours.type_str_color = "edd9b2";
  colours.value_str_color = value_colour;
  return EquipGodData::GetEquipAttrRichStr(EquipGodData::GetLvPropertyAttrs(suit_lv), colours);
}

}  // namespace

SuitTipTexts MakeOwnSuitTipTexts() {
  SuitTipTexts out;
  const EquipGodData* data = EquipGodData::Instance;
  // Without the data singleton both texts stay empty, and the tip shows blank blocks.
  if (!data) return out;
  const GodSuitInfo info = data->GetSuitInfo();
  const int need = data->suit_need_num;
  out.cur = FormatText(Language::Text("EquipGod", "SuitTitle"), info.cur_lv, info.cur_num, need) + "\n" +
            AttrLines(info.cur_lv, "ffffff");
  // The test is on the level after the current one: at cur_lv 3 it asks about level 4, and a yes
  // puts the notice in place of the next level's block.
  if (EquipGodData::IsSuitLvFull(info.cur_lv + 1)) {
    // The notice is plain text but goes through the same rich-text parser as the blocks, hence the
    // escape.
    out.nxt = RichTextUtil::Escape(Language::Text("Common", "AlreadyTopLv"));
  } else {
    out.nxt = FormatText(Language::Text("EquipGod", "SuitTitle"), info.nxt_lv, info.nxt_num, need) + "\n" +
              AttrLines(info.nxt_lv, "b1b1b1");
  }
  return out;
}

SuitTip::SuitTip() : XuiBaseView(ViewName::SuitTip) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"equip_god_ui_cfg", 4, {0}}};
}

SuitTip::~SuitTip() = default;

// Only the player's own suit ("myself") is offered, so every flush shows it.
void SuitTip::OnFlush(const nlohmann::json&, int) {
  const SuitTipTexts texts = MakeOwnSuitTipTexts();
  if (auto* rich = GetNode<engine::RichText>("rich_suit_cur")) RichTextUtil::ParseRichText(rich, texts.cur, 20);
  if (auto* rich = GetNode<engine::RichText>("rich_suit_nxt")) RichTextUtil::ParseRichText(rich, texts.nxt, 20);
}
