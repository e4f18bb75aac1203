/*
 * Fills and drives two boss windows from records that BossData and the caller supply. In the
 * refresh tip, OnFlush reads the stored record, and the record's type decides the condition text,
 * stamp, button caption and award list; PickItems then chooses which awards land in the two cells
 * that LoadCallBack built. OnClickGo reads the record again at click time and branches on the same
 * type to teleport, open a boss page or raise an alert. The preview tip works from its own entry
 * instead: SetData stores it and flushes, and a timer started at load redraws the countdown until
 * ReleaseCallBack cancels it.
 */
#include "game/boss/boss_refresh_tips_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/all_eq_cfg.h"
#include "game/equip/equip_data.h"
#include "game/events/boss_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
// Without role data this reads 0, so a requirement of 0 still passes and a positive one fails.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// An empty slot, an item without config and missing equip data all give 0. A caller that must tell
// an empty slot from a tier 0 piece has to check the grid itself, as IsUpgrade does for the second
// slot.
int WornTier(int slot) {
  if (!EquipData::Instance) return 0;
  ItemPtr worn = EquipData::Instance->GetGridData(slot);
  ItemConfigPtr cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
  return cfg ? cfg->tier : 0;
}

void Teleport(int tele_id) {
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
}
}  // namespace

// cell_ stays null until this runs, which is why Show and Clear test it first.
void BossRefreshTipsItemCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({BaseCell::kSize, BaseCell::kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  AddChild(cell_);
}

void BossRefreshTipsItemCell::Show(const ItemDataWrapper& item, bool up) {
  if (!cell_) return;
  // Needed because Clear hides the cell whenever a record has too few awards to fill it.
  cell_->SetVisible(true);
  cell_->SetData(item);
  cell_->SetUpFlagIconVisible(up);
}

void BossRefreshTipsItemCell::Clear() {
  if (!cell_) return;
  cell_->ClearData();
  cell_->SetVisible(false);
}

BossRefreshTipsView::BossRefreshTipsView() {
  is_modal = false;
  // Refresh relies on the synchronous load: it flushes on the spot if the root node exists and
  // otherwise does nothing.
  is_async_load = false;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 54, {0}}};
  root_node_off_pos = {kOffsetX, kOffsetY};
}

BossRefreshTipsView::~BossRefreshTipsView() = default;

// Compares the item's tier with the weakest piece it could replace. A tier 4 item against worn
// tiers 5 and 3 is an upgrade because lowest is 3; against a 5 and an empty second slot it is not,
// because lowest stays 5.
bool BossRefreshTipsView::IsUpgrade(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemData::Config(item.item_id);
  if (!cfg || cfg->tier <= 0) return false;
  const auto& types = AllEqCfg::Get().AllEqItemTypeToPos;
  auto it = types.find(cfg->type);
  // Item types that map to no equipment slot never get the arrow.
  if (it == types.end() || it->second.empty()) return false;
  // An empty first slot counts as tier 0; the second slot counts only when it holds a piece.
  int lowest = WornTier(it->second[0]);
  if (it->second.size() > 1 && EquipData::Instance && EquipData::Instance->GetGridData(it->second[1]))
    lowest = std::min(lowest, WornTier(it->second[1]));
  // Strictly greater, so an item of the same tier as the weakest piece is not an upgrade.
  return cfg->tier > lowest;
}

// Fills the two cells with upgrades first and tops up from the front of the list. If only item 2
// of three is an upgrade, the result is item 2 with the arrow and item 0 without; if only item 0
// is, the second cell takes item 1 so that nothing shows twice.
std::pair<BossRefreshTipsView::Pick, BossRefreshTipsView::Pick> BossRefreshTipsView::PickItems(
    const std::vector<ItemDataWrapper>& items) {
  std::vector<int> ups;
  // The scan stops at the second upgrade, since there are only two cells to fill.
  for (std::size_t i = 0; i < items.size() && ups.size() < 2; ++i)
    if (IsUpgrade(items[i])) ups.push_back(static_cast<int>(i));
  const int n = static_cast<int>(items.size());
  // An index past the end becomes a default Pick, whose index of -1 makes OnFlush clear the cell.
  auto at = [n](int i, bool up) { return i < n ? Pick{i, up} : Pick{}; };
  if (ups.empty()) return {at(0, false), at(1, false)};
  if (ups.size() == 1) return {Pick{ups[0], true}, at(ups[0] == 0 ? 1 : 0, false)};
  return {Pick{ups[0], true}, Pick{ups[1], true}};
}

std::string BossRefreshTipsView::ConditionText(const BossRefreshTipRecord& r) {
  const BossData* data = BossData::Instance;
  // Missing boss data and a check that returns nothing both yield an empty string, so only the
  // lead text is shown.
  auto joined = [data](int tele) {
    const std::optional<TeleportCheck> c = data ? data->CheckWorldBossCanGo(tele, "\n") : std::nullopt;
    return c ? c->joined : std::string();
  };
  switch (r.type) {
    case 1:
    case 2:
    case 3:
    case 4:
      return r.hunt ? joined(r.hunt->teleId2) : std::string();
    case 5: {
      if (!r.sprite) return "";
      // Both requirements must hold. For circle 2 and level 80, a role at circle 3 and level 70
      // fails on level alone, and the single colour passed to the format turns red.
      const bool met =
          r.sprite->openCircle <= Attr(OBJ_ATTR::ACTOR_CIRCLE) && r.sprite->openLevel <= Attr(OBJ_ATTR::CREATURE_LEVEL);
      return FormatText(Language::Text("Boss", "SpriteBossEnterCond2"), met ? "00ff00" : "ff0000", r.sprite->openCircle,
                        r.sprite->openLevel);
    }
    case 6:
      return r.seal ? joined(r.seal->teleId) : std::string();
    default:
      return "";
  }
}

// Returns a list by value for each record type, empty when the matching config pointer is null, so
// callers need no null checks.
std::vector<ServerAward> BossRefreshTipsView::ShownAwards(const BossRefreshTipRecord& r) {
  switch (r.type) {
    case 1:
    case 2:
      return r.hunt ? r.hunt->showAwards : std::vector<ServerAward>{};
    case 3:
    case 4: {
      std::vector<ServerAward> out;
      // These types carry bare item ids, so each is wrapped as an award to pass through the same
      // AwardItems path as the config lists.
      for (int id : r.bossInfo.digIcon) out.push_back(ServerAward{0, id, 1, 0, std::nullopt, std::nullopt});
      return out;
    }
    case 5:
      // The sprite config holds several award lists; only the first is shown.
      return r.sprite && !r.sprite->ShowAwards.empty() ? r.sprite->ShowAwards.front() : std::vector<ServerAward>{};
    case 6:
      return r.seal ? r.seal->showAwards : std::vector<ServerAward>{};
    default:
      return {};
  }
}

void BossRefreshTipsView::LoadCallBack(int, int loaded_times) {
  // A repeated load must not build a second pair of cells or attach the click handlers twice.
  if (loaded_times > 1) return;
  for (int i = 0; i < 2; ++i) {
    cells_[i] = engine::MakeRef<BossRefreshTipsItemCell>();
    cells_[i]->Build();
    // Placeholder names count from 1 while cells_ counts from 0. A cell without a placeholder is
    // still added, at its default position.
    if (auto ph = GetPlaceholder("ph_refresh_item_" + std::to_string(i + 1))) cells_[i]->SetPosition(ph->x, ph->y);
    if (engine::Layout* root = GetRootNode()) root->AddChild(cells_[i], 5);
  }
  // Built once here and reused by OnClickGo, which sets its text before each opening.
  alert_ = MakeView<Alert>();
  alert_->SetSingleButton(true);
  XUI::AddClickEventListener(GetNode("btn"), [this](engine::Node*) { OnClickGo(); });
  XUI::AddClickEventListener(GetNode("btn_refresh_close"), [this](engine::Node*) { OnClickClose(); });
}

void BossRefreshTipsView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BossRefreshTipsView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Reads back what the last flush drew rather than the stored record, and is empty if the text node
// does not exist. The const_cast is there because the node lookup is not const.
std::string BossRefreshTipsView::GetNameText() const {
  auto* t = const_cast<BossRefreshTipsView*>(this)->GetNode<engine::Text>("txt_refresh_name");
  return t ? t->GetString() : std::string();
}

void BossRefreshTipsView::OnFlush(const nlohmann::json&, int) {
  if (!BossData::Instance) return;
  const BossRefreshTipRecord& r = BossData::Instance->GetRefreshTips();
  if (auto* t = GetNode<engine::Text>("txt_refresh_name")) t->SetString(DelNumByString(r.bossInfo.name));
  if (auto* bg = GetNode<engine::ImageView>("img_refresh_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("boss_refresh_tips_bg_" + std::to_string(r.bossInfo.modelid), true));
  // Types 3 and 4 switch both the button caption and the stamp, so the two always agree.
  const bool dig = r.type == 3 || r.type == 4;
  if (auto* btn = GetNode<engine::Button>("btn"))
    btn->SetTitleText(Language::Get("Boss", "BosssRefreshBtnText", dig ? 2 : 1).value_or(""));
  if (auto* stamp = GetNode<engine::ImageView>("img_refresh_stamp"))
    stamp->LoadTexture(ResPath::GetCommon(dig ? "stamp_40" : "stamp_31"));
  if (auto* rich = GetNode<engine::RichText>("rich_refresh_cond"))
    RichTextUtil::ParseRichText(rich, Language::Text("Boss", "BosssRefreshInItText") + ConditionText(r), 20,
                                COLOR3B::WHITE);
  // The indexes in the picks refer to this exact list, so it must stay unchanged until the loop
  // below has used them.
  const std::vector<ItemDataWrapper> items = boss_ui::AwardItems(ShownAwards(r));
  const auto [a, b] = PickItems(items);
  const Pick picks[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    if (!cells_[i]) continue;
    // This test must come before the cast below, where -1 would turn into a huge index.
    if (picks[i].index < 0) cells_[i]->Clear();
    else cells_[i]->Show(items[static_cast<std::size_t>(picks[i].index)], picks[i].up);
  }
}

void BossRefreshTipsView::OnClickGo() {
  // Taken by value, so the calls below keep working on one fixed record even if BossData replaces
  // the stored one meanwhile.
  const BossRefreshTipRecord r = BossData::Instance ? BossData::Instance->GetRefreshTips() : BossRefreshTipRecord{};
  // Without a boss id there is nowhere to go, but the window still closes at the end.
  if (r.bossId != 0) {
    switch (r.type) {
      case 1:
      case 2: {
        const BossRefreshRecord* e = BossData::Instance->getBossRefreshTimeByTypeAndId(1, r.bossId);
        const double now = TimeCtrl::ServerNow();
        // A boss with no refresh record counts as 0 seconds left on both timers, which leads to
        // the teleport.
        const double refresh = e ? static_cast<double>(e->refreshTime) - now : 0;
        const double dig = e ? static_cast<double>(e->waBaoTime) - now : 0;
        // Either timer with at least a second left blocks the teleport. With refreshTime 1000, a
        // server time of 990 leaves 10 and raises the alert, while 999.5 leaves 0.5 and lets the
        // role go, provided the dig time has run out as well.
        if (refresh >= 1 || dig >= 1) {
          if (alert_) {
            alert_->SetLableString(FormatText(Language::Text("Boss", "BossKillText"), DelNumByString(r.bossInfo.name)));
            alert_->SetOkString(Language::Text("Common", "Confirm"));
            alert_->SetShowCheckBox(false);
            alert_->Open();
          }
        } else {
          Teleport(r.teleId);
        }
        break;
      }
      case 3:
      case 4:
        BossData::Instance->SetOpenBossViewByBossId(r.bossId);
        if (ViewManager::Instance)
          ViewManager::Instance->Open(ViewName::Boss, BossData::Instance->GetBossPage(r.bossId));
        break;
      case 5:
        if (ViewManager::Instance) {
          ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_sprite);
          // The selection starts at 1, so a missing sprite or an index below 1 falls back to the
          // first entry.
          ViewManager::Instance->FlushView(ViewName::Boss, TabIndex::boss_sprite, "selec_idx",
                                           nlohmann::json::array({r.sprite && r.sprite->idx > 0 ? r.sprite->idx : 1}));
        }
        break;
      case 6:
        Teleport(r.teleId);
        break;
      default:
        break;
    }
  }
  OnClickClose();
}

// Both buttons end here, so the close event is fired whichever way the player leaves the tip.
void BossRefreshTipsView::OnClickClose() {
  GlobalEventSystem::Fire(BossEventType::CloseBossReliveTips);
  Close();
}

void BossRefreshTipsView::ReleaseCallBack() {
  // OnFlush tests each cell for null, so a flush arriving after release skips them.
  for (auto& c : cells_) c = nullptr;
  alert_.reset();
}

BossPreviewTip::BossPreviewTip() {
  is_modal = false;
  texture_path_list = {"res/xui/boss.png", "res/xui/openserviceacitivity.png"};
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 28, {0}}};
}

void BossPreviewTip::SetData(BossReliveEntry entry) {
  // Must be stored before the flush, because OnFlush returns at once while entry_ is empty.
  entry_ = entry;
  Flush(0);
}

void BossPreviewTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // Puts the root one root-width in from the right edge and 40 above mid-height: on a 1280 by 720
  // screen with a root 300 wide, that is x 980 and y 400.
  if (engine::Layout* root = GetRootNode(); root && HandleRenderUnit::Instance)
    root->SetPosition(HandleRenderUnit::Instance->GetWidth() - root->GetContentSize().width,
                      HandleRenderUnit::Instance->GetHeight() / 2 + 40);
  const bool ticked = BossData::Instance && BossData::Instance->GetBoolShow();
  if (engine::Node* tick = GetNode("img_preview_tick")) tick->SetVisible(ticked);
  XUI::AddClickEventListener(GetNode("layout_preview_check"), [this](engine::Node*) {
    engine::Node* tick = GetNode("img_preview_tick");
    if (!tick || !BossData::Instance) return;
    // The tick node's visibility is itself the checkbox state, so it is flipped first and the new
    // value is then handed to BossData.
    tick->SetVisible(!tick->IsVisible());
    BossData::Instance->SetBoolOpenView(tick->IsVisible());
  });
  XUI::AddClickEventListener(GetNode("btn_preview_enter"), [this](engine::Node*) {
    // The entry is looked up on click, so a later SetData changes the destination without a new
    // handler.
    if (entry_) Teleport(entry_->teleId);
  });
  // Starts even if no entry is set yet; Tick simply returns until there is one.
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1));
}

void BossPreviewTip::Tick() {
  auto* rich = GetNode<engine::RichText>("rich_preview_time");
  if (!entry_ || !rich) return;
  // Exactly 0 still prints as a countdown; only a negative value switches to the refreshed text.
  // The timer keeps running after that, so a new entry counts down without restarting it.
  const double left = entry_->remain_time - TimeCtrl::ServerNow();
  const std::string text = left < 0 ? Language::Text("Boss", "HadRefresh")
                                    : TimeUtil::FormatSecond(left, 3) + Language::Text("Boss", "BossRemainTimeTip");
  RichTextUtil::ParseRichText(rich, text, 20, COLOR3B::GREEN);
}

std::string BossPreviewTip::GetTimeText() const {
  auto* rich = const_cast<BossPreviewTip*>(this)->GetNode<engine::RichText>("rich_preview_time");
  std::string out;
  // Parsed rich text is held as separate segments, so the visible string has to be joined again.
  if (rich)
    for (const auto& seg : rich->GetElements()) out += seg.text;
  return out;
}

void BossPreviewTip::OnFlush(const nlohmann::json&, int) {
  if (!entry_) return;
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(entry_->boss_id);
  // Without a monster record the head keeps its previous picture, while the name below is blanked.
  if (auto* head = GetNode<engine::ImageView>("img_preview_head"); head && m) {
    head->LoadTexture(ResPath::GetBossHead("boss_icon_" + std::to_string(m->HeadNumber())));
    head->SetScale(0.8);
  }
  if (auto* t = GetNode<engine::Text>("txt_preview_name")) t->SetString(m ? DelNumByString(m->name) : std::string());
  // Draws the time right away instead of waiting for the timer's next run.
  Tick();
}

// The timer callback captures this, so it must not outlive the released window.
void BossPreviewTip::ReleaseCallBack() { timer_.Cancel(); }
