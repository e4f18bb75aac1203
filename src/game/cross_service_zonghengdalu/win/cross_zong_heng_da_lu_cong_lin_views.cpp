/*
 * Reads the soul exchange's two offers from CrossCrazySoulConfig and shows them in two windows,
 * one for information and walking to NPCs, one for sending the exchanges. The conglin functions
 * are shared by both: they join the config table with the used counts kept in
 * CrossServiceZongHengDaLuData. Both windows ask the controller for the counts when opened and
 * redraw their numbers when the exchange event fires, so a button sends a request and does not
 * touch the numbers itself. Event and bag subscriptions are made at first load and given up in
 * ReleaseCallBack.
 */
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_cong_lin_views.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"

namespace {

using nlohmann::json;

// Gives 0 when o is no object, the key is absent or the value does not read as an integer.
int IntOf(const json& o, const char* key) { return o.is_object() && o.contains(key) ? ReadInt(o[key]).value_or(0) : 0; }

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossServiceZongHengDaLuCtrl* Ctrl() { return CrossServiceZongHengDaLuCtrl::Instance; }

using node_util::SetText;

// Auto fight is switched off before the walk starts. The npc id goes along with
// MoveEndType::NpcTask, so the walk's end is tied to that NPC; without a main role nothing
// happens.
void WalkTo(int scene, int x, int y, int npc) {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(scene, x, y, MoveEndType::NpcTask, npc);
}

}  // namespace

namespace conglin {

// Any n other than 1 selects the batch offer. On a missing table or row the result is a default
// offer with limit 0 and no awards or costs, so callers need no separate error path.
CongLinOffer Offer(int n) {
  CongLinOffer o;
  TablePtr cfg = NamedTables::Get("CrossCrazySoulConfig");
  const char* key = n == 1 ? "singleExchange" : "batchExchange";
  if (!cfg || !cfg->is_object() || !cfg->contains(key) || !(*cfg)[key].is_object()) return o;
  const json& row = (*cfg)[key];
  o.dailyMaxTimes = IntOf(row, "dailyMaxTimes");
  // The contains check is needed because operator[] on a const json object must not be given an
  // absent key.
  if (row.contains("awards")) o.awards = ReadAwardRecords(row["awards"], "CrossCrazySoulConfig awards");
  if (row.contains("consumes")) o.consumes = ReadAwardRecords(row["consumes"], "CrossCrazySoulConfig consumes");
  return o;
}

// The values are given by position: npc id, scene, x, y. The key is spelled "scendId" in the table
// and must match it. An npcPos that lacks a field still yields a locator, with 0 in that place.
std::optional<NpcLocator> SoulNpc() {
  TablePtr cfg = NamedTables::Get("CrossCrazySoulConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("npcPos") || !(*cfg)["npcPos"].is_object()) return std::nullopt;
  const json& p = (*cfg)["npcPos"];
  return NpcLocator{IntOf(p, "id"), IntOf(p, "scendId"), IntOf(p, "posx"), IntOf(p, "posy")};
}

// Reads the offer again on each call, so a changed table shows at the next redraw. With a limit of
// 10 and 3 exchanges used, 7 are left; without the data instance a default count record is used.
int Left(int n) {
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  const CrossServiceZongHengDaLuData::CongLinNum used =
      d ? d->GetCongLinExchangeNum() : CrossServiceZongHengDaLuData::CongLinNum{};
  return CountDiff(Offer(n).dailyMaxTimes, n == 1 ? used.single : used.batch);
}

}  // namespace conglin

// ---- the info window ----

CrossZongHengDaLuCongLinLeftView::CrossZongHengDaLuCongLinLeftView()
    : XuiBaseView(ViewName::CrossZongHengDaLuCongLinLeftView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 6, {0}}};
}

CrossZongHengDaLuCongLinLeftView::~CrossZongHengDaLuCongLinLeftView() = default;

// Both numbers count from 1, as in the cell names: offer 2, cell 1 is cells_[1][0]. Null is also
// returned for an offer whose pane was missing at load.
BaseCell* CrossZongHengDaLuCongLinLeftView::GetCell(int offer, int n) const {
  if (offer < 1 || offer > 2 || n < 1 || n > kCells) return nullptr;
  return cells_[static_cast<std::size_t>(offer - 1)][static_cast<std::size_t>(n - 1)].get();
}

void CrossZongHengDaLuCongLinLeftView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  for (int offer = 1; offer <= 2; ++offer) {
    engine::Node* pane = GetNode("itemPane" + std::to_string(offer));
    // One missing pane leaves just that offer's cells null; the other offer is still built.
    if (!pane) continue;
    for (int k = 0; k < kCells; ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("cl_award_" + std::to_string(offer) + "_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(kCellGap * k, 0);
      // Hidden until OnFlush knows whether there is a reward for this cell.
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      cells_[static_cast<std::size_t>(offer - 1)][static_cast<std::size_t>(k)] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("gotoBtn"), [this](engine::Node*) { OnGoTo(); });
  XUI::AddClickEventListener(GetNode("openWin"), [this](engine::Node*) { OnOpenWin(); });
  XUI::AddClickEventListener(GetNode("cl_left_close"), [this](engine::Node*) { Close(); });
  // The callback captures this, so the binding is kept in a member and must not outlive the
  // window.
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCongLinExChangeDataChange, [this] { FlushCounts(); }));
}

void CrossZongHengDaLuCongLinLeftView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) Ctrl()->GetCongLinExChangeNum();
}

void CrossZongHengDaLuCongLinLeftView::CloseCallBack() { PlaySound(); }
void CrossZongHengDaLuCongLinLeftView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossZongHengDaLuCongLinLeftView::OnFlush(const nlohmann::json&, int) {
  for (int offer = 1; offer <= 2; ++offer) {
    const CongLinOffer o = conglin::Offer(offer);
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(o.awards);
    for (std::size_t k = 0; k < kCells; ++k) {
      BaseCell* c = cells_[static_cast<std::size_t>(offer - 1)][k].get();
      if (!c) continue;
      // Rewards beyond kCells are not shown, and cells beyond the rewards are hidden, so no cell
      // keeps an old item.
      c->SetVisible(k < items.size());
      if (k < items.size()) c->SetData(items[k]);
    }
    const std::vector<ItemDataWrapper> cost = ItemData::AwardsToItems(o.consumes);
    std::string name;
    // Just the first cost is shown, as name*count: 5 of an item called Soul reads "Soul*5".
    // Without a cost the text is set to empty, which clears an earlier one.
    if (!cost.empty() && ItemData::Instance)
      name = ItemData::Instance->GetItemName(cost[0].item_id) + "*" + std::to_string(cost[0].num);
    SetText(*this, "nameText" + std::to_string(offer), name);
  }
  FlushCounts();
}

void CrossZongHengDaLuCongLinLeftView::FlushCounts() {
  // Before the first load there are no text nodes to write to.
  if (GetLoadedTimes() == 0) return;
  SetText(*this, "numText1", std::to_string(conglin::Left(1)));
  SetText(*this, "numText2", std::to_string(conglin::Left(2)));
}

// Walks to the chest NPC of the treasure config. The window closes in either case; a missing NPC
// or an id of 0 is just logged.
void CrossZongHengDaLuCongLinLeftView::OnGoTo() {
  const std::optional<zhdl_cfg::Treasure> t = zhdl_cfg::TreasureCfg();
  if (t && t->npcId > 0) {
    WalkTo(t->npcPos.sceneId, t->npcPos.x, t->npcPos.y, t->npcId);
  } else {
    Log("CrossZongHengDaLuCongLinLeftView: no chest NPC in CrossTreasureCfg");
  }
  Close();
}

// Like OnGoTo, but the target is the soul NPC. Here no id check is made: a locator is taken as it
// comes.
void CrossZongHengDaLuCongLinLeftView::OnOpenWin() {
  if (const std::optional<NpcLocator> npc = conglin::SoulNpc()) {
    WalkTo(npc->sceneId, npc->x, npc->y, npc->npcId);
  } else {
    Log("CrossZongHengDaLuCongLinLeftView: no soul NPC in CrossCrazySoulConfig");
  }
  Close();
}

void CrossZongHengDaLuCongLinLeftView::ReleaseCallBack() {
  binding_ = ScopedBinding();
  for (auto& row : cells_)
    for (auto& c : row) c = nullptr;
}

// ---- the exchange window ----

CrossZongHengDaLuCongLinView::CrossZongHengDaLuCongLinView() : XuiBaseView(ViewName::CrossZongHengDaLuCongLinView) {
  is_modal = true;
  // Loaded asynchronously, unlike the info window, so the nodes need not exist right after Open;
  // FlushSouls and FlushCounts check for that.
  is_async_load = true;
  def_index = 0;
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 7, {0}}};
}

CrossZongHengDaLuCongLinView::~CrossZongHengDaLuCongLinView() = default;

void CrossZongHengDaLuCongLinView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  // The number sent selects the action: 1 and 2 match the offer numbers of conglin::Offer, and 3,
  // sent from AskSave, is the save.
  XUI::AddClickEventListener(GetNode("btn1"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->SendCongLinExChangeNum(1);
  });
  XUI::AddClickEventListener(GetNode("btn2"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->SendCongLinExChangeNum(2);
  });
  XUI::AddClickEventListener(GetNode("btn3"), [this](engine::Node*) { AskSave(); });
  XUI::AddClickEventListener(GetNode("cl_close"), [this](engine::Node*) { Close(); });
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCongLinExChangeDataChange, [this] { FlushCounts(); }));
  // Any bag change recounts the souls, whichever item it concerns. The token holds the
  // subscription until release.
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { FlushSouls(); });
  // Made once and reused by each AskSave.
  alert_ = MakeView<Alert>();
}

// Nothing is sent until the player confirms. The texts and the handler are set at each call,
// before Open, so the dialog does not depend on an earlier use.
void CrossZongHengDaLuCongLinView::AskSave() {
  if (!alert_) return;
  alert_->SetOkString(Language::Text("Common", "Confirm"));
  alert_->SetCancelString(Language::Text("Common", "Cancel"));
  alert_->SetLableString(Language::Text("ZongHengDalu", "SaveAllText"));
  alert_->SetOkFunc([] {
    if (Ctrl()) Ctrl()->SendCongLinExChangeNum(3);
  });
  alert_->Open();
}

void CrossZongHengDaLuCongLinView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) Ctrl()->GetCongLinExChangeNum();
}

void CrossZongHengDaLuCongLinView::CloseCallBack() { PlaySound(); }
void CrossZongHengDaLuCongLinView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossZongHengDaLuCongLinView::OnFlush(const nlohmann::json&, int) {
  FlushSouls();
  FlushCounts();
}

// The soul item is not a fixed id: it is the first cost of the single offer. If that cost or its
// id is missing, soul is 0 and the text is formatted with an empty name and a count of 0.
void CrossZongHengDaLuCongLinView::FlushSouls() {
  if (GetLoadedTimes() == 0) return;
  const std::vector<AwardRecord> cost = conglin::Offer(1).consumes;
  const int soul = cost.empty() ? 0 : cost[0].id.value_or(0);
  std::string name;
  std::int64_t count = 0;
  if (ItemData::Instance && soul > 0) {
    name = ItemData::Instance->GetItemName(soul);
    count = ItemData::Instance->GetItemNumInBagById(soul);
  }
  SetText(*this, "myNumText", FormatText(Language::Text("ZongHengDalu", "HaveSoulNumText"), name, count));
}

// Also redraws the saved souls, which come in the same record as the two used counts.
void CrossZongHengDaLuCongLinView::FlushCounts() {
  if (GetLoadedTimes() == 0) return;
  SetText(*this, "numText1", std::to_string(conglin::Left(1)));
  SetText(*this, "numText2", std::to_string(conglin::Left(2)));
  const CrossServiceZongHengDaLuData* d = CrossServiceZongHengDaLuData::Instance;
  const int saved = d ? d->GetCongLinExchangeNum().saved : 0;
  SetText(*this, "saveNumText", FormatText(Language::Text("ZongHengDalu", "SaveLingHun"), saved));
}

void CrossZongHengDaLuCongLinView::ReleaseCallBack() {
  // Both subscriptions call into this window, so they are dropped here together with the dialog.
  binding_ = ScopedBinding();
  bag_token_.Reset();
  alert_.reset();
}
