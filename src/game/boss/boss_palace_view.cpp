/*
 * Fills the palace windows with boss cards and keeps their refresh count-downs in step with the
 * server. Rows come from LockBossConfig through GetPalaceRows, and each flush hands them to the
 * list, whose cards draw themselves. Timers take another path: a delayed request goes out through
 * BossCtrl, the answer reaches the open windows, and SetBossTime deals the records to the cards by
 * position. A card then counts down by itself and at 0 asks its window for new timers, which
 * starts the round again. The cross-server window and card reuse this flow and override the parts
 * that differ.
 */
#include "game/boss/boss_palace_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "boss.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/common/obj_attr.h"
#include "runtime/saturating.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Absent fields fall back to 0 or an empty list, so a row without openServerDay counts as open
// from the start. Only an entry that is no object is refused.
std::optional<PalaceBossRow> ReadRow(const nlohmann::json& r, int index) {
  if (!r.is_object()) return std::nullopt;
  PalaceBossRow row;
  row.index = index;
  if (auto it = r.find("bossId"); it != r.end()) row.bossId = ReadIntList(*it).value_or(std::vector<int>{});
  row.openServerDay = FieldInt<int>(r, "openServerDay").value_or(0);
  if (auto it = r.find("showAwards"); it != r.end() && it->is_array())
    for (const auto& a : *it)
      if (auto award = ReadAward(a)) row.showAwards.push_back(*award);
  // Only the first entry of enterConsume is used as the cost; further ones are ignored.
  if (auto it = r.find("enterConsume"); it != r.end() && it->is_array() && !it->empty())
    row.cost = ReadConsume((*it)[0]);
  row.NeedMinTier = FieldInt<int>(r, "NeedMinTier").value_or(0);
  return row;
}
}  // namespace

// ---- card ----

HuanMieMoGongCell::~HuanMieMoGongCell() { timer_.Cancel(); }

void HuanMieMoGongCell::CreateChild() {
  BuildFromLayout();
  engine::Node* pane = FindNode("itemPane");
  cells_ = boss_ui::MakeItemCells(pane, {0, 0}, kAwardStep, 3, 1, "palace_award");
  model_ = boss_ui::MakeMonsterModel(FindNode("layout_boss"), GameMath::DirDownLeft);
  // Both nodes start the same action, and OnFlush shows or hides them together.
  for (const char* name : {"go_btn", "btn_bg"})
    if (engine::Node* b = FindNode(name)) {
      b->SetTouchEnabled(true);
      XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGo(); });
    }
}

void HuanMieMoGongCell::OnFlush() {
  const PalaceBossRow* row = GetDataAs<PalaceBossRow>();
  if (!row) return;
  SetName("palace_card_" + std::to_string(GetIndex()));
  // PlaceModel must come before Show: the cross card may replace model_ with a new object there,
  // and a model shown earlier would be lost with the old one.
  PlaceModel();
  if (model_ && !row->bossId.empty())
    if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(row->bossId.front())) model_->Show(m->modelid);
  const int day = OpenDay();
  // The opening day itself counts as open: a boss of day 5 shows its buttons on day 5 and the
  // not-open text on day 4.
  const bool open = row->openServerDay <= day;
  for (const char* name : {"go_btn", "btn_bg"})
    if (engine::Node* b = FindNode(name)) b->SetVisible(open);
  if (auto* t = FindNode<engine::Text>("text_not_open")) {
    t->SetVisible(!open);
    if (!open) t->SetString(FormatText(Language::Text("Common", "DayOpenCond"), CountDiff(row->openServerDay, day)));
  }
  // Each flush hides the kill mark, since the row doesn't know the timer. Only SetBossTime shows
  // it again.
  if (engine::Node* k = FindNode("has_kill")) k->SetVisible(false);
  boss_ui::ShowItems(cells_, boss_ui::AwardItems(row->showAwards));
  if (row->cost) {
    // A currency cost (type > 0) shows its money's virtual item.
    const int cost_item = row->cost->type > 0 ? ItemData::GetVirtualItemId(row->cost->type).value_or(0) : row->cost->id;
    if (auto* icon = FindNode<engine::ImageView>("moneyIcon"))
      if (auto cfg = ItemData::Config(cost_item)) {
        icon->LoadTexture(ResPath::GetItem(cfg->icon));
        icon->SetScale(0.4);
      }
    if (auto* count = FindNode<engine::Text>("count")) {
      count->SetString(std::to_string(row->cost->count));
      count->SetColor(C3(CanPay(*row->cost) ? COLOR3B::GREEN : COLOR3B::RED));
    }
  }
  if (auto* need = FindNode<engine::RichText>("need_text")) {
    // The 8 passed here and the 8 in the text below are the same required piece count and must
    // change together. Without EquipData the need reads as unmet with 0 pieces.
    const auto [fit, shown] =
        EquipData::Instance ? EquipData::Instance->CheckIsFitHuanMieTier(row->NeedMinTier, 8) : std::pair{false, 0};
    // With 5 pieces and NeedMinTier 3 this gives "5/8件{color;ffff00;3}阶幻装或灭装": the tier has its
    // own colour in the markup, and the rest takes the green or red passed to ParseRichText.
    const std::string text =
        std::to_string(shown) + "/8件{color;ffff00;" + std::to_string(row->NeedMinTier) + "}阶幻装或灭装";
    RichTextUtil::ParseRichText(need, text, 22, fit ? COLOR3B::GREEN : COLOR3B::RED);
  }
  if (auto* bg = FindNode<engine::ImageView>("cellbg")) {
    // The size is read before the load and set again after it, so the background keeps its layout
    // size whatever the size of the painting.
    const engine::Size box = bg->GetContentSize();
    bg->LoadTexture(PaintingPath());
    bg->SetContentSize(box);
  }
}

// A positive fresh_time is the number of seconds until the boss is back; 0 or less means it is
// there now. Called again for every server answer, so each branch sets the grey model and the kill
// mark itself.
void HuanMieMoGongCell::SetBossTime(const PalaceBossTime& t) {
  if (t.fresh_time > 0) {
    if (model_) model_->SetGrey(true);
    if (engine::Node* k = FindNode("has_kill")) k->SetVisible(true);
    count_down_ = t.fresh_time;
    // The first Tick runs at once so that the text doesn't wait a second for the timer.
    Tick();
    timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  } else {
    // Stopped before the text is set; a further Tick at 0 would blank "已刷新" and ask the server
    // again.
    timer_.Cancel();
    if (model_) model_->SetGrey(false);
    if (engine::Node* k = FindNode("has_kill")) k->SetVisible(false);
    if (auto* djs = FindNode<engine::Text>("djs")) {
      djs->SetString("已刷新");
      djs->SetColor(C3(COLOR3B::GREEN));
    }
  }
}

int HuanMieMoGongCell::OpenDay() const { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// Without ItemData the role counts as having 0, so only a cost of 0 can then be paid.
bool HuanMieMoGongCell::CanPay(const ServerConsume& cost) const {
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
  return have >= cost.count;
}

std::string HuanMieMoGongCell::PaintingPath() const {
  return ResPath::GetBigPainting("huanmie_mogong_" + std::to_string(GetIndex()), true);
}

// Shows the value first and lowers it after. From 3 it shows 3, 2 and 1, and the fourth call finds
// 0, clears the text and asks for new timers. The timer isn't stopped at 0, so the card asks again
// on each tick until an answer reaches SetBossTime.
void HuanMieMoGongCell::Tick() {
  auto* djs = FindNode<engine::Text>("djs");
  if (count_down_ <= 0) {
    if (djs) djs->SetString("");
    if (owner_) owner_->RequestTimers();
    return;
  }
  if (djs) {
    djs->SetString(TimeUtil::FormatSecond(count_down_) + Language::Text("Boss", "BossRemainTimeTip"));
    djs->SetColor(C3(COLOR3B::RED));
  }
  --count_down_;
}

void HuanMieMoGongCell::OnClickGo() {
  if (BossCtrl::Instance) BossCtrl::Instance->CSEnterMieHunBoss(GetIndex());
}

// ---- the cross card ----

int CrossHuanMieMoGongCell::OpenDay() const {
  // A cross server's own day says nothing of the home server's.
  return RoleData::Instance ? SaturatingInt(RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY)) : 0;
}

// Compares the role's gold with the count, whatever the type or id of the cost. Without RoleData
// even a cost of 0 can't be paid.
bool CrossHuanMieMoGongCell::CanPay(const ServerConsume& cost) const {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) >= cost.count;
}

std::string CrossHuanMieMoGongCell::PaintingPath() const {
  // Cards 1 and 2 share painting 1, and later cards are one behind their index: card 3 uses
  // painting 2, card 6 uses painting 5.
  const int n = GetIndex();
  return ResPath::GetBigPainting("huanmie_mogong_cross_" + std::to_string(n <= 2 ? 1 : n - 1), true);
}

void CrossHuanMieMoGongCell::PlaceModel() {
  engine::Node* pane = FindNode("layout_boss");
  if (!pane) return;
  // Offsets from the point at half the pane's width and a quarter of its height, with the model's
  // scale.
  struct Place {
    double dx, dy, scale;
  };
  // The paintings leave each boss its own spot.
  static constexpr Place kPlaces[] = {{0, 0, 1}, {0, 0, 1}, {0, -75, 1}, {-50, -55, 0.6}, {20, -55, 0.7}, {0, -80, 1}};
  const int n = GetIndex();
  // Card indexes start at 1, so entry 0 serves only as the fallback for an index outside the
  // table. A card added to the list needs its own entry here. In a 300 by 400 pane, card 3 stands
  // at (150 - 50, 100 - 55) = (100, 45) with scale 0.6.
  const Place p = n >= 0 && n < static_cast<int>(std::size(kPlaces)) ? kPlaces[n] : kPlaces[0];
  const engine::Size s = pane->GetContentSize();
  // The scale is given at construction, so a different scale needs a new model, while the same
  // scale only needs a move.
  if (!model_ || model_->GetScale() != p.scale)
    model_ = std::make_unique<ModelAnimate>(
        pane, engine::Vec2{s.width / 2 + p.dx, s.height / 4 + p.dy}, p.scale, GameMath::DirDownLeft,
        FrameTime::RoleStand, [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
  else model_->SetPosition({s.width / 2 + p.dx, s.height / 4 + p.dy});
}

// ---- window ----

PalaceViewBase::PalaceViewBase(std::string_view view_name, int list) : XuiBaseView(view_name), list_(list) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png"};
  title_path = ResPath::GetCrossActivityPath("title_10");
  // The order matters: the cross window's constructor replaces entry 1, the palace's own layout,
  // and keeps the common ones around it.
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"huan_mie_mo_gong_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

PalaceViewBase::~PalaceViewBase() = default;

// Gives an empty result when the table or the list is absent. Each row keeps its position in the
// source list, counted from 1, even if an entry before it was skipped.
std::vector<PalaceBossRow> PalaceViewBase::GetPalaceRows(int list) {
  std::vector<PalaceBossRow> rows;
  TablePtr doc = GetServerTable("LockBossConfig");
  const nlohmann::json* l = doc ? At1(*doc, list) : nullptr;
  if (!l || !l->is_array()) return rows;
  for (std::size_t i = 0; i < l->size(); ++i)
    if (auto row = ReadRow((*l)[i], static_cast<int>(i + 1))) rows.push_back(std::move(*row));
  return rows;
}

// Null before the list is built, after release and for an index without a card. Cross cards are
// found too, as they derive from this type.
HuanMieMoGongCell* PalaceViewBase::GetCard(int index) const {
  if (!list_view_) return nullptr;
  return dynamic_cast<HuanMieMoGongCell*>(list_view_->GetItemAt(index));
}

void PalaceViewBase::SetBossTime(const std::vector<PalaceBossTime>& info) {
  if (!list_view_) return;
  // Card k takes the k-th record; records past the last card have no card to show them.
  for (std::size_t k = 0; k < info.size(); ++k)
    if (HuanMieMoGongCell* card = GetCard(static_cast<int>(k) + 1)) card->SetBossTime(info[k]);
}

void PalaceViewBase::RequestTimers() {
  // Several cards reach 0 in the same second; one request serves them all.
  if (last_request_ && Status::NowTime - *last_request_ < kRequestGap) return;
  // A request at 10.0 blocks one at 10.4 but not the next tick at 11.0. The delayed first requests
  // go straight to BossCtrl and don't count towards this gap.
  last_request_ = Status::NowTime;
  if (BossCtrl::Instance) BossCtrl::Instance->CSReqMeiHunMoGongInfo();
}

void PalaceViewBase::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list is built on the first load only; building it again would throw away the cards with
  // their running timers.
  if (loaded_times > 1) return;
  engine::Node* strip = GetNode(StripName());
  if (!strip) return;
  const nlohmann::json row = GetPlaceholder(CellPlaceholder()).value_or(XuiPlaceholder{}).template_node;
  const engine::Size s = strip->GetContentSize();
  // The factory lambda holds its own copy of the cell layout because it outlives this call. It
  // goes through the virtual MakeCell, so the cross window gets its own cards from the same code.
  list_view_ = std::make_unique<ListView>();
  list_view_->Create(
      strip, 0, 0, s.width, s.height, [row, this] { return MakeCell(row); }, ListView::Direction::Horizontal, 1);
  // The cross cards sit edge to edge, 334 apart.
  if (list_ == 1) list_view_->SetItemsInterval(5);
  // SetBossTime reaches only cards that exist, so an answer that came before the list was filled
  // would be lost; the delay leaves time for the first flush.
  first_req_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (BossCtrl::Instance) BossCtrl::Instance->CSReqMeiHunMoGongInfo();
      },
      0.3);
}

engine::RefPtr<BaseRender> PalaceViewBase::MakeCell(const nlohmann::json& layout) {
  return engine::MakeRef<HuanMieMoGongCell>(layout, this);
}

void PalaceViewBase::ShowIndexCallBack(int tab) { Flush(tab); }

void PalaceViewBase::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  if (!list_view_) return;
  list_view_->SetDataList(GetPalaceRows(list_));
  // The cross list keeps its offset: its one jump to the newest bosses is made per load.
  if (list_ == 1) list_view_->JumpToTop();
}

void PalaceViewBase::OpenCallBack() { PlaySound(); }
void PalaceViewBase::CloseCallBack() { PlaySound(); }

// Cards hold a plain pointer to this window, so the list is dropped here along with the pending
// request. Clearing last_request_ lets the first request after a reload pass without a gap.
void PalaceViewBase::ReleaseCallBack() {
  first_req_.Cancel();
  list_view_.reset();
  last_request_.reset();
}

HuanMieMoGongView::HuanMieMoGongView() : PalaceViewBase(ViewName::HuanMieMoGongView, 1) {}

// The base constructor has already set the home palace's title and layouts, so only the differing
// ones are replaced.
CrossHuanMieMoGongView::CrossHuanMieMoGongView() : PalaceViewBase(ViewName::CrossHuanMieMoGongView, 2) {
  title_path = ResPath::GetCrossActivityPath("title11");
  config_tab[1] = XuiConfigEntry{"huan_mie_mo_gong_ui_cfg", 2, {0}};
}

engine::RefPtr<BaseRender> CrossHuanMieMoGongView::MakeCell(const nlohmann::json& layout) {
  return engine::MakeRef<CrossHuanMieMoGongCell>(layout, this);
}

void CrossHuanMieMoGongView::LoadCallBack(int tab, int loaded_times) {
  // The base call creates list_view_, so the listener can be added only after it. If the strip
  // wasn't found there is still no list, hence the check below.
  PalaceViewBase::LoadCallBack(tab, loaded_times);
  if (loaded_times > 1 || !list_view_ || !list_view_->GetView()) return;
  list_view_->GetView()->AddScrollListener([this](engine::ScrollView::ScrollNotice) { UpdateArrows(); });
  show_new_boss_ = true;
  UpdateArrows();
}

void CrossHuanMieMoGongView::UpdateArrows() {
  if (!list_view_ || !list_view_->GetView()) return;
  // The offset is 0 at the left end and falls as the strip moves on. At 0 only the right arrow
  // shows, at -100 both, and at -334, one card width, only the left.
  const double x = list_view_->GetView()->GetInnerContainerPosition().x;
  if (engine::Node* l = GetNode("leftBtn")) l->SetVisible(x < 0);
  if (engine::Node* r = GetNode("rightBtn")) r->SetVisible(x > -CrossHuanMieMoGongCell::kWidth);
}

void CrossHuanMieMoGongView::SetBossTime(const std::vector<PalaceBossTime>& info) {
  PalaceViewBase::SetBossTime(info);
  if (!show_new_boss_ || !list_view_ || !list_view_->GetView()) return;
  // Cleared before the day check, so the first answer uses up the jump even when the last boss
  // isn't open yet, and later answers never move a strip the player has scrolled.
  show_new_boss_ = false;
  const std::vector<PalaceBossRow> rows = GetPalaceRows(list_);
  const int day =
      RoleData::Instance ? SaturatingInt(RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY)) : 0;
  if (rows.empty() || day < rows.back().openServerDay) return;
  engine::ListView* v = list_view_->GetView();
  // Leaves the last three cards in view: with 6 rows the offset is 3 * -334 = -1002, which puts
  // card 4 at the left edge.
  const double x = (static_cast<double>(rows.size()) - 3) * -CrossHuanMieMoGongCell::kWidth;
  v->SetInnerContainerPosition({x, v->GetInnerContainerPosition().y});
  UpdateArrows();
}

void CrossHuanMieMoGongView::ReleaseCallBack() {
  PalaceViewBase::ReleaseCallBack();
  show_new_boss_ = true;
}

void CrossHuanMieMoGongView::OnFlush(const nlohmann::json& params, int tab) {
  PalaceViewBase::OnFlush(params, tab);
  // Flushing a card hides its kill mark, so the timers are asked for again and their answer
  // restores the marks.
  first_req_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (BossCtrl::Instance) BossCtrl::Instance->CSReqMeiHunMoGongInfo();
      },
      0.5);
}

// ---- the controller's palace messages ----

void BossCtrl::OnSCHuanMieBossDataBack(const SCHuanMieBossDataBack& msg) {
  // Records stay in message order because SetBossTime matches them to cards by position. Both
  // windows get the same records if open; a closed one is passed over and must ask again later.
  std::vector<PalaceBossTime> info;
  info.reserve(static_cast<std::size_t>(msg.info_size()));
  for (const HuanMieBossTime& t : msg.info()) info.push_back({t.fresh_time()});
  if (huanMie_view_ && huanMie_view_->IsOpen()) huanMie_view_->SetBossTime(info);
  if (cross_huanMie_view_ && cross_huanMie_view_->IsOpen()) cross_huanMie_view_->SetBossTime(info);
}

// The leading :: names the message type, which this method of the same name would otherwise hide.
void BossCtrl::CSReqMeiHunMoGongInfo() { SendProtocol(NewProtocol<::CSReqMeiHunMoGongInfo>()); }

void BossCtrl::CSEnterMieHunBoss(int index) {
  auto& req = NewProtocol<CSEnterHuanMieBoss>();
  req.set_index(index);
  SendProtocol(req);
}
