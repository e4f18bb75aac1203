#pragma once
// What the back-stage rows and pages share: the model and controller, sending through the act's
// open instance, and the few widgets the rows build in code.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_render.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/row_widgets.h"
#include "game/common/xui_base_view.h"
#include "runtime/format_text.h"

namespace bs_row {

namespace ID = BACK_STAGE_ACT_ID;

inline BackStageActivityCtrl* Ctrl() { return BackStageActivityCtrl::Instance; }
inline BackStageActivityData* Data() { return Ctrl() ? Ctrl()->GetData() : nullptr; }

inline std::string Lang(std::string_view key) { return Language::Text("BackStageActivity", key); }
inline std::string LangAt(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or(std::string(key));
}

// A promote tier's condition: the act's measured value against the tier's, red below it and
// green from it on, named by the item counted or the award type measured; empty without a record.
template <class Record>
std::string PromoteConditionText(const Record* rec, std::int64_t cond) {
  if (!rec) return {};
  const std::string colour = rec->value < cond ? "ff0000" : "00ff00";
  if (rec->use_item) {
    const ItemConfigPtr item = ItemData::Config(static_cast<int>(*rec->use_item));
    if (!item) return {};
    return FormatText(Lang("PromoteAbilityText"), item->name, colour, rec->value, cond);
  }
  if (rec->attr_id) {
    const std::string name = Language::Get("AwardTypeToName", std::to_string(*rec->attr_id)).value_or(std::string());
    return FormatText(Lang("PromoteAbilityText2"), name, colour, rec->value, cond);
  }
  return {};
}

// Sends an act's operation through its open instance; nothing once the act has closed.
inline void Operate(int act_id, int award_index, std::optional<int> oper_type = std::nullopt) {
  BackStageActivityData* d = Data();
  if (!d) return;
  const std::optional<int> cmd = d->GetOneOpenActCmdID(act_id);
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, act_id, award_index, oper_type);
}

inline void AskData(int act_id) {
  BackStageActivityData* d = Data();
  if (!d) return;
  if (const std::optional<int> cmd = d->GetOneOpenActCmdID(act_id)) Ctrl()->ReqBackStageActData(*cmd, act_id);
}

using row_widgets::Btn;
using row_widgets::Image;
using row_widgets::Label;
using row_widgets::Rich;
using row_widgets::RowBg;

// A page's layout nodes and a row's children by name; a page without its window or a window
// without the node does nothing.
using node_util::Child;
using node_util::EnableNode;
using node_util::Node;
using node_util::SetText;
using node_util::Show;
using node_util::ShowNode;

inline std::string Hex6(std::uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", colour & 0xFFFFFFu);
  return buf;
}

}  // namespace bs_row
