#include "game/cross_service_activity/space_land/space_land_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/action.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/space_land/space_land_ctrl.h"
#include "runtime/time_util.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

void SpaceTopCell::SetLand(int land) {
  dataIndex = land;
  if (auto* img = FindNode<engine::ImageView>("img_bg"))
    img->LoadTexture(ResPath::GetBigPainting("space_land_" + std::to_string(land), true));
}

void SpaceTopCell::SetOpen(bool open) {
  is_open = open;
  if (auto* img = FindNode<engine::ImageView>("img_state"))
    img->LoadTexture(ResPath::GetCommon(open ? "stamp_39" : "stamp_38"));
}

std::array<int, 3> SpaceLandView::Arrangement(int land) {
  if (land < 1 || land > 3) land = 1;
  const int left = land == 1 ? 3 : land - 1;
  const int right = land == 3 ? 1 : land + 1;
  return {left, land, right};
}

SpaceLandView::SpaceLandView() : XuiBaseView(ViewName::SpaceLandView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("space_land_title");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  // The small frame: its back, the carousel, its title and close button.
  config_tab = {E{"common_ui_cfg", 5, {0}}, E{"spaceland_ui_cfg", 1, {0}}, E{"common_ui_cfg", 3, {0}}};
}

SpaceLandView::~SpaceLandView() = default;

void SpaceLandView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* pane = GetNode("itemPane")) {
    for (std::size_t k = 0; k < award_cell.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("space_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(static_cast<double>(k) * 90, 0);
      pane->AddChild(cell, 1);
      award_cell[k] = std::move(cell);
    }
  }
  engine::Node* top = GetNode("topItemPane");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_top_cell");
  if (top && ph) {
    constexpr int kLands[3] = {1, 3, 2};
    for (int k = 0; k < 3; ++k) {
      auto card = engine::MakeRef<SpaceTopCell>(ph->template_node);
      card->Build();
      card->SetName("space_card_" + std::to_string(k + 1));
      card->index = k + 1;
      card->SetLand(kLands[k]);
      top->AddChild(card, 1);
      show_cell[static_cast<std::size_t>(k)] = std::move(card);
    }
  }
  if (engine::Node* pane = GetNode("clickPane")) {
    pane->SetTouchEnabled(true);
    XUI::AddTouchEventListener(
        pane, [this](engine::Node*, XuiTouchEventType type, const engine::Touch& t) { OnTouch(type, t); });
  }
  XUI::AddClickEventListener(GetNode("enterBtn"), [this](engine::Node*) {
    if (SpaceLandCtrl::Instance) SpaceLandCtrl::Instance->SendSpaceLaneOpr(2, CentreLand());
    Close();
  });
  OnDataChange();
}

void SpaceLandView::OpenCallBack() {
  PlaySound();
  if (SpaceLandCtrl::Instance) SpaceLandCtrl::Instance->SendSpaceLaneOpr(1, 0);
}

void SpaceLandView::CloseCallBack() { PlaySound(); }

void SpaceLandView::ReleaseCallBack() {
  timer.Cancel();
  for (auto& c : show_cell) c = nullptr;
  for (auto& c : award_cell) c = nullptr;
  cdTime.reset();
}

SpaceTopCell* SpaceLandView::CardInSlot(int slot) const {
  for (const auto& c : show_cell)
    if (c && c->index == slot) return c.get();
  return nullptr;
}

BaseCell* SpaceLandView::GetAwardCell(int k) const {
  if (k < 1 || k > kAwardCells) return nullptr;
  return award_cell[static_cast<std::size_t>(k - 1)].get();
}

int SpaceLandView::CentreLand() const {
  const SpaceTopCell* c = CardInSlot(2);
  return c ? c->dataIndex : 0;
}

void SpaceLandView::OnDataChange() {
  const int cur = SpaceLandCtrl::Instance ? SpaceLandCtrl::Instance->curLandIndex : 0;
  const std::array<int, 3> lands = Arrangement(cur);
  for (auto& c : show_cell) {
    if (!c) continue;
    for (int s = 0; s < 3; ++s)
      if (lands[static_cast<std::size_t>(s)] == c->dataIndex) c->index = s + 1;
  }
  Place(false);
  UpdatePanel();
}

void SpaceLandView::Place(bool animate) {
  std::sort(show_cell.begin(), show_cell.end(),
            [](const auto& a, const auto& b) { return a && b ? a->index < b->index : static_cast<bool>(a); });
  for (auto& c : show_cell) {
    if (!c) continue;
    const std::size_t s = static_cast<std::size_t>(c->index - 1);
    c->SetLocalZOrder(c->index == 2 ? 10 : 1);
    c->StopAllActions();
    if (!animate) {
      c->SetPosition(cellPos[s]);
      c->SetScale(cellScale[s]);
      continue;
    }
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps{engine::Spawn::Create(
        {engine::MoveTo::Create(kTurnTime, cellPos[s]), engine::ScaleTo::Create(kTurnTime, cellScale[s])})};
    if (c->index == 1) steps.push_back(engine::CallFunc::Create([this] { UpdatePanel(); }));
    c->RunAction(engine::Sequence::Create(std::move(steps)));
  }
}

void SpaceLandView::Rotate(int direction) {
  for (auto& c : show_cell) {
    if (!c) continue;
    c->index = direction > 0 ? (c->index == 3 ? 1 : c->index + 1) : (c->index == 1 ? 3 : c->index - 1);
  }
  Place(true);
}

void SpaceLandView::UpdatePanel() {
  const int cur = SpaceLandCtrl::Instance ? SpaceLandCtrl::Instance->curLandIndex : 0;
  for (auto& c : show_cell) {
    if (!c) continue;
    c->SetOpen(cur == c->dataIndex || cur == SpaceLandCtrl::kAllLands);
    c->SetScale(cellScale[static_cast<std::size_t>(c->index - 1)]);
  }
  const int centre = CentreLand();
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(SpaceLandCtrl::GetShowAwardByIndex(centre));
  ShowItemsInCells(award_cell, items);
  const SpaceTopCell* front = CardInSlot(2);
  XUI::SetButtonEnabled(GetNode("enterBtn"), front && front->is_open);
  cdTime = SpaceLandCtrl::Instance ? SpaceLandCtrl::Instance->leftTime : std::nullopt;
  timer.Cancel();
  Tick();
  if (cdTime && *cdTime >= 0) timer = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void SpaceLandView::Tick() {
  auto* djs = GetNode<engine::Text>("text_djs");
  auto* btn = GetNode<engine::Button>("enterBtn");
  auto* cost = GetNode<engine::RichText>("text_consumes");
  if (!cdTime) {
    if (djs) djs->SetString("");
    return;
  }
  if (*cdTime > 0) {
    if (djs) djs->SetString(Language::Text("CrossActivity", "spaceLandFreeTime") + TimeUtil::FormatSecond(*cdTime));
    if (btn) btn->SetTitleText("免费进入");
    if (cost) cost->SetVisible(false);
    --*cdTime;
    return;
  }
  timer.Cancel();
  if (djs) djs->SetString("");
  if (btn) btn->SetTitleText("进入地图");
  if (cost) {
    cost->SetVisible(true);
    std::string line;
    if (const std::optional<AwardRecord> c = SpaceLandCtrl::GetCost(CentreLand())) {
      const ItemDataWrapper item = ItemData::AwardToItem(*c);
      const ItemConfigPtr cfg = ItemData::Config(item.item_id);
      const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item.item_id) : 0;
      const std::int64_t need = c->count.value_or(0);
      line = "{color;" + std::string(have >= need ? "00ff00" : "ff0000") +
             ";进入消耗:" + (cfg ? cfg->name : std::to_string(item.item_id)) + "*" + std::to_string(need) + "}";
    }
    RichTextUtil::ParseRichText(cost, line, 20);
  }
}

void SpaceLandView::OnTouch(XuiTouchEventType type, const engine::Touch& touch) {
  switch (type) {
    case XuiTouchEventType::Began:
      isMouseDown = true;
      turned_ = false;
      startPos = touch.location;
      return;
    case XuiTouchEventType::Moved: {
      if (!isMouseDown || turned_) return;
      const double dx = touch.location.x - startPos.x;
      // One rotation per touch: the rest of it is ignored.
      if (dx > kSwipe) {
        turned_ = true;
        Rotate(+1);
      } else if (dx < -kSwipe) {
        turned_ = true;
        Rotate(-1);
      }
      return;
    }
    default:
      isMouseDown = false;
      return;
  }
}
