/*
 * Runs the two group purchase pages and draws the tier cell of the super one. InitPage places the
 * widgets on the view's placeholders, binds the page's data event, starts the countdown and calls
 * Refresh, which reads BsGroupPurchaseKind and fills the lists. UpdateData draws nothing itself
 * and only sends a request. Clicks leave through Operate, with 1 to buy and 2 to fetch a tier.
 * DeleteMe undoes InitPage and also runs at its start and in the destructor.
 */
#include "game/back_stage_activity/back_stage_group_purchase_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/group_purchase_kind.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

std::string Texts(int n) { return LangAt("BackStageActivity", "GroupPurchaseTexts", n); }

// Copies the tiers out in ascending key order, as std::map iterates. The keys are dropped, so a
// cell identifies its tier by the record's own idx. Absent data gives an empty list.
std::vector<BsTierRec> TiersOf(const std::optional<std::map<int, BsTierRec>>& tiers) {
  std::vector<BsTierRec> out;
  if (tiers)
    for (const auto& [k, t] : *tiers) out.push_back(t);
  return out;
}

// Its data request goes out with cmd_id 1 while the act has no open instance.
void AskPageData(int act_id) {
  BackStageActivityData* d = Data();
  if (d && Ctrl()) Ctrl()->ReqBackStageActData(d->GetOneOpenActCmdID(act_id).value_or(1), act_id);
}
}  // namespace

// ---- Super tier cell ----

std::string SuperBackStageGroupPurchaseAwardRender::NeedText(std::int64_t buy_cnt, std::int64_t bought) {
  // With buy_cnt 100 and 30 bought, 70 goes into text 2. From 100 bought on, the difference is
  // zero or less and text 6 is used.
  const std::int64_t left = SaturatingSub(buy_cnt, bought);
  return left <= 0 ? Texts(6) : FormatText(Texts(2), left);
}

void SuperBackStageGroupPurchaseAwardRender::CreateChild() {
  RowBg(*this, kW, kH);
  Label(this, "txt_name", 18, kW / 2, kH - 14);
  Label(this, "txt_need_name", 16, kW / 2, 14);
  // Shares its spot with txt_need_name. OnFlush shows the button only in state 1 and empties that
  // text in every state but 0, so the two do not overlap.
  Btn(this, "btn_get_reward", kW / 2, 14, LangAt("BackStageActivity", "FetchStateTexts", 1))->SetScale(0.6);
  XUI::AddClickEventListener(GetChildByName("btn_get_reward"), [this](engine::Node*) { OnClaim(); });
  // Both stamps use the same place and start hidden, so nothing is stamped until OnFlush knows the
  // state.
  for (const auto& [name, stamp] : {std::pair{"img_standard", "stamp_10"}, std::pair{"img_not_standard", "stamp_11"}}) {
    auto img = Image(this, name, ResPath::GetCommon(stamp), kW - 32, kH - 40, 6);
    img->SetScale(0.5);
    img->SetVisible(false);
  }
  // The award row sits on its container's bottom centre.
  awards_.Create(this, kW / 2, 24, 4,
                 AwardRow::Style{.cell_w = kAwardSize, .gap = kAwardGap, .height = kAwardSize, .remove_extras = true});
  // The scale applies to the whole row, so an award cell of 76 is drawn about 46 wide inside the
  // 186 wide tier.
  if (engine::Layout* row = awards_.Container()) {
    row->SetName("ph_cells_container");
    row->SetScale(0.6);
  }
}

void SuperBackStageGroupPurchaseAwardRender::OnFlush() {
  const BsTierRec* t = GetDataAs<BsTierRec>();
  if (!t) return;
  const BackStageActivityData* d = Data();
  // State 0 shows the not-reached stamp, 1 the fetch button and 2 the reached stamp. Any other
  // value shows none of them.
  ShowNode(*this, "btn_get_reward", t->state == 1);
  ShowNode(*this, "img_standard", t->state == 2);
  ShowNode(*this, "img_not_standard", t->state == 0);
  // Without activity data the bought count is taken as 0, so the text asks for the full buyCnt.
  SetText(*this, "txt_need_name",
          t->state == 0 ? NeedText(t->buyCnt, d ? d->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseAllBuyTime() : 0)
                        : "");
  SetText(*this, "txt_name", FormatText(Texts(3), t->buyCnt));
  awards_.SetAwards(t->awards);
}

void SuperBackStageGroupPurchaseAwardRender::OnClaim() {
  // The record is read at click time, so the request carries the idx of the tier the cell holds
  // now. The state is not tested here: it is the button's visibility that limits fetching to state
  // 1.
  if (const BsTierRec* t = GetDataAs<BsTierRec>()) Operate(ID::SUPER_GROUP_PURCHASE, t->idx, 2);
}

// ---- Group purchase page ----

BackStageGroupPurchasePage::~BackStageGroupPurchasePage() { DeleteMe(); }

void BackStageGroupPurchasePage::InitPage(XuiBaseView* view) {
  // Allows a second InitPage without a doubled list or item cell. It clears view_, so it has to
  // come before the assignment.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (engine::Node* total = view_->GetNode("rich_total_buy_time")) total->SetAnchorPoint({0.5, 0.5});
  engine::Node* layout = view_->GetNode("layout_group_purchase");
  // Without the placeholder or its layout no list is made, and Refresh skips the null pointer.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_list_group_purchase"); ph && layout) {
    list_ = std::make_unique<ListView>();
    list_->Create(
        layout, ph->x, ph->y, ph->w, ph->h, [] { return engine::MakeRef<BackStageGroupPurchaseAwardRender>(); },
        ListView::Direction::Vertical, 20);
    list_->SetItemsInterval(kInterval);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_list_group_purchase_list");
  }
  engine::Node* panel = view_->GetNode("layout_group_buy_panel");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_chosen_item_cell"); ph && panel) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("group_purchase_item_cell");
    cell_->SetPosition(ph->x, ph->y);
    panel->AddChild(cell_.get(), 10);
  }
  XUI::AddClickEventListener(view_->GetNode("btn_group_buy"), [this](engine::Node*) { OnBuy(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::GROUP_PURCHASE_DATA_CHANGE, [this] { Refresh(); }));
  time_.Start(view_, ID::GROUP_PURCHASE, "text_time_7");
  Refresh();
}

void BackStageGroupPurchasePage::UpdateData(const nlohmann::json& /*param_t*/) {
  // The request is all that happens here. The page is redrawn when GROUP_PURCHASE_DATA_CHANGE
  // calls Refresh.
  if (view_) AskPageData(ID::GROUP_PURCHASE);
}

void BackStageGroupPurchasePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  // The panel holds its own reference to the cell, so releasing cell_ alone would leave it on
  // screen and the next InitPage would add another on top.
  if (cell_) cell_->RemoveFromParent();
  cell_ = nullptr;
  view_ = nullptr;
}

// Always enabled: the purchases left are shown, the server enforces them.
void BackStageGroupPurchasePage::OnBuy() {
  const BackStageActivityData* d = Data();
  if (d) Operate(ID::GROUP_PURCHASE, d->Kind<BsGroupPurchaseKind>().GetChosenItemIdx(), 1);
}

void BackStageGroupPurchasePage::Refresh() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_total_buy_time"))
    RichTextUtil::ParseRichText(r, FormatText(Texts(1), d->Kind<BsGroupPurchaseKind>().GetGroupPurchaseAllBuyTime()),
                                20);
  time_.Flush();
  const BsGroupItem item = d->Kind<BsGroupPurchaseKind>().GetGroupPurchaseChosenItem();
  // An item_id of 0 means no good is chosen. The cell, name and prices then keep their last
  // content, while the total above and the tiers below are still updated.
  if (item.item_id != 0) {
    ItemDataWrapper w;
    w.item_id = item.item_id;
    w.num = item.num;
    w.is_bind = item.is_bind;
    if (cell_) cell_->SetData(w);
    // An item without a configuration leaves the name and its colour unchanged, though the cell
    // and prices are already those of the new item.
    if (const ItemConfigPtr cfg = ItemData::Config(item.item_id))
      if (auto* t = view_->GetNode<engine::Text>("txt_group_item_name")) {
        t->SetString(cfg->name);
        const COLOR3B c = Str2C3b(Hex6(cfg->color));
        t->SetTextColor({c.r, c.g, c.b});
      }
    if (auto* t = view_->GetNode<engine::Text>("txt_group_rest_buy_time"))
      t->SetString(FormatText(Texts(4), d->Kind<BsGroupPurchaseKind>().GetGroupPurchaseRestBuyTime()));
    if (auto* t = view_->GetNode<engine::Text>("txt_cost_price")) t->SetString(std::to_string(item.now_price));
    XUI::SetStrikethrough(view_->GetNode("txt_old_price"), std::to_string(item.old_price), {255, 0, 0});
  }
  if (list_) list_->SetDataList(TiersOf(d->Kind<BsGroupPurchaseKind>().GetGroupPurchaseStandardData()));
}

// ---- Super group purchase page ----

BackStageSuperGroupPurchasePage::~BackStageSuperGroupPurchasePage() { DeleteMe(); }

void BackStageSuperGroupPurchasePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_super_group_purchase");
  // Shared by both grids: extra is added to the cell height as spacing, 4 for tiers and 3 for
  // goods. It returns null without the list placeholder or layout.
  auto grid = [&](const char* list_ph, const char* item_ph, double extra, RenderFactory make, const char* name) {
    const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(list_ph);
    const std::optional<XuiPlaceholder> item = view_->GetPlaceholder(item_ph);
    if (!ph || !layout) return std::unique_ptr<GridScroll>();
    auto g = std::make_unique<GridScroll>();
    // The item placeholder sets the cell size. Without one, a list 600 wide gives columns of 200,
    // and the height becomes 100 plus extra, so 104 for tiers.
    const double w = item ? item->w : ph->w / kColumns;
    const double h = (item ? item->h : 100) + extra;
    g->Create(layout, ph->x, ph->y, ph->w, ph->h, kColumns, w, h, std::move(make), 20);
    if (g->GetView()) g->GetView()->SetName(name);
    return g;
  };
  tiers_ = grid(
      "ph_super_group_award_list", "ph_super_group_award_item", 4,
      [] { return engine::MakeRef<SuperBackStageGroupPurchaseAwardRender>(); }, "super_group_tier_grid");
  items_ = grid(
      "ph_list_super_group_purchase", "ph_super_group_buy_item", 3,
      [this] {
        // The good's cell is drawn for a wider row: it shrinks to the grid's column.
        auto c = engine::MakeRef<BackStageSuperGroupChosenItem>();
        // Runs whenever the grid makes a cell, not just now, so view_ must still be set then.
        // DeleteMe therefore drops the grids before it clears view_.
        const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_super_group_buy_item");
        // A placeholder half as wide as kW scales the cell to 0.5. The cap at 1.0 keeps a wider
        // placeholder from enlarging it.
        if (ph && ph->w > 0) c->SetScale(std::min(1.0, ph->w / BackStageSuperGroupChosenItem::kW));
        return c;
      },
      "super_group_item_grid");
  // The tiers are filled here so that the jump to the top acts on real rows. Refresh fills them
  // again later but does not move them.
  if (tiers_) {
    tiers_->SetDataList(
        TiersOf(Data() ? Data()->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseStandardData() : std::nullopt));
    tiers_->JumpToTop();
  }
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SUPER_GROUP_PURCHASE_DATA_CHANGE, [this] { Refresh(); }));
  time_.Start(view_, ID::SUPER_GROUP_PURCHASE, "text_super_group_time");
  Refresh();
}

void BackStageSuperGroupPurchasePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (view_) AskPageData(ID::SUPER_GROUP_PURCHASE);
}

void BackStageSuperGroupPurchasePage::DeleteMe() {
  binding_ = ScopedBinding();
  time_.Cancel();
  tiers_.reset();
  items_.reset();
  // Lets the first Refresh after another InitPage scroll the goods to the top again.
  scrolled_ = false;
  view_ = nullptr;
}

void BackStageSuperGroupPurchasePage::Refresh() {
  if (!view_) return;
  const BackStageActivityData* d = Data();
  if (!d) return;
  time_.Flush();
  const std::string total = std::to_string(d->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseAllBuyTime());
  if (auto* r = view_->GetNode<engine::RichText>("rich_super_total_buy_time"))
    RichTextUtil::ParseRichText(r, total, 20);
  if (items_) {
    items_->SetDataList(d->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseChosenItems());
    // Only the first refresh after InitPage jumps to the top. Later data events must not pull the
    // player back there while they scroll through the goods.
    if (!scrolled_) items_->JumpToTop();
    scrolled_ = true;
  }
  if (tiers_) tiers_->SetDataList(TiersOf(d->Kind<BsGroupPurchaseKind>().GetSuperGroupPurchaseStandardData()));
}
