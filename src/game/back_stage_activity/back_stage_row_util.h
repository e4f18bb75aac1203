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
#include "game/common/res_path.h"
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

inline engine::RefPtr<engine::ImageView> Image(engine::Node* parent, std::string_view name, std::string path, double x,
                                               double y, int z = 1) {
  auto img = engine::MakeRef<engine::ImageView>();
  img->SetName(std::string(name));
  img->LoadTexture(std::move(path));
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition({x, y});
  parent->AddChild(img.get(), z);
  return img;
}

inline engine::RefPtr<engine::Text> Label(engine::Node* parent, std::string_view name, double size, double x, double y,
                                          engine::Vec2 anchor = {0.5, 0.5}, int z = 2) {
  auto t = engine::Text::Create({}, size);
  t->SetName(std::string(name));
  t->SetAnchorPoint(anchor);
  t->SetPosition({x, y});
  parent->AddChild(t.get(), z);
  return t;
}

inline engine::RefPtr<engine::RichText> Rich(engine::Node* parent, std::string_view name, double x, double y,
                                             engine::Vec2 anchor = {0.5, 0.5}, int z = 2) {
  auto r = engine::RichText::Create();
  r->SetName(std::string(name));
  r->SetAnchorPoint(anchor);
  r->SetPosition({x, y});
  parent->AddChild(r.get(), z);
  return r;
}

inline engine::RefPtr<engine::Button> Btn(engine::Node* parent, std::string_view name, double x, double y,
                                          std::string title) {
  auto b = engine::MakeRef<engine::Button>();
  b->SetName(std::string(name));
  b->LoadTextures(ResPath::GetCommon("btn_102"));
  b->SetContentSize({130, 50});
  b->SetAnchorPoint({0.5, 0.5});
  b->SetPosition({x, y});
  b->SetTitleText(std::move(title));
  b->SetTitleFontSize(22);
  parent->AddChild(b.get(), 3);
  return b;
}

inline void RowBg(BaseRender& row, double w, double h) {
  row.SetContentSize({w, h});
  auto bg = Image(&row, "row_bg", ResPath::GetCommon("bg_list_panel"), w / 2, h / 2, 0);
  bg->SetScale9Enabled(true);
  bg->SetContentSize({w - 4, h - 4});
}

template <class T>
T* Child(const engine::Node& row, std::string_view name) {
  return dynamic_cast<T*>(row.GetChildByName(name));
}
// An unchanged text is not laid out again (countdowns re-set theirs every minute).
inline void SetText(const engine::Node& row, std::string_view name, const std::string& text) {
  if (auto* t = Child<engine::Text>(row, name); t && t->GetString() != text) t->SetString(text);
}
inline void ShowNode(const engine::Node& row, std::string_view name, bool on) {
  if (engine::Node* n = row.GetChildByName(name)) n->SetVisible(on);
}

// A page's layout nodes by name; a page without its window or a window without the node does
// nothing.
template <class T = engine::Node>
T* Node(XuiBaseView* view, std::string_view name) {
  return view ? view->GetNode<T>(name) : nullptr;
}
inline void SetText(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = Node<engine::Text>(view, name)) t->SetString(text);
}
inline void Show(XuiBaseView* view, std::string_view name, bool on) {
  if (engine::Node* n = Node(view, name)) n->SetVisible(on);
}

inline std::string Hex6(std::uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", colour & 0xFFFFFFu);
  return buf;
}

inline void EnableNode(const engine::Node& row, std::string_view name, bool on) {
  if (auto* b = Child<engine::Button>(row, name)) {
    b->SetEnabled(on);
    b->SetBright(on);
  }
}

}  // namespace bs_row
