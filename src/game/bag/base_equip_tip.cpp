/*
 * Reads star attributes from two config tables and builds the attribute pane for equipment tips.
 * Both getters share Lookup and differ only in the table they name and in what their first key
 * means. UpdataPane does not use them: it formats the item's own config attributes and hands the
 * finished pane to the scroll view.
 */
#include "game/bag/base_equip_tip.h"

#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"

namespace {

// table[key][level] as an attribute list; nothing when any step is missing.
std::optional<std::vector<AttrRecord>> Lookup(std::string_view name, int key, int level) {
  TablePtr doc = NamedTables::Get(name);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto by_key = doc->find(std::to_string(key));
  if (by_key == doc->end() || !by_key->is_object()) return std::nullopt;
  auto attrs = by_key->find(std::to_string(level));
  if (attrs == by_key->end() || !attrs->is_array()) return std::nullopt;
  std::vector<AttrRecord> out;
  for (const auto& a : *attrs) {
    // Entries without a numeric value are skipped, so a found list may be short or even empty,
    // which differs from nullopt.
    auto v = a.is_object() ? a.find("value") : a.end();
    if (v == a.end() || !v->is_number()) continue;
    out.push_back({FieldInt<int>(a, "type").value_or(0), v->get<double>()});
  }
  return out;
}

}  // namespace

std::optional<std::vector<AttrRecord>> BaseEquipTip::GetEquipStarAttrsConfig(int item_type, int level) {
  return Lookup("EquipStarAttrsConfig", item_type, level);
}

std::optional<std::vector<AttrRecord>> BaseEquipTip::GetSuperSoulEquipStarAttrsConfig(int position, int level) {
  return Lookup("SuperSoulEquipStarAttrsConfig", position, level);
}

EquipTipPane BaseEquipTip::UpdataPane(engine::ScrollView* scroll, const ItemDataWrapper& data, int /*from*/) {
  if (!scroll) return {};
  auto pane = engine::Layout::Create();
  pane->SetName("attr_pane");
  pane->SetAnchorPoint({0, 0});
  auto lines = engine::RichText::Create();
  lines->SetName("attr_lines");
  lines->SetWrapWidth(kPaneWidth - 2 * kPanePadding);
  lines->SetAnchorPoint({0, 1});
  RichTextUtil::ParseRichText(lines.get(), data.stdItem ? RoleData::FormatAttrContent(data.stdItem->staitcAttrs) : "",
                              kPaneFontSize);
  // The height follows the laid-out text: 60 of text makes a pane of 80, with the text's top edge
  // at 70.
  const engine::Size size{kPaneWidth, lines->GetLaidOutSize().height + 2 * kPanePadding};
  pane->SetContentSize(size);
  lines->SetPosition(kPanePadding, size.height - kPanePadding);
  pane->AddChild(lines);
  // Taken before the move, which leaves pane empty; the result's node points at the pane now held
  // by the scroll view.
  engine::Node* node = pane.get();
  scroll->AddToContainer(std::move(pane));
  return {size, node};
}
