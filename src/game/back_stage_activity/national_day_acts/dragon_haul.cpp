/*
 * Drives the dragon haul page and its two windows from configuration and from the DragonHaulInfo
 * kept by BackStageActivityCtrl. The page takes prices, gifts and the bead id from the activity's
 * config in UpdateData, then keeps the bead count and remaining time current through a bag
 * subscription and a repeating timer. The NPC window and the ranking send their requests on
 * opening and redraw in OnDataChange, which runs at first load with the info already held and
 * again on CROSS_DRAGONHAUL_DATABACK. The ranking joins that info with the reward table, first by
 * open-server day and then by rank.
 */
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/panel_close_layer.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using bs_row::Node;
using bs_row::SetText;
using bs_row::Show;

constexpr std::string_view kRankTable = "cross/CrossOperAct157BossConfig";
constexpr std::string_view kPanel = "layout_dragonhaul_panel";

// {first, last} of a two-number list; nothing when it is not one.
std::optional<std::pair<int, int>> Range(const nlohmann::json* cond) {
  // Null and non-array input both end here, so callers can pass the result of a field lookup
  // without checking it first.
  if (!cond || !cond->is_array()) return std::nullopt;
  const std::optional<std::int64_t> a = bs_cfg::IntAt(*cond, 1);
  const std::optional<std::int64_t> b = bs_cfg::IntAt(*cond, 2);
  if (!a || !b) return std::nullopt;
  // Config numbers are read as 64-bit and squeezed into int: {8, 9999999999} becomes {8,
  // 2147483647}, which still serves as an open-ended upper bound instead of wrapping to a wrong
  // value.
  auto clamp = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
  return std::pair{clamp(*a), clamp(*b)};
}

// The consume record of awardList entry `i`: (bead id, count).
std::pair<int, std::int64_t> Consume(const nlohmann::json* cfg, int i) {
  // `entry` and `consume` point into `list`, so it has to stay alive until the records are read.
  // The result is plain numbers and borrows nothing.
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "awardList");
  const nlohmann::json* entry = list ? bs_cfg::At(*list, static_cast<std::size_t>(i)) : nullptr;
  const nlohmann::json* consume = bs_cfg::Field(entry, "consume");
  const std::vector<AwardRecord> r =
      consume ? ReadAwardRecords(*consume, "dragon haul consume") : std::vector<AwardRecord>{};
  // {0, 0} stands for no usable record. With bead id 0, FlushHolding shows a count of 0 and
  // ItemDataChangeCallback ignores bag changes.
  if (r.empty()) return {0, 0};
  return {r.front().id.value_or(0), static_cast<std::int64_t>(r.front().count.value_or(0))};
}

// Entry `i` pairs with gift list `i` and cost text `i` of the page, which calls this with 1 and 2.
std::vector<ItemDataWrapper> GiftItems(const nlohmann::json* cfg, int i) {
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "awardList");
  return bs_cfg::Items(list ? bs_cfg::At(*list, static_cast<std::size_t>(i)) : nullptr, "awards", "dragon haul gift");
}

// The result is borrowed from the activity data and is null while that data or the activity's
// config is absent. Callers fetch it again for each use rather than storing it.
const nlohmann::json* HaulCfg() {
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* c = d ? d->GetActCfgByActID(ID::DRAGON_HAUL) : nullptr;
  return c ? &c->config : nullptr;
}

void FillCells(std::span<const engine::RefPtr<BaseCell>> cells, const std::vector<AwardRecord>& awards) {
  ShowItemsInCells(cells, ItemData::AwardsToItems(awards));
}
}  // namespace

// ---- Rank rewards ----

std::vector<DragonHaulDayBracket> ReadDragonHaulRankAwards() {
  // Starts from record 1 of the table. Entries without a valid `cond` range are dropped one by
  // one, so a malformed day or rank does not cost the others.
  std::vector<DragonHaulDayBracket> out;
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kRankTable) : nullptr;
  const nlohmann::json* record = doc ? At1(*doc, 1) : nullptr;
  const std::optional<nlohmann::json> days = bs_cfg::List(record, "rankAwards");
  if (!days) {
    // This runs on every data change of the ranking view, so the message is limited to its first
    // occurrence.
    if (engine::logging::FirstTime("CrossOperAct157BossConfig")) Log("[DragonHaul] no rank rewards in ", kRankTable);
    return out;
  }
  for (const nlohmann::json& day : *days) {
    const std::optional<std::pair<int, int>> d = Range(bs_cfg::Field(&day, "cond"));
    if (!d) continue;
    DragonHaulDayBracket b{d->first, d->second, {}};
    // A day without a rankAward list is still kept, with no ranks. It then matches its days and
    // yields no rewards, rather than letting DragonHaulDayBracketOf fall back to the first
    // bracket.
    if (const std::optional<nlohmann::json> ranks = bs_cfg::List(&day, "rankAward"))
      for (const nlohmann::json& rank : *ranks) {
        const std::optional<std::pair<int, int>> r = Range(bs_cfg::Field(&rank, "cond"));
        const nlohmann::json* awards = bs_cfg::Field(&rank, "awards");
        if (!r) continue;
        // A rank range with no awards field is kept with an empty list.
        b.ranks.push_back(
            {r->first, r->second, awards ? ReadAwardRecords(*awards, "dragon haul rank") : std::vector<AwardRecord>{}});
      }
    out.push_back(std::move(b));
  }
  return out;
}

// The result points into `all`, so it is valid only as long as the caller's vector lives and is
// not changed.
const DragonHaulDayBracket* DragonHaulDayBracketOf(const std::vector<DragonHaulDayBracket>& all, int day) {
  for (const DragonHaulDayBracket& b : all)
    if (day >= b.first && day <= b.last) return &b;
  // With brackets 1-7 and 8-14, day 9 gives the second, while day 20 matches neither and gets 1-7.
  // Null is returned only for an empty table.
  return all.empty() ? nullptr : &all.front();
}

// ---- Page ----

NatiBackStageDragonHaulPage::~NatiBackStageDragonHaulPage() { DeleteMe(); }

// Can be called again on the same page: DeleteMe first drops the lists, timer and bag subscription
// of the previous view. A null view leaves the page in that cleared state.
void NatiBackStageDragonHaulPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  award_list_ = MakeLayoutList(
      *view_, Node(view_, "layout_nati_dragon_haul"), "ph_dragonhaul_award_list", MakeRenderFactory<BaseCell>(),
      {.name = "dragonhaul_award_list", .interval = 15, .direction = ListView::Direction::Horizontal, .z = 20});
  for (int i = 1; i <= 2; ++i) {
    auto& list = i == 1 ? gift1_list_ : gift2_list_;
    // The gift lists are attached to the panel that OnOpenFullAward reveals, so they show and hide
    // with it.
    list = MakeLayoutList(*view_, Node(view_, kPanel), "ph_dragonhaul_gift_list" + std::to_string(i),
                          MakeRenderFactory<BaseCell>(),
                          {.name = "dragonhaul_gift_list" + std::to_string(i),
                           .interval = 3,
                           .direction = ListView::Direction::Horizontal,
                           .z = 20});
    // `i` is captured by value, so each button keeps its own number after the loop has moved on.
    XUI::AddClickEventListener(Node(view_, "btn_dragonhaul_bead" + std::to_string(i)),
                               [this, i](engine::Node*) { OnClickOperate(i); });
  }
  XUI::AddClickEventListener(Node(view_, "btn_dragonhaul_go"), [this](engine::Node*) { OnClickBtn(); });
  XUI::AddClickEventListener(Node(view_, "btn_dragonhaul_panel"), [this](engine::Node*) { OnOpenFullAward(); });
  XUI::AddClickEventListener(Node(view_, "btn_dragonhaul_panel_close"), [this](engine::Node*) { OnCloseFullAward(); });
  if (ItemData::Instance)
    bag_change_ =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { ItemDataChangeCallback(c); });
  // The timer has to be stored before FlushTime is called, because FlushTime cancels it when no
  // remaining time is left. The direct call fills the text without waiting for the first tick.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  FlushTime();
}

// Shared by the destructor and InitPage, and harmless to repeat. The bag subscription and timer go
// first because their callbacks use the view and members cleared below. Clearing `view_` makes
// UpdateData and ItemDataChangeCallback do nothing afterwards.
void NatiBackStageDragonHaulPage::DeleteMe() {
  bag_change_.Reset();
  timer_.Cancel();
  award_list_.reset();
  gift1_list_.reset();
  gift2_list_.reset();
  view_ = nullptr;
}

// Redraws everything that depends on config; the parameter is unused. New data also closes the
// reward panel if the player had it open.
void NatiBackStageDragonHaulPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const nlohmann::json* cfg = HaulCfg();
  if (!view_ || !cfg) return;
  Show(view_, kPanel, false);
  if (award_list_) award_list_->SetDataList(bs_cfg::Items(cfg, "awardShow", "dragon haul show"));
  for (int i = 1; i <= 2; ++i) {
    SetText(view_, "txt_dragonhaul_cost" + std::to_string(i),
            FormatText(bs_row::Lang("DragonHaulCost"), Consume(cfg, i).second));
    if (ListView* l = GetGiftList(i)) l->SetDataList(GiftItems(cfg, i));
  }
  // The bead is taken from the first entry alone, and the holding text and bag filter both follow
  // it. It has to be set before FlushHolding, which reads it.
  bead_id_ = Consume(cfg, 1).first;
  FlushHolding();
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* c = d ? d->GetActCfgByActID(ID::DRAGON_HAUL) : nullptr;
  if (auto* r = Node<engine::RichText>(view_, "pnati_dragon_haul_des"))
    RichTextUtil::ParseRichText(r, c ? c->act_desc : std::string(), 20);
}

void NatiBackStageDragonHaulPage::FlushHolding() {
  const std::int64_t have = ItemData::Instance && bead_id_ > 0 ? ItemData::Instance->GetItemNumInBagById(bead_id_) : 0;
  SetText(view_, "txt_dragonhaul_have", FormatText(bs_row::Lang("DragonHaulHave"), have));
}

void NatiBackStageDragonHaulPage::ItemDataChangeCallback(const BagItemChange& c) {
  // Changes that carry no item id, or another item's id, are skipped, so ordinary bag traffic does
  // not redraw the text.
  if (view_ && bead_id_ > 0 && c.item_id && *c.item_id == bead_id_) FlushHolding();
}

// An empty remaining time, or missing activity data, stops the timer. After that the text is not
// refreshed until InitPage starts a new timer.
void NatiBackStageDragonHaulPage::FlushTime() {
  const BackStageActivityData* d = bs_row::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::DRAGON_HAUL).first : std::string();
  if (left.empty()) {
    timer_.Cancel();  // the last text stays
    return;
  }
  SetText(view_, "pnati_dragon_haul_rest_time", left);
}

// The same number is sent as both arguments of the operation, 1 or 2 according to the bead button
// pressed.
void NatiBackStageDragonHaulPage::OnClickOperate(int i) { bs_row::Operate(ID::DRAGON_HAUL, i, i); }

// The teleport id is looked up at click time, so it follows the config currently loaded. The
// window closes once the teleport has been asked for.
void NatiBackStageDragonHaulPage::OnClickBtn() {
  const int tel = static_cast<int>(bs_cfg::Int(HaulCfg(), "btnTelep"));
  ActivityCtrl::DoTelActionByTelId(tel);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::NationalDayActs);
}

void NatiBackStageDragonHaulPage::OnOpenFullAward() {
  engine::Node* panel = Node(view_, kPanel);
  if (!panel) return;
  panel->SetVisible(true);
  // The close layer runs the same handler as the panel's own close button.
  AttachCloseLayer(panel, [this] { OnCloseFullAward(); });
}

void NatiBackStageDragonHaulPage::OnCloseFullAward() { Show(view_, kPanel, false); }

// ---- NPC window ----

DragonHaulNpcView::DragonHaulNpcView() : XuiBaseView(ViewName::DragonHaulNpcView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_activity.png"};
  config_tab = {XuiConfigEntry{"npc_dialog_ui_cfg", 12, {0}}};
}

void DragonHaulNpcView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Opening either window sends 0 with this request, while the ranking's claim button sends 1. The
  // mark is updated when OnDataChange runs, not here.
  if (BackStageActivityCtrl::Instance) BackStageActivityCtrl::Instance->CrossServerDragonHaulFetchReq(0);
}

void DragonHaulNpcView::LoadCallBack(int /*index*/, int loaded_times) {
  // Texts, click handlers and the subscription are set up on the first load only; repeating this
  // would register them again.
  if (loaded_times > 1) return;
  if (engine::Node* mark = GetNode("img_dragonhaul_npc_remind")) mark->SetVisible(false);
  if (auto* t = GetNode<engine::Text>("txt_dragonhaul_npc1"))
    t->SetString(Language::Text("CrossActivity", "DragonHaulNpcViewText1"));
  if (auto* r = GetNode<engine::RichText>("rich_dragonhaul_npc2")) {
    // The wrap width is set before parsing so that the text is laid out to the node's width. A
    // node without a width keeps its own setting.
    if (r->GetContentSize().width > 0) r->SetWrapWidth(r->GetContentSize().width);
    RichTextUtil::ParseRichText(r, Language::Text("CrossActivity", "DragonHaulNpcViewText2"), 20);
  }
  XUI::AddClickEventListener(GetNode("btn_dragonhaul_npc_close"), [this](engine::Node*) { OnClickCloseBtn(); });
  XUI::AddClickEventListener(GetNode("btn_dragonhaul_npc_go"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn_dragonhaul_npc_rank"), [this](engine::Node*) { OnRank(); });
  data_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(E::CROSS_DRAGONHAUL_DATABACK, [this](const DragonHaulInfo& i) { OnDataChange(i); }));
  // Draws the info already held, so the mark does not have to wait for the reply to the request
  // sent on opening.
  if (BackStageActivityCtrl::Instance) OnDataChange(BackStageActivityCtrl::Instance->GetDragonHaulInfo());
}

void DragonHaulNpcView::OnGo() {
  if (BackStageActivityCtrl::Instance) BackStageActivityCtrl::Instance->CrossServerDragonHaulEnterReq();
  Close();
}

void DragonHaulNpcView::OnRank() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::DrgonHaulRankView);
  Close();
}

void DragonHaulNpcView::OnDataChange(const DragonHaulInfo& info) {
  // State 1 is the one in which the ranking view enables its claim button, so the mark tells the
  // player that a reward can be collected.
  if (engine::Node* mark = GetNode("img_dragonhaul_npc_remind")) mark->SetVisible(info.my_info.giftState == 1);
}

void DragonHaulNpcView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Replacing the binding with an empty one ends the subscription, whose callback captures `this`.
void DragonHaulNpcView::ReleaseCallBack() { data_binding_ = ScopedBinding(); }

// ---- Ranking ----

void CrossServerDragonHaulRankCell::CreateChild() {
  SetContentSize({kW, kH});
  // Builds one text centred on `x` at half the row height, which is 30 for a height of 60. The row
  // keeps the returned reference so that OnFlush can fill it.
  auto text = [this](std::string_view name, double x) {
    auto t = engine::MakeRef<engine::Text>();
    t->SetName(std::string(name));
    t->SetFontSize(18);
    t->SetAnchorPoint({0.5, 0.5});
    t->SetPosition({x, kH / 2});
    AddChild(t.get(), 2);
    return t;
  };
  auto bg = engine::MakeRef<engine::ImageView>();
  bg->SetName("img_bg");
  bg->LoadTexture(ResPath::GetCommon("img9_109"));
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0, 0});
  bg->SetContentSize({kW, kH});
  AddChild(bg.get(), 0);
  rank_ = text("txt_rank", 40);
  name_ = text("txt_name", 160);
  hurt_ = text("txt_hurt", 290);
  for (int i = 0; i < 4; ++i) {
    auto c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName("dragonhaul_rank_cell" + std::to_string(i + 1));
    c->SetScale(0.7);
    // The cells start at x = 370 and step by 58, giving 370, 428, 486 and 544.
    c->SetPosition({370 + i * 58.0, 2});
    AddChild(c.get(), 3);
    cells_[i] = c;
  }
}

void CrossServerDragonHaulRankCell::OnFlush() {
  const DragonHaulRankRow* r = GetDataAs<DragonHaulRankRow>();
  if (!r) return;
  // The rank shown is the row's position in the grid, not a field of the entry, so the rows must
  // be supplied in rank order, as DrgonHaulRankView::OnDataChange does.
  rank_->SetString(std::to_string(GetIndex()));
  name_->SetString(r->user.name);
  hurt_->SetString(std::to_string(r->user.hurt));
  FillCells(cells_, r->awards);
}

DrgonHaulRankView::DrgonHaulRankView() : XuiBaseView(ViewName::DrgonHaulRankView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"npc_dialog_ui_cfg", 13, {0}}};
}

void DrgonHaulRankView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (BackStageActivityCtrl* c = BackStageActivityCtrl::Instance) {
    c->CrossServerDragonHaulFetchReq(0);
    c->CrossServerDragonHaulRankReq();
  }
}

void DrgonHaulRankView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* layout = GetNode("layout_dragonhaul_rank");
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_dragonhaul_rank_list"); ph && layout) {
    const std::optional<XuiPlaceholder> row = GetPlaceholder("ph_dragonhaul_rank_item");
    grid_ = std::make_unique<GridScroll>();
    // The height passed for a row is that of the item placeholder plus 3, or 60 + 3 = 63 when the
    // layout has no such placeholder.
    grid_->Create(layout, ph->x, ph->y, ph->w, ph->h, 1, ph->w, (row ? row->h : CrossServerDragonHaulRankCell::kH) + 3,
                  MakeRenderFactory<CrossServerDragonHaulRankCell>(), 10);
    if (grid_->GetView()) grid_->GetView()->SetName("dragonhaul_rank_grid");
  }
  for (int i = 1; i <= 4; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_dragonhaul_mycell" + std::to_string(i));
    // A missing placeholder leaves its slot null, so GetOwnCell can return null for a valid number
    // and ReleaseCallBack has to check each slot.
    if (!ph || !layout) continue;
    auto c = engine::MakeRef<BaseCell>();
    c->Build();
    c->SetName("dragonhaul_mycell" + std::to_string(i));
    c->SetScale(0.7);
    c->SetPosition({ph->x, ph->y});
    layout->AddChild(c.get(), 10);
    own_cells_[i - 1] = c;
  }
  XUI::AddClickEventListener(GetNode("btn_dragonhaul_rank_close"), [this](engine::Node*) { OnClickCloseBtn(); });
  XUI::AddClickEventListener(GetNode("btn_dragonhaul_get"), [this](engine::Node*) { OnClickGetBtn(); });
  // Bound after the grid and the player's cells exist, because OnDataChange fills both.
  data_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(E::CROSS_DRAGONHAUL_DATABACK, [this](const DragonHaulInfo& i) { OnDataChange(i); }));
  if (BackStageActivityCtrl::Instance) OnDataChange(BackStageActivityCtrl::Instance->GetDragonHaulInfo());
}

void DrgonHaulRankView::OnClickGetBtn() {
  if (BackStageActivityCtrl::Instance) BackStageActivityCtrl::Instance->CrossServerDragonHaulFetchReq(1);
}

// Reads `brackets_`, which OnDataChange sets for the current day. With ranges 1-1 and 2-5, rank 3
// gets the second list and rank 6 gets an empty one. Where ranges overlap, the earlier one wins.
std::vector<AwardRecord> DrgonHaulRankView::GetShowAward(int rank) const {
  for (const DragonHaulRankBracket& b : brackets_)
    if (rank >= b.first && rank <= b.last) return b.awards;
  return {};
}

void DrgonHaulRankView::OnDataChange(const DragonHaulInfo& info) {
  // Without OtherData the day is 0, which normally matches no bracket and so selects the first.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::vector<DragonHaulDayBracket> all = ReadDragonHaulRankAwards();
  const DragonHaulDayBracket* b = DragonHaulDayBracketOf(all, day);
  // Copied because `b` points into the local `all`. This has to come before the GetShowAward calls
  // below, which search `brackets_`.
  brackets_ = b ? b->ranks : std::vector<DragonHaulRankBracket>{};
  std::vector<DragonHaulRankRow> rows;
  for (std::size_t i = 0; i < info.rank_info.size(); ++i)
    rows.push_back({info.rank_info[i], GetShowAward(static_cast<int>(i) + 1)});
  // Pads the list up to kRows: with 3 ranked players, ranks 4 to 20 become 17 vacant rows that
  // still show their rewards. With 20 or more players nothing is added, and none are cut off.
  for (int rank = static_cast<int>(rows.size()) + 1; rank <= kRows; ++rank) {
    DragonHaulRankRow& vacant = rows.emplace_back();
    vacant.user.name = bs_row::Lang("DragonHaulVacant");
    vacant.awards = GetShowAward(rank);
  }
  if (grid_) {
    grid_->SetDataList(rows);
    grid_->JumpToTop();
  }
  const int my_rank = info.my_info.myRank;
  if (auto* t = GetNode<engine::Text>("txt_dragonhaul_myrank"))
    t->SetString(my_rank != 0 ? std::to_string(my_rank) : bs_row::Lang("DragonHaulUnranked"));
  // Rank 0 means unranked, so an empty list is passed instead of looking up a reward.
  FillCells(own_cells_, my_rank != 0 ? GetShowAward(my_rank) : std::vector<AwardRecord>{});
  if (RoleData::Instance)
    if (auto* t = GetNode<engine::Text>("txt_dragonhaul_myname")) t->SetString(RoleData::Instance->GetName());
  if (auto* t = GetNode<engine::Text>("txt_dragonhaul_myhurt")) t->SetString(std::to_string(info.my_info.myHurt));
  updataGetState(info);
}

void DrgonHaulRankView::updataGetState(const DragonHaulInfo& info) {
  engine::Node* btn = GetNode("btn_dragonhaul_get");
  engine::Node* got = GetNode("img_dragonhaul_got");
  // Both nodes are hidden first, so a state other than 0, 1 or 2 shows neither the button nor the
  // claimed mark.
  if (btn) btn->SetVisible(false);
  if (got) got->SetVisible(false);
  switch (info.my_info.giftState) {
    case 0:
    case 1:
      if (btn) {
        btn->SetVisible(true);
        // In state 0 the button is visible but disabled; in state 1 it can be pressed.
        XUI::SetButtonEnabled(btn, info.my_info.giftState == 1);
      }
      break;
    case 2:
      if (got) got->SetVisible(true);
      break;
    default:
      break;
  }
}

void DrgonHaulRankView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void DrgonHaulRankView::ReleaseCallBack() {
  // The subscription ends before the grid and cells go, so no data event can reach them half
  // released.
  data_binding_ = ScopedBinding();
  grid_.reset();
  for (auto& c : own_cells_) {
    // The layout holds these cells as children as well, so they are detached from it before the
    // view gives up its own reference.
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
}
