/*
 * Keeps four boss icon slots on the HUD and fills one when a boss event passes its filters. The
 * handlers build a BossRefreshTipRecord whose type tells the notices apart: 1 and 2 for a refresh
 * on hunt page 1 or 2, 3 and 4 for the digging notice on those pages, 5 for a sprite boss, 6 for a
 * seal boss. AddButton puts the record in the slot ChooseSlot picks and hands it to BossCtrl for
 * the tip. CheckExpiry and OnTipClosed later hide icons by that record, and Layout closes the
 * gaps.
 */
#include "game/mainui/mainui_boss_refresh_btn_tips.h"

#include <cmath>

#include "game/boss/boss_ctrl.h"
#include "game/common/res_path.h"
#include "game/events/boss_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "core/stage_consts.h"

namespace {

std::int64_t Now() { return TimeCtrl::ServerNowSeconds(); }

bool Switch(std::optional<bool> v) { return v.value_or(false); }

}  // namespace

// ---- MainUiBossIcon ----

void MainUiBossIcon::Init(engine::Node* parent) {
  view_ = engine::Layout::Create();
  view_->SetName("boss_refresh_icon");
  view_->SetContentSize({60, 105});
  bg_ = engine::ImageView::Create(ResPath::GetMainui("icon_bg1"));
  bg_->SetName("boss_refresh_icon_bg");
  bg_->SetContentSize({60, 60});
  bg_->SetAnchorPoint({0.5, 0.5});
  bg_->SetPosition(30, 65);
  bg_->SetTouchEnabled(true);
  view_->AddChild(bg_, 0);
  pic_ = engine::ImageView::Create(ResPath::GetMainui("boss_tip_10"));
  pic_->SetName("boss_refresh_icon_pic");
  pic_->SetContentSize({56, 56});
  pic_->SetAnchorPoint({0.5, 0.5});
  pic_->SetPosition(30, 65);
  view_->AddChild(pic_, 1);
  word_path_ = ResPath::GetMainui("boss_tip_word");
  word_ = engine::ImageView::Create(word_path_);
  word_->SetName("boss_refresh_icon_word");
  word_->SetContentSize({60, 20});
  word_->SetAnchorPoint({0.5, 0.5});
  word_->SetPosition(30, 45 - 20);
  view_->AddChild(word_, 2);
  if (parent) parent->AddChild(view_);
}

void MainUiBossIcon::UpdataBossBtn(const BossRefreshTipRecord& record) {
  if (!view_) return;
  pic_->LoadTexture(ResPath::GetMainui("boss_tip_" + std::to_string(record.bossInfo.modelid)));
  word_path_ = ResPath::GetMainui(record.type == 5   ? "boss_tip_word2"
                                  : record.type == 6 ? "boss_tip_word3"
                                                     : "boss_tip_word");
  word_->LoadTexture(word_path_);
  record_ = record;
  // ChooseSlot reads 0 as never used, so stamping the server time here is what marks the slot as
  // taken.
  updata_time_ = Now();
}

void MainUiBossIcon::SetVisible(bool flag) {
  if (view_) view_->SetVisible(flag);
}

// ---- MainuiBossRefreshBtnTips ----

MainuiBossRefreshBtnTips::~MainuiBossRefreshBtnTips() = default;

// A slot never used wins at once, lowest index first; otherwise the greatest age wins. With now at
// 110 and times 100, 90, 95, 90 the ages are 10, 20, 15, 20 and slot 1 is chosen, since a later
// equal age doesn't displace it.
int MainuiBossRefreshBtnTips::ChooseSlot(const std::array<std::int64_t, kSlots>& times, std::int64_t now) {
  for (int i = 0; i < kSlots; ++i)
    if (times[i] == 0) return i;
  int best = 0;
  std::int64_t best_age = -1;
  for (int i = 0; i < kSlots; ++i) {
    // Ages from server clocks: subtracted wide, a clock behind a slot counts as age 0.
    const std::int64_t age = now > times[i] ? now - times[i] : 0;
    // Ages of 0 are the exception to that tie rule: the later slot wins, so four slots stamped in
    // the current second give slot 3. The starting age of -1 lets slot 0 pass the first test even
    // at age 0.
    if (age > best_age || (best_age == 0 && age == 0)) {
      best = i;
      best_age = age;
    }
  }
  return best;
}

void MainuiBossRefreshBtnTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextureLayout()) return;
  Bind(BossEventType::RefreshBoss, [this](int id) { OnRefreshBoss(id); });
  Bind(BossEventType::RefreshBossWaBao, [this](int id) { OnRefreshBossWaBao(id); });
  Bind(BossEventType::BossReliveChange, [this](int id) { OnBossRelive(id); });
  Bind(BossEventType::BossDataRefreshTime, [this](int) { CheckExpiry(); });
  Bind(BossEventType::MaoXianBossDataRefreshTime, [this](int) { CheckExpiry(); });
  Bind(BossEventType::CloseBossReliveTips, [this] { OnTipClosed(); });
  const GlobalData& g = Globals().Slot<GlobalData>();
  row_ = engine::Layout::Create();
  row_->SetName("MainuiBossRefreshBtnTips");
  row_->SetContentSize({100, 105});
  row_->SetAnchorPoint({0, 0});
  row_->SetPosition(g.screen_w - 710 - VIEW_BORDER_RECT.r, g.screen_h - 480);
  root->TextureLayout()->AddChild(row_);
  for (int i = 0; i < kSlots; ++i) {
    slots_[i] = std::make_unique<MainUiBossIcon>();
    slots_[i]->Init(row_.get());
    slots_[i]->GetView()->SetName("boss_refresh_icon" + std::to_string(i + 1));
    slots_[i]->SetVisible(false);
    // The listener keeps the raw pointer; the icon is its own heap object, so the address holds
    // until DeleteMe resets the slot.
    MainUiBossIcon* slot = slots_[i].get();
    slot->GetBgView()->AddClickEventListener([slot](engine::Node*) {
      if (slot->GetBtnData() && BossCtrl::Instance) BossCtrl::Instance->UpdataRefreshTips(*slot->GetBtnData());
    });
  }
}

void MainuiBossRefreshBtnTips::DeleteMe() {
  for (auto& s : slots_) s.reset();
  if (row_) row_->RemoveFromParent();
  row_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiBossRefreshBtnTips::OnRefreshBoss(int boss_id) {
  if (boss_id <= 0 || !BossData::Instance) return;
  // Seal bosses are matched first and skip the player's notice settings; a match ends the search,
  // so the hunt pages aren't looked at for such a boss.
  for (const SealBossCfg& s : BossData::GetSealBossCfgs()) {
    if (s.boss_id != boss_id) continue;
    BossRefreshTipRecord r;
    r.type = 6;
    r.teleId = s.teleId;
    r.seal = s;
    AddButton(boss_id, std::move(r));
    return;
  }
  const SettingCtrl* setting = SettingCtrl::Instance;
  for (int page = 1; page <= 2; ++page) {
    for (const HuntBossRow& row : BossData::Instance->FilterOpenDay(page)) {
      if (row.bossId != boss_id || !setting || !Switch(setting->GetBossRevive(row.saveIndex))) continue;
      BossRefreshTipRecord r;
      r.type = page;
      r.teleId = row.teleId;
      r.hunt = row;
      AddButton(boss_id, std::move(r));
      return;
    }
  }
}

void MainuiBossRefreshBtnTips::OnRefreshBossWaBao(int boss_id) {
  if (boss_id <= 0 || !BossData::Instance) return;
  const SettingCtrl* setting = SettingCtrl::Instance;
  for (int page = 1; page <= 2; ++page) {
    for (const HuntBossRow& row : BossData::Instance->FilterOpenDay(page)) {
      if (row.bossId != boss_id || !setting || !Switch(setting->GetBossWaBao(row.saveIndex))) continue;
      BossRefreshTipRecord r;
      r.type = page + 2;
      r.teleId = row.teleId;
      r.hunt = row;
      AddButton(boss_id, std::move(r));
      return;
    }
  }
}

void MainuiBossRefreshBtnTips::OnBossRelive(int boss_id) {
  if (boss_id <= 0 || !BossData::Instance) return;
  const SettingCtrl* setting = SettingCtrl::Instance;
  for (const SpriteBossFloorCfg& f : BossData::Instance->MaoXinBossFilterOpenDay()) {
    if (f.boss_id != boss_id || !setting || !Switch(setting->GetSpriteBossRevive(f.idx))) continue;
    BossRefreshTipRecord r;
    r.type = 5;
    r.teleId = 0;
    r.sprite = f;
    AddButton(boss_id, std::move(r));
  }
}

// The record arrives with its type, teleId and config row; the boss id and monster data are added
// here, before UpdataBossBtn builds the picture path from modelid. A boss without a monster
// record, or any boss in simple mode, is dropped rather than queued.
void MainuiBossRefreshBtnTips::AddButton(int boss_id, BossRefreshTipRecord record) {
  if (!row_) return;
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  const std::optional<MonsterRecord> monster = BossData::GetMosterRecord(boss_id);
  if (!monster) return;
  std::array<std::int64_t, kSlots> times{};
  for (int i = 0; i < kSlots; ++i) times[i] = slots_[i]->GetUpdataTime();
  MainUiBossIcon& slot = *slots_[ChooseSlot(times, Now())];
  record.bossId = boss_id;
  record.bossInfo = *monster;
  slot.UpdataBossBtn(record);
  slot.SetVisible(true);
  if (BossCtrl::Instance) BossCtrl::Instance->UpdataRefreshTips(record);
  Layout();
}

// Take now = 1000. With refreshTime 1300 and waBaoTime 900 the boss is awaited and digging is
// over, so types 1 to 4 all go; with refreshTime 900 and waBaoTime 1200 types 1 and 2 go but 3 and
// 4 stay. A boss without an entry keeps its icon. Type 6 isn't judged here, so it leaves when its
// tip is closed or its slot is reused.
void MainuiBossRefreshBtnTips::CheckExpiry() {
  if (!BossData::Instance) return;
  const std::int64_t now = Now();
  for (auto& s : slots_) {
    if (!s->IsVisible() || !s->GetBtnData()) continue;
    const BossRefreshTipRecord& r = *s->GetBtnData();
    bool clear = false;
    if (r.type == 1 || r.type == 2 || r.type == 3 || r.type == 4) {
      if (const BossRefreshRecord* e = BossData::Instance->getBossRefreshTimeByTypeAndId(1, r.bossId)) {
        // Server times compared, never subtracted: a far time cannot wrap.
        const bool waiting = e->refreshTime > now;
        const bool digging = e->waBaoTime > now;
        clear = r.type <= 2 ? (waiting || digging) : !digging;
      }
    } else if (r.type == 5) {
      // remain_time is compared with the clock as a moment, not a duration; an infinite or NaN
      // value leaves the icon up.
      if (const BossReliveEntry* e = BossData::Instance->GetFightBossReliveData(r.bossId))
        clear = std::isfinite(e->remain_time) && e->remain_time > static_cast<double>(now);
    }
    if (clear) s->SetVisible(false);
  }
  Layout();
}

void MainuiBossRefreshBtnTips::OnTipClosed() {
  if (!BossData::Instance) return;
  const BossRefreshTipRecord& r = BossData::Instance->GetRefreshTips();
  ClearButton(r.bossId, r.type);
}

// Both boss id and type must match, because one boss can hold a refresh icon (type 1) and a
// digging icon (type 3) together. The first match alone is hidden; its record and time stay in the
// slot.
void MainuiBossRefreshBtnTips::ClearButton(int boss_id, int type) {
  for (auto& s : slots_) {
    if (s->IsVisible() && s->GetBtnData() && s->GetBtnData()->bossId == boss_id && s->GetBtnData()->type == type) {
      s->SetVisible(false);
      break;
    }
  }
  Layout();
}

// Packs the visible icons to the left in slot order: with slots 0 and 2 showing they stand at x 0
// and 80. Callers change visibility first, then call this.
void MainuiBossRefreshBtnTips::Layout() {
  double x = 0;
  for (auto& s : slots_) {
    if (!s->IsVisible()) continue;
    s->GetView()->SetPosition(x, 0);
    x += kSlotGap;
  }
}
