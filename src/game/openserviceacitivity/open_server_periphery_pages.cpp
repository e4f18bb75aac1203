/*
 * Fills four pages into the named nodes of a host window, reading its values from the model and
 * role singletons at each redraw instead of keeping copies. Every InitPage first runs its own
 * DeleteMe, so a page can be set up again on another view, then builds its widgets and hooks up
 * presses, events or a one-second timer. UpdateData either asks the server, redraws, or does both,
 * and on three of the pages a bound event brings the next redraw. DeleteMe clears view_, which the
 * redraw methods test before they touch a node.
 */
#include "game/openserviceacitivity/open_server_periphery_pages.h"

#include <algorithm>
#include <string>

#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/digit_set.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/role/role_display.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using json = nlohmann::json;
namespace E = OpenServerActivityEventType;
// Used both in the strip's total width and in the step from cell to cell, so the centring holds
// only while the two agree.
constexpr double kCellGap = 2;
// The number of cells each row makes up front, and the count from which a strip starts at the left
// edge instead of being centred.
constexpr std::size_t kStripCells = 5;

OpenServiceAcitivityData* Model() { return OpenServiceAcitivityData::Instance; }
OpenServiceAcitivityCtrl* Ctrl() { return OpenServiceAcitivityCtrl::Instance; }

using node_util::Show;

using node_util::SetText;

std::string Text(std::string_view module, std::string_view key) { return Language::Text(module, key); }

// Entry i of an indexed language text, with i counted from 1 by the callers here. A missing entry
// gives an empty string, so the line is drawn shorter and not dropped.
std::string Item(std::string_view module, std::string_view key, int i) {
  return Language::Get(module, key, i).value_or("");
}

// Without role data the gold counts as 0, so a bowl step that costs anything is greyed.
std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

std::string Date(const DateTable& d) { return FormatText("%d/%d/%d", d.year, d.month, d.day); }

engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }
}  // namespace

// ======== boss score exchange ========

std::string OpenSerBossScoreExchAwardItem::StampOf(int state) { return state == 2 ? "stamp_10" : "stamp_3"; }

void OpenSerBossScoreExchAwardItem::CreateChild() {
  BuildFromLayout();
  GrowStrip(kStripCells);
}

// Cells are only added, never taken away, so a row that moves to a shorter award list keeps its
// spare cells for later. Names count from 1, after the cells already there. Without the layout
// node no cell is made at all.
void OpenSerBossScoreExchAwardItem::GrowStrip(std::size_t n) {
  engine::Node* strip = FindNode("layout_bossscore_awards");
  if (!strip) return;
  while (cells_.size() < n) {
    auto cell = engine::MakeRef<GridCell>();
    cell->Build();
    cell->SetName("bossscore_cell_" + std::to_string(cells_.size() + 1));
    cell->SetVisible(false);
    strip->AddChild(cell, 5);
    cells_.push_back(std::move(cell));
  }
}

void OpenSerBossScoreExchAwardItem::OnFlush() {
  const BossScoreAward* row = GetDataAs<BossScoreAward>();
  if (!row) return;
  SetName("bossscore_row_" + std::to_string(GetIndex()));
  SetText(FindNode("txt_bossscore_title"), std::to_string(row->needBossScore));
  // A short strip is centred on its placeholder; a full one fills it from the left.
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(row->awards);
  // Every award shows: a row of more than five goes on past the strip's right edge.
  GrowStrip(items.size());
  // The cell count can be below the item count when the strip node is missing, so the smaller
  // number bounds every access below.
  const std::size_t n = std::min(items.size(), cells_.size());
  engine::Node* strip = FindNode("layout_bossscore_awards");
  const double width = strip ? strip->GetContentSize().width : 0;
  const double height = strip ? strip->GetContentSize().height : 0;
  // The gap count is guarded because n is unsigned and n - 1 would wrap for an empty list. With 3
  // items the width is three cells plus 4, and the first cell starts at half of what the strip has
  // left over.
  const double strip_w = static_cast<double>(n) * BaseCell::kSize + static_cast<double>(n > 0 ? n - 1 : 0) * kCellGap;
  const double left = n < kStripCells ? (width - strip_w) / 2 : 0;
  // Runs over all cells and not just the first n, so cells left from a longer award list are
  // hidden again.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < n);
    if (i >= n) continue;
    cells_[i]->SetData(items[i]);
    cells_[i]->SetPosition(left + static_cast<double>(i) * (BaseCell::kSize + kCellGap),
                           (height - BaseCell::kSize) / 2);
  }
  // The state is looked up by the row's position in the list, so the config order must match the
  // positions the model uses. No entry hides the stamp, which is different from an entry holding
  // 0: that one shows stamp_3.
  const std::optional<int> state = Model() ? Model()->GetBossScoreAwardsData(GetIndex()) : std::nullopt;
  SetText(FindNode("txt_bossscore_count"), "");
  auto* stamp = FindNode<engine::ImageView>("img_bossscore_stamp");
  Show(stamp, state.has_value());
  if (stamp && state) stamp->LoadTexture(ResPath::GetCommon(StampOf(*state)));
}

OpenSerBossScoreExchPage::~OpenSerBossScoreExchPage() { DeleteMe(); }

std::optional<std::int64_t> OpenSerBossScoreExchPage::EndTime() {
  std::optional<std::int64_t> midnight = Model() ? Model()->GetOpenSerTimeWithZeroClock() : std::nullopt;
  if (!midnight) return std::nullopt;
  // Seven times 86400 seconds after the midnight of day 1 is the midnight that begins day 8, so
  // day 7 counts in full.
  return *midnight + kSpan;
}

// The rows come from config and can be shown before the server has answered; the score line and
// the fresh stamps follow with the event. A null view leaves the page torn down.
void OpenSerBossScoreExchPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  end_time_ = EndTime();
  list_ = MakeLayoutList<OpenSerBossScoreExchAwardItem>(*view_, view_->GetNode("layout_boss_score_exch"),
                                                        "ph_bossscore_list", "ph_bossscore_item",
                                                        {.name = "bossscore_list", .interval = 2, .z = 5});
  if (list_) {
    list_->SetDataList(OpenServiceAcitivityData::GetBossScoreCfg());
    list_->JumpToTop();
  }
  events_.Add(GlobalEventSystem::Bind(E::BossScoreExchData, [this] { Refresh(); }));
  // The timer is started before the direct FlushTime call, so that an exchange already over
  // cancels it at once. The direct call also spares the text from waiting for the first tick.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  FlushTime();
}

// Only sends the request. The redraw happens in Refresh, when BossScoreExchData is fired.
void OpenSerBossScoreExchPage::UpdateData(const json& /*param_t*/) {
  if (Ctrl()) Ctrl()->ReqOpenServerBossScoreExc();
}

// The rows are flushed in place and not given a new data list: their config stays the same, and
// what changes is the state each one looks up in OnFlush.
void OpenSerBossScoreExchPage::Refresh() {
  if (!view_) return;
  SetText(view_->GetNode("txt_my_boss_score"),
          FormatText(Text("OpenServiceAcitivity", "BossScoreExchText"), Model() ? Model()->GetBossScoreCount() : 0));
  for (BaseRender* row : list_ ? list_->GetAllItems() : std::vector<BaseRender*>{}) row->Flush();
}

void OpenSerBossScoreExchPage::FlushTime() {
  if (!view_) return;
  // Without the open time there is no end to count to; the text waits for it.
  if (!end_time_) end_time_ = EndTime();
  if (!end_time_) return;
  const std::int64_t left = SecondsUntil(*end_time_, TimeCtrl::ServerNowSeconds());
  SetText(view_->GetNode("txt_bossscore_time"),
          FormatText(Text("Tip", "ItemTip"), TimeUtil::FormatSecond2Str(static_cast<double>(left))));
  // At the end the last text stays on screen and the ticking stops.
  if (left <= 0) timer_.Cancel();
}

// Both InitPage and the destructor run this, so it has to work on a page that was never set up.
// end_time_ is left alone because InitPage works it out again.
void OpenSerBossScoreExchPage::DeleteMe() {
  events_.Reset();
  timer_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ======== treasure bowl ========

std::string JvBaoRecordListRender::RecordText(const OpenSerJvBaoRecord& record, std::string_view main_role_name) {
  // Own records are recognised by name alone. With no role data the caller passes an empty name,
  // so every record that has a name gets FFFF00.
  const std::string colour = record.player_name == main_role_name ? "CCCCCC" : "FFFF00";
  // The colour fills three slots of the language text, with the name between the second and the
  // third, so the order of arguments must follow that text.
  return FormatText(Text("OperateActivity", "JvBaoTxt1"), colour, colour, RichTextUtil::Escape(record.player_name),
                    colour, record.get_money);
}

void JvBaoRecordListRender::OnFlush() {
  const OpenSerJvBaoRecord* r = GetDataAs<OpenSerJvBaoRecord>();
  if (!r) return;
  SetName("jvbao_record_" + std::to_string(GetIndex()));
  if (auto* rich = FindNode<engine::RichText>("rich_jvbao_record"))
    RichTextUtil::ParseRichText(rich, RecordText(*r, RoleData::Instance ? RoleData::Instance->GetName() : ""), 18);
}

OpenServerJvBaoPenPage::OpenServerJvBaoPenPage() = default;
OpenServerJvBaoPenPage::~OpenServerJvBaoPenPage() { DeleteMe(); }

std::string OpenServerJvBaoPenPage::DateText() {
  std::optional<std::pair<DateTable, DateTable>> span =
      Model() ? Model()->GetActivityTime(TabIndex::openserviceacitivity_jvbao_pen) : std::nullopt;
  if (!span) return "";
  return Date(span->first) + "-" + Date(span->second);
}

void OpenServerJvBaoPenPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<JvBaoRecordListRender>(*view_, view_->GetNode("layout_jvbao_pen"), "ph_jvbao_record_list",
                                                "ph_jvbao_record_item",
                                                {.name = "jvbao_record_list", .interval = 5, .margin = 2, .z = 5});
  if (list_) list_->JumpToTop();
  // The number is a widget made in code and centred in its pane. It shows 0 until Refresh finds a
  // step still to be used.
  if (engine::Node* pane = view_->GetNode("layout_jvbao_left_num")) {
    left_bar_ = NumberBar::Create();
    left_bar_->SetName("jvbao_left_num");
    left_bar_->SetRootPath(DigitSetPrefix(ResPath::GetVipResPath("vip_")));
    left_bar_->SetSpace(-3);
    left_bar_->SetGravity(NumberBarGravity::Center);
    left_bar_->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    left_bar_->SetNumber(0);
    pane->AddChild(left_bar_, 5);
  }
  // The listener captures nothing of the page and looks the controller up when pressed. It makes
  // no check of its own on gold or recharge.
  XUI::AddClickEventListener(view_->GetNode("btn_earn_money"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->ReqOpenSerJvBaoPenGetAward();
  });
  events_.Add(GlobalEventSystem::Bind(E::OPENSERVER_JVBAOPEN, [this] { Refresh(); }));
  // Refresh compares the step's cost with the role's gold, so the button's grey state would go
  // stale without this. Changes of other attributes are ignored.
  if (RoleData::Instance)
    attr_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD) Refresh();
    });
  // Draws at once from whatever the model already holds. The date line is set only here, since
  // Refresh does not touch it.
  Refresh();
  SetText(view_->GetNode("txt_jvbao_date"), DateText());
}

void OpenServerJvBaoPenPage::UpdateData(const json& /*param_t*/) {
  if (Ctrl()) Ctrl()->ReqOpenSerJvBaoPenData();
  Refresh();
}

// The bowl is used in steps, and the panel describes the next one. With 8 steps and 3 used, the
// values of step 4 are shown; with 8 used the panel is hidden.
void OpenServerJvBaoPenPage::Refresh() {
  if (!view_ || !Model()) return;
  const JvBaoPenState data = Model()->GetJvBaoPenData();
  const int steps = Model()->GetChargeMoneyCnt();
  // Comes before the check for used-up steps, so the record list keeps updating after the role's
  // last step. When the model has no records the list keeps what it shows.
  if (list_ && data.records) list_->SetDataList(*data.records);
  engine::Node* panel = view_->GetNode("layout_jvbao_cost");
  // Also true when there are no steps at all, as 0 used is not below 0.
  if (data.used_cnt >= steps) {
    Show(panel, false);
    return;
  }
  Show(panel, true);
  // Steps count from 1, hence the + 1. The check above guarantees that this step is not past the
  // last one.
  const auto [need, cost] = Model()->InitJvBaoPenCfgInfo(data.used_cnt + 1);
  if (left_bar_) left_bar_->SetNumber(CountDiff(steps, data.used_cnt));
  const std::string yb = Text("OperateActivity", "JvBaoYBNum");
  SetText(view_->GetNode("txt_jvbao_recharged"), FormatText(yb, data.charge_money));
  SetText(view_->GetNode("txt_jvbao_cost"), std::to_string(cost));
  engine::Node* use = view_->GetNode("btn_earn_money");
  // A step that costs nothing shows its need as a bare number, without the yuanbao wording, and
  // leaves the button lit whatever the recharge and the gold are.
  if (cost == 0) {
    SetText(view_->GetNode("txt_jvbao_need"), std::to_string(need));
    XUI::SetLayoutImgsGrey(use, false);
    return;
  }
  SetText(view_->GetNode("txt_jvbao_need"), FormatText(yb, need));
  // Grey only: the press still asks, and the server answers a refusal.
  XUI::SetLayoutImgsGrey(use, data.charge_money < need || RoleGold() < cost);
}

// The bar is a child of the window's pane, which holds it as well, so dropping left_bar_ alone
// would leave the old number on screen beside the one made by the next InitPage.
void OpenServerJvBaoPenPage::DeleteMe() {
  events_.Reset();
  attr_.Reset();
  list_.reset();
  if (left_bar_) left_bar_->RemoveFromParent();
  left_bar_ = nullptr;
  view_ = nullptr;
}

// ======== limited fashion ========

OpenServerFashion::OpenServerFashion() = default;
OpenServerFashion::~OpenServerFashion() { DeleteMe(); }

std::int64_t OpenServerFashion::SecondsLeft(int day, int seconds_since_midnight) {
  // The days left, today included, are worked out wide: the day is the server's.
  return SaturatingSub(SaturatingMul(DayIndex(kLastDay, day), 86400), seconds_since_midnight);
}

// Wires the buttons and writes the prices once. Whether a button can be pressed is decided in
// UpdateData, which has to follow.
void OpenServerFashion::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  XUI::AddClickEventListener(view_->GetNode("btn_buy_limit_fashion"), [this](engine::Node*) { BuyAll(); });
  for (int i = 1; i <= kPieces; ++i) {
    engine::Node* node = view_->GetNode("btn_buy_" + std::to_string(i));
    // The position is captured by value, since the loop variable is gone by the time of a press.
    XUI::AddClickEventListener(node, [this, i](engine::Node*) { BuyOne(i); });
    // Only a real Button has a title to set. A node of another type, or a piece without a price,
    // keeps the look its layout gave it.
    if (auto* btn = dynamic_cast<engine::Button*>(node))
      if (std::optional<std::int64_t> price = Model() ? Model()->GetOpenSerFashionConsumeByIdx(i) : std::nullopt)
        btn->SetTitleText(FormatText(Text("Fuben", "IngotCost"), *price));
  }
  // Started before FlushTime, because on a day past the last one that call cancels it again.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  FlushTime();
  CreateCells();
}

void OpenServerFashion::CreateCells() {
  // The test on cells_ keeps a second call from stacking another set of cells and effects on the
  // first; DeleteMe empties the list and so allows a new build.
  if (!view_ || !Model() || !cells_.empty()) return;
  const std::vector<FashionPiece>& pieces = Model()->GetOpenSerFashionData().awards_t;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_cell_" + n);
    engine::Node* parent = view_->GetNode("layout_open_fashion");
    // Stops at the first missing placeholder. If ph_cell_2 is absent, only the first piece is
    // drawn, even when ph_cell_3 exists.
    if (!ph || !parent) break;
    // A piece without an award still gets a cell, with item 0, so the pieces after it stay on
    // their own placeholders.
    const AwardRecord award = pieces[i].award.value_or(AwardRecord{});
    ItemDataWrapper item;
    item.item_id = award.id.value_or(0);
    item.num = award.count.value_or(0);
    item.is_bind = award.bind.value_or(0);
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("fashion_cell_" + n);
    cell->SetPosition(ph->x, ph->y);
    cell->SetData(item);
    parent->AddChild(cell, 5);
    auto effect = engine::AnimSprite::Create();
    effect->SetName("fashion_cell_effect_" + n);
    const AnimPath path = ResPath::GetEffectUiAnimPath(kEffect);
    effect->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    // The cell is placed at the placeholder's corner but the effect at its middle: for x = 100 and
    // w = 80 that is 100 and 140. Layer 6 puts the effect over the cell's 5.
    effect->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    parent->AddChild(effect, 6);
    cells_.push_back(std::move(cell));
    effects_.push_back(std::move(effect));
  }
}

// Sets the buttons from three facts: the whole set was bought, the sale days are over, or single
// pieces were bought. One bought piece blocks the set but not the other pieces: after buying piece
// 2, buttons 1 and 3 stay on if they have a price.
void OpenServerFashion::UpdateData(const json& /*param_t*/) {
  if (!view_ || !Model()) return;
  const FashionRecord& data = Model()->GetOpenSerFashionData();
  // Without this data the day is 0, which counts as still within the sale.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const bool closed = data.one_click_buy == 1 || day > kLastDay;
  bool any_bought = false;
  for (int i = 1; i <= kPieces; ++i)
    any_bought = any_bought || OpenServiceAcitivityData::GetOpenSerFashionCurDayBuyState(i) == 1;
  XUI::SetButtonEnabled(view_->GetNode("btn_buy_limit_fashion"), !(closed || any_bought));
  for (int i = 1; i <= kPieces; ++i) {
    // A piece without a cost sends nothing, so its button stays off too.
    const bool priced = Model()->GetOpenSerFashionConsumeByIdx(i).has_value();
    const bool bought = OpenServiceAcitivityData::GetOpenSerFashionCurDayBuyState(i) == 1;
    XUI::SetButtonEnabled(view_->GetNode("btn_buy_" + std::to_string(i)), priced && !closed && !bought);
  }
  // Until the set is bought in one go the amount comes from the model's own count; afterwards it
  // is the price of the whole set, or 0 if that has none.
  const std::int64_t back = data.one_click_buy == 0 ? OpenServiceAcitivityData::GetOpenSerFashionBackMoneyCnt()
                                                    : Model()->GetOpenSerFashionTotalConsume().value_or(0);
  SetText(view_->GetNode("txt_fashion_back"), FormatText(Item("OpenServiceAcitivity", "FashionTxt", 1), back));
  // With 5 login days the line shows 10.
  const int login_days = OtherData::Instance ? OtherData::Instance->GetLoginDays() : 0;
  SetText(view_->GetNode("txt_fashion_back_time"),
          FormatText(Text("OpenServiceAcitivity", "FashionBackTime"), 15 - login_days));
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  engine::Node* stand = view_->GetNode("layout_fashion_role");
  // The main role only serves as a gate for the preview, nothing is read from it. Buttons and
  // texts are already done here, so leaving early costs only the figure.
  if (!role || !stand) return;
  // Made once and then reused; later updates just set the outfit again.
  if (!role_) role_ = std::make_unique<RoleDisplay>(stand, engine::Vec2{0, 0});
  // Falls back to 0, the male body, when there is no role data.
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  role_->SetChiBangResId(kWing);
  role_->SetWuQiResId(kWeapon);
  role_->SetRoleResId(sex == 0 ? kBodyMale : kBodyFemale);
}

void OpenServerFashion::FlushTime() {
  if (!view_) return;
  // The day is read anew on every tick, so the countdown moves to the closing text by itself once
  // the day count passes kLastDay.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::string head = Item("OpenServiceAcitivity", "FashionTxt", 2);
  if (day > kLastDay) {
    SetText(view_->GetNode("txt_fashion_time"), head + Item("OpenServiceAcitivity", "FashionTxt", 3));
    timer_.Cancel();
    return;
  }
  const std::int64_t left = SecondsLeft(day, ActivityData::GetNowShortTime());
  SetText(view_->GetNode("txt_fashion_time"), head + TimeUtil::FormatSecond2Str(static_cast<double>(left), 1));
}

void OpenServerFashion::BuyAll() {
  if (!Ctrl() || !Model()) return;
  // The price is looked up at the press and sent along with the order. The whole set goes out as 2
  // with position 0, a single piece as 1 with its position.
  std::optional<std::int64_t> price = Model()->GetOpenSerFashionTotalConsume();
  if (!price) {
    Log("[OpenServerFashion] the set has no price");
    return;
  }
  Ctrl()->BuyFashion(*price, 2, 0);
}

// The position counts from 1 to kPieces, as bound in InitPage. A piece without a price is logged
// and nothing is sent.
void OpenServerFashion::BuyOne(int position) {
  if (!Ctrl() || !Model()) return;
  std::optional<std::int64_t> price = Model()->GetOpenSerFashionConsumeByIdx(position);
  if (!price) {
    Log("[OpenServerFashion] piece ", position, " has no price");
    return;
  }
  Ctrl()->BuyFashion(*price, 1, position);
}

// Cells and effects hang on the window's layout node, so they are taken off by hand before the
// references are dropped. Clearing cells_ is also what lets CreateCells run again.
void OpenServerFashion::DeleteMe() {
  timer_.Cancel();
  for (auto& c : cells_) c->RemoveFromParent();
  for (auto& e : effects_) e->RemoveFromParent();
  cells_.clear();
  effects_.clear();
  if (role_) role_->DeleteMe();
  role_.reset();
  view_ = nullptr;
}

// ======== daily boss-buff ranking ========

namespace {
// Keeps the order of the rows, because the pop-up gets a cell index along with this array and must
// find the same boss there. No rows give an empty array, not null.
json RowsJson(const std::vector<BossBuffRankRow>& rows) {
  json out = json::array();
  for (const BossBuffRankRow& r : rows)
    out.push_back({{"boss_id", r.boss_id},
                   {"is_show", r.is_show},
                   {"buff_name", r.buff_name},
                   {"buff_text", r.buff_text},
                   {"role_kill_name", r.role_kill_name}});
  return out;
}

// A boss counts as alive only if it is in the list of bosses that can be killed. Without boss data
// none is, so the overlays show.
bool Alive(int boss_id) {
  if (!BossData::Instance) return false;
  const std::vector<CanKillBossRow>& alive = BossData::Instance->GetCanKillBoss();
  return std::any_of(alive.begin(), alive.end(), [boss_id](const CanKillBossRow& r) { return r.boss_id == boss_id; });
}
}  // namespace

void BossRankingItemRender::CreateChild() {
  BuildFromLayout();
  // Bound once per cell. The press reads the cell's data at that moment, so a cell refilled by a
  // page change answers for its new boss.
  XUI::AddClickEventListener(FindNode("img_bg"), [this](engine::Node*) { OnClickHead(); });
}

void BossRankingItemRender::OnFlush() {
  const BossBuffRankRow* row = GetDataAs<BossBuffRankRow>();
  const std::optional<MonsterRecord> monster = row ? BossData::GetMosterRecord(row->boss_id) : std::nullopt;
  // monster is only set when row is, so the second test never reads a null row.
  const bool drawn = monster && row->is_show;
  // All parts are switched together, so a cell that held a boss before leaves nothing behind when
  // it becomes empty.
  for (std::string_view part :
       {"bossranking_cell_bg", "img_bg", "img_bg_2", "img_bg_3", "txt_buff_name", "txt_role_time"})
    Show(FindNode(part), drawn);
  if (!drawn) return;
  if (auto* head = FindNode<engine::ImageView>("img_bg")) {
    head->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(monster->HeadNumber())));
    head->SetScale(0.75);
  }
  // The name is looked up by boss id; the row's own buff_name is only passed on to the pop-up.
  SetText(FindNode("txt_buff_name"), BossData::GetBuffBossName(row->boss_id));
  if (auto* killer = FindNode<engine::Text>("txt_role_time")) {
    // An empty killer name means nobody has the kill yet: a white placeholder text is shown, where
    // a real name is green.
    const bool nobody = row->role_kill_name.empty();
    killer->SetString(nobody ? Text("WangChengZhengBa", "NoPost") : row->role_kill_name);
    killer->SetTextColor(ToEngine(nobody ? COLOR3B::WHITE : COLOR3B::GREEN));
  }
  // Has to follow the loop above, which has just shown both overlays along with the other parts;
  // for a living boss they are hidden again.
  const bool alive = Alive(row->boss_id);
  Show(FindNode("img_bg_2"), !alive);
  Show(FindNode("img_bg_3"), !alive);
}

void BossRankingItemRender::OnClickHead() {
  // A cell without data opens nothing. Otherwise the ranking is fetched again at the press, not
  // taken from the grid.
  if (!GetDataAs<BossBuffRankRow>() || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::OpenServiceAcitivityBossRankingBuffTips);
  ViewManager::Instance->FlushView(
      ViewName::OpenServiceAcitivityBossRankingBuffTips, 0, "success",
      json{{"cur_data", RowsJson(OpenServiceAcitivityData::GetBossRanking().first)}, {"index", GetIndex()}});
}

OpenServiceAcitivityBossRankingPage::~OpenServiceAcitivityBossRankingPage() { DeleteMe(); }

void OpenServiceAcitivityBossRankingPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  cur_page_ = 1;
  engine::Node* parent = view_->GetNode("layout_boss_ranking");
  std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_bossranking_grid");
  if (parent && ph) {
    // Copied out, and then into the lambda, because the placeholder it is read from is a
    // temporary.
    const json item = view_->GetPlaceholder("ph_bossranking_item").value_or(XuiPlaceholder{}).template_node;
    BaseGrid::Config cfg;
    cfg.col = kCols;
    cfg.row = kRows;
    cfg.w = ph->w;
    cfg.h = ph->h;
    cfg.itemRender = [item] { return engine::RefPtr<BaseRender>(engine::MakeRef<BossRankingItemRender>(item)); };
    // An empty ranking still asks the grid for one cell.
    cfg.cell_count = std::max(1, OpenServiceAcitivityData::GetBossRanking().second);
    grid_ = std::make_unique<BaseGrid>();
    grid_->CreateCells(cfg);
    grid_->SetGridName("boss_ranking");
    grid_->SetSelectEnabled(false);
    grid_->GetView()->SetPosition(ph->x, ph->y);
    parent->AddChild(grid_->GetView(), 10);
    cur_page_ = grid_->GetCurPageIndex();
    // Page changes made in the grid itself arrive here, so cur_page_ and the arrows follow them as
    // well as the buttons.
    grid_->SetPageChangeCallBack([this](BaseGrid*, int page) {
      cur_page_ = page;
      Redraw();
    });
  }
  XUI::AddClickEventListener(view_->GetNode("btn_left"), [this](engine::Node*) { OnLeft(); });
  XUI::AddClickEventListener(view_->GetNode("btn_right"), [this](engine::Node*) { OnRight(); });
  events_.Add(GlobalEventSystem::Bind(BossShouhunType::ShouLie_Boss, [this] { Redraw(); }));
}

void OpenServiceAcitivityBossRankingPage::UpdateData(const json& /*param_t*/) { Redraw(); }

void OpenServiceAcitivityBossRankingPage::Redraw() {
  if (!view_) return;
  auto [rows, count] = OpenServiceAcitivityData::GetBossRanking();
  // Kept for OnRight, which needs the row count between redraws. With 17 rows there are (17 + 7) /
  // 8 = 3 pages, so the right arrow goes on page 3; with none there are 0 pages and both arrows
  // are hidden on page 1.
  rows_ = count;
  if (grid_) grid_->SetDataList(rows);
  Show(view_->GetNode("btn_left"), cur_page_ > 1);
  Show(view_->GetNode("btn_right"), cur_page_ < PageCount(rows_));
}

void OpenServiceAcitivityBossRankingPage::OnLeft() {
  // The arrow is hidden on page 1, but this method is public and can be called without it, so the
  // bound is tested here too.
  if (cur_page_ <= 1) return;
  --cur_page_;
  if (grid_) grid_->ChangeToPage(cur_page_);
  Redraw();
}

void OpenServiceAcitivityBossRankingPage::OnRight() {
  // Bounded by the row count of the last Redraw. Before the first one rows_ is 0 and nothing
  // moves.
  if (cur_page_ >= PageCount(rows_)) return;
  ++cur_page_;
  if (grid_) grid_->ChangeToPage(cur_page_);
  Redraw();
}

void OpenServiceAcitivityBossRankingPage::DeleteMe() {
  events_.Reset();
  // The grid's view is a child of the window's layout, so it is detached while grid_ can still
  // hand it out.
  if (grid_ && grid_->GetView()) grid_->GetView()->RemoveFromParent();
  grid_.reset();
  view_ = nullptr;
}
