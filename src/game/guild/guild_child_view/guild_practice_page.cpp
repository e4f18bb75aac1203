/*
 * Runs the practice tab: the type list, the chosen slot's present and next attributes, the
 * conditions and cost of its next level, the total power and the practice book pane. The selected
 * type and index are the state the methods share. Slot choices arrive by event at SelectSlot;
 * these, forge replies and two role attributes all lead to Refresh, which redraws from GuildData
 * and the config tables. The upgrade button only sends a request, and the reply brings the redraw.
 * InitPage comes before the rest, and DeleteMe takes down what it and Refresh made.
 */
#include "game/guild/guild_child_view/guild_practice_page.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "game/common/digit_set.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/compose/compose_data.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/events/object_event_type.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/login/agent_pay.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace gp = guild_practice;

namespace {

using guild_ui::OnClick;
using guild_ui::Show;

// activeCfg[31] of the special forge table: the practice book's price and diamonds.
struct BookCfg {
  int rmb = 0;
  std::int64_t diamond = 0;
};
std::optional<BookCfg> GetBookCfg() {
  TablePtr cfg = NamedTables::Get("PropertyStrongSpecialConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("activeCfg")) return std::nullopt;
  const nlohmann::json& active = (*cfg)["activeCfg"];
  const nlohmann::json* row = nullptr;
  // The table may hold activeCfg as an object with text keys or as an array, so both are tried;
  // another shape gives nothing and callers fall back on their own.
  if (active.is_object() && active.contains("31")) row = &active["31"];
  else if (active.is_array()) row = At1(active, gp::kBookType);
  if (!row || !row->is_object()) return std::nullopt;
  // The price is held within 0 and 1,000,000, so -5 becomes 0; the diamonds are passed on as read.
  return BookCfg{std::clamp(LooseInt<int>(*row, "rmb"), 0, 1'000'000), LooseInt<std::int64_t>(*row, "diamond")};
}

int Prof() { return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0; }

// The clamp comes before the cast, because casting a double too large for int64 is undefined. 9e15
// also lies below 2^53, where a double still holds every whole number exactly.
std::int64_t Power(int prof, const std::vector<AttrRecord>& attrs) {
  if (!EquipData::Instance || attrs.empty()) return 0;
  return static_cast<std::int64_t>(std::clamp(EquipData::Instance->GetFightNumByAttrs(prof, attrs), 0.0, 9e15));
}

// Bridges the record form to the one AddAttr and setMyJobAttrByAttr take; the two fields a record
// lacks are set to 0 and false.
std::vector<CfgAttr> ToCfg(const std::vector<AttrRecord>& attrs) {
  std::vector<CfgAttr> out;
  for (const AttrRecord& a : attrs) out.push_back({a.type, a.value, 0, false});
  return out;
}

std::unique_ptr<ListView> MakeList(GuildView& view, std::string_view ph_name, std::string_view host,
                                   RenderFactory factory, std::string name) {
  return MakeLayoutList(view, view.GetNode(host), ph_name, std::move(factory), {.name = name, .z = 2});
}

// Does nothing on an empty pointer, so DeleteMe can run before any list was built, as it does at
// the start of InitPage.
void Release(std::unique_ptr<ListView>& list) {
  if (list && list->GetView()) list->GetView()->RemoveFromParent();
  list.reset();
}

}  // namespace

// Adds up the attributes of every slot at its present level, across all types and not just the
// selected one. A slot whose level has no attribute row adds nothing.
std::vector<AttrRecord> GuildPracticePage::TotalAttrs() {
  std::vector<CfgAttr> sum;
  if (!GuildData::Instance) return {};
  for (const auto& [type, entries] : GuildData::Instance->GetOneGuildPracticeData())
    for (const SlotForgeEntry& e : entries)
      if (auto attrs = GuildData::GetOneGuildParcticeLvAttr(type, e.idx, e.lv))
        sum = CommonDataManager::AddAttr(sum, ToCfg(*attrs));
  return CommonDataManager::ToAttrRecords(sum);
}

// Works out what the upgrade area shows without touching the view. The row of the next level is
// used: at level 4 that is row 5. When the table ends at 4, row 4 still supplies conditions and
// cost, but show_upgrade is false. With neither row, has_row stays unset and the caller blanks the
// cost.
GuildPracticePage::UpgradeShow GuildPracticePage::ShowUpgrade(int type, int idx, const gp::Context& c) {
  UpgradeShow u;
  const int lv = GuildData::Instance ? GuildData::Instance->GetOneGuildPracticeLvByIdx(type, idx) : 0;
  // The check on INT32_MAX keeps lv + 1 from overflowing.
  TablePtr row = lv < INT32_MAX ? GuildData::GetOneGuildParcticeLvCond(type, idx, lv + 1) : nullptr;
  u.show_upgrade = row != nullptr;
  if (!row) row = GuildData::GetOneGuildParcticeLvCond(type, idx, lv);
  if (!row) return u;
  u.has_row = true;
  // Both conditions are optional. Each one present adds a line with its own result, and a single
  // failure is enough to turn met false.
  if (const auto gl = gp::ReadGuildLevel(*row)) {
    const bool ok = c.guild_level >= *gl;
    u.lines.push_back({FormatText(Language::Text("Guild", "GuildPracticeTypeOpenCond2"), *gl), ok});
    u.met = u.met && ok;
  }
  if (const auto need = gp::ReadSlotNeed(*row)) {
    const int have = GuildData::Instance ? GuildData::Instance->GetOneGuildPracticeLvByIdx(need->type, need->idx) : 0;
    const bool ok = have >= need->level;
    u.lines.push_back({FormatText(Language::Text("Guild", "GuildPracticeTypeOpenCond3"),
                                  gp::SlotAttrName(need->type, need->idx), need->level),
                       ok});
    u.met = u.met && ok;
  }
  u.cost = gp::ReadCost(*row);
  // Having exactly the cost is enough: 300 against 300 passes. The book type asks for the book as
  // well.
  u.remind = u.cost <= c.contribution && u.met && (type != gp::kBookType || c.has_book);
  return u;
}

void GuildPracticePage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  GuildPage::InitPage(view);
  if (!view) return;
  power_ = MakeDigitsAt(*view, "ph_total_power", "layout_guild_practice", ResPath::GetCommonPath("num_102_"),
                        "practice_power_num", NumberBarGravity::Center);
  if (power_) power_->SetNumber(0);
  type_list_ = MakeList(*view, "ph_practice_list", "layout_guild_practice", MakeRenderFactory<GuildPracticeRender>(),
                        "practice_type_list");
  if (type_list_) {
    type_list_->SetItemsInterval(4);
    type_list_->SetMargin(2);
  }
  cur_list_ = MakeList(*view, "ph_cur_attr_list", "layout_guild_practice", MakeRenderFactory<GuildPracticeAttrRender>(),
                       "practice_cur_attr_list");
  next_list_ = MakeList(*view, "ph_next_attr_list", "layout_guild_practice",
                        MakeRenderFactory<GuildPracticeAttrRender>(), "practice_next_attr_list");
  SetUpBookPane();
  // Each set-up starts again on the first slot of the first type; a choice made earlier is not
  // kept.
  select_type_ = gp::kFirstType;
  select_idx_ = 1;
  OnClick(view, "btn_up_practice", [this] { OnClickUpgrade(); });
  OnClick(view, "btn_close_book_pane", [this] { ShowBookPane(false); });
  OnClick(view, "layout_btn_buy", [this] { OnClickBuy(); });
  // The three handlers capture this page, so their bindings are members that DeleteMe clears.
  click_change_ = ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_PRACTICE_CLICK_CHAGNE,
                                                        [this](int type, int idx) { SelectSlot(type, idx); }));
  data_back_ = ScopedBinding(
      GlobalEventSystem::Bind(EquipForgeEventType::Guild_Practice_DataBack, [this](int, bool play) { Refresh(play); }));
  attr_change_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // Other role attributes are ignored, which spares a full redraw at each of their changes.
        if (key == OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME || key == OBJ_ATTR::ACTOR_GUILD_CON) Refresh();
      }));
}

// Fills the parts of the book pane that do not depend on the selected slot, so it runs once per
// set-up and Refresh leaves them alone. Missing config shows as 0 for price and diamonds.
void GuildPracticePage::SetUpBookPane() {
  GuildView* view = view_;
  const std::optional<BookCfg> book = GetBookCfg();
  const std::optional<ComposeAttrList> attrs = ComposeData::GetComposeJueXingAttrCfg(kBookAttrKey);
  std::vector<AttrRecord> records;
  if (attrs)
    for (const auto& a : *attrs) records.push_back({a.type, static_cast<double>(a.value)});
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_book_attr_grid")) {
    if (engine::Node* parent = view->GetNode("layout_guild_practice_book")) {
      book_grid_ = std::make_unique<GridScroll>();
      // Each cell takes half the placeholder's width, so two fit side by side: 400 wide gives
      // cells of 200.
      book_grid_->Create(parent, ph->x, ph->y, ph->w, ph->h, 2, ph->w / 2, GuildPracticeAttrRender::kH,
                         MakeRenderFactory<GuildPracticeAttrRender>(), 2);
      if (book_grid_->GetView()) book_grid_->GetView()->SetName("practice_book_attr_grid");
      book_grid_->SetDataList(CommonDataManager::setMyJobAttrByAttr(ToCfg(records), Prof(), false));
    }
  }
  book_power_ = MakeDigitsAt(*view, "ph_book_power", "layout_guild_practice_book", ResPath::GetCommonPath("num_102_"),
                             "practice_book_power_num", NumberBarGravity::Center);
  if (book_power_) book_power_->SetNumber(Power(Prof(), records));
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_book_price")) {
    if (engine::Node* parent = view->GetNode("layout_btn_buy")) {
      price_ = NumberBar::Create();
      price_->SetName("practice_book_price_num");
      price_->SetRootPath(DigitSetPrefix(ResPath::GetPetGift("gift_num_")));
      price_->SetGravity(NumberBarGravity::Right);
      price_->SetPosition(ph->x, ph->y);
      price_->SetNumber(book ? book->rmb : 0);
      parent->AddChild(price_, 20);
    }
  }
  if (auto* t = view->GetNode<engine::Text>("gold_num")) t->SetString(std::to_string(book ? book->diamond : 0));
  if (engine::Node* img = view->GetNode("img_practice_book")) {
    // The image belongs to the layout and outlives a set-up; without this stop a second InitPage
    // would run two jumps at once.
    img->StopAllActions();
    using namespace engine;
    // The zero offset brings the image back to its place after each one-second hop, so it does not
    // drift.
    img->RunAction(RepeatForever::Create(JumpBy::Create(1.0, {0, 0}, 28, 1)));
  }
}

// The pane is closed on every update and opened again only when the parameters hold OpenBookPane.
// The key's presence decides; its value is not read.
void GuildPracticePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  ShowBookPane(false);
  Refresh();
  if (param_t.is_object() && param_t.contains("OpenBookPane")) ShowBookPane(true);
}

void GuildPracticePage::ShowBookPane(bool on) { Show(view_, "layout_guild_practice_book", on); }

// The node's own visibility is the only record of the pane's state; without a view or node it
// counts as hidden.
bool GuildPracticePage::IsBookPaneShown() const {
  engine::Node* n = view_ ? view_->GetNode("layout_guild_practice_book") : nullptr;
  return n && n->IsVisible();
}

void GuildPracticePage::SelectSlot(int type, int idx) {
  // A type or index out of range leaves the old selection in place, so Refresh never looks up a
  // slot outside these bounds.
  if (type < gp::kFirstType || type > gp::kBookType || idx < 1 || idx > gp::kSlots) return;
  select_type_ = type;
  select_idx_ = idx;
  Refresh();
}

// Redraws the whole tab for the selected slot; play also runs the upgrade effect once, which a
// forge reply can ask for.
void GuildPracticePage::Refresh(bool play) {
  if (!view_) return;
  if (play) {
    engine::Node* panel = view_->GetNode("layout_guild_practice");
    // The effect is made on first use and kept. Stopping it before setting the animation lets a
    // quick second upgrade play from the start.
    if (!up_effect_ && panel) {
      up_effect_ = HandleRenderUnit::CreateEffect({}, panel, 999);
      if (up_effect_) up_effect_->SetName("practice_up_effect");
    }
    if (up_effect_) {
      up_effect_->SetPosition(kEffectX, kEffectY);
      up_effect_->Stop();
      const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(kUpEffect));
      up_effect_->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
    }
  }
  if (type_list_) {
    std::vector<GuildPracticeRow> rows;
    // Every row carries the selection as well, so a new choice reaches the rows only by setting
    // the list again.
    for (int t = gp::kFirstType; t <= gp::kBookType; ++t) rows.push_back({t, select_type_, select_idx_});
    type_list_->SetDataList(rows);
  }
  // Read once here, so that the cost text, the reminder and the book buttons agree with each
  // other.
  const gp::Context c = gp::Context::Now();
  const int lv = GuildData::Instance ? GuildData::Instance->GetOneGuildPracticeLvByIdx(select_type_, select_idx_) : 0;
  const int prof = Prof();
  const auto cur = GuildData::GetOneGuildParcticeLvAttr(select_type_, select_idx_, lv);
  if (cur_list_)
    cur_list_->SetDataList(cur ? CommonDataManager::setMyJobAttrByAttr(ToCfg(*cur), prof, false)
                               : std::vector<GuildPracticeAttrLine>{});
  // No attribute row at the present level means an empty list with this text in its place; below,
  // a missing next row does the same with practiceMaxText.
  Show(view_, "practiceNotText", !cur);
  const auto next = lv < INT32_MAX ? GuildData::GetOneGuildParcticeLvAttr(select_type_, select_idx_, lv + 1)
                                   : std::optional<std::vector<AttrRecord>>{};
  if (next_list_)
    next_list_->SetDataList(next ? CommonDataManager::setMyJobAttrByAttr(ToCfg(*next), prof, true)
                                 : std::vector<GuildPracticeAttrLine>{});
  Show(view_, "practiceMaxText", !next);
  if (power_) power_->SetNumber(Power(prof, TotalAttrs()));

  const UpgradeShow u = ShowUpgrade(select_type_, select_idx_, c);
  // Lines fill from the top: if only the slot condition exists, it lands in open_cond_1. The
  // unused line is cleared, or it would keep the text of the slot shown before.
  for (int i = 1; i <= 2; ++i) {
    auto* line = view_->GetNode<engine::RichText>("open_cond_" + std::to_string(i));
    if (!line) continue;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (k < u.lines.size())
      RichTextUtil::ParseRichText(line, RichTextUtil::Escape(u.lines[k].first), 20,
                                  Str2C3b(u.lines[k].second ? gp::kGreen : gp::kRed));
    else RichTextUtil::ParseRichText(line, "", 20);
  }
  Show(view_, "layout_upgrade", u.show_upgrade);
  if (auto* cost = view_->GetNode<engine::Text>("donate_consume")) {
    // Reads as owned over needed, so 250 against a cost of 300 gives 250/300 in red.
    cost->SetString(u.has_row ? std::to_string(c.contribution) + "/" + std::to_string(u.cost) : std::string());
    const COLOR3B colour = u.cost <= c.contribution ? COLOR3B::GREEN : COLOR3B::RED;
    cost->SetTextColor({colour.r, colour.g, colour.b});
  }
  Show(view_, "layout_btn_buy", !c.has_book);
  Show(view_, "buy_state", c.has_book);
  Show(view_, "up_remind", u.has_row && u.remind);
}

// Sends just the selected slot; the new level shows once Guild_Practice_DataBack arrives and calls
// Refresh.
void GuildPracticePage::OnClickUpgrade() { EquipForgeCtrl::EqpForgeDataReq(select_type_, select_idx_); }

void GuildPracticePage::OnClickBuy() {
  const std::optional<BookCfg> book = GetBookCfg();
  GameVoManager* vo = GameVoManager::Instance;
  const std::int64_t role_id = vo ? vo->GetUserVo().GetNowRole() : 0;
  const std::string role_name = vo && vo->HasMainRoleVo() ? vo->GetMainRoleVo().name : std::string();
  const int server_id = vo ? vo->GetUserVo().real_server_id : 0;
  // Payment starts only with a role id, a role name, a server id and a book row; if one is
  // lacking, the player gets a message and nothing is sent.
  if (role_id <= 0 || role_name.empty() || server_id <= 0 || !book) {
    SysMsgCtrl::Float("充值操作失败！");
    return;
  }
  AgentPay(role_id, role_name, book->rmb, server_id);
}

void GuildPracticePage::DeleteMe() {
  // Bindings go first, so no event can start a Refresh on a half-dismantled page.
  click_change_ = ScopedBinding();
  data_back_ = ScopedBinding();
  attr_change_ = ScopedBinding();
  Release(type_list_);
  Release(cur_list_);
  Release(next_list_);
  if (book_grid_ && book_grid_->GetView()) book_grid_->GetView()->RemoveFromParent();
  book_grid_.reset();
  // Each bar leaves its parent before its pointer is cleared, so a later set-up does not draw new
  // digits over old ones. A bar whose placeholder was absent is null and skipped.
  for (auto* bar : {&power_, &book_power_, &price_}) {
    if (*bar) (*bar)->RemoveFromParent();
    bar->reset();
  }
  if (up_effect_) up_effect_->RemoveFromParent();
  up_effect_.reset();
  GuildPage::DeleteMe();
}
