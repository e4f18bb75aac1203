/*
 * Runs small windows that sell buffs during a fight, and one that lists active buffs. In the
 * selling windows a tap reads the price from the tables, puts it into a confirm box, and sends the
 * request from that box's callback. The tower and the endless battle share one base class and
 * differ only in the Source handed to it, whose event brings new counts and restarts the
 * countdown. The confirm boxes must exist before a tap can do anything, so they are made at load
 * or, for the slay dragon, in the constructor. The buff list sends nothing and redraws on its own
 * event.
 */
#include "game/boss/boss_ctrl.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"

#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/role/attr_name.h"
#include "game/role/role_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "game/wudaochang/wu_dao_chang_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// Takes null and treats a JSON null as absent, so lookups can be chained without a check at each
// step: one missing key makes the whole chain null.
const json* At(const json* v, const char* key) {
  if (!v || !v->is_object()) return nullptr;
  auto it = v->find(key);
  return it == v->end() || it->is_null() ? nullptr : &*it;
}

const json* Elem(const json* v, std::size_t i) {
  if (!v || !v->is_array() || i >= v->size()) return nullptr;
  return &(*v)[i];
}

// The table document, kept alive for the caller's reads.
const json* Table(const char* name) {
  // One static holds the last table asked for, whatever its name. Pointers into a table should be
  // used up before the next call, which may let the earlier document go.
  static TablePtr keep;
  keep = GetServerTable(name);
  if (!keep && engine::logging::FirstTime(std::string("[FubenInspire] ") + name))
    Log("[FubenInspire] ", name, " is missing");
  return keep.get();
}

std::optional<ItemPrice> PriceOf(const json* record) { return record ? ItemData::ConsumePrice(*record) : std::nullopt; }

// A missing or unreadable number counts as 0, and for a limit that means it is already reached.
int IntAt(const json* v, const char* key) {
  const json* f = At(v, key);
  return f ? ReadInt(*f).value_or(0) : 0;
}

ViewPtr<Alert> Confirm() {
  ViewPtr<Alert> a = MakeView<Alert>();
  a->SetShowCheckBox(true);
  return a;
}

// The texts take the count first and the item name second. Without a price they are filled with 0
// and an empty name.
std::string PriceText(std::string_view module, std::string_view key, const std::optional<ItemPrice>& p) {
  return FormatText(Language::Text(module, key), p ? p->count : 0, p ? p->name : std::string());
}

void Outline(XuiBaseView& view, std::string_view name) {
  if (auto* t = view.GetNode<engine::Text>(name)) t->EnableOutline({0, 0, 0}, 1);
}

// Builds the set of callbacks that makes the shared base act as the tower or as the endless
// battle. The lambdas capture by value because they are kept in the window long after this
// function has returned.
FubenTowerInspireBase::Source TowerSource(bool endless) {
  FubenTowerInspireBase::Source s;
  const char* table = endless ? "EndlessTrialsCfg" : "SkyTowerCfg";
  s.change = endless ? &TumotaEvent::EndlessBattleDataChange : &TumotaEvent::TumotaDataChange;
  s.read = [endless]() -> std::pair<int, std::optional<int>> {
    // No controller gives no inspire count, which OnDataChange takes as a sign not to start the
    // countdown.
    if (!TumotaCtrl::Instance) return {0, std::nullopt};
    const TumotaTowerData& d = TumotaCtrl::Instance->GetData();
    return endless ? std::make_pair(d.endless_leftTimes, d.endless_curTimes) : std::make_pair(d.leftTimes, d.curTimes);
  };
  s.max_count = [table] { return IntAt(At(Table(table), "powerAdd"), "maxCount"); };
  s.price = [table] { return PriceOf(Elem(At(At(Table(table), "powerAdd"), "consume"), 0)); };
  // The request numbers do not match between the two modes: 1 buys in the endless battle but
  // refreshes in the tower, where 4 buys.
  s.buy = [endless] {
    if (endless) {
      TumotaCtrl::ReqEndlessBattleInspire(1);
    } else {
      TumotaCtrl::ReqGetTumotaInfo(4);
    }
  };
  s.refresh = [endless] {
    if (endless) {
      TumotaCtrl::ReqEndlessBattleInspire(2);
    } else {
      TumotaCtrl::ReqGetTumotaInfo(1);
    }
  };
  return s;
}

}  // namespace

// ---- tower and endless battle ----

FubenTowerInspireBase::FubenTowerInspireBase(Source source)
    : src_(std::move(source)),
      countdown_([this] { return GetNode<engine::Text>("djs_tumota"); },
                 [this] {
                   // Asks for fresh data once per spent buff. The flag is set before the request
                   // goes out, so a repeated callback sends nothing more.
                   if (refresh_sent_) return;
                   refresh_sent_ = true;
                   if (src_.refresh) src_.refresh();
                 }) {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 11, {0}}};
}

FubenTowerInspireBase::~FubenTowerInspireBase() = default;

void FubenTowerInspireBase::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_inspire_3"), [this](engine::Node*) { OnInspire(); });
  Outline(*this, "djs_tumota");
  if (!price_alert_) price_alert_ = Confirm();
  if (!limit_alert_) limit_alert_ = Confirm();
  // The event is bound in OpenCallBack, so the data already held has to be read here for the first
  // display.
  OnDataChange();
}

void FubenTowerInspireBase::OpenCallBack() {
  if (src_.change) change_binding_ = ScopedBinding(GlobalEventSystem::Bind(*src_.change, [this] { OnDataChange(); }));
}

void FubenTowerInspireBase::CloseCallBack() { change_binding_.Reset(); }

void FubenTowerInspireBase::ReleaseCallBack() {
  // The countdown's callbacks use this window and its nodes, so it is stopped when they are
  // released. Closing alone drops just the event binding.
  countdown_.Cancel();
  change_binding_.Reset();
  price_alert_.reset();
  limit_alert_.reset();
}

void FubenTowerInspireBase::OnDataChange() {
  auto [left, cur] = src_.read ? src_.read() : std::make_pair(0, std::optional<int>());
  // The time is stored even when the inspire count is unknown, but the countdown runs only once a
  // count is there.
  countdown_.SetLeft(left);
  cur_times_ = cur;
  if (!cur_times_) return;
  // Only a running buff allows the next refresh. If the answer to a refresh still says 0, the flag
  // stays set and the request is not repeated.
  if (left > 0) refresh_sent_ = false;
  countdown_.Run();
}

void FubenTowerInspireBase::OnInspire() {
  if (!price_alert_ || !limit_alert_) return;
  // An empty std::function throws when called, so a source without a buy action gets one that does
  // nothing.
  const std::function<void()> buy = src_.buy ? src_.buy : [] {};
  // With a limit of 10, the tap after the tenth inspire asks the limit question in place of the
  // price. An unknown count is taken as 0.
  if (cur_times_.value_or(0) >= (src_.max_count ? src_.max_count() : 0)) {
    limit_alert_->AskUnlessTicked(Language::Text("Tumota", "BuffMax"), buy);
    return;
  }
  price_alert_->AskUnlessTicked(PriceText("Fuben", "ToMoTaCost", src_.price ? src_.price() : std::nullopt), buy);
}

FubenTuMoTaInspireView::FubenTuMoTaInspireView() : FubenTowerInspireBase(TowerSource(false)) {}

FubenEndlessBattleInspireView::FubenEndlessBattleInspireView() : FubenTowerInspireBase(TowerSource(true)) {}

// ---- guild boss ----

FubenGuildBossInspireView::FubenGuildBossInspireView() {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 19, {0}}};
}

FubenGuildBossInspireView::~FubenGuildBossInspireView() = default;

void FubenGuildBossInspireView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_inspire_boss"), [this](engine::Node*) { OnInspire(); });
  Outline(*this, "djs_boss_inspire");
  if (!price_alert_) price_alert_ = Confirm();
  if (!limit_alert_) limit_alert_ = Confirm();
}

void FubenGuildBossInspireView::ReleaseCallBack() {
  price_alert_.reset();
  limit_alert_.reset();
}

void FubenGuildBossInspireView::OnInspire() {
  if (!price_alert_ || !limit_alert_) return;
  const json* inspire = At(Table("GuildBossConfig"), "inspire");
  // The controller is looked up when the box calls back, not when the button is tapped, as it may
  // be gone by then.
  const auto send = [] {
    if (GuildCtrl::Instance) GuildCtrl::Instance->GuildInspireBoss();
  };
  if (cur_times_ >= IntAt(inspire, "maxTimes")) {
    limit_alert_->AskUnlessTicked(Language::Text("Tumota", "BuffMax"), send);
    return;
  }
  price_alert_->AskUnlessTicked(PriceText("Fuben", "GuildBossCost", PriceOf(At(inspire, "consume"))), send);
}

// ---- slay dragon ----

FubenSlayDragonInspireView::FubenSlayDragonInspireView() : XuiBaseView(ViewName::KillDragonInspireView) {
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 9, {0}}};
  price_alert_ = Confirm();
}

FubenSlayDragonInspireView::~FubenSlayDragonInspireView() = default;

void FubenSlayDragonInspireView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The kind is captured by value, so each button keeps its own number after the loop has moved
  // on.
  for (int t = 1; t <= 2; ++t)
    XUI::AddClickEventListener(GetNode("btn_inspire_" + std::to_string(t)), [this, t](engine::Node*) { OnInspire(t); });
}

void FubenSlayDragonInspireView::OnInspire(int inspire_type) {
  if (!price_alert_) return;
  // Kinds count from 1 and the table's array from 0, so kind 2 reads entry 1. Kind 0 would wrap to
  // a huge index, which Elem answers with null.
  const json* entry = Elem(At(Table("KillDragonCfg"), "powerAdd"), static_cast<std::size_t>(inspire_type - 1));
  const std::optional<ItemPrice> p = PriceOf(Elem(At(entry, "consume"), 0));
  // Each kind has its own text, and a kind without one gives an empty question.
  const std::string fmt = Language::Get("Fuben", "KillDragonConsumes", inspire_type).value_or("");
  price_alert_->AskUnlessTicked(FormatText(fmt, p ? p->count : 0, p ? p->name : std::string()), [inspire_type] {
    if (BossCtrl::Instance) BossCtrl::Instance->SendKillDragonInspireReq(inspire_type);
  });
}

// ---- martial hall buffs ----

FubenWuDaoChangBuffView::FubenWuDaoChangBuffView() {
  can_penetrate = true;
  texture_path_list = {"res/xui/mainui.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 20, {0}}};
}

FubenWuDaoChangBuffView::~FubenWuDaoChangBuffView() = default;

void FubenWuDaoChangBuffView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // Bound from load to release, not just while open, so a loaded window follows changes even when
  // it is not showing.
  change_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(WuDaoChangEventType::WUDAOCHANG_BUFF_DATA_CHANGE, [this] { Refresh(); }));
}

void FubenWuDaoChangBuffView::ShowIndexCallBack(int /*tab*/) { Refresh(); }

void FubenWuDaoChangBuffView::ReleaseCallBack() { change_binding_.Reset(); }

// Packs the active buffs into the top rows and hides the rows left over. With flags 0, 1, 1 the
// second and third buffs land in rows 1 and 2, rows 3 and 4 are hidden, and the number shown is 2.
void FubenWuDaoChangBuffView::Refresh() {
  if (!IsLoaded()) return;
  WuDaoChangBuffData d;
  if (WuDaoChangData::Instance) d = WuDaoChangData::Instance->GetWuDaoChangBuffData();
  const KungFuFloor* floor = WuDaoChangData::GetFloor(d.level);
  // Rows hidden by an earlier refresh must come back first, since the fill loop sets only their
  // text.
  for (int row = 1; row <= kRows; ++row)
    if (engine::Node* n = GetNode("buff_name_" + std::to_string(row))) n->SetVisible(true);
  int n = 0;
  for (std::size_t k = 0; k < d.buff.size(); ++k) {
    if (d.buff[k] != 1) continue;
    ++n;
    // Flags and the floor's buffs share the index k. An active flag with no matching table entry
    // still takes a row, filled from a default buff.
    KungFuBuff buff;
    if (floor && k < floor->buffs.size()) buff = floor->buffs[k];
    if (auto* t = GetNode<engine::Text>("buff_name_" + std::to_string(n)))
      t->SetString(AttrTypeName(buff.type) + "+" + RoleData::FormatValueStr(buff.type, buff.value));
  }
  if (engine::Node* none = GetNode("no_buff_text")) none->SetVisible(n == 0);
  for (int row = n + 1; row <= kRows; ++row)
    if (engine::Node* r = GetNode("buff_name_" + std::to_string(row))) r->SetVisible(false);
  if (auto* t = GetNode<engine::Text>("buff_num")) t->SetString(std::to_string(n));
}
