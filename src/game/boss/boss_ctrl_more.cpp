// The boss controller's handlers and senders of the tower and temple, the seal tab, the drop
// log, the activity states, rankings and buff holders, the alive lists, the bulletins and the
// activity boss panel.
#include <algorithm>

#include "boss.pb.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_event_type.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_entrance_view.h"
#include "game/boss/boss_guide_view.h"
#include "game/boss/boss_refresh_tips_view.h"
#include "game/boss/gonggao_view.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/boss_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "runtime/format_text.h"

namespace {
// Both drop log handlers build their rows here, so a full log and a single added row have the same
// layout. The braces fill BossDropRecordRow by position, so this order has to follow its field
// order.
BossDropRecordRow DropRow(const BossDropRecord& r) {
  return {r.level(), r.droptime(), r.sceneid(), r.bossid(), r.itemid(), engine::utf8::Valid(r.rolename())};
}

// Does nothing while there is no RemindManager, so handlers may call it without a check of their
// own.
void Remind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}
}  // namespace

// Builds a complete new list from each message instead of merging, so an empty message hands the
// model an empty list.
void BossCtrl::OnBossInfo(const SCBossInfo& msg) {
  std::vector<CanKillBossRow> rows;
  rows.reserve(static_cast<std::size_t>(msg.boss_list_size()));
  for (const BossSceneEntry& e : msg.boss_list()) rows.push_back({e.scene_id(), e.boss_id()});
  data_->SetSceneBossList(std::move(rows));
  // No page answers this key and no check counts this name yet; both are asked all the same.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, 0, "FlushCanKill");
  // Comes after the store, so a count taken because of this call can already read the new list.
  Remind(RemindName::AllServerBoss);
}

void BossCtrl::OnCloseCommonActivityFuben(const SCCloseCommonActivityFuben&) {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::GuideBoss);
}

// Text from the server passes through utf8::Valid here; the overload below stores whatever text it
// is given.
void BossCtrl::OnOpenBulletin(const SCOpenBulletin& msg) {
  OnOpenBulletin(msg.type_gonggao(), engine::utf8::Valid(msg.content()), msg.remian_time());
}

// The record is stored before the window lookup, so a type without a window is still kept. An
// already open window is not opened again but still gets the flush, which is how a repeated
// bulletin reaches it.
void BossCtrl::OnOpenBulletin(int type, std::string content, int remian_time) {
  data_->SetContentData(type, std::move(content), remian_time);
  GongGaoView* view = GetGongGao(type);
  if (!view) return;
  if (!view->IsOpen()) view->Open();
  view->Flush(0, "sub_index", nlohmann::json::array({type}));
}

void BossCtrl::OnCloseBulletin(const SCCloseBulletin&) { OnCloseBulletin(); }

// Closes windows only; the records stored through SetContentData stay as they are. Empty slots in
// the list are skipped.
void BossCtrl::OnCloseBulletin() {
  for (auto& v : gonggaoList)
    if (v) v->Close();
}

// An unknown type does nothing, because GetGongGao returns null for it.
void BossCtrl::OnCloseBulletinByType(int type) {
  if (GongGaoView* view = GetGongGao(type); view && view->IsOpen()) view->Close();
}

// Types count from 1 and slots from 0, so type 3 gives gonggaoList[2]. The test for type < 1 is
// needed for 0, where the unsigned subtraction would wrap round to a huge index. The caller gets a
// plain pointer and the list keeps the window.
GongGaoView* BossCtrl::GetGongGao(int type) const {
  if (type < 1 || static_cast<std::size_t>(type) > gonggaoList.size()) return nullptr;
  return gonggaoList[static_cast<std::size_t>(type) - 1].get();
}

void BossCtrl::OnSealBossData(const SCSealBossData& msg) {
  std::vector<SealBossInfoRecord> records;
  for (const SealBossRecord& r : msg.seal_boss_data()) {
    SealBossInfoRecord rec;
    rec.boss_id = r.boss_id();
    rec.target_boss_id = r.target_boss_id();
    rec.current_schedule = r.current_schedule();
    rec.limit_schedule = r.limit_schedule();
    rec.boss_state = r.boss_state();
    records.push_back(std::move(rec));
  }
  // The model is filled before the flush and the remind, since both may lead to code that reads
  // the seal list.
  data_->SetSealBossData(std::move(records));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, TabIndex::boss_seal);
  Remind(RemindName::BossSeal);
}

// Only stores the ranking; no event, flush or remind follows, so an open page is not told of the
// change from here.
void BossCtrl::OnReturnBossRankingInfo(const SCReturnBossRankingInfo& msg) {
  std::vector<BossRankingRow> list;
  for (const BossRankingEntry& e : msg.boss_ranking_list())
    list.push_back({e.boss_id(), engine::utf8::Valid(e.role_name())});
  data_->SetBossDataRankingInfo(std::move(list));
}

// Each message counts as one notice, so a newer boss replaces the one kept before it.
void BossCtrl::OnRoleBuffStateBoss(const SCRoleBuffStateBoss& msg) { CheckShow(1, {msg.boss_id(), msg.buff_state()}); }

// Works from the boss id and state alone and tolerates gaps in the tables: a boss without a buff
// list gives an empty list and an unknown monster an empty name. A state outside the three cases
// gives an empty text.
std::string BossCtrl::BuffNoticeText(BuffNotice notice) {
  const std::vector<int> buffs = BossData::GetBoolHadBuffByBossId(notice.boss_id).value_or(std::vector<int>{});
  const auto [group, attrs] = BossData::GetShowText(buffs);
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(notice.boss_id);
  const std::string name = m ? m->name : std::string();
  switch (notice.buff_state) {
    case BossState::Disappear:
      // The arguments fill the language text in order, and this text takes name and group twice.
      // The other two cases share BossTipSkillDesc1 and differ only in the last argument: the
      // attributes or a fixed phrase.
      return FormatText(Language::Text("Boss", "BossTipSkillDesc"), name, group, name, group);
    case BossState::Get:
      return FormatText(Language::Text("Boss", "BossTipSkillDesc1"), name, group, attrs);
    case BossState::SkillNotGet:
      return FormatText(Language::Text("Boss", "BossTipSkillDesc1"), name, group,
                        Language::Text("Boss", "BossTipSkillDesc2"));
    default:
      return "";
  }
}

// The notice is replaced only for a count above 0. A call with 0 changes the icon's count and
// leaves the last notice stored.
void BossCtrl::CheckShow(int count, BuffNotice notice) {
  if (count > 0) buff_notice_ = notice;
  // The icon keeps only the notice of the last message; its click reads it then.
  if (MainuiCtrl::Instance)
    MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::BOSS_CHANGE, count, [this](MainUiIcon*) { OnBuffTipClick(); });
}

void BossCtrl::OnBuffTipClick() {
  if (!buff_notice_) return;
  // A copy, so the text and the OK handler stay with the notice that was clicked even if a new
  // message overwrites buff_notice_ while the dialog is open.
  const BuffNotice shown = *buff_notice_;
  // The dialog is made on the first click and reused; the single button is set once, while text
  // and handler are set anew before each Open.
  if (!alert_view) {
    alert_view = MakeView<Alert>();
    alert_view->SetSingleButton(true);
  }
  alert_view->SetLableString(BuffNoticeText(shown));
  // OK takes the icon down by passing a count of 0 to CheckShow.
  alert_view->SetOkFunc([this, shown] { CheckShow(0, shown); });
  alert_view->Open();
}

// Only logs of type 0 are taken; other types leave the stored log alone and raise no event.
void BossCtrl::OnBossDropDataLog(const SCBossDropLog& msg) {
  if (msg.type() != 0) return;
  std::vector<BossDropRecordRow> rows;
  rows.reserve(static_cast<std::size_t>(msg.log_size()));
  for (const BossDropRecord& r : msg.log()) rows.push_back(DropRow(r));
  data_->SetBossDropLog(std::move(rows));
  Fire(BossEventType::BossDropDataChange);
}

// Adds one row to the log under the same type rule. The event is the same as for a full log and
// carries no row, so listeners have to read the log again.
void BossCtrl::OnUpDataBossDropData(const SCUpDataBossDropLog& msg) {
  if (msg.type() != 0) return;
  data_->UpdataBossDropLog(DropRow(msg.logdata()));
  Fire(BossEventType::BossDropDataChange);
}

void BossCtrl::OnSCActivityStateInfo(const SCActivityStateInfo& msg) {
  // Set before SetActivityState, so code reached from that call already sees the new
  // combined-server state.
  combServerBossState = msg.combserverbossstate();
  SetActivityState(msg.bossstate(), msg.bosscommingstate());
}

// The table runs from activity id to boss index to state, the shape IsActivityBossKilled walks
// through.
void BossCtrl::OnAllActivityBossStateIss(const SCAllActivityBossStateIss& msg) {
  std::map<int, std::map<int, int>> table;
  for (const auto& [act, states] : msg.activity_boss_state_t())
    table[act] = std::map<int, int>(states.state().begin(), states.state().end());
  data_->SetAllActivityBossState(std::move(table));
}

void BossCtrl::OnOneActivityBossStateIss(const SCOneActivityBossStateIss& msg) {
  // The numbers are read by position up to info(2), so a shorter message would be read past its
  // end. Longer ones are accepted and the extra numbers ignored.
  if (msg.info_size() < 3) {
    WarnLog("[BossCtrl] activity boss state with ", msg.info_size(), " numbers ignored");
    return;
  }
  data_->SetOneActivityBossState(msg.info(0), msg.info(1), msg.info(2));
}

void BossCtrl::OnSealBossProgDataBack(const SCSealBossProgDataBack& msg) {
  // Stored first, so the remind check and the event's listeners both find the new progress.
  data_->SetSealBossProgData(msg.boss_id(), msg.boss_prog(), msg.boss_hp());
  Remind(RemindName::SealBoss);
  Fire(BossEventType::SealBossProgChange);
}

void BossCtrl::OnVariationBossNumDataBack(const SCVariationBossNumDataBack& msg) {
  std::map<int, int> nums;
  // Keyed by row: if a row comes twice, the later number replaces the earlier one. The scene lists
  // below follow the same rule.
  for (const VariationBossNum& n : msg.boss_num_list()) nums[n.row()] = n.num();
  std::map<int, std::vector<int>> maps;
  for (const VariationBossMaps& m : msg.boss_map_list())
    maps[m.row()] = std::vector<int>(m.scene_ids().begin(), m.scene_ids().end());
  data_->SetVariationBossNumData(std::move(nums), std::move(maps));
  Fire(BossEventType::VariationBossNumChange);
}

void BossCtrl::OnGetSuoYaoTaTime(const SCSuoYaoTaTime& msg) {
  std::vector<BossData::FloorTime> times;
  for (const SuoYaoTaFloorTime& t : msg.refresh_time_t()) times.push_back({t.floor(), t.fresh_time()});
  data_->SetSuoYaoTaTime(times);
  // Refreshes the entrance window by name, after the floor times are in the model.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossEntrance);
}

void BossCtrl::ReqBossRreshTime() { SendProtocol(NewProtocol<CSReqSuoYaoTaTime>()); }

void BossCtrl::SendEnterSouYaoTaReq(int index) {
  auto& req = NewProtocol<CSEnterSouYaoTa>();
  req.set_index(index);
  SendProtocol(req);
}

void BossCtrl::SendEnterMaYaTempleReq(int pos) {
  auto& req = NewProtocol<CSEnterMaYaTemple>();
  req.set_temple_pos(pos);
  SendProtocol(req);
}

void BossCtrl::SendSealBossInfo() { SendProtocol(NewProtocol<CSReqSealBossInfo>()); }

void BossCtrl::ReqGuideBossData(int activity_id) {
  auto& req = NewProtocol<CSReqCommonPanelData>();
  req.set_activity_id(activity_id);
  SendProtocol(req);
}

void BossCtrl::ReqDataBossRankingInfo() { SendProtocol(NewProtocol<CSReqBossRankingInfo>()); }

void BossCtrl::SendKillDragonInspireReq(int inspire_type) {
  auto& req = NewProtocol<CSKillDragonInspireReq>();
  req.set_inspire_type(inspire_type);
  SendProtocol(req);
}

void BossCtrl::CSFlyToCaiShenReq() { SendProtocol(NewProtocol<CSFlyToCaiShen>()); }

// Static, so callers need no controller; without an instance the request is dropped and the caller
// is not told.
void BossCtrl::CSChuanSongBossScene(int boss_type, int boss_id) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSGetInBossSceneReq>();
  req.set_boss_type(boss_type);
  req.set_boss_id(boss_id);
  Instance->SendProtocol(req);
}

void BossCtrl::SendEnterSceneReq(int boss_id, int bool_pay) {
  auto& req = NewProtocol<CSTransmitBossScene>();
  req.set_boss_id(boss_id);
  req.set_bool_pay(bool_pay);
  SendProtocol(req);
}

// The record is stored even when there is no tip window. Refresh follows Open each time, so a tip
// that is already showing also picks up the new record.
void BossCtrl::UpdataRefreshTips(BossRefreshTipRecord record) {
  data_->UpdataRefreshTips(std::move(record));
  if (!boss_refresh_tips_view) return;
  boss_refresh_tips_view->Open();
  boss_refresh_tips_view->Refresh();
}
