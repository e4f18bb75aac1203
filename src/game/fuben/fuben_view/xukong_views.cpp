/*
 * Shows the trial's shop offer, with a confirmation before buying, and the floor ranking with its
 * award cells. The offer panel reads the current offer from MagicCityData whenever its index is
 * shown and again when the buy button is pressed. The ranking sends a request on opening, draws
 * the list the controller holds at that time and draws it again on a flush. Its rows are renders
 * that build their cells once and refill them for whichever record they are given.
 */
#include "game/fuben/fuben_view/fuben_rank_colours.h"
#include "game/fuben/fuben_view/xukong_views.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/screen_place.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_types.h"
#include "game/magic_city/magic_city_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Null when there is no dungeon controller, so callers have to check it.
MagicCityCtrl* Magic() { return FubenCtrl::Instance ? FubenCtrl::Instance->GetMagicCityCtrl() : nullptr; }

}  // namespace

// ---- the offer ----

FuBenXuKongShiLianView::FuBenXuKongShiLianView() : XuiBaseView(ViewName::XuKongShop) {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 3, {0}}};
}

FuBenXuKongShiLianView::~FuBenXuKongShiLianView() = default;

void FuBenXuKongShiLianView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* area = GetNode("layout_xukong_shop")) {
    // Its middle at three quarters of the screen width, 50 below the screen's middle.
    engine::GameScene* scene = engine::GameScene::Current();
    const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
    const engine::Size size = area->GetContentSize();
    // Half the panel's size is taken off so that its middle meets the target. On a 1136 by 640
    // screen the middle is at (852, 270), and a panel of 200 by 100 is placed at (752, 220).
    PlaceOnScreen(area, {screen.width * 0.75 - size.width / 2, screen.height / 2 - 50 - size.height / 2});
  }
  XUI::AddClickEventListener(GetNode("btn_buy_item"), [this](engine::Node*) { OnBuy(); });
  // Inside the trial the floor ranking is one press away.
  XUI::AddClickEventListener(GetNode("btn_xukong_ranking"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::XukongShiLianRanking);
  });
}

void FuBenXuKongShiLianView::OpenCallBack() { PlaySound(); }

void FuBenXuKongShiLianView::CloseCallBack() { PlaySound(); }

void FuBenXuKongShiLianView::ShowIndexCallBack(int /*tab*/) { Refresh(); }

void FuBenXuKongShiLianView::Refresh() {
  const std::optional<XuKongOffer> offer = MagicCityData::GetBuyItem();
  const ItemConfigPtr cfg = offer ? ItemData::Config(offer->item) : nullptr;
  // Without an offer, or when its item has no config, the labels keep their present text.
  if (!cfg) return;
  if (auto* name = GetNode<engine::Text>("txt_name")) name->SetString(cfg->name);
  if (auto* btn = GetNode<engine::Button>("btn_buy_item"))
    btn->SetTitleText(offer->price ? FormatText(Language::Text("Fuben", "Buy_Gold"), *offer->price) : std::string());
}

void FuBenXuKongShiLianView::OnBuy() {
  // Read afresh at the press, so the question is about the offer as it is now, even if it changed
  // after the panel was drawn.
  const std::optional<XuKongOffer> offer = MagicCityData::GetBuyItem();
  if (!offer) return;
  // One alert is made at the first press and reused; its text and its handler are set again before
  // each opening.
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Language::Text("Fuben", "Desc_Alert"), offer->price.value_or(0)));
  // The handler holds a copy of the offer, so confirming buys the item the question was about even
  // if the current offer changes while the alert is open.
  const XuKongOffer o = *offer;
  alert_->SetOkFunc([o] { ShopCtrl::BuyItemFromStore(o.id, 1, o.item, 1); });
  alert_->Open();
}

// ---- ranking rows ----

void RankingFloorRender::CreateChild() {
  BuildFromLayout();
  // The row's template has to be built before this lookup. If the placeholder is missing, the
  // cells start from 0, 0.
  engine::Node* ph = FindNode("ph_floor_awards");
  const double x = ph ? ph->GetPosition().x : 0;
  const double y = ph ? ph->GetPosition().y : 0;
  // The cells are made once for the row's lifetime; OnFlush shows, fills or hides them.
  for (int k = 0; k < kCells; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("floor_award_cell_" + std::to_string(k + 1));
    // Anchored at its corner, a cell stays on the placeholder's position when it is scaled to 0.8.
    cell->SetAnchorPoint({0, 0});
    cell->SetScale(0.8);
    cell->SetPosition(x + kCellStep * k, y);
    AddChild(cell, 5);
    cells_[static_cast<std::size_t>(k)] = cell;
  }
}

void RankingFloorRender::OnFlush() {
  const auto* row = GetDataAs<MagicCityRankRow>();
  if (!row) return;
  const int p = GetIndex();
  SetName("floor_rank_row_" + std::to_string(p));
  // The crown is rebuilt when the place changes, say from 1 to 2, and kept when the row is flushed
  // again at the same place. crown_for_ remembers which place the present crown belongs to.
  if (p >= 1 && p <= 3 && crown_for_ != p) {
    if (crown_) crown_->RemoveFromParent();
    auto crown = engine::ImageView::Create(ResPath::GetRankingList("bg_crowns_" + std::to_string(p)));
    crown->SetName("floor_crown");
    if (engine::Node* rank = FindNode("txt_my_ranking"))
      crown->SetPosition(rank->GetPosition().x, rank->GetPosition().y);
    AddChild(crown, 4);
    crown_ = crown;
    crown_for_ = p;
  } else if (p > 3 && crown_) {
    // A row that moves below third place gives its crown up. Resetting crown_for_ to 0 makes a
    // later return to the same place build a new one.
    crown_->RemoveFromParent();
    crown_.reset();
    crown_for_ = 0;
  }
  const std::optional<engine::Color3B> colour = FubenPlaceColour(p);
  auto set = [&](std::string_view name, const std::string& text) {
    if (auto* t = FindNode<engine::Text>(name)) {
      t->SetString(text);
      if (colour) t->SetTextColor(*colour);
    }
  };
  set("txt_my_ranking", std::to_string(row->rank));
  // For the first three places the crown stands where the number would be, so the number is
  // hidden.
  if (engine::Node* rank = FindNode("txt_my_ranking")) rank->SetVisible(p > 3);
  set("txt_name", row->player_name);
  set("txt_prof", Language::Get("Common", "ProfName", row->prof).value_or(""));
  set("txt_jifen", std::to_string(row->score));
  // Cells beyond the record's awards stay hidden, which clears away those of the row's previous
  // record. Awards beyond kCells are not shown.
  for (auto& c : cells_) c->SetVisible(false);
  for (std::size_t k = 0; k < std::min<std::size_t>(row->awards.size(), kCells); ++k) {
    const AwardRecord& a = row->awards[k];
    ItemDataWrapper item;
    // An award without an id, or with id 0, is looked up by its type as a virtual item and counts
    // as not bound. In the other branch the id is known to be set, so reading it directly is
    // valid.
    if (a.id.value_or(0) == 0) {
      item.item_id = ItemData::GetVirtualItemId(a.type).value_or(0);
      item.is_bind = 0;
    } else {
      item.item_id = *a.id;
      item.is_bind = a.bind.value_or(0);
    }
    item.num = a.count.value_or(0);
    BaseCell* cell = cells_[k].get();
    cell->SetVisible(true);
    // An award whose type has no virtual item ends up with id 0. Its cell is still shown, but
    // emptied so that it does not keep the item of an earlier record.
    if (item.item_id > 0) {
      cell->SetData(item);
    } else {
      cell->ClearData();
    }
  }
}

// ---- the ranking ----

XuKongRankingView::XuKongRankingView() : XuiBaseView(ViewName::XukongShiLianRanking) {
  is_modal = true;
  texture_path_list = {"res/xui/magiccity.png", "res/xui/rankinglist.png"};
  config_tab = {XuiConfigEntry{"magic_city_ui_cfg", 3, {0}}};
}

XuKongRankingView::~XuKongRankingView() = default;

void XuKongRankingView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The list and the click handler are set up at the first load and not again on later ones.
  if (loaded_times != 1) return;
  engine::Node* page = GetNode("layout_xukong_ranking");
  // The list's own placeholder carries the row template.
  list_ = MakeLayoutList<RankingFloorRender>(*this, page, "ph_floor_list", "ph_floor_list",
                                             {.name = "floor_rank_list", .interval = 5, .margin = 2, .z = 10});
  if (engine::Node* tip = GetNode("btn_ranking_tip")) {
    tip->SetVisible(false);
    XUI::AddClickEventListener(tip, [](engine::Node*) {
      if (DescTip::Instance)
        DescTip::Instance->SetContent(Language::Text("Fuben", "RankingTitleContent"),
                                      Language::Text("Fuben", "RankingTitle"));
    });
  }
}

void XuKongRankingView::OpenCallBack() {
  // The request does not wait for its answer: the index callback draws the data already held, and
  // OnFlush draws it again.
  MagicCityCtrl::ReqRankinglistData(FubenRankTypeEnum::XuKong_type);
  PlaySound();
}

void XuKongRankingView::CloseCallBack() { PlaySound(); }

void XuKongRankingView::ShowIndexCallBack(int /*tab*/) { Refresh(); }

void XuKongRankingView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Refresh(); }

// The list is dropped with the view's nodes. Refresh tests list_ for this reason, as it may run
// while there is none.
void XuKongRankingView::ReleaseCallBack() { list_.reset(); }

void XuKongRankingView::Refresh() {
  MagicCityCtrl* magic = Magic();
  // Without the controller nothing is touched, not even the fixed labels.
  if (!magic) return;
  if (list_) list_->SetDataList(magic->GetData().GetRankingList());
  if (auto* t = GetNode<engine::Text>("txt_my_rank_score")) t->SetString(Language::Text("Fuben", "MaxFloor"));
  if (auto* t = GetNode<engine::Text>("txt_show")) t->SetString(Language::Text("Fuben", "MyFloor"));
  if (auto* t = GetNode<engine::Text>("txt_my_jifen")) t->SetString(std::to_string(magic->GetData().GetMyScore()));
}
