/*
 * Runs the three pack pages from one class steered by a traits record: the kind picks the event,
 * row renderer, list direction and model getter, and the framework picks which of two activity
 * models is read. InitPage builds the count bar and list inside the window's layout, binds the
 * data event, starts the countdown and ends with a first OnDataChange. From then on the event
 * renews the count and time, while UpdateData handles what a page needs when it is shown. Kinds 1
 * and 3 refill their rows on the event, kind 2 only in UpdateData. DeleteMe undoes InitPage and
 * leaves the page ready for another one.
 */
#include "game/back_stage_activity/back_stage_pack_pages.h"

#include <string>

#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/limit_goods_kind.h"
#include "game/back_stage_activity/kinds/time_limit_once_charge_kind.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/limit_goods_kind.h"
#include "game/operate_activity/kinds/time_limit_once_charge_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_activity_items.h"
#include "game/operate_activity/shop_items.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;

// Any kind other than 2 or 3 falls through to the event of kind 1; OperatedEventOf keeps the same
// mapping, so the two must change together.
const EventId<>& EventOf(int kind) {
  if (kind == 2) return E::TIME_LIMITED_GOODS_DATA_CHANGE_2;
  if (kind == 3) return E::TIME_LIMIT_ONCE_CHARGE;
  return E::TIME_LIMITED_GOODS_DATA_CHANGE;
}
const EventId<>& OperatedEventOf(int kind) {
  if (kind == 2) return OE::TIME_LIMITED_GOODS_DATA_CHANGE_2;
  if (kind == 3) return OE::TIME_LIMIT_ONCE_CHARGE;
  return OE::TIME_LIMITED_GOODS_DATA_CHANGE;
}
bool Operated(const BsPackPageTraits& t) { return t.framework == ActFramework::Operated; }
}  // namespace

// The page stores a reference to this record, not a copy, so a record must outlive its pages;
// static storage gives that. The order of the values is the order of the struct's fields.
const BsPackPageTraits BackStageActLimitGoodsPage::kTraits{ID::TIME_LIMIT_GOODS,
                                                           "layout_discount",
                                                           "ph_shop_list",
                                                           "ph_shop_item",
                                                           "ph_num",
                                                           "text_time_1",
                                                           "",
                                                           1,
                                                           ActFramework::BackStage,
                                                           false};
const BsPackPageTraits BackStageActLimitGoodsTwo::kTraits{ID::TIME_LIMIT_GOODS_2,
                                                          "layout_discount_2",
                                                          "ph_discount2_list",
                                                          "ph_discount2_item",
                                                          "ph_discount2_num",
                                                          "text_discount2_time",
                                                          "",
                                                          2,
                                                          ActFramework::BackStage,
                                                          false};
// The empty count placeholder matters here: rest_ stays null, so OnDataChange never reaches its
// count getters, where every kind except 1 would read the count of kind 2.
const BsPackPageTraits BackStageActTimeLimitOnceCharge::kTraits{ID::TIME_LIMIT_ONCE_CHARGE,
                                                                "layout_time_limit_once_charge",
                                                                "ph_discount2_list_1",
                                                                "ph_discount2_item_1",
                                                                "",
                                                                "text_discount2_time_1",
                                                                "rich_discount2_des_1",
                                                                3,
                                                                ActFramework::BackStage,
                                                                false};

// A virtual call in a destructor resolves to this class's own DeleteMe, so an override in a
// subclass would not run from here.
BsPackPage::~BsPackPage() { DeleteMe(); }

void BsPackPage::InitPage(XuiBaseView* view) {
  // Starting from a clean state makes a second InitPage rebuild the page instead of adding a
  // second bar and list to the layout.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode(traits_.layout);
  // Without the layout node the page stays attached to the window but gets no bar, list, binding
  // or timer; later calls find list_ and rest_ null and skip them.
  if (!layout) return;
  if (!traits_.num_ph.empty())
    if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.num_ph)) {
      rest_ = NumberBar::Create();
      rest_->SetName(std::string(traits_.num_ph) + "_bar");
      rest_->SetRootPath(traits_.kind == 1 || traits_.hud_digits ? ResPath::GetMainuiRoot() + "num_"
                                                                 : ResPath::GetCommonPath("num_100_"));
      rest_->SetGravity(NumberBarGravity::Center);
      rest_->SetSpace(-5);
      // The bar is centred on the placeholder: with x 100 and w 60 it sits at x 130.
      rest_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
      rest_->SetNumber(0);
      layout->AddChild(rest_.get(), 90);
    }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(traits_.list_ph)) {
    list_ = std::make_unique<ListView>();
    // The back-stage renderer is chosen first, and the three checks below replace it when the
    // traits name the operated framework. The renderer must match the record type that FillList
    // passes for the same framework and kind.
    RenderFactory f = traits_.kind == 1   ? MakeRenderFactory<BackStageActLimitGoodsRender>()
                      : traits_.kind == 2 ? MakeRenderFactory<BackStageActLimitGoodsRenderTwo>()
                                          : MakeRenderFactory<BackStageActTimeLimitOnceRender>();
    if (Operated(traits_) && traits_.kind == 1) f = MakeRenderFactory<OperateActLimitGoodsRender>();
    if (Operated(traits_) && traits_.kind == 2) f = MakeRenderFactory<OperateActLimitGoodsRenderTwo>();
    if (Operated(traits_) && traits_.kind == 3) f = MakeRenderFactory<OperateActTimeLimitOnceRender>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, f,
                  traits_.kind == 1 ? ListView::Direction::Horizontal : ListView::Direction::Vertical, 90);
    // The row of packs keeps room of 1 before the first and after the last.
    if (traits_.kind == 1) list_->SetMargin(1);
    // Every fill starts at the first pack.
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (traits_.kind == 1) {
      const double cell_w = Operated(traits_) ? OperateActLimitGoodsRender::kW : BackStageActLimitGoodsRender::kW;
      // Shares out the width left by three cells and the margin of 1 on both sides. A placeholder
      // 800 wide with cells of 240 gives (800 - 2 - 720) / 3 = 26; when three cells do not fit,
      // the negative result becomes 0.
      list_->SetItemsInterval(std::max(0.0, (ph->w - 2 - 3 * cell_w) / 3));
    } else {
      list_->SetItemsInterval(15);
    }
    if (list_->GetView()) list_->GetView()->SetName(std::string(traits_.list_ph) + "_list");
  }
  // The callback holds this page, so the binding must be gone before the page is; DeleteMe drops
  // it first. Both frameworks' events are handed over along with the handler.
  binding_ = src_.Bind(EventOf(traits_.kind), OperatedEventOf(traits_.kind), [this] { OnDataChange(); });
  time_.Start(view_, src_, std::string(traits_.time_label));
  // Shows the state already in the model without waiting for an event. For kind 2 this covers the
  // count and time only.
  OnDataChange();
}

void BsPackPage::FillList() {
  if (Operated(traits_)) {
    const OperateActivityData* o = ActivitySource::OperatedData();
    if (!list_ || !o) return;
    if (traits_.kind == 3) {
      // A missing list is passed on as an empty one, so the view is still given data instead of
      // being skipped. The other branches of this method do the same.
      list_->SetDataList(
          o->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData().value_or(std::vector<LadderTier>{}));
      return;
    }
    const auto& packs = traits_.kind == 1 ? o->Kind<OpLimitGoodsKind>().GetLimitGoodsInfo()
                                          : o->Kind<OpLimitGoodsKind>().GetLimitGoodsInfoTwo();
    list_->SetDataList(packs.value_or(std::vector<LimitGoodsOffer>{}));
    return;
  }
  // Same steps as above on the back-stage model, whose record types differ; that is why the two
  // halves cannot share one call.
  const BackStageActivityData* d = bs_row::Data();
  if (!list_ || !d) return;
  if (traits_.kind == 3) {
    list_->SetDataList(
        d->Kind<BsTimeLimitOnceChargeKind>().GetTimeLimitOnceData().value_or(std::vector<BsOncePackRec>{}));
    return;
  }
  const auto& packs = traits_.kind == 1 ? d->Kind<BsLimitGoodsKind>().GetLimitGoodsInfo()
                                        : d->Kind<BsLimitGoodsKind>().GetLimitGoodsInfoTwo();
  list_->SetDataList(packs.value_or(std::vector<BsPackRec>{}));
}

void BsPackPage::OnDataChange() {
  if (!view_) return;
  if (Operated(traits_)) {
    const OperateActivityData* o = ActivitySource::OperatedData();
    // Without a model the bar keeps its last number, which is the 0 set in InitPage if no count
    // has come yet.
    if (rest_ && o)
      rest_->SetNumber(traits_.kind == 1 ? o->Kind<OpLimitGoodsKind>().GetLimitGoodsRestCount()
                                         : o->Kind<OpLimitGoodsKind>().GetLimitGoodsRestCountTwo());
  } else {
    const BackStageActivityData* d = bs_row::Data();
    if (rest_ && d)
      rest_->SetNumber(traits_.kind == 1 ? d->Kind<BsLimitGoodsKind>().GetLimitGoodsRestCount()
                                         : d->Kind<BsLimitGoodsKind>().GetLimitGoodsRestCountTwo());
  }
  // Kind 3 refills its rows before the time is written and kind 1 after it. Kind 2 leaves its rows
  // alone here, so a purchase event changes its count but does not refill its list.
  if (traits_.kind != 2) {
    if (traits_.kind == 3) FillList();
    time_.Flush();
    if (traits_.kind == 1) FillList();
    return;
  }
  time_.Flush();
}

void BsPackPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Kind 1 does nothing in this method, since its rows come from OnDataChange. Kind 2 fills its
  // list here and returns at the next check.
  if (traits_.kind == 2) FillList();
  if (traits_.kind != 3) return;
  if (auto* r = view_->GetNode<engine::RichText>(traits_.desc))
    RichTextUtil::ParseRichText(r, src_.ActDesc(), 22, COLOR3B::GREEN);
  // Kind 3 fills its rows through OnDataChange, which also writes the time again.
  OnDataChange();
}

void BsPackPage::DeleteMe() {
  // The event and the timer go first, so neither can call into the page while its widgets are
  // taken down.
  binding_ = ScopedBinding();
  time_.Cancel();
  list_.reset();
  // The layout belongs to the window and holds the bar as a child, so dropping rest_ alone would
  // leave the bar on screen.
  if (rest_) rest_->RemoveFromParent();
  rest_ = nullptr;
  view_ = nullptr;
}
