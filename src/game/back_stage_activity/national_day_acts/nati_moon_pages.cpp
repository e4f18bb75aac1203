/*
 * Drives two activity pages, moon sign-up and moon worship, together with the row cells their
 * lists use. InitPage clears any earlier build, creates the widgets, binds clicks and events, then
 * draws whatever data is already held; UpdateData writes the description and asks for fresh data.
 * Server state is not kept in the pages: each redraw reads it again from the activity data and
 * returns early when the view, configuration or data is absent. Clicks go out through Operate with
 * an activity id, an index and an operation type. DeleteMe ends the events before it drops the
 * widgets, because the callbacks hold a bare pointer to the page.
 */
#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/moon_signup_kind.h"
#include "game/back_stage_activity/kinds/moon_worship_kind.h"
#include "game/back_stage_activity/national_day_acts/nati_task_rows.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/layout_list.h"
#include "game/common/panel_close_layer.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/achievement_event_type.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// Creating, opening and closing the full-moon panel all look it up by this one name.
constexpr const char* kFullPanel = "layout_moonworship_full";

// A null button is skipped, so callers pass lookup results straight in. Brightness follows the
// enabled flag, which makes a disabled button look disabled; a call that only hides a button
// leaves it enabled.
void SetButton(engine::Button* b, bool shown, bool enabled = true) {
  if (!b) return;
  b->SetVisible(shown);
  b->SetEnabled(enabled);
  b->SetBright(enabled);
}

// The first count of a consume list, the price the pages show.
std::int64_t FirstCount(const nlohmann::json* row, std::string_view key) {
  // A missing or empty list gives a price of 0. At counts from 1, so 1 is the first entry.
  const std::optional<nlohmann::json> list = bs_cfg::List(row, key);
  return list && !list->empty() ? bs_cfg::Int(bs_cfg::At(*list, 1), "count") : 0;
}

// Builds a list over the placeholder's position and size, as a child of the row. Without a
// placeholder it returns null, so users of the result test it before setting data.
std::unique_ptr<ListView> MakeCells(engine::Node* row, engine::Node* ph, double interval, int z) {
  if (!ph) return nullptr;
  auto cells = std::make_unique<ListView>();
  const engine::Size size = ph->GetContentSize();
  cells->Create(row, ph->GetPosition().x, ph->GetPosition().y, size.width, size.height, MakeRenderFactory<BaseCell>(),
                ListView::Direction::Horizontal, z);
  cells->SetItemsInterval(interval);
  return cells;
}

// Gives an empty reference when the parent or the placeholder is missing. The cell hangs on the
// parent as well as in the returned reference, so dropping the reference alone does not take it
// off the screen; the worship page's DeleteMe calls RemoveFromParent first.
engine::RefPtr<BaseCell> MakeCell(engine::Node* parent, engine::Node* ph, std::string name, int z) {
  engine::RefPtr<BaseCell> c;
  if (!parent || !ph) return c;
  c = engine::MakeRef<BaseCell>();
  c->Build();
  c->SetName(std::move(name));
  c->SetPosition(ph->GetPosition());
  parent->AddChild(c.get(), z);
  return c;
}

// Copies the achievement awards field by field, in order, into the record type that AwardsToItems
// takes.
std::vector<AwardRecord> AchieveAwards(const AchieveConfig& cfg) {
  std::vector<AwardRecord> out;
  for (const AchieveAward& a : cfg.awards) {
    AwardRecord r;
    r.type = a.type;
    r.id = a.id;
    r.count = a.count;
    r.bind = a.bind;
    out.push_back(r);
  }
  return out;
}

// Without a configuration the node is given an empty text instead of being left as it was.
void WriteDesc(XuiBaseView* view, int act_id, std::string_view node) {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  if (auto* r = Node<engine::RichText>(view, node))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
}

// Turns a day's state into its sort key, which is not the state itself: 3 becomes 1, 0 becomes 2,
// 2 becomes 3, and the rest, 1 included, become 0.
int DayGroup(int state) {
  switch (state) {
    case 3:
      return 1;
    case 0:
      return 2;
    case 2:
      return 3;
    default:
      return 0;
  }
}
}  // namespace

std::vector<BsDayRow> SortedDayRows(const nlohmann::json& award_list, const std::vector<int>& states) {
  std::vector<BsDayRow> rows;
  // Anything but an array gives no rows, which empties the list on the page.
  if (!award_list.is_array()) return rows;
  for (std::size_t i = 1; i <= award_list.size(); ++i) {
    const nlohmann::json* row = bs_cfg::At(award_list, i);
    BsDayRow r;
    // An unreadable entry becomes an empty object, so the day keeps its row and the later days
    // keep their numbers.
    r.config = row ? *row : nlohmann::json::object();
    // Days count from 1 and the states vector from 0, hence the shift; a states vector shorter
    // than the awards leaves the remaining days at 0.
    r.state = i <= states.size() ? states[i - 1] : 0;
    // The day number is stored before sorting because it is what the row later sends to the
    // server; the row's place in the list would name the wrong day.
    r.idx = static_cast<int>(i);
    rows.push_back(std::move(r));
  }
  // The sort must be stable to keep days in order within a group. States {2, 1, 3, 0} for days 1
  // to 4 give keys 3, 0, 1, 2, so the days are listed 2, 3, 4, 1.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BsDayRow& a, const BsDayRow& b) { return DayGroup(a.state) < DayGroup(b.state); });
  return rows;
}

// ---- Moon sign-up ----

NatiBackStageMoonSignupPage::~NatiBackStageMoonSignupPage() { DeleteMe(); }

void NatiBackStageMoonSignupPage::InitPage(XuiBaseView* view) {
  // Clearing first lets the page be initialised again without leaving old titles or bindings
  // behind.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // These stay hidden until data arrives, since OnShopItemUpdate returns before touching them when
  // there is none.
  for (const char* n :
       {"layout_moonsignup_result", "layout_moonsignup_praise", "img_moonsignup_tip1", "img_moonsignup_tip2"})
    Show(view_, n, false);
  day_list_ = MakeLayoutList<BackStageMoonSignupRender>(*view_, Node(view_, "layout_moonsignup"), "ph_moonsignup_list",
                                                        "ph_moonsignup_item",
                                                        {.name = "moonsignup_day_list", .interval = 2, .z = 5});
  if (day_list_) day_list_->SetJumpDirection(ListView::JumpEnd::Top);
  engine::Node* result = Node(view_, "layout_moonsignup_result");
  for (std::size_t k = 0; k < titles_.size(); ++k) {
    const std::string ph = "ph_moonsignup_title" + std::to_string(k + 1);
    engine::Node* place = Node(view_, ph);
    if (!result || !place) continue;
    const engine::Size size = place->GetContentSize();
    // Half the size is added to the placeholder's position to reach its middle: x 100 with width
    // 60 gives 130.
    titles_[k].Create(result, place->GetPosition().x + size.width / 2, place->GetPosition().y + size.height / 2,
                      std::to_string(kTitleEffects[k]),
                      {.name = "moonsignup_title" + std::to_string(k + 1), .size = size, .scale = 0.8, .z = 10},
                      [this, item = kTitleItems[k]] { OnClickTitle(item); });
  }
  InitEvent();
  OnShopItemUpdate();
}

// Claim and buy on the same side send the same request, operation 3 with the side as index; only
// the visible button differs. Praise sends operation 1 with the side.
void NatiBackStageMoonSignupPage::InitEvent() {
  struct Op {
    const char* node;
    int oper_type;
    int award_index;
  };
  for (Op op :
       {Op{"btn_moonsignup_claim1", 3, 1}, Op{"btn_moonsignup_buy1", 3, 1}, Op{"btn_moonsignup_claim2", 3, 2},
        Op{"btn_moonsignup_buy2", 3, 2}, Op{"btn_moonsignup_praise1", 1, 1}, Op{"btn_moonsignup_praise2", 1, 2}})
    XUI::AddClickEventListener(Node(view_, op.node),
                               [this, op](engine::Node*) { OnClickOperate(op.oper_type, op.award_index); });
  XUI::AddClickEventListener(Node(view_, "btn_moonsignup_help"), [this](engine::Node*) { OnHelp(); });
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::MOON_SIGNUP_DATA, [this] { OnShopItemUpdate(); }));
}

void NatiBackStageMoonSignupPage::RemoveEvent() { data_event_ = ScopedBinding(); }

// Runs from InitPage and from the destructor as well as on its own, so it has to cope with a page
// that was never built or is already cleared. The null view afterwards makes UpdateData and
// OnShopItemUpdate do nothing.
void NatiBackStageMoonSignupPage::DeleteMe() {
  RemoveEvent();
  day_list_.reset();
  for (Title& t : titles_) t.Delete();
  view_ = nullptr;
}

// The redraw does not happen here but in OnShopItemUpdate, when MOON_SIGNUP_DATA fires.
void NatiBackStageMoonSignupPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  WriteDesc(view_, ID::MOON_SIGNUP, "rich_moonsignup_des");
  AskData(ID::MOON_SIGNUP);
}

void NatiBackStageMoonSignupPage::OnShopItemUpdate() {
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsMoonSignupKind>().GetMoonSignupCfg() : nullptr;
  // A null configuration also covers missing activity data, so the pointer is only followed once
  // it is known to be set.
  if (!view_ || !cfg || !d->Kind<BsMoonSignupKind>().GetMoonSignupData()) return;
  const BsMoonSignupInfo& s = *d->Kind<BsMoonSignupKind>().GetMoonSignupData();
  const std::optional<nlohmann::json> days = bs_cfg::List(cfg, "awardList");
  if (day_list_)
    day_list_->SetDataList(SortedDayRows(days.value_or(nlohmann::json::array()),
                                         std::vector<int>(s.awards_info().begin(), s.awards_info().end())));
  const bool tips = s.today_signflg() == 0;
  Show(view_, "img_moonsignup_tip1", tips);
  Show(view_, "img_moonsignup_tip2", tips);
  SetText(view_, "txt_moonsignup_num1", std::to_string(s.num1()));
  SetText(view_, "txt_moonsignup_num2", std::to_string(s.num2()));
  // A result above 0 shows the result panel and exactly 0 the praise panel; a negative one shows
  // neither, and the method stops below.
  Show(view_, "layout_moonsignup_result", s.result() > 0);
  Show(view_, "layout_moonsignup_praise", s.result() == 0);
  if (s.result() <= 0) return;
  Show(view_, "img_moonsignup_win1", s.result() == 1);
  Show(view_, "img_moonsignup_win2", s.result() == 2);
  // One price serves both titles; it is read once from the first buyConsume entry.
  const std::int64_t price = FirstCount(bs_cfg::Field(cfg, "titleAward"), "buyConsume");
  for (int side : {1, 2}) {
    // Each side has its own state: 1 offers the claim, 0 offers the purchase with its price, and
    // any other value hides both buttons and blanks the price.
    const int state = side == 1 ? s.leftstate() : s.rightstate();
    const std::string n = std::to_string(side);
    SetButton(Node<engine::Button>(view_, "btn_moonsignup_claim" + n), state == 1);
    SetButton(Node<engine::Button>(view_, "btn_moonsignup_buy" + n), state == 0);
    SetText(view_, "txt_moonsignup_price" + n, state == 0 ? FormatText(Lang("MoonDiamondPrice"), price) : "");
  }
}

void NatiBackStageMoonSignupPage::OnClickOperate(int oper_type, int award_index) {
  // The order changes here: Operate takes the award index before the operation type.
  Operate(ID::MOON_SIGNUP, award_index, oper_type);
}

void NatiBackStageMoonSignupPage::OnHelp() {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::MOON_SIGNUP) : nullptr;
  if (DescTip::Instance) DescTip::Instance->SetContent(cfg ? cfg->act_desc : std::string(), {});
}

void NatiBackStageMoonSignupPage::OnClickTitle(int item_id) {
  if (!TipsCtrl::Instance) return;
  // Only an id and a count of 1 are needed, as the record serves just to open the item's tip.
  AwardRecord r;
  r.id = item_id;
  r.count = 1;
  TipsCtrl::Instance->OpenItem(ItemData::AwardToItem(r), EquipTip::FROM_NORMAL);
}

void BackStageMoonSignupRender::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(this, FindNode("ph_cell_list"), 2, 5);
  XUI::AddClickEventListener(FindNode("btn_claim"), [this](engine::Node*) { Send(); });
  XUI::AddClickEventListener(FindNode("btn_makeup"), [this](engine::Node*) { Send(); });
}

// The server tells a claim from a make-up by the day's state.
void BackStageMoonSignupRender::Send() {
  // The row is read at the click, not when the button was built, so a cell that has been given
  // another day sends that day's number.
  if (const auto* r = GetDataAs<BsDayRow>()) Operate(ID::MOON_SIGNUP, r->idx, 2);
}

void BackStageMoonSignupRender::OnFlush() {
  const auto* r = GetDataAs<BsDayRow>();
  if (!r) return;
  if (cells_) cells_->SetDataList(bs_cfg::Items(&r->config, "awards", "moon sign-up day"));
  if (auto* t = FindNode<engine::Text>("txt_day")) t->SetString(FormatText(Lang("MoonSignupDay"), r->idx));
  // State 1 shows the claim button, 3 the make-up button with its price, 2 the stamp; state 0
  // shows none of them.
  SetButton(FindNode<engine::Button>("btn_claim"), r->state == 1);
  SetButton(FindNode<engine::Button>("btn_makeup"), r->state == 3);
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(r->state == 2);
  if (auto* t = FindNode<engine::Text>("txt_price"))
    t->SetString(r->state == 3 ? FormatText(Lang("MoonDiamondPrice"), FirstCount(&r->config, "reConsume")) : "");
}

// ---- Moon worship ----

NatiBackStageMoonWorshipPage::~NatiBackStageMoonWorshipPage() { DeleteMe(); }

// The order matters: the widgets must exist before events can reach them, and the two drawing
// calls fill the shop and the tasks from separate sources.
void NatiBackStageMoonWorshipPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  CreateElement();
  InitEvent();
  OnShopItemUpdate();
  OnAchieveChange();
}

void NatiBackStageMoonWorshipPage::CreateElement() {
  engine::Node* page = Node(view_, "layout_moonworship");
  task_list_ = MakeLayoutList<BackStageMoonWorshipTaskRender>(*view_, page, "ph_moonworship_task_list",
                                                              "ph_moonworship_task_item",
                                                              {.name = "moonworship_task_list", .interval = 2, .z = 5});
  shop_list_ = MakeLayoutList<BackStageMoonWorshipShopRender>(
      *view_, page, "ph_moonworship_shop_list", "ph_moonworship_shop_item",
      {.name = "moonworship_shop_list", .interval = 8, .direction = ListView::Direction::Horizontal, .z = 5});
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsMoonWorshipKind>().GetMoonWorshipCfg() : nullptr;
  if (engine::Node* panel = Node(view_, kFullPanel)) {
    panel->SetVisible(false);
    // The high order draws the panel over its siblings on the page.
    panel->SetLocalZOrder(1000);
    const std::vector<ItemDataWrapper> awards =
        bs_cfg::Items(bs_cfg::Field(cfg, "fullMoonCfg"), "awards", "full-moon awards");
    for (std::size_t k = 0; k < full_cells_.size(); ++k) {
      full_cells_[k] = MakeCell(panel, Node(view_, "ph_moonworship_full_cell" + std::to_string(k + 1)),
                                "moonworship_full_cell" + std::to_string(k + 1), 10);
      if (!full_cells_[k]) continue;
      // There are two cells: with one award the second is hidden, and awards past the second are
      // not shown.
      full_cells_[k]->SetVisible(k < awards.size());
      if (k < awards.size()) full_cells_[k]->SetData(awards[k]);
    }
  }
  SetText(view_, "txt_moonworship_reset_l", Lang("MoonResetAfter"));
  SetText(view_, "txt_moonworship_full_cost",
          std::to_string(bs_cfg::Int(bs_cfg::Field(cfg, "fullMoonCfg"), "needValue")));
  if (engine::Node* moon = Node(view_, "img_moonworship_moon")) {
    moon_eff_ = HandleRenderUnit::CreateEffect(std::to_string(kMoonEffect), moon, 99, FrameTime::Effect,
                                               COMMON_CONSTS::MAX_LOOPS);
    // The effect starts hidden; OnShopItemUpdate shows it only while the full-moon state is 1.
    if (moon_eff_) moon_eff_->SetVisible(false);
  }
  // Cleared first so that a page built again without a usable itemId list does not go on counting
  // the former items. The first id feeds the cake count and the second the wine count.
  moon_items_ = {0, 0};
  if (const std::optional<nlohmann::json> ids = bs_cfg::List(cfg, "itemId"))
    for (std::size_t k = 0; k < moon_items_.size(); ++k)
      moon_items_[k] = static_cast<int>(bs_cfg::IntAt(*ids, k + 1).value_or(0));
  // Must follow the reading of the ids, which it uses to look up the bag.
  FlushCounts();
}

void NatiBackStageMoonWorshipPage::InitEvent() {
  struct Op {
    const char* node;
    int oper_type;
  };
  // Worship sends operation 1, refresh 3 and the full-moon reward 2.
  for (Op op : {Op{"btn_moonworship_worship", 1}, Op{"btn_moonworship_refresh", 3}, Op{"btn_moonworship_full_get", 2}})
    XUI::AddClickEventListener(Node(view_, op.node), [this, t = op.oper_type](engine::Node*) { OnClickOperate(t); });
  XUI::AddClickEventListener(Node(view_, "img_moonworship_moon"), [this](engine::Node*) { OnOpenFullAward(); });
  XUI::AddClickEventListener(Node(view_, "btn_moonworship_full_close"), [this](engine::Node*) { OnCloseFullAward(); });
  data_event_ = ScopedBinding(GlobalEventSystem::Bind(E::MOONWORSHIP_DATA_UPDATE, [this] { OnShopItemUpdate(); }));
  item_event_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE,
                                                      [this](const BagItemChange& c) { ItemDataChangeCallback(c); }));
  achieve_event_ =
      ScopedBinding(GlobalEventSystem::Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { OnAchieveChange(); }));
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
}

// The timer is cancelled along with the bindings, since its callback also points at this page.
void NatiBackStageMoonWorshipPage::RemoveEvent() {
  data_event_ = ScopedBinding();
  item_event_ = ScopedBinding();
  achieve_event_ = ScopedBinding();
  timer_.Cancel();
}

void NatiBackStageMoonWorshipPage::DeleteMe() {
  RemoveEvent();
  shop_list_.reset();
  task_list_.reset();
  // Each cell is taken off the panel before its reference is dropped, otherwise a later InitPage
  // would add new cells over the old ones.
  for (auto& c : full_cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  if (moon_eff_) moon_eff_->RemoveFromParent();
  moon_eff_.reset();
  view_ = nullptr;
}

void NatiBackStageMoonWorshipPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  WriteDesc(view_, ID::MOON_WORSHIP, "rich_moonworship_des");
  // The full-moon panel is closed on every update, so the page never comes up with it left open.
  OnCloseFullAward();
  AskData(ID::MOON_WORSHIP);
  // Draws the countdowns at once instead of waiting for the next tick.
  FlushTime();
}

void NatiBackStageMoonWorshipPage::OnShopItemUpdate() {
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsMoonWorshipKind>().GetMoonWorshipCfg() : nullptr;
  if (!view_ || !cfg || !d->Kind<BsMoonWorshipKind>().GetMoonWorshipData()) return;
  const BsMoonWorshipInfo& s = *d->Kind<BsMoonWorshipKind>().GetMoonWorshipData();
  const std::optional<nlohmann::json> lists = bs_cfg::List(cfg, "itemList");
  std::vector<BsMoonShopRow> shop;
  for (int i = 0; i < s.item_info_size(); ++i) {
    BsMoonShopRow r;
    r.info = s.item_info(i);
    r.index = i + 1;
    // The first index picks a list and the second an item in it, both from 1: 2 and 3 mean the
    // third item of the second list. They are tested before the cast because a negative number
    // would turn into a huge unsigned one.
    const nlohmann::json* list =
        lists && r.info.idx1() >= 1 ? bs_cfg::At(*lists, static_cast<std::size_t>(r.info.idx1())) : nullptr;
    const nlohmann::json* item = list && list->is_array() && r.info.idx2() >= 1
                                     ? bs_cfg::At(*list, static_cast<std::size_t>(r.info.idx2()))
                                     : nullptr;
    // An entry with no item record still gets its row, so the positions used for purchases stay in
    // step with the server's list.
    if (item) r.cfg = *item;
    shop.push_back(std::move(r));
  }
  if (shop_list_) shop_list_->SetDataList(shop);
  SetText(view_, "txt_moonworship_refresh_price", std::to_string(bs_cfg::Int(cfg, "itemResetMoney")));
  // A level below 1 counts as 1, which keeps both the picture name and the lookup in moonCfg
  // within range from below.
  const int lv = std::max(s.moon_lv(), 1);
  if (auto* moon = Node<engine::ImageView>(view_, "img_moonworship_moon"))
    moon->LoadTexture(ResPath::GetNationalDayPath("moon" + std::to_string(lv)));
  if (moon_eff_) moon_eff_->SetVisible(s.fullmoon_state() == 1);
  if (auto* b = Node<engine::Button>(view_, "btn_moonworship_full_get"))
    b->SetTitleText(Lang(s.fullmoon_state() == 2 ? "MoonFullGot" : "MoonFullGet"));
  const nlohmann::json* levels = bs_cfg::Field(cfg, "moonCfg");
  const std::int64_t total = bs_cfg::Int(
      levels && levels->is_array() ? bs_cfg::At(*levels, static_cast<std::size_t>(lv)) : nullptr, "totalExp");
  // With no positive total for the level the bar stays full and the total reads "--", which also
  // avoids dividing by zero.
  double pct = 100.0;
  std::string total_text = "--";
  if (total > 0) {
    // Experience 30 of 120 gives 25 percent. 150 of 120 is held at 100 on the bar, while the text
    // still reads 150/120.
    pct = std::clamp(static_cast<double>(s.cur_exp()) / static_cast<double>(total) * 100.0, 0.0, 100.0);
    total_text = std::to_string(total);
  }
  if (auto* bar = Node<engine::LoadingBar>(view_, "prog_moonworship")) bar->SetPercent(pct);
  SetText(view_, "txt_moonworship_exp", std::to_string(s.cur_exp()) + "/" + total_text);
  SetText(view_, "txt_moonworship_value", std::to_string(s.mymoon_value()));
  FlushTime();
}

std::vector<BsMoonTaskRow> NatiBackStageMoonWorshipPage::TaskRows(const nlohmann::json& cfg) {
  const nlohmann::json* tele = bs_cfg::Field(&cfg, "achieveTele");
  const std::optional<nlohmann::json> ids = bs_cfg::List(&cfg, "achieveList");
  std::vector<BsMoonTaskRow> out;
  // An id that cannot be read is skipped, but the others keep their position from the
  // configuration as index: if the second of three fails, the rows carry 1 and 3.
  for (std::size_t k = 1; ids && k <= ids->size(); ++k)
    if (const std::optional<std::int64_t> id = bs_cfg::IntAt(*ids, k))
      out.push_back(AchieveTaskRow<BsMoonTaskRow>(static_cast<int>(*id), static_cast<int>(k), tele));
  SortAchieveTaskRows(out);
  return out;
}

void NatiBackStageMoonWorshipPage::OnAchieveChange() {
  const BackStageActivityData* d = Data();
  const nlohmann::json* cfg = d ? d->Kind<BsMoonWorshipKind>().GetMoonWorshipCfg() : nullptr;
  if (!view_ || !cfg || !d->Kind<BsMoonWorshipKind>().GetMoonWorshipData() || !task_list_) return;
  // The rows are rebuilt as a whole, since a claim or a finished task can change the order as well
  // as the text.
  task_list_->SetDataList(TaskRows(*cfg));
}

void NatiBackStageMoonWorshipPage::ItemDataChangeCallback(const BagItemChange& change) {
  // A change that names no item may concern either of them, so it refreshes the counts; one naming
  // some other item is ignored.
  if (change.item_id && *change.item_id != moon_items_[0] && *change.item_id != moon_items_[1]) return;
  FlushCounts();
}

void NatiBackStageMoonWorshipPage::FlushCounts() {
  const ItemData* bag = ItemData::Instance;
  // Without a bag both counts read 0.
  SetText(view_, "txt_moonworship_cake", std::to_string(bag ? bag->GetItemNumInBagById(moon_items_[0]) : 0));
  SetText(view_, "txt_moonworship_wine", std::to_string(bag ? bag->GetItemNumInBagById(moon_items_[1]) : 0));
}

void NatiBackStageMoonWorshipPage::FlushTime() {
  BackStageActivityData* d = Data();
  if (!view_ || !d || !d->Kind<BsMoonWorshipKind>().GetMoonWorshipCfg() ||
      !d->Kind<BsMoonWorshipKind>().GetMoonWorshipData())
    return;
  // Both countdowns ask for fresh data once over, at most once a second, until new values come.
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  const std::optional<double> reset = d->Kind<BsMoonWorshipKind>().GetMoonWorshipResetTime();
  Show(view_, "layout_moonworship_reset", reset.has_value());
  if (reset) {
    const double left = *reset - Status::NowTime;
    // Only the text is held at 0; the test for the request below uses the real remainder, which
    // may be negative.
    SetText(view_, "txt_moonworship_reset", TimeUtil::FormatSecond2Str(std::max(left, 0.0)));
    // With the deadline at 100 and the clock at 99.9995, the remainder 0.0005 is within the
    // allowance, so the request goes out on this tick and not the next.
    if (left <= 1e-3) d->RequestActDataThrottled(ID::MOON_WORSHIP);
  }
  // Left empty when there is no refresh time, so the write below clears an old countdown.
  std::string refresh;
  if (const std::optional<double> at = d->Kind<BsMoonWorshipKind>().GetMoonWorshipRefreshTime()) {
    const double left = *at - Status::NowTime;
    if (left <= 1e-3) d->RequestActDataThrottled(ID::MOON_WORSHIP);
    const std::string cd = TimeUtil::FormatSecond2Str(std::max(left, 0.0));
    if (!cd.empty()) refresh = cd + Lang("MoonShopRefreshAfter");
  }
  SetText(view_, "txt_moonworship_refresh", refresh);
  SetText(view_, "txt_moonworship_rest_time", d->GetActRemainTimeStrByActId(ID::MOON_WORSHIP).first);
}

// These operations belong to the page as a whole, so the index is fixed at 1; a purchase, which
// needs a real index, is sent by the shop row.
void NatiBackStageMoonWorshipPage::OnClickOperate(int oper_type) { Operate(ID::MOON_WORSHIP, 1, oper_type); }

void NatiBackStageMoonWorshipPage::OnOpenFullAward() { ShowClosablePanel(Node(view_, kFullPanel)); }

void NatiBackStageMoonWorshipPage::OnCloseFullAward() { Show(view_, kFullPanel, false); }

BaseCell* NatiBackStageMoonWorshipPage::GetFullCell(int n) const {
  // Cells are numbered from 1 here; other numbers give null, as does a cell whose placeholder was
  // not found.
  return n >= 1 && n <= 2 ? full_cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void BackStageMoonWorshipShopRender::CreateChild() {
  BuildFromLayout();
  cell_ = MakeCell(this, FindNode("ph_cell"), "moonshop_cell", 5);
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) {
    // Buying is operation 4 with the entry's position in the shop, not an item id.
    if (const auto* r = GetDataAs<BsMoonShopRow>()) Operate(ID::MOON_WORSHIP, r->index, 4);
  });
}

void BackStageMoonWorshipShopRender::OnFlush() {
  const auto* r = GetDataAs<BsMoonShopRow>();
  if (!r) return;
  // The item helper reads a list, so the single record is wrapped in an array of one; a row
  // without a record gives an empty array.
  const nlohmann::json one = r->cfg ? nlohmann::json::array({*r->cfg}) : nlohmann::json::array();
  const std::vector<ItemDataWrapper> item = bs_cfg::Items(&one, "moon shop item");
  if (cell_) {
    // Cleared explicitly, because the cell would otherwise go on showing the item of the row it
    // held before.
    if (item.empty()) cell_->ClearData();
    else cell_->SetData(item.front());
  }
  if (auto* t = FindNode<engine::Text>("txt_price"))
    t->SetString(r->cfg ? std::to_string(bs_cfg::Int(&*r->cfg, "moonValue")) : "");
  // The button stays visible; a state of 1 or more only greys it out.
  SetButton(FindNode<engine::Button>("btn_buy"), true, r->info.state() < 1);
  if (auto* stamp = FindNode<engine::ImageView>("img_stamp")) {
    // Positions from 6 on carry a stamp, numbered from 1: position 6 loads moonstamp1 and position
    // 7 moonstamp2.
    stamp->SetVisible(r->index >= 6);
    if (r->index >= 6) stamp->LoadTexture(ResPath::GetNationalDayPath("moonstamp" + std::to_string(r->index - 5)));
  }
}

void BackStageMoonWorshipTaskRender::CreateChild() {
  BuildFromLayout();
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    cells_[k] = MakeCell(this, FindNode("ph_cell" + std::to_string(k + 1)), "task_cell" + std::to_string(k + 1), 10);
    if (cells_[k]) cells_[k]->SetScale(0.8);
  }
  XUI::AddClickEventListener(FindNode("btn_1"), [this](engine::Node*) {
    // The reward is asked for by achievement id through the achievement controller, not through
    // the activity's Operate.
    if (const auto* r = GetDataAs<BsMoonTaskRow>(); r && AchieveCtrl::Instance)
      AchieveCtrl::Instance->SendAchieveRewardReq(r->config.id);
  });
  XUI::AddClickEventListener(FindNode("btn_2"), [this](engine::Node*) {
    if (const auto* r = GetDataAs<BsMoonTaskRow>()) GoToAchieveTaskTarget(r->teleId);
  });
}

void BackStageMoonWorshipTaskRender::OnFlush() {
  const auto* r = GetDataAs<BsMoonTaskRow>();
  if (!r) return;
  auto* claim = FindNode<engine::Button>("btn_1");
  auto* go = FindNode<engine::Button>("btn_2");
  // Both buttons are hidden first and at most one is shown again below, so nothing remains from
  // the row's earlier state.
  SetButton(claim, false);
  SetButton(go, false);
  const int need = r->config.conds.empty() ? 0 : r->config.conds.front().count;
  // Either the finish flag or a count that reaches the first condition's goal completes the task:
  // 5 of 5 does so even without the flag. A task with no conditions relies on the flag alone,
  // since its goal of 0 would be met at once.
  const bool complete = r->state.finish == 1 || (!r->config.conds.empty() && r->finishCount >= need);
  std::string text = r->config.name;
  if (complete) {
    const bool claimed = r->state.reward == 1;
    text += " " + Lang(claimed ? "TaskDone" : "TaskToClaim");
    // A claimed reward keeps its button in view but disabled.
    SetButton(claim, true, !claimed);
  } else {
    text += " (" + std::to_string(r->finishCount) + "/" + std::to_string(need) + ")";
    // A task with no target to go to shows no button while unfinished.
    SetButton(go, r->teleId.has_value());
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(AchieveAwards(r->config));
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    // Spare cells are hidden so that a row with fewer awards does not show those of the previous
    // one.
    cells_[k]->SetVisible(k < items.size());
    if (k < items.size()) cells_[k]->SetData(items[k]);
  }
  if (auto* rich = FindNode<engine::RichText>("rich_text1"))
    RichTextUtil::ParseRichText(rich, text, 20, COLOR3B::WHITE);
}
