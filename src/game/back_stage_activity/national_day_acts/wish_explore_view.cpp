/*
 * Drives the wish meteor window from the act's configuration and the player's stored data.
 * LoadCallBack binds the events, starts the timer and, once both configuration and data are there,
 * builds the cells, lists and click handlers. After that OnDataChange refills them on a data event
 * or a flush and ends by showing awards that still wait in the shared activity data. The chosen
 * wish type is kept in the view and goes out with a summon click. ReleaseCallBack undoes the
 * build, so a later load can start afresh.
 */
#include "game/back_stage_activity/national_day_acts/wish_explore_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/wish_meteor_kind.h"
#include "game/bag/item_data.h"
#include "game/common/desc_tip.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

constexpr std::string_view kChoosePanel = "layout_wishexplore_chooselist";
constexpr std::string_view kResultPanel = "layout_wishexplore_result";

std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }
std::string Lang(std::string_view key) { return Language::Text("BackStageActivity", key); }

// The record carries just id and count, so the bind flag is copied onto the item after the
// conversion.
ItemDataWrapper AwardItem(const BsWishAward& a) {
  AwardRecord r;
  r.id = a.item_id();
  r.count = a.num();
  ItemDataWrapper item = ItemData::AwardToItem(r);
  item.is_bind = a.bind();
  return item;
}

using node_util::SetText;
}  // namespace

// ---- Record row ----

std::string BackStageWishExploreRecord::RowText(const BsWishRecord& row, const std::string& own_name) {
  const ItemConfigPtr cfg = ItemData::Config(row.item_id());
  if (!cfg) return {};
  const std::string colour = bs_row::Hex6(cfg->color);
  // A record without a player name uses the shorter Txt2 text, which takes no name or name colour.
  if (!row.has_player_name())
    return FormatText(Lang("Txt2"), Lang("Prefix"), colour, cfg->name, row.item_id(), colour, row.num());
  const std::string name_colour = row.player_name() == own_name ? "CCCCCC" : "FFFF00";
  // The arguments are matched to the language text by position, so a colour used more than once is
  // passed again. The name is escaped because a player's own characters would otherwise be read as
  // markup.
  return FormatText(Lang("Txt"), name_colour, name_colour, RichTextUtil::Escape(row.player_name()), name_colour,
                    Lang("Prefix"), colour, cfg->name, row.item_id(), colour, row.num());
}

BackStageWishExploreRecord::Line BackStageWishExploreRecord::RowLine(const std::string& own_name) const {
  const BsWishRecord* r = GetDataAs<BsWishRecord>();
  if (!r) return {};
  return {RowText(*r, own_name), r->is_special() == 1};
}

// ---- Choice, result and featured cells ----

void WishExploreChooseItem::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::MakeRef<engine::ImageView>();
  bg_->SetName("img_bg");
  bg_->LoadTexture(ResPath::GetCommon("img9_109"));
  bg_->SetScale9Enabled(true);
  bg_->SetContentSize({kW, kH});
  AddChild(bg_.get(), 0);
  auto select = engine::MakeRef<engine::ImageView>();
  select->SetName("img_select");
  select->SetVisible(false);
  AddChild(select.get(), 1);
  name_ = engine::MakeRef<engine::Text>();
  name_->SetName("txt_name");
  name_->SetFontSize(20);
  name_->SetAnchorPoint({0.5, 0.5});
  name_->SetPosition({kW / 2, kH * 0.65});
  AddChild(name_.get(), 2);
  tip_ = engine::MakeRef<engine::Text>();
  tip_->SetName("txt_tip");
  tip_->SetFontSize(16);
  tip_->SetAnchorPoint({0.5, 0.5});
  tip_->SetPosition({kW / 2, kH * 0.25});
  tip_->SetTextColor({255, 80, 80});
  AddChild(tip_.get(), 2);
}

// Without data the cell keeps what it showed before. With data it takes its lock from
// WishChoice::can, which Choices has worked out from the summon count.
void WishExploreChooseItem::OnFlush() {
  const WishChoice* c = GetDataAs<WishChoice>();
  if (!c) return;
  locked_ = !c->can;
  name_->SetString(c->name);
  // An unlocked choice writes an empty tip, so a reused cell loses the unlock text of the choice
  // it held before.
  tip_->SetString(c->can ? std::string() : FormatText(Lang("WishExploreUnlock"), c->times));
  bg_->SetGrey(locked_);
}

void WishExploreGetCell::CreateChild() {
  BaseCell::CreateChild();
  flag_ = engine::MakeRef<engine::ImageView>();
  flag_->SetName("img_wishexplore_get_flag");
  flag_->LoadTexture(ResPath::GetExplore("flag1"));
  flag_->SetPosition({48, 60});
  // Hidden until SetSpecial turns it on; the high z-order keeps it above cell content added with a
  // lower one.
  flag_->SetVisible(false);
  AddChild(flag_.get(), 10000);
}

void WishExploreGetCell::SetSpecial(bool on) {
  if (flag_) flag_->SetVisible(on);
}

void WishExploreShowCell::CreateChild() {
  BaseCell::CreateChild();
  stamp_ = engine::MakeRef<engine::ImageView>();
  stamp_->SetName("img_stamp");
  stamp_->LoadTexture(ResPath::GetNationalDayPath("img_stamp"));
  stamp_->SetAnchorPoint({0.5, 0.5});
  stamp_->SetPosition({kSize / 2, kSize / 2});
  stamp_->SetVisible(false);
  AddChild(stamp_.get(), 10000);
}

void WishExploreShowCell::SetGetStamp(bool on) {
  // The stamp exists only after CreateChild, so a call before the cell is built changes nothing.
  if (stamp_) stamp_->SetVisible(on);
}

// ---- Window ----

WishExploreView::WishExploreView() : XuiBaseView(ViewName::BackStageWishExplore) {
  is_modal = true;
  title_path = ResPath::GetNationalDayPath("wnd_title2");
  texture_path_list = {"res/xui/explore.png", "res/xui/wing.png", "res/xui/xinqutehui.png", "res/xui/national_day.png",
                       "res/xui/worship_tree.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 9, {0}}, XuiConfigEntry{"backstage_wishexplore_ui_cfg", 1, {0}},
                XuiConfigEntry{"backstage_wishexplore_ui_cfg", 2, {0}, false}, XuiConfigEntry{"common_ui_cfg", 10, {0}},
                XuiConfigEntry{"backstage_wishexplore_ui_cfg", 3, {0}, false}};
}

WishExploreView::~WishExploreView() = default;

// Each button has its own cost list, picked by position from 1: n = 2 reads the second entry of
// consume. A missing list, entry, record or count gives 0.
std::int64_t WishExploreView::Cost(const nlohmann::json* cfg, int n) {
  const std::optional<nlohmann::json> consume = bs_cfg::List(cfg, "consume");
  if (!consume) return 0;
  const nlohmann::json* entry = bs_cfg::At(*consume, static_cast<std::size_t>(n));
  if (!entry) return 0;
  const std::vector<AwardRecord> records = ReadAwardRecords(*entry, "wish meteor cost");
  return records.empty() ? 0 : records.front().count.value_or(0);
}

std::vector<WishChoice> WishExploreView::Choices(const nlohmann::json* cfg, std::int64_t callnum) {
  std::vector<WishChoice> out;
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "itemList");
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& e : *list) {
    const int type = static_cast<int>(bs_cfg::Int(&e, "wishType"));
    if (type == kSkippedWishType) continue;
    const std::int64_t times = bs_cfg::Int(&e, "times");
    // The limit is inclusive: a type with times 5 is locked at 4 summons and open at 5. Locked
    // types stay in the list, so the grid can show what they need.
    out.push_back({times <= callnum, type, bs_cfg::Str(&e, "typeName"), times});
  }
  return out;
}

std::unique_ptr<ListView> WishExploreView::MakeRecordList(engine::Node* parent, std::string_view ph_name) {
  return MakeRecordLineList(*this, parent, ph_name, "ph_wishexplore_record_content", [] {
    return engine::RefPtr<BackStageRecordLine>(engine::MakeRef<BackStageWishExploreRecord>());
  });
}

void WishExploreView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The bindings, the timer and the widgets belong to the first load; running this again would add
  // a second set of cells and listeners.
  if (loaded_times > 1) return;
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::WISH_METEOR_DATA, [this] { OnDataChange(); }));
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // The event reports other attributes too, so the gold text is rewritten just for the gold
        // key.
        if (key == OBJ_ATTR::ACTOR_GOLD) FlushMoney();
      }));
  // The handle is stored before the direct FlushTime call, so an act that is already over cancels
  // this new timer at once. That direct call also fills the time text without waiting for the
  // first tick.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  FlushTime();
  const BackStageActivityData* d = bs_row::Data();
  const nlohmann::json* cfg = d ? d->Kind<BsWishMeteorKind>().GetWishMeteorCfg() : nullptr;
  if (!cfg || !d->Kind<BsWishMeteorKind>().GetWishMeteorData()) return;  // built at the next load after a release
  // A copy, so later refreshes work from the configuration the window was built with and hold no
  // pointer into the activity data.
  act_cfg_ = *cfg;
  built_ = true;
  engine::Node* layout = GetNode("layout_wishexplore");
  const std::optional<nlohmann::json> pools = bs_cfg::List(&*act_cfg_, "treasure");
  const nlohmann::json* pool =
      pools
          ? bs_cfg::At(*pools,
                       static_cast<std::size_t>(std::max(0, d->Kind<BsWishMeteorKind>().GetWishMeteorData()->pool_i())))
          : nullptr;
  const std::vector<ItemDataWrapper> featured = bs_cfg::Items(pool, "items", "wish meteor pool");
  // Names and placeholders count from 1, the array from 0. With 5 featured items cells 6 to 8 are
  // built but stay empty; a missing placeholder leaves a null slot, which OnDataChange skips.
  for (int i = 1; i <= kShown; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_wishexplore_cell" + std::to_string(i));
    if (!ph || !layout) continue;
    auto cell = engine::MakeRef<WishExploreShowCell>();
    cell->Build();
    cell->SetName("wishexplore_show_" + std::to_string(i));
    cell->SetPosition({ph->x, ph->y});
    if (static_cast<std::size_t>(i) <= featured.size()) cell->SetData(featured[static_cast<std::size_t>(i - 1)]);
    layout->AddChild(cell.get(), 10);
    show_cells_[i - 1] = cell;
  }
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_wishexplore_cell"); ph && layout) {
    wish_cell_ = engine::MakeRef<BaseCell>();
    wish_cell_->Build();
    wish_cell_->SetName("wishexplore_wish_cell");
    wish_cell_->SetPosition({ph->x, ph->y});
    layout->AddChild(wish_cell_.get(), 10);
  }
  SetText(GetNode<engine::Text>("txt_wishexplore_curstate"), Lang("WishExploreNone"));
  my_list_ = MakeRecordList(layout, "ph_wishexplore_record_list1");
  world_list_ = MakeRecordList(layout, "ph_wishexplore_record_list2");
  engine::Node* choose = GetNode(kChoosePanel);
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_wish_chooselist"); ph && choose) {
    const std::optional<XuiPlaceholder> item = GetPlaceholder("ph_wish_chooseitem");
    // The 5 is the gap between rows, so without the item placeholder a row takes 60 + 5 = 65. The
    // grid has two columns, each half the placeholder's width.
    const double cell_h = (item ? item->h : WishExploreChooseItem::kH) + 5;
    choose_grid_ = std::make_unique<GridScroll>();
    choose_grid_->Create(choose, ph->x, ph->y, ph->w, ph->h, 2, ph->w / 2, cell_h,
                         MakeRenderFactory<WishExploreChooseItem>(), 10);
    if (choose_grid_->GetView()) choose_grid_->GetView()->SetName("wishexplore_choose_grid");
    choose_grid_->SetSelectCallBack([this](BaseRender* cell, int) { SelectItemCallBack(cell); });
  }
  engine::Node* result = GetNode(kResultPanel);
  // One cell more than kResults: 1 to 10 show a multiple result and 11 a single award. They stay
  // hidden until OpenGetAwardsShow fills them.
  for (int i = 1; i <= kResults + 1; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_rescell" + std::to_string(i));
    if (!ph || !result) continue;
    auto cell = engine::MakeRef<WishExploreGetCell>();
    cell->Build();
    cell->SetName("wishexplore_rescell_" + std::to_string(i));
    cell->SetPosition({ph->x, ph->y});
    cell->SetVisible(false);
    result->AddChild(cell.get(), 10);
    result_cells_[i - 1] = cell;
  }
  // The switch outlives a release of the nodes, so the new tick has to be set from it.
  if (engine::Node* tick = GetNode("img_setting_hook1")) tick->SetVisible(is_no_award_tip_);
  XUI::AddClickEventListener(GetNode("btn_wishexplore1"), [this](engine::Node*) { OnClickOperate(1); });
  XUI::AddClickEventListener(GetNode("btn_wishexplore2"), [this](engine::Node*) { OnClickOperate(2); });
  XUI::AddClickEventListener(GetNode("btn_wishexplore3"), [this](engine::Node*) { OnClickWish(); });
  // Confirm does the same as close, because SelectItemCallBack has already stored the choice. A
  // click on the panel itself closes it too.
  for (std::string_view n :
       {kChoosePanel, std::string_view("btn_close_chooselist"), std::string_view("btn_wishexplore_confirm")})
    XUI::AddClickEventListener(GetNode(n), [this](engine::Node*) { OnCloseWish(); });
  for (std::string_view n : {kResultPanel, std::string_view("btn_result_close"), std::string_view("btn_resconfirm")})
    XUI::AddClickEventListener(GetNode(n), [this](engine::Node*) { OnCloseResult(); });
  XUI::AddClickEventListener(GetNode("img_check1"), [this](engine::Node*) { OnCheckBoxClick(); });
  XUI::AddClickEventListener(GetNode("btn_wishexplorehelp"), [this](engine::Node*) { OnHelp(); });
}

void WishExploreView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void WishExploreView::ShowIndexCallBack(int tab) { Flush(tab); }

void WishExploreView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // A flush meant for something else, a non-empty object without "all", is ignored; null or an
  // empty object refreshes everything.
  if (param_t.is_object() && !param_t.empty() && !param_t.contains("all")) return;
  OnDataChange();
  FlushMoney();
}

void WishExploreView::OnDataChange() {
  const BackStageActivityData* d = bs_row::Data();
  // Events are bound before the build, so this can be called with no widgets or configuration copy
  // yet. It does nothing until LoadCallBack has got through its data check.
  if (!d || !d->Kind<BsWishMeteorKind>().GetWishMeteorData() || !act_cfg_ || !built_) return;
  const BsWishMeteorInfo& rec = *d->Kind<BsWishMeteorKind>().GetWishMeteorData();
  const bool no_wish = rec.today_id() <= 0;
  XUI::SetButtonEnabled(GetNode("btn_wishexplore3"), no_wish);
  if (engine::Node* q = GetNode("img_wishexplore_ques")) q->SetVisible(no_wish);
  // The button and the question mark go by the id alone, while the cell and name also need the
  // item's configuration. An id the tables do not know therefore disables the button, clears the
  // cell and shows the text for no wish.
  const ItemConfigPtr wish = rec.today_id() > 0 ? ItemData::Config(rec.today_id()) : nullptr;
  if (wish_cell_) {
    if (wish) {
      AwardRecord r;
      r.id = rec.today_id();
      r.count = 1;
      wish_cell_->SetData(ItemData::AwardToItem(r));
    } else {
      wish_cell_->ClearData();
    }
  }
  SetText(GetNode<engine::Text>("txt_wishexplore_curstate"), wish ? wish->name : Lang("WishExploreNone"));
  // Copied into a vector of BsWishRecord because the rows read their data back as that type in
  // RowLine.
  if (my_list_) my_list_->SetDataList(std::vector<BsWishRecord>(rec.my_record().begin(), rec.my_record().end()));
  if (world_list_)
    world_list_->SetDataList(std::vector<BsWishRecord>(rec.world_record().begin(), rec.world_record().end()));
  SetText(GetNode<engine::Text>("txt_wishexplore_2"), std::to_string(rec.my_callnum()));
  // Rebuilt on each refresh, since a higher summon count can unlock further types.
  if (choose_grid_) choose_grid_->SetDataList(Choices(&*act_cfg_, rec.my_callnum()));
  SetText(GetNode<engine::Text>("txt_wishexplore_cost1"), std::to_string(Cost(&*act_cfg_, 1)) + "钻石");
  SetText(GetNode<engine::Text>("txt_wishexplore_cost2"), std::to_string(Cost(&*act_cfg_, 2)) + "钻石");
  for (const auto& cell : show_cells_) {
    if (!cell) continue;
    const ItemDataWrapper* item = cell->GetItem();
    // Special wins are looked up by item id, so two featured cells with the same item are stamped
    // together. A cell without an item gets no stamp.
    cell->SetGetStamp(item && rec.my_special_record().contains(item->item_id));
  }
  OpenGetAwardsShow();
}

void WishExploreView::FlushMoney() { SetText(GetNode<engine::Text>("txt_wishexplore_1"), std::to_string(RoleGold())); }

void WishExploreView::FlushTime() {
  const BackStageActivityData* d = bs_row::Data();
  const std::string left = d ? d->GetActRemainTimeStrByActId(ID::WISH_METEOR).first : std::string();
  // An empty string stands for an ended act and also for absent activity data; either one stops
  // the timer and closes the window.
  if (left.empty()) {
    timer_.Cancel();
    Close();
    return;
  }
  SetText(GetNode<engine::Text>("txt_wishexplore_rest_time"), left);
}

void WishExploreView::OpenGetAwardsShow() {
  BackStageActivityData* d = bs_row::Data();
  // With the switch on, this returns before the awards are emptied, so the method leaves them in
  // the activity data.
  if (!d || is_no_award_tip_) return;
  const std::vector<BsWishAward>& awards = d->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards();
  if (awards.empty()) return;
  SetPanel(kResultPanel, true);
  const bool single = awards.size() == 1;
  for (int i = 1; i <= kResults; ++i) {
    WishExploreGetCell* c = GetResultCell(i);
    if (!c) continue;
    // With 3 awards cells 1 to 3 are filled and the rest hidden. With one award all ten are hidden
    // and cell 11 takes it. Awards past the tenth are not shown.
    const bool has = !single && static_cast<std::size_t>(i) <= awards.size();
    c->SetVisible(has);
    if (!has) continue;
    const BsWishAward& a = awards[static_cast<std::size_t>(i - 1)];
    c->SetData(AwardItem(a));
    c->SetSpecial(a.is_special() == 1);
  }
  if (WishExploreGetCell* one = GetResultCell(kResults + 1)) {
    one->SetVisible(single);
    if (single) {
      one->SetData(AwardItem(awards.front()));
      one->SetSpecial(awards.front().is_special() == 1);
    }
  }
  // Emptied last because awards is a reference into this very store. Without it the next
  // OnDataChange would open the panel again with the same awards.
  d->Kind<BsWishMeteorKind>().EmptyWishMeteorGetAwards();
}

void WishExploreView::SelectItemCallBack(BaseRender* cell) {
  const WishChoice* c = cell ? cell->GetDataAs<WishChoice>() : nullptr;
  // A click on a locked type leaves the earlier choice and its text as they were.
  if (!c || !c->can) return;
  choose_i_ = c->wish_type;
  choose_name_ = c->name;
  SetText(GetNode<engine::Text>("txt_wishexplore_3"), c->name);
}

// Sends the wish type with the button number, the same n that Cost uses for the price. Until a
// type is picked choose_i_ is 0, and that is what goes out.
void WishExploreView::OnClickOperate(int n) { bs_row::Operate(ID::WISH_METEOR, choose_i_, n); }

void WishExploreView::OnClickWish() { SetPanel(kChoosePanel, true); }
void WishExploreView::OnCloseWish() { SetPanel(kChoosePanel, false); }
void WishExploreView::OnCloseResult() { SetPanel(kResultPanel, false); }

void WishExploreView::OnCheckBoxClick() {
  engine::Node* tick = GetNode("img_setting_hook1");
  // The new state is the opposite of what the tick shows, so flag and picture stay in step;
  // without the tick node the flag itself is flipped. Nothing is sent from here.
  is_no_award_tip_ = tick ? !tick->IsVisible() : !is_no_award_tip_;
  if (tick) tick->SetVisible(is_no_award_tip_);
}

void WishExploreView::OnHelp() {
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(ID::WISH_METEOR) : nullptr;
  if (DescTip::Instance)
    DescTip::Instance->SetContent(cfg ? cfg->act_desc : std::string(), cfg ? cfg->act_name : std::string());
}

void WishExploreView::SetPanel(std::string_view name, bool shown) {
  if (engine::Node* p = GetNode(name)) p->SetVisible(shown);
}

WishExploreShowCell* WishExploreView::GetShowCell(int i) const {
  return i >= 1 && i <= kShown ? show_cells_[i - 1].get() : nullptr;
}

WishExploreGetCell* WishExploreView::GetResultCell(int i) const {
  // Accepts 11 as well, the slot of the single award; other positions outside 1 to 10 give null.
  return i >= 1 && i <= kResults + 1 ? result_cells_[i - 1].get() : nullptr;
}

void WishExploreView::ReleaseCallBack() {
  // The timer and both bindings go first, as their callbacks capture this view and write to the
  // widgets dropped below.
  timer_.Cancel();
  data_binding_ = ScopedBinding();
  attr_binding_ = ScopedBinding();
  my_list_.reset();
  world_list_.reset();
  choose_grid_.reset();
  for (auto& c : show_cells_) {
    // Detached from the parent before the reference is dropped, since the parent node holds the
    // cell as a child too.
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  for (auto& c : result_cells_) {
    if (c) c->RemoveFromParent();
    c = nullptr;
  }
  if (wish_cell_) wish_cell_->RemoveFromParent();
  wish_cell_ = nullptr;
  act_cfg_.reset();
  // Shuts OnDataChange off until the next build. The choice is reset below as well, so a reopened
  // window does not send an old type, while the award switch keeps its value.
  built_ = false;
  choose_i_ = 0;
  choose_name_.reset();
}
