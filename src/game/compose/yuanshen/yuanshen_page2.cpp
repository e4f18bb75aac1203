#include "game/compose/yuanshen/yuanshen_page2.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/guide/fun_open.h"
#include "game/role/role_data.h"
#include "game/rune/rune_ctrl.h"
#include "game/rune/rune_data.h"
#include "game/skill/skill_data.h"
#include "game/tujian/tujian_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

constexpr const char* kBallPrefix[] = {"g_ball_", "b_ball_", "r_ball_"};
constexpr const char* kLinePrefix[] = {"g_line_", "b_line_", "r_line_"};
constexpr std::string_view kTalentTable = "smith/PropertyStrong/PropertyStrong28Config";

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

using node_util::Show;

void SetRich(engine::Node* n, const std::string& text, double size = 22) {
  // The node may be rich or plain text. The size applies to rich text alone, a plain node gets the
  // string unparsed, and a null node fails both casts and is ignored.
  if (auto* r = dynamic_cast<engine::RichText*>(n)) RichTextUtil::ParseRichText(r, text, size);
  else if (auto* t = dynamic_cast<engine::Text*>(n)) t->SetString(text);
}

std::string ColourHex(const COLOR3B& c) {
  // Six hex digits and the terminator need 7 bytes. Red 255 with no green or blue gives "ff0000".
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::string Coloured(std::string_view colour, const std::string& text) {
  // Colour "ff0000" with text "5" gives "{color;ff0000;5}", the markup that SetRich passes to the
  // parser.
  return "{color;" + std::string(colour) + ";" + text + "}";
}

std::string LineLabel(int line) { return Language::Get("YuanShen", "TianFuBtnGrop", line).value_or(""); }

// The first cost of a level row of a line; nothing when the row or its cost is missing.
std::optional<ServerConsume> LevelCost(int line, int lv) {
  TablePtr row = EquipForgeData::Instance ? EquipForgeData::Instance->GetYuanShenCfgByIndexLv(line, lv) : nullptr;
  if (!row || !row->is_object() || !row->contains("consumes")) return std::nullopt;
  auto cost = ReadRows<ServerConsume>((*row)["consumes"], kTalentTable, ReadConsume);
  if (cost.empty()) return std::nullopt;
  return cost.front();
}

std::optional<std::int64_t> ResetReturn(int line, int lv) {
  TablePtr row = EquipForgeData::Instance ? EquipForgeData::Instance->GetYuanShenCfgByIndexLv(line, lv) : nullptr;
  if (!row || !row->is_object() || !row->contains("resetReturn")) return std::nullopt;
  auto back = ReadRows<ServerConsume>((*row)["resetReturn"], kTalentTable, ReadConsume);
  if (back.empty()) return std::nullopt;
  // The first returned entry supplies the amount named in the reset question; a level without one
  // gives nothing, which the caller reads as 0.
  return back.front().count;
}

std::optional<EquipForgeData::TalentSkill> LevelSkill(int line, int lv) {
  TablePtr row = EquipForgeData::Instance ? EquipForgeData::Instance->GetYuanShenCfgByIndexLv(line, lv) : nullptr;
  if (!row || !row->is_object() || !row->contains("skill")) return std::nullopt;
  const json& skill = (*row)["skill"];
  auto id = FieldInt<int>(skill, "id");
  // A skill without an id is dropped, whereas a missing level is taken as 0.
  if (!id) return std::nullopt;
  // The talent level lv becomes the level the line needs, which is separate from the skill's own
  // level.
  return EquipForgeData::TalentSkill{lv, line, FieldInt<int>(skill, "level").value_or(0), *id};
}

std::vector<CfgAttr> LineAttrs(int line, int lv) {
  // A level without attributes gives an empty list, so callers can join or show it without a
  // check.
  return TuJianData::GetLvPropertyCfg(YuanShenPage2::kType, line, lv).value_or(std::vector<CfgAttr>{});
}

std::vector<RoleData::AttrStr> Lines(const std::vector<CfgAttr>& list) {
  return RoleData::FormatRoleAttrStr(RoleData::ContactRoleAttrs(CommonDataManager::ToAttrRecords(list)));
}

std::unique_ptr<ListView> MakeAttrList(XuiBaseView* view, std::string_view ph_name, std::string_view host_name) {
  // The two attribute lists differ in place and host but share one item template.
  return MakeLayoutList<ForgeAttrItem>(*view, view->GetNode(host_name), ph_name, "ph_attr_item_2",
                                       {.name = ph_name, .interval = 3, .z = 10});
}

}  // namespace

YuanShenPage2::YuanShenPage2() = default;

YuanShenPage2::~YuanShenPage2() = default;

// Null without a window, so the node updates on this page can run on a missing node without a
// check of their own.
engine::Node* YuanShenPage2::Find(std::string_view name) const { return view ? view->GetNode(name) : nullptr; }

int YuanShenPage2::LineLevel(int line) const {
  const SlotForgeEntry* e = EquipForgeData::Instance ? EquipForgeData::Instance->GetYuanShenEqData(line) : nullptr;
  // A line without an entry reads as level 0; FlushView checks for the entries separately before
  // it relies on this.
  return e ? e->lv : 0;
}

YuanShenSkillCell* YuanShenPage2::GetSkillCell(int i) const {
  // Cells are counted from 1 here and stored from 0; another index gives null.
  return i >= 1 && i <= 2 ? skill_cells[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

YuanShen_BtnCell* YuanShenPage2::GetBall(int line, int index) const {
  if (line < 1 || line > kLines) return nullptr;
  const auto& row = balls[static_cast<std::size_t>(line - 1)];
  // The row's real size is the limit, so an empty row, as after DeleteMe, gives null for each
  // index.
  return index >= 1 && index <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

void YuanShenPage2::InitPage(XuiBaseView* v) {
  // A second set-up on the same layout lets the first go, so no cell is left behind.
  if (view) DeleteMe();
  view = v;
  if (!view) return;
  CreateViewElement();
  BindEvents();
  // The selection comes last because it ends in FlushView, which fills the cells and lists created
  // above.
  SelectLine(1);
}

void YuanShenPage2::CreateViewElement() {
  if (engine::Node* panel = Find("layout_2_power")) {
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_power_2");
    role_cap = NumberBar::Create();
    role_cap->SetName("talent_power");
    role_cap->SetRootPath(ResPath::GetCommonPath("num_100_"));
    role_cap->SetSpace(-2);
    role_cap->SetGravity(NumberBarGravity::Center);
    role_cap->SetNumber(100);
    // Without a placeholder the digits are still made and added, just not positioned.
    if (ph) role_cap->SetPosition(ph->x, ph->y);
    panel->AddChild(role_cap, 10);
  }
  if (auto* pane = dynamic_cast<engine::Layout*>(Find("closePane"))) {
    pane->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    pane->SetBackGroundColor({0, 0, 0});
    pane->SetBackGroundColorOpacity(204);
    pane->SetVisible(false);
    XUI::AddClickEventListener(pane, [this](engine::Node*) { CloseTalentTip(); });
    // The hidden layer must not take touches; opening and closing the tip switch its touch and
    // visibility together.
    pane->SetTouchEnabled(false);
  }
  // The window's close button stays above the dark layer of the talent tip.
  if (engine::Node* frame = Find("layout_common_frame")) frame->SetLocalZOrder(999);
  if (engine::Node* pane = Find("fuWenPane")) {
    rune_eff = engine::AnimSprite::Create();
    rune_eff->SetName("fuwen_eff");
    const engine::Size s = pane->GetContentSize();
    // The effect sits in the middle of its pane: a pane of 100 by 80 puts it at 50, 40. It stays
    // hidden until UpdateRuneEmblem has an effect to play.
    rune_eff->SetPosition(s.width / 2, s.height / 2);
    rune_eff->SetVisible(false);
    pane->AddChild(rune_eff, 10);
  }
  for (int i = 1; i <= kLines; ++i) {
    if (engine::Node* hint = Find("layout_firstBall_" + std::to_string(i))) hint->SetLocalZOrder(900);
    // The line layouts start hidden, and SelectLine then shows the one chosen.
    Show(Find("layout_" + std::to_string(i)), false);
  }
  // Both skill cells are built from the template of the first placeholder; the second supplies
  // just a position.
  const json skill_tpl = view->GetPlaceholder("skillCellPane1").value_or(XuiPlaceholder{}).template_node;
  for (int i = 1; i <= 2; ++i) {
    const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("skillCellPane" + std::to_string(i));
    engine::Node* host = Find("layout_page2");
    // A skipped cell leaves its slot null, which FlushView allows for.
    if (!ph || !host) continue;
    auto cell = engine::MakeRef<YuanShenSkillCell>(skill_tpl);
    cell->Build();
    cell->SetName("talent_skill_" + std::to_string(i));
    cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    host->AddChild(cell, 20);
    skill_cells[static_cast<std::size_t>(i - 1)] = cell;
  }
  // The list's own placeholder carries the button template.
  line_list = MakeLayoutList<YuanShenBtnCell>(
      *view, Find("layout_page2"), "ph_btn_list", "ph_btn_list",
      {.name = "talent_line_list", .interval = 6, .direction = ListView::Direction::Horizontal, .z = 10});
  if (line_list) {
    // The list's index is used directly as the line number, so the labels must stay in line order
    // starting at 1.
    line_list->SetSelectCallBack([this](BaseRender*, int index) { SelectLine(index); });
    std::vector<std::string> labels;
    for (int i = 1; i <= kLines; ++i) labels.push_back(LineLabel(i));
    line_list->SetDataList(labels);
  }
  cur_attr_list = MakeAttrList(view, "ph_cur_attr_2", "layout_page2");
  tip_attr_list = MakeAttrList(view, "ph_tip_attr", "tianFuTipsPane");
  const json ball_tpl = view->GetPlaceholder("ph_ball_item").value_or(XuiPlaceholder{}).template_node;
  for (int line = 1; line <= kLines; ++line) {
    engine::Node* host = Find("layout_" + std::to_string(line));
    auto& row = balls[static_cast<std::size_t>(line - 1)];
    row.clear();
    for (int k = 1; k <= kBalls; ++k) {
      const std::string name = kBallPrefix[line - 1] + std::to_string(k);
      const std::optional<XuiPlaceholder> ph = view->GetPlaceholder(name);
      auto cell = engine::MakeRef<YuanShen_BtnCell>(ball_tpl);
      cell->Build();
      cell->SetName("ball_" + std::to_string(line) + "_" + std::to_string(k));
      if (ph) cell->SetPosition(ph->x, ph->y);
      if (host) host->AddChild(cell, 10);
      // A ball joins the row even without a placeholder, so row[k - 1] remains the ball of level
      // k.
      row.push_back(cell);
    }
  }
}

void YuanShenPage2::BindEvents() {
  // Dropping the earlier bindings first keeps a repeated call from handling each event twice.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(EquipForgeEventType::YuanShen_DataBack, [this] { FlushView(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(EquipForgeEventType::YuanShen_BTN_CLICK,
                                                 [this](const TalentBall& ball) { OpenTalentTip(ball); }));
  if (RoleData::Instance)
    role_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Other role attributes do not affect this page. A new point count can change whether the
      // next level is affordable, so the whole page is flushed as well as the number.
      if (key != OBJ_ATTR::PROP_ACTOR_GENIUS_POINT) return;
      if (auto* t = dynamic_cast<engine::Text*>(Find("text_tianfu")))
        t->SetString(std::to_string(RoleAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT)));
      FlushView();
    });
  XUI::AddClickEventListener(Find("btn_up2"), [this](engine::Node*) { OnClickUp(); });
  XUI::AddClickEventListener(Find("btn_reset2"), [this](engine::Node*) { OnClickReset(); });
  XUI::AddClickEventListener(Find("btn_help2"), [this](engine::Node*) { OnClickHelp(); });
}

void YuanShenPage2::SelectLine(int line) {
  if (!view || line < 1 || line > kLines) return;
  // FlushView at the end reads selectIndex, so it has to be set before that call.
  selectIndex = line;
  if (line_list) line_list->ChangeToIndex(line);
  for (int i = 1; i <= kLines; ++i) Show(Find("layout_" + std::to_string(i)), i == line);
  SetRich(Find("text_cur_Role_att2"),
          FormatText("%s需%s属性才可释放", Language::Get("YuanShen", "skill_text", line).value_or(""),
                     Language::Get("YuanShen", "role_attr_text", line).value_or("")));
  if (auto* bg = dynamic_cast<engine::ImageView*>(Find("leftbg2")))
    bg->LoadTexture(ResPath::GetBigPainting("yuanshen_bg" + std::to_string(line + 1), true));
  FlushView();
}

void YuanShenPage2::FlushView() {
  if (!view || !EquipForgeData::Instance) return;
  // Every line's entry is needed: before the server's talent data the page keeps its state.
  for (int line = 1; line <= kLines; ++line)
    if (!EquipForgeData::Instance->GetYuanShenEqData(line)) return;
  const int lv = LineLevel(selectIndex);
  if (auto* img = dynamic_cast<engine::ImageView*>(Find("img_step_2")))
    img->LoadTexture(ResPath::GetCommon("step_" + std::to_string(lv)));
  auto* up = dynamic_cast<engine::Button*>(Find("btn_up2"));
  if (auto* reset = dynamic_cast<engine::Button*>(Find("btn_reset2"))) {
    // At level 0 there is nothing to give back, so reset is disabled.
    reset->SetEnabled(lv > 0);
    reset->SetBright(lv > 0);
  }
  if (up) up->SetTitleText(lv == 0 ? "激 活" : "升 级");
  // The glow starts off on each flush and comes back only if the next cost is covered; otherwise a
  // glow from another line could remain.
  SetBtnEffect(false);
  // A line without level rows counts as at its top.
  const int top = EquipForgeData::Instance->GetYuanShenCfgTianfuMaxNumByIndex(selectIndex).value_or(0);
  const std::optional<int> next = NextLevel(lv);
  // With level 3 and a top of 5 this is the cost of level 4; at level 5 there is none. A level row
  // without a cost also ends up in the branch that disables the button.
  const std::optional<ServerConsume> cost = next && *next <= top ? LevelCost(selectIndex, *next) : std::nullopt;
  if (cost) {
    const bool covered = RoleAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT) >= cost->count;
    const COLOR3B& c = covered ? COLOR3B::GREEN : COLOR3B::RED;
    SetRich(Find("txt_cost_2"), Coloured(ColourHex(c), std::to_string(cost->count)));
    // Money kinds are listed as items from 10000 up, so type 3 is item 10003.
    ItemConfigPtr money = ItemData::Config(10000 + cost->type);
    SetRich(Find("text_costName2"), "消耗" + (money ? money->name : std::string()) + "：");
    if (covered) SetBtnEffect(true);
    if (up) {
      up->SetEnabled(true);
      up->SetBright(true);
    }
  } else {
    SetRich(Find("txt_cost_2"), "");
    SetRich(Find("text_costName2"), "已经达到最高级");
    if (up) {
      up->SetEnabled(false);
      up->SetBright(false);
    }
  }
  std::vector<CfgAttr> joined;
  bool all_zero = true;
  for (int line = 1; line <= kLines; ++line) {
    const int m = LineLevel(line);
    if (m > 0) all_zero = false;
    const auto& row = balls[static_cast<std::size_t>(line - 1)];
    // At level 3, balls 1 to 3 get state 1 and the later ones state 0, which the ball cell draws
    // grey.
    for (int k = 1; k <= static_cast<int>(row.size()); ++k)
      row[static_cast<std::size_t>(k - 1)]->SetData(TalentBall{k <= m ? 1 : 0, line, k});
    // There is one link image fewer than there are balls, so this loop stops before kBalls.
    for (int k = 1; k < kBalls; ++k) Show(Find(kLinePrefix[line - 1] + std::to_string(k)), k <= m);
    if (m > 0) {
      const std::vector<CfgAttr> attrs = LineAttrs(line, m);
      // The attributes of each activated line are joined, so the list and the power below are
      // totals over the lines, not values of the selected one.
      joined.insert(joined.end(), attrs.begin(), attrs.end());
    }
  }
  if (!joined.empty()) {
    if (cur_attr_list) cur_attr_list->SetDataList(Lines(joined));
    Show(Find("txt_not_active_2"), false);
    const int job = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
    const double power = EquipData::Instance
                             ? EquipData::Instance->GetFightNumByAttrs(job, CommonDataManager::ToAttrRecords(joined))
                             : 0;
    // The clamp keeps the power from going below 0 and within what the integer cast can hold.
    if (role_cap) role_cap->SetNumber(static_cast<std::int64_t>(std::clamp<double>(power, 0, 1e15)));
  } else {
    // The empty list removes old lines, which matters when a reset brings the last active line
    // back to 0.
    if (cur_attr_list) cur_attr_list->SetDataList(std::vector<RoleData::AttrStr>{});
    Show(Find("txt_not_active_2"), true);
    if (role_cap) role_cap->SetNumber(0);
  }
  // Each skill of the line shows its highest level reached, or its first one greyed.
  std::vector<EquipForgeData::TalentSkill> shown;
  auto line_it = EquipForgeData::yuanshen_skill_info.find(selectIndex);
  if (line_it != EquipForgeData::yuanshen_skill_info.end()) {
    for (const auto& [id, items] : line_it->second) {
      if (items.empty()) continue;
      const EquipForgeData::TalentSkill* pick = &items.front();
      // The last match wins, so the items must be sorted by rising needLevel. With needs of 3, 6
      // and 9, level 7 picks the item of 6; level 2 matches none and keeps the item of 3.
      for (const auto& item : items)
        if (item.needLevel <= lv) pick = &item;
      shown.push_back(*pick);
    }
  }
  for (std::size_t i = 0; i < skill_cells.size(); ++i) {
    if (!skill_cells[i]) continue;
    // Cells without a skill are hidden, and skills beyond the number of cells are not shown.
    skill_cells[i]->SetVisible(i < shown.size());
    if (i < shown.size()) skill_cells[i]->SetData(shown[i]);
  }
  // The first-ball hints show while no line has a level, and the first activation hides them on
  // all lines.
  for (int i = 1; i <= kLines; ++i) Show(Find("layout_firstBall_" + std::to_string(i)), all_zero);
}

void YuanShenPage2::SetBtnEffect(bool on) { ShowButtonGlow(Find("btn_up2"), btn_eff, on); }

void YuanShenPage2::OnClickUp() {
  // The line is copied, so the answer to the question below applies to the line that was selected
  // when it was asked.
  const int line = selectIndex;
  // An active line is upgraded at once; just the first activation, from level 0, asks for
  // confirmation.
  if (LineLevel(line) > 0) {
    EquipForgeCtrl::EqpForgeDataReq(kType, line);
    return;
  }
  if (!active_alert) active_alert = MakeView<Alert>();
  // Level 1 is what activation buys, so the question quotes its cost, or 0 if the row has none.
  const std::optional<ServerConsume> cost = LevelCost(line, 1);
  active_alert->SetLableString(
      FormatText(Language::Text("YuanShen", "TianFuFristAlert"), cost ? cost->count : 0, LineLabel(line)));
  active_alert->SetOkFunc([line] { EquipForgeCtrl::EqpForgeDataReq(kType, line); });
  active_alert->Open();
}

void YuanShenPage2::OnClickReset() {
  const int line = selectIndex;
  const int lv = LineLevel(line);
  if (lv <= 0 || !EquipForgeData::Instance) return;
  // Before the server's first count the reset counter reads 0.
  const auto& counters = EquipForgeData::Instance->generalFunctionLeftTimes;
  const auto it = counters.find(1);
  const int n = it == counters.end() ? 0 : it->second;
  // The fee depends on the reset counter, and a counter without a fee row costs 0 in the question.
  const std::int64_t fee = EquipForgeData::Instance->GetYuanShenTianfuResetCost(n).value_or(0);
  const std::int64_t back = ResetReturn(line, lv).value_or(0);
  if (!reset_alert) reset_alert = MakeView<Alert>();
  reset_alert->SetLableString(FormatText(Language::Text("YuanShen", "TianFuResetAlert"), fee, back));
  // The captured line keeps the request on the line whose fee and return were quoted, whatever is
  // selected by then.
  reset_alert->SetOkFunc([line] { EquipForgeCtrl::SendEqForgeDataReset(kType, line); });
  reset_alert->Open();
}

void YuanShenPage2::OnClickHelp() {
  if (!DescTip::Instance) return;
  // Entry 2 holds the body and entry 1 the title.
  DescTip::Instance->SetContent(Language::Get("YuanShen", "TianfuTips", 2).value_or(""),
                                Language::Get("YuanShen", "TianfuTips", 1).value_or(""));
}

void YuanShenPage2::OpenTalentTip(const TalentBall& ball) {
  if (!view || ball.tab_index < 1 || ball.tab_index > kLines) return;
  // Ball k stands for level k of its line, so the ball's index serves as the level for both the
  // skill and the attributes.
  const std::optional<EquipForgeData::TalentSkill> skill = LevelSkill(ball.tab_index, ball.index);
  std::string skill_text;
  if (skill) {
    const std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(skill->skillId);
    skill_text = "技能：" + (cfg ? cfg->name : std::string());
  }
  SetRich(Find("get_skill_tips"), skill_text, 20);
  // The two backgrounds exclude each other: one for a level that grants a skill, the other for a
  // level that does not.
  Show(Find("tianfu_tips_bg"), skill.has_value());
  Show(Find("tianfu_tips_bg2"), !skill.has_value());
  engine::Node* pane = Find("tianFuTipsPane");
  if (YuanShen_BtnCell* cell = GetBall(ball.tab_index, ball.index); cell && pane && cell->GetParent()) {
    const engine::Vec2 at = cell->GetParent()->GetPosition();
    // The ball's x is relative to its line layout, so the layout's x is added: layout 100 and ball
    // 40 put the tip at 200. The tip's y stays as it is.
    pane->SetPosition(at.x + cell->GetPosition().x + 60, pane->GetPosition().y);
  }
  // With the line at level 3, ball 3 counts as activated and gets a green title; ball 4 does not
  // and gets a yellow one.
  const bool active = LineLevel(ball.tab_index) >= ball.index;
  SetRich(Find("label_tianfu_tips_title"),
          Coloured(active ? "00ff00" : "ffff00",
                   LineLabel(ball.tab_index) + std::to_string(ball.index) + (active ? "阶（已激活）" : "阶（未激活）")),
          20);
  if (tip_attr_list) tip_attr_list->SetDataList(Lines(LineAttrs(ball.tab_index, ball.index)));
  Show(pane, true);
  if (engine::Node* close = Find("closePane")) {
    // The dark layer now takes touches, so a tap on it closes the tip.
    close->SetVisible(true);
    close->SetTouchEnabled(true);
  }
}

void YuanShenPage2::CloseTalentTip() {
  Show(Find("tianFuTipsPane"), false);
  if (engine::Node* close = Find("closePane")) {
    close->SetVisible(false);
    close->SetTouchEnabled(false);
  }
}

void YuanShenPage2::UpdateRuneEmblem() {
  if (!rune_eff) return;
  // The emblem belongs to the rune window: until that feature is open, or when FunOpen does not
  // exist, it stays hidden.
  const bool open = FunOpen::Instance && FunOpen::Instance->CheckModalOpen(ViewName::RuneView).ok;
  if (!open) {
    rune_eff->SetVisible(false);
    return;
  }
  const int eff = RuneCtrl::GetFuWenEffId(RuneData::GetMyRuneData().runeData);
  // An id of 0 or less means no effect to play, so the animation is left alone and the sprite
  // hidden.
  if (eff > 0) {
    const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(eff));
    rune_eff->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  rune_eff->SetVisible(eff > 0);
  SetRich(Find("text_cur_Role_att1"), "当前             属性");
}

void YuanShenPage2::UpdateData(const json&) {
  // A tip left open from an earlier visit is closed before the page is redrawn.
  CloseTalentTip();
  if (auto* t = dynamic_cast<engine::Text*>(Find("text_tianfu")))
    t->SetString(std::to_string(RoleAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT)));
  FlushView();
  UpdateRuneEmblem();
  // The request goes last, so the page already shows the data at hand and does not wait for an
  // answer.
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendBarUpLevelReq(kType);
}

void YuanShenPage2::DeleteMe() {
  // Subscriptions go first, so that no event reaches the page while its cells are being taken
  // down.
  bindings_.clear();
  role_token_.Reset();
  for (auto& row : balls) {
    for (auto& cell : row)
      if (cell) cell->RemoveFromParent();
    row.clear();
  }
  for (auto& cell : skill_cells) {
    if (cell) cell->RemoveFromParent();
    cell = nullptr;
  }
  if (role_cap) role_cap->RemoveFromParent();
  role_cap = nullptr;
  active_alert.reset();
  reset_alert.reset();
  line_list.reset();
  cur_attr_list.reset();
  tip_attr_list.reset();
  btn_eff = nullptr;
  if (rune_eff) {
    rune_eff->Stop();
    rune_eff->RemoveFromParent();
  }
  rune_eff = nullptr;
  selectIndex = 1;
  // With view null, Find returns null and SelectLine and FlushView return at once, and InitPage
  // sees that there is nothing left to release.
  view = nullptr;
}
