/*
 * Runs two festival pages: a two-tab list of add-up charge tiers and a gift-bag shop with limits
 * by VIP grade. On the first, a tab choice or a data event leads to Refresh, which shows one of
 * two lists laid over each other and fills only that one. On the second, choosing a bag in the
 * strip fills the award panel and the figures, and the buy button works from the same figures, so
 * label, grey state and click agree. Both pages begin InitPage with DeleteMe, so a repeated set-up
 * rebuilds them, and their destructors call it as well.
 */
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_conti_addup_pages.h"
#include "game/back_stage_activity/back_stage_discount_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/discount_shop_kind.h"
#include "game/back_stage_activity/kinds/festival_charge_kind.h"
#include "game/common/tail_mask.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// A null view or a missing label is passed over, so callers need not test each node.
void SetString(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}

// Without role data the grade counts as 0, so bands that start above 0 are then taken as higher
// ones.
std::int64_t VipGrade() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0; }

}  // namespace

// ---- Continuous add-up charge ----

BackStageActFestivalNewContiAddupChargePage::~BackStageActFestivalNewContiAddupChargePage() { DeleteMe(); }

void BackStageActFestivalNewContiAddupChargePage::InitPage(XuiBaseView* view) {
  // Unlike pages that ignore a second set-up, this one is torn down and rebuilt. A null view
  // therefore leaves it empty.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  tab_ = 1;
  engine::Node* box = view_->GetNode("layout_conti_addup_charge_new_festival");
  const LayoutListStyle style{.interval = 15, .z = 20};
  // Both lists stand on the same placeholder, so they differ in name and cell type only, and
  // Refresh shows one at a time.
  LayoutListStyle one = style, two = style;
  one.name = "festival_conti_day_list";
  two.name = "festival_conti_addup_list";
  days_ = MakeLayoutList(*view_, box, "ph_conti_addup_c_list_new_festival",
                         MakeRenderFactory<BackStageFestivalContiAddupDayChargeItem>(), one);
  addup_ = MakeLayoutList(*view_, box, "ph_conti_addup_c_list_new_festival",
                          MakeRenderFactory<BackStageFestivalContiAddupChargeItem>(), two);
  for (ListView* l : {days_.get(), addup_.get()})
    if (l) l->SetJumpDirection(ListView::JumpEnd::Top);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_new_conti_add_tabbar_festival"); ph && box) {
    tabbar_ = std::make_unique<Tabbar>();
    TabbarStyle ts;
    ts.normal = ResPath::GetCommon("toggle_2_normal");
    ts.font_size = 18;
    tabbar_->CreateWithNameList(
        box, ph->x, ph->y, [this](int i) { SelectTab(i); }, BsFestivalChargeKind::GetFestivalNewContiAddupNameTab(),
        false, ts);
    tabbar_->SetSpaceInterval(15);
    tabbar_->ChangeToIndex(1);
  }
  FlushTabRemind();
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_ADDUP_CHARGE_DATA, [this] { Refresh(); }));
  remind_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OperateActivityEventType::NewContinousSubRemind, [this] { FlushTabRemind(); }));
  XUI::AddClickEventListener(view_->GetNode("btn_conti_addup_c_go_charge_new_festival"),
                             [this](engine::Node*) { OnGoCharge(); });
  time_.Start(view_, ID::FESTIVAL_CHARGE, "lbl_conti_addup_c_rest_time_festival");
  Refresh();
}

void BackStageActFestivalNewContiAddupChargePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Asks for the activity's data and does not touch the rows; they are filled when Refresh runs.
  AskData(ID::FESTIVAL_CHARGE);
  time_.Flush();
}

void BackStageActFestivalNewContiAddupChargePage::DeleteMe() {
  data_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
  time_.Cancel();
  days_.reset();
  addup_.reset();
  // The tab bar's own clean-up runs before the object is destroyed. The null tests here let
  // DeleteMe run repeatedly, as it does from InitPage and the destructor.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  tab_ = 1;
  view_ = nullptr;
}

void BackStageActFestivalNewContiAddupChargePage::SelectTab(int tab) {
  tab_ = tab;
  Refresh();
}

void BackStageActFestivalNewContiAddupChargePage::OnGoCharge() {
  // After Close only this local and the global view manager are used, so the code does not depend
  // on view_ surviving the close.
  XuiBaseView* host = view_;
  if (!host) return;
  host->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

void BackStageActFestivalNewContiAddupChargePage::FlushTabRemind() {
  const BackStageActivityData* d = Data();
  if (!tabbar_ || !d) return;
  const std::array<int, 2>& flags = d->Kind<BsFestivalChargeKind>().GetFestivalNewContiAddupAllPlanRemindNum();
  // Tabs count from one and the flags from zero: tab 2 reads flags[1], and any number above 0
  // shows the mark.
  for (int i = 1; i <= 2; ++i) tabbar_->SetRemindByIndex(i, flags[static_cast<std::size_t>(i - 1)] > 0);
}

void BackStageActFestivalNewContiAddupChargePage::Refresh() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  FlushTabRemind();
  // Visibility is set for both lists before either is filled, so the tab left behind is hidden
  // even if the chosen list was never made.
  if (days_ && days_->GetView()) days_->GetView()->SetVisible(tab_ == 1);
  if (addup_ && addup_->GetView()) addup_->GetView()->SetVisible(tab_ == 2);
  ListView* list = tab_ == 1 ? days_.get() : addup_.get();
  if (!list) return;
  // The tab number doubles as the plan number in the data. The hidden list keeps its old rows
  // until its tab is chosen, when SelectTab calls Refresh.
  list->SetDataList(SortedByClientRank(d->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeAwards(tab_)));
  // Named by plan and tier, so the walks find a tier wherever the sort put it.
  for (BaseRender* cell : list->GetAllItems())
    if (const BsFestivalContiDay* r = cell ? cell->GetDataAs<BsFestivalContiDay>() : nullptr)
      cell->SetName((r->plan == 1 ? "festival_day_" : "festival_addup_") + std::to_string(r->idx));
}

// ---- Limit buy ----

FestivalGiftBagFigures FestivalGiftBagFiguresAt(const BsFestivalGiftBag& bag, std::int64_t vip) {
  // Works out what a player of this grade may still buy. With bands 0-3 allowing 1 and 4-6
  // allowing 3, grade 2 and a rest_cnt of 1 give limit 1, left 0 and higher true. At grade 5 the
  // same count gives limit 3, left 2 and higher false.
  FestivalGiftBagFigures f;
  const auto holds = std::find_if(bag.limitNum.begin(), bag.limitNum.end(),
                                  [vip](const BsVipBuyBand& b) { return b.lo <= vip && vip <= b.hi; });
  // Both ends of a band belong to it, and the first match wins. A grade outside every band gets a
  // limit of 1.
  f.limit = holds != bag.limitNum.end() ? holds->num : 1;
  // rest_cnt is subtracted from the limit, so it works as a count of uses. The difference is taken
  // in 64 bits and held at 0 or more: a limit of 1 with a count of 3 gives 0, not -2.
  f.left = std::max(0, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{f.limit} - bag.rest_cnt, 0, INT32_MAX)));
  f.higher = std::any_of(bag.limitNum.begin(), bag.limitNum.end(), [vip](const BsVipBuyBand& b) { return b.lo > vip; });
  return f;
}

BackStageFestivalDiscountLimitBuyPage::~BackStageFestivalDiscountLimitBuyPage() { DeleteMe(); }

void BackStageFestivalDiscountLimitBuyPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* box = view_->GetNode("layout_festival_limit_giftbag");
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_item_list_festival_giftbag"); ph && box) {
    BaseGrid::Config cfg;
    cfg.w = ph->w;
    cfg.h = ph->h;
    cfg.itemRender = MakeRenderFactory<FestivalDiscountGiftBagItem>();
    panel_ = std::make_unique<BaseGrid>();
    panel_->CreateCells(cfg);
    panel_->SetGridName("festival_giftbag_panel");
    panel_->GetView()->SetPosition(ph->x, ph->y);
    // The panel's view is added to the layout by hand, which is why DeleteMe detaches it by hand
    // too.
    box->AddChild(panel_->GetView(), 20);
  }
  strip_ =
      MakeLayoutList(*view_, box, "ph_item_grid_festival_gift", MakeRenderFactory<BackStageFestivalGiftBagRender>(),
                     {.name = "festival_gift_strip",
                      .interval = 4,
                      .margin = 1,
                      .direction = ListView::Direction::Horizontal,
                      .z = 20});
  const BackStageActivityData* d = Data();
  if (strip_) {
    TakeTailMask(strip_.get(), view_->GetNode("img_gift_arrow_festival"));
    strip_->SetMinCount(3);
    // The callback is set before the list is filled and the first bag selected, so that it is in
    // place for that selection.
    strip_->SetSelectCallBack([this](BaseRender*, int i) { SelectGift(i); });
    // The strip keeps the bags of this moment; later data changes only the time.
    const std::optional<std::vector<BsFestivalGiftBag>>* bags =
        d ? &d->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitShopData() : nullptr;
    strip_->SetDataList(bags && *bags ? **bags : std::vector<BsFestivalGiftBag>{});
  }
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_LIMIT_BUY_DATA, [this] { time_.Flush(); }));
  // The event's bag is ignored; FlushFigures reads the selected bag again from the hub's data,
  // whichever bag changed.
  item_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM,
                                                        [this](const BsFestivalGiftBag&) { FlushFigures(); }));
  XUI::AddClickEventListener(view_->GetNode("btn_festival_giftbag"), [this](engine::Node*) { OnClickBuy(); });
  time_.Start(view_, ID::FESTIVAL_LIMIT_BUY, "text_time_festival_giftbag");
  // Strip positions count from one. With an empty strip there is nothing to select, so the figures
  // are flushed directly.
  if (strip_ && !strip_->GetDataList().empty()) strip_->SelectIndex(1);
  else FlushFigures();
}

void BackStageFestivalDiscountLimitBuyPage::DeleteMe() {
  data_binding_ = ScopedBinding();
  item_binding_ = ScopedBinding();
  time_.Cancel();
  strip_.reset();
  if (panel_ && panel_->GetView()) panel_->GetView()->RemoveFromParent();
  panel_.reset();
  if (alert_) alert_->Close();
  alert_.reset();
  view_ = nullptr;
}

// Looks the bag up in the hub's current data by the strip's selected position, not in the strip's
// own copy, so figures and purchases follow later changes. Null when there is no strip or no data.
const BsFestivalGiftBag* BackStageFestivalDiscountLimitBuyPage::Selected() const {
  const BackStageActivityData* d = Data();
  if (!strip_ || !d) return nullptr;
  return d->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(strip_->GetCurSelectIndex());
}

void BackStageFestivalDiscountLimitBuyPage::SelectGift(int position) {
  const BackStageActivityData* d = Data();
  const BsFestivalGiftBag* b =
      d ? d->Kind<BsDiscountShopKind>().GetFestivalDiscountLimitOneItemData(position) : nullptr;
  // One bag is one item of the panel, which spreads the awards over its own cells, hence a list of
  // one. A missing bag empties the panel.
  if (panel_) panel_->SetDataList(b ? std::vector<BsFestivalGiftBag>{*b} : std::vector<BsFestivalGiftBag>{});
  FlushFigures();
}

void BackStageFestivalDiscountLimitBuyPage::FlushFigures() {
  const BsFestivalGiftBag* b = Selected();
  // With no bag the labels and pictures keep their last content.
  if (!view_ || !b) return;
  const FestivalGiftBagFigures f = FestivalGiftBagFiguresAt(*b, VipGrade());
  // The label reads left over limit: 2 of 3 shows "2/3".
  SetString(view_, "txt_festival_giftbag1", std::to_string(f.left) + "/" + std::to_string(f.limit));
  SetString(view_, "txt_festival_giftbag2", std::to_string(b->old_price));
  if (auto* t = view_->GetNode<engine::Text>("txt_festival_giftbag2")) {
    t->SetTextColor(engine::Color3B{255, 0, 0});
    t->SetStrikeThrough(engine::Color4F{1, 0, 0, 1});
  }
  SetString(view_, "txt_festival_giftbag3", std::to_string(b->now_price));
  // These pictures go by the bag's idx, whereas the strip's go by cell position.
  if (auto* img = view_->GetNode<engine::ImageView>("img_festival_giftbag1"))
    img->LoadTexture(ResPath::GetOperateActsRes("big_gift_icon" + std::to_string(b->idx)));
  if (auto* img = view_->GetNode<engine::ImageView>("img_festival_gifbag2"))
    img->LoadTexture(ResPath::GetOperateActsRes("big_gift_name" + std::to_string(b->idx)));
  // The button greys only when nothing is left and no higher band exists. While one does, it stays
  // bright because a click then offers recharging.
  XUI::SetLayoutImgsGrey(view_->GetNode("btn_festival_giftbag"), f.left == 0 && !f.higher);
}

void BackStageFestivalDiscountLimitBuyPage::OnClickBuy() {
  const BsFestivalGiftBag* b = Selected();
  if (!view_ || !b) return;
  const std::int64_t vip = VipGrade();
  // The figures are worked out again at the click, so a grade or count changed since the last
  // flush is taken into account.
  const FestivalGiftBagFigures f = FestivalGiftBagFiguresAt(*b, vip);
  if (f.left > 0) {
    Operate(ID::FESTIVAL_LIMIT_BUY, b->idx, 1);
    return;
  }
  // Nothing left and no higher grade to reach: the click does nothing.
  if (!f.higher) return;
  std::string text;
  for (const BsVipBuyBand& band : b->limitNum) {
    // Only bands that start above the player's grade are listed. At grade 2, bands starting at 0,
    // 4 and 7 yield two tips, joined by a comma.
    if (band.lo <= vip) continue;
    if (!text.empty()) text += ", ";
    text += FormatText(Lang("FestivalDiscountGiftBagTip"), band.lo, band.num);
  }
  // The alert is made once and reused until DeleteMe; its text and its OK handler are set on each
  // click, as both depend on the moment.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetOkString(Language::Text("Common", "Recharge"));
  }
  alert_->SetLableString(std::move(text));
  XuiBaseView* host = view_;
  // The handler captures the window rather than the page, so it reads no page member when OK is
  // pressed. It opens the recharge view first and closes the window after that.
  alert_->SetOkFunc([host] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    if (host) host->Close();
  });
  alert_->Open();
}
