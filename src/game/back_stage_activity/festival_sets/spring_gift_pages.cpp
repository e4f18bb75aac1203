/*
 * Builds the explore gift and pretty gift pages of the spring window. A page takes its entries
 * from the activity data, orders them and hands them to its list; each row then draws one entry in
 * OnFlush and posts the claim or purchase from GetReward. Posting changes nothing on screen: the
 * act's data event calls OnDataChangeEvent, which fills the list again. Set-up makes the list
 * before the binding and the first fill, and DeleteMe undoes it, also ahead of a repeated set-up.
 */
#include "game/back_stage_activity/festival_sets/spring_gift_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/pretty_gift_kind.h"
#include "game/back_stage_activity/kinds/spring_explore_kind.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;
using Group = BsPrettyGiftKind::PrettyGroup;
using Goods = BsPrettyGiftKind::PrettyGoods;

std::string CommonText(std::string_view key) { return Language::Text("Common", key); }

// The act's description, or an empty one without configuration.
void WriteDesc(XuiBaseView* view, int act_id, std::string_view node) {
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  if (auto* r = view->GetNode<engine::RichText>(node))
    RichTextUtil::ParseRichText(r, cfg ? cfg->act_desc : std::string(), 20, COLOR3B::YELLOW);
}

// The strip of reward cells takes its place and size from the placeholder. A row layout without
// one gives null, which is why both OnFlush methods test cells_.
std::unique_ptr<ListView> MakeCells(engine::Node* row, engine::Node* ph, int z) {
  if (!ph) return nullptr;
  auto cells = std::make_unique<ListView>();
  cells->Create(row, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width, ph->GetContentSize().height,
                MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, z);
  cells->SetItemsInterval(2);
  return cells;
}

}  // namespace

// ---- Explore gift row ----

void BackStageSpringExploreGiveRender::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(this, FindNode("ph_list"), 99);
  if (engine::Node* btn = FindNode("btn_get_reward")) {
    // Lifted far above the strip of cells, which is created at 99, so that the cells do not cover
    // the button.
    btn->SetLocalZOrder(1000);
    XUI::AddClickEventListener(btn, [this](engine::Node*) { GetReward(); });
  }
}

void BackStageSpringExploreGiveRender::OnFlush() {
  const auto* t = GetDataAs<BsExploreTier>();
  const BackStageActivityData* d = Data();
  if (!t || !d) return;
  // The name follows the entry the row now shows, such as explore_tier_3 for idx 3, and is written
  // only when it differs.
  if (std::string name = "explore_tier_" + std::to_string(t->idx); GetName() != name) SetName(std::move(name));
  // State 2 means fetched: the stamp takes the button's place. State 1 enables the button if the
  // tier has no limit or claims remain, so state 1 with max_cnt 5 and rest_cnt 0 shows a disabled
  // button, and with max_cnt 0 an enabled one.
  if (engine::Node* stamp = FindNode("Image_dabiao")) stamp->SetVisible(t->state == 2);
  if (engine::Node* btn = FindNode("btn_get_reward")) {
    btn->SetVisible(t->state != 2);
    XUI::SetButtonEnabled(btn, t->state == 1 && (t->max_cnt <= 0 || t->rest_cnt > 0));
  }
  // With 10 needed and 7 done the text asks for 3 more; with 12 done the difference is -2 and the
  // text is cleared.
  const double missing = t->need_cnt - static_cast<double>(d->Kind<BsSpringExploreKind>().GetSpringExploreGiveCnt());
  if (auto* need = FindNode<engine::Text>("txt_need_name"))
    need->SetString(missing > 0 ? FormatText(Lang("NeedCntStr"), PlainNumber(missing)) : std::string());
  if (cells_) cells_->SetDataList(t->awards);
  if (auto* name = FindNode<engine::Text>("txt_name")) name->SetString(t->desc);
  // A max_cnt of 0 or less reads as unlimited, the same test that decides the button above.
  if (auto* rest = FindNode<engine::Text>("txt_rest_cnt"))
    rest->SetString(t->max_cnt > 0 ? FormatText(CommonText("RestNum2"), t->rest_cnt) : CommonText("NoLimit2"));
}

// Sends the tier the row holds at the click, which may differ from the one it was first given,
// since a refresh can reorder the list.
void BackStageSpringExploreGiveRender::GetReward() {
  if (const auto* t = GetDataAs<BsExploreTier>()) Operate(ID::SPRING_EXPLORE_GIFT, t->idx);
}

// ---- Explore gift page ----

BackStageSpringExploreGivePage::~BackStageSpringExploreGivePage() { DeleteMe(); }

void BackStageSpringExploreGivePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageSpringExploreGiveRender>(
      *view_, view_->GetNode("layout_ten_time_give_spring"), "ph_spring_list_10_time_give",
      "ph_spring_10_time_give_award_item", {.name = "spring_explore_give_list", .interval = 4, .z = 20});
  if (list_) list_->JumpToTop();
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_EXPLORE_GIFT_DATA, [this] { OnDataChangeEvent(); }));
  remain_.Start(view_, ID::SPRING_EXPLORE_GIFT, "spring_10_time_explore_rest_time");
  // Fills the page from the data already held, without waiting for the next event; the list has to
  // exist by now.
  OnDataChangeEvent();
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_10_time_give_des")) r->SetVerticalSpace(1);
}

// Only the description is written here. The tiers come from the set-up and from the data event.
void BackStageSpringExploreGivePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (view_) WriteDesc(view_, ID::SPRING_EXPLORE_GIFT, "rich_spring_10_time_give_des");
}

// Claimable first, then those not reached, the fetched last; each by tier.
void BackStageSpringExploreGivePage::OnDataChangeEvent() {
  const BackStageActivityData* d = Data();
  // A missing list does not stop the refresh: the explore count is still written.
  if (!view_ || !d) return;
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_10_time_give_des2"))
    RichTextUtil::ParseRichText(
        r, FormatText(Lang("TenExploreCnt"), d->Kind<BsSpringExploreKind>().GetSpringExploreGiveCnt()), 20);
  if (list_) list_->SetDataList(SortedByTierOrder(d->Kind<BsSpringExploreKind>().GetSpringExploreGiveData()));
}

// The binding goes before the list, and the null view makes any later refresh return at once. Safe
// to repeat, as InitPage and the destructor both call it.
void BackStageSpringExploreGivePage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}

// ---- Pretty gift row ----

void BackStageSpringPrettyGiftRender::CreateChild() {
  BuildFromLayout();
  cells_ = MakeCells(this, FindNode("ph_list"), 3);
  if (engine::Node* ph = FindNode("img_title")) {
    title_ = engine::MakeRef<engine::ImageView>();
    title_->SetName("img_title_pic");
    title_->SetAnchorPoint({0, 0});
    title_->SetPosition(ph->GetPosition());
    // A starting picture only; OnFlush loads the one for the group's own idx.
    title_->LoadTexture(ResPath::GetSpringActRes("pretty_gift_name1"));
    AddChild(title_.get(), 10);
  }
  // Hidden until the first flush knows whether the group is sold out.
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(false);
  if (engine::Node* btn = FindNode("btn_get_reward")) {
    btn->SetLocalZOrder(1000);
    XUI::AddClickEventListener(btn, [this](engine::Node*) { GetReward(); });
  }
}

void BackStageSpringPrettyGiftRender::OnFlush() {
  const auto* g = GetDataAs<Group>();
  const BackStageActivityData* d = Data();
  if (!g || !d) return;
  if (std::string name = "pretty_group_" + std::to_string(g->idx); GetName() != name) SetName(std::move(name));
  if (title_) title_->LoadTexture(ResPath::GetSpringActRes("pretty_gift_name" + std::to_string(g->idx)));
  // This one lookup decides the whole row. In a group of two goods with the first bought, the row
  // shows the second's price, value and rewards and enables the button. With both bought the
  // lookup is null: the button is disabled, the stamp appears and the value is cleared.
  const Goods* now = d->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(g->idx);
  if (auto* need = FindNode<engine::Text>("txt_need_name"))
    need->SetString(now ? FormatText(Lang("Diamond"), now->need_gold) : CommonText("No"));
  if (engine::Node* btn = FindNode("btn_get_reward")) XUI::SetButtonEnabled(btn, now != nullptr);
  if (auto* name = FindNode<engine::Text>("txt_name"))
    name->SetString(now ? FormatText(Lang("ValueStr"), now->need_gold2) : std::string());
  if (engine::Node* stamp = FindNode("img_stamp")) stamp->SetVisible(!now);
  // Sold out shows the last goods' rewards; a group without goods shows empty cells.
  const Goods* shown = now ? now : g->goods.empty() ? nullptr : &g->goods.back();
  if (cells_) cells_->SetDataList(shown ? shown->show_awards : std::vector<ItemDataWrapper>{});
}

// The goods number goes as the award index, the group number as the operation type.
void BackStageSpringPrettyGiftRender::GetReward() {
  // The goods are looked up again at the click instead of being remembered from the last flush,
  // and a sold-out group sends nothing. Goods 3 of group 2 go out as 3, then 2.
  const auto* g = GetDataAs<Group>();
  const BackStageActivityData* d = Data();
  if (!g || !d) return;
  if (const Goods* now = d->Kind<BsPrettyGiftKind>().GetPrettyGiftNowInfo(g->idx))
    Operate(ID::SPRING_PRETTY_GIFT, now->idx, g->idx);
}

// ---- Pretty gift page ----

BackStageSpringPrettyGiftPage::~BackStageSpringPrettyGiftPage() { DeleteMe(); }

void BackStageSpringPrettyGiftPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageSpringPrettyGiftRender>(
      *view_, view_->GetNode("layout_spring_pretty_gift"), "ph_list_pretty_gift_bag_spring",
      "ph_pretty_gift_bag_item_spring", {.name = "spring_pretty_gift_list", .interval = 4, .z = 10});
  if (list_) list_->JumpToTop();
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::PRETTY_GIFT_BAG_DATA, [this] { OnDataChangeEvent(); }));
  remain_.Start(view_, ID::SPRING_PRETTY_GIFT, "spring_prettygift_rest_time");
  // Must follow the creation of the list, because OnDataChangeEvent returns without one.
  OnDataChangeEvent();
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_prettygift_des")) r->SetVerticalSpace(1);
}

// The groups are filtered again too: a window opened after a day change shows that day's groups.
void BackStageSpringPrettyGiftPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  WriteDesc(view_, ID::SPRING_PRETTY_GIFT, "rich_spring_prettygift_des");
  OnDataChangeEvent();
}

// Groups shown from their open-server day, by priority, ties in configuration order.
void BackStageSpringPrettyGiftPage::OnDataChangeEvent() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !list_) return;
  // On day 3 the groups with openday 1 or 3, or with none set, are shown and one with openday 5 is
  // left out. Without OtherData the day is 0, which leaves out groups that wait for day 1 or
  // later.
  const std::int64_t day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  std::vector<Group> shown;
  for (const Group& g : d->Kind<BsPrettyGiftKind>().GetPrettyGiftBagData())
    if (!g.openday || *g.openday <= day) shown.push_back(g);
  // The smaller priority comes first and idx breaks ties: priorities 2, 1, 1 for idx 1, 3, 2 come
  // out as idx 2, 3, 1. The sort works on copies, so the order in the activity data stays as it
  // was.
  std::stable_sort(shown.begin(), shown.end(), [](const Group& a, const Group& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.idx < b.idx;
  });
  list_->SetDataList(shown);
}

void BackStageSpringPrettyGiftPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}
