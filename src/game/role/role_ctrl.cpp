/*
 * Turns server messages about the main role into RoleData updates and events, and builds the
 * requests that go the other way. The constructor registers the message handlers and open rules
 * and makes the views. Data handlers store through role_data_, and the events come either from its
 * setters or from the handler after the store. A request fills an object from NewProtocol and
 * hands it to SendProtocol; the static ones go through Instance and do nothing while there is no
 * controller.
 */
#include "game/role/role_ctrl.h"

#include <set>

#include "engine/log.h"
#include "equip.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/role/role_card_change_event.h"
#include "game/common/award_rows.h"
#include "game/common/desc_tip.h"
#include "game/common/view_manager.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/changejob/change_job_gift_view.h"
#include "game/role/changejob/first_change_job_view.h"
#include "game/role/changejob/first_job_change_tip_effect_view.h"
#include "game/role/changejob/job_change_achieve_view.h"
#include "game/role/changejob/job_change_skill_pre_view.h"
#include "item_process.pb.h"
#include "runtime/fun_open_rules.h"
#include "runtime/status.h"

RoleCtrl::RoleCtrl() {
  // An object that did not become Instance stops here, so it adds no handlers or open rules and
  // makes no views.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCMainRoleAttrChange, OnMainRoleAttrChange);
  REGISTER_PROTOCOL(SCRoleChargeInfo, OnRoleChargeInfo);
  REGISTER_PROTOCOL(SCSimpleProperty, OnSimpleProperty);
  // The open rules capture nothing and look the singletons up at each call, so they answer false
  // when the object is gone instead of using a dangling pointer.
  FunOpenRules::Set(ViewName::FirstChangeJobView,
                    [] { return RoleData::Instance && RoleData::Instance->IsShowRoleFirstJobChangeIcon(); });
  FunOpenRules::Set(ViewName::ChangeJobGiftView,
                    [] { return RoleData::Instance && RoleData::Instance->IsJobChangeGiftShow(); });
  FunOpenRules::Set(ViewName::RoleJobBackView,
                    [] { return RoleCtrl::Instance && RoleCtrl::Instance->IsShowRoleJobBackBtn(); });
  REGISTER_PROTOCOL(SCJobChangeData, OnJobChangeData);
  REGISTER_PROTOCOL(SCJobChangeGiftData, OnJobChangeGiftData);
  desc_tip_ = MakeView<DescTip>();
  first_change_job_view_ = MakeView<FirstChangeJobView>();
  change_job_gift_view_ = MakeView<ChangeJobGiftView>();
  skill_pre_view_ = MakeView<JobChangeSkillPreView>();
  tip_effect_view_ = MakeView<FirstJobChangeTipEffectView>();
  achieve_view_ = MakeView<JobChangeAchieveView>();
  // A granted first change is presented by the tip effect, which leads to the awards.
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [](int key, std::int64_t value, std::int64_t old_value) {
    // Only the step from 0 to a positive level counts: 0 to 1 opens the view, 1 to 2 does not.
    // SetAttr reports an old value of 0 for a key it did not hold before.
    if (key == OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL && old_value == 0 && value > 0 && ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::FirstJobChangeTipEffectView);
  });
}

// Defined here, where the view classes that the header only forward-declares are complete.
RoleCtrl::~RoleCtrl() = default;

void RoleCtrl::ChangeJobSetReq(int job) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSChangeJobSetReq>();
  req.set_job(job);
  Instance->SendProtocol(req);
}

void RoleCtrl::ChangeJobReq() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSChangeJobReq>());
}

void RoleCtrl::EnterChangeJobFubenReq() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSEnterChangeJobFubenReq>());
}

void RoleCtrl::BuyChangeJobShopGiftReq(int p, int count) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSBuyChangeJobShopGiftReq>();
  req.set_index(p);
  req.set_count(count);
  Instance->SendProtocol(req);
}

void RoleCtrl::OnJobChangeData(const SCJobChangeData& msg) {
  // Job 0 is accepted beside the choosable 1 to 3. A message with job 4 is dropped whole, so the
  // earlier progress and cooldown stay.
  if (msg.job() < 0 || msg.job() > 3) {
    Log("RoleCtrl: job-change data with job ", msg.job(), " ignored");
    return;
  }
  // The time left becomes an end time on the Status::NowTime clock: 30 left at time 1000 is stored
  // as 1030. SetJobChangeData fires its own event.
  role_data_->SetJobChangeData({msg.progress(), msg.job(), Status::NowTime + msg.fuben_cd_left()});
}

void RoleCtrl::OnJobChangeGiftData(const SCJobChangeGiftData& msg) {
  std::vector<RoleData::JobChangeGiftRow> rows;
  for (const auto& r : msg.rows()) {
    RoleData::JobChangeGiftRow row{r.pos(), r.discount(), r.time(), r.yuanbao(), {}};
    for (const auto& a : r.awards()) row.awards.push_back(AwardFromMessage(a));
    rows.push_back(std::move(row));
  }
  std::vector<std::pair<int, int>> bought;
  // The counts go on unfiltered; RoleData drops those of unlisted packs and negative ones.
  for (const auto& st : msg.states()) bought.emplace_back(st.pos(), st.bought_num());
  role_data_->SetJobChangeGiftData(std::move(rows), bought, msg.seconds_left());
  // SetJobChangeGiftData fires nothing itself, so the event is sent here, after the store, and
  // listeners read the new rows.
  Fire(OtherEventType::ROLE_JOB_CHANGE_GIFT_BACK);
}

void RoleCtrl::SendReqSimplePropertyData(int kind) {
  auto& req = NewProtocol<CSReqSimplePropertyData>();
  req.set_kind(kind);
  SendProtocol(req);
}

void RoleCtrl::RideMountOperateReq(int op, int mount_id, int source) {
  auto& req = NewProtocol<CSRideMount>();
  req.set_op(op);
  req.set_mount_id(mount_id);
  req.set_source(source);
  SendProtocol(req);
}

void RoleCtrl::SendComposeEquipGem(int compose_type, int compose_index, int item_index, int item_id, int num,
                                   int use_gold, int use_role_eq, const ItemSeries& role_eq_series) {
  auto& req = NewProtocol<CSComposeEquipGem>();
  req.set_compose_type(compose_type);
  req.set_compose_index(compose_index);
  req.set_item_index(item_index);
  req.set_item_id(item_id);
  req.set_num(num);
  req.set_use_gold(use_gold);
  req.set_use_role_eq(use_role_eq);
  // The serial is filled in even when use_role_eq is 0; it is then ItemSeries::Empty() unless the
  // caller passed another.
  req.mutable_role_eq_series()->set_date(role_eq_series.date());
  req.mutable_role_eq_series()->set_code(role_eq_series.code());
  SendProtocol(req);
}

void RoleCtrl::SendRecycleItem(int recycle_type, int item_id, int mode) {
  auto& req = NewProtocol<CSRecycleItem>();
  req.set_recycle_type(recycle_type);
  req.set_item_id(item_id);
  req.set_mode(mode);
  SendProtocol(req);
}

void RoleCtrl::SendItemBatchRecycleReq(int group, const std::vector<int>& item_ids) {
  auto& req = NewProtocol<CSItemBatchRecycle>();
  req.set_group(group);
  // The set only filters, so ids keep the order of their first appearance: 5, 3, 5 goes out as 5,
  // 3. An empty list still sends a request.
  std::set<int> seen;
  for (int id : item_ids)
    if (seen.insert(id).second) req.add_item_ids(id);
  SendProtocol(req);
}

void RoleCtrl::TakeOnEquip(const ItemDataWrapper& item, int hand_pos) {
  // The request names the item by its serial and not by item_id, and the lines below dereference
  // it.
  if (!item.series) {
    Log("RoleCtrl: TakeOnEquip without a serial, item ", item.item_id);
    return;
  }
  auto& req = NewProtocol<CSTakeOnEquip>();
  req.mutable_series()->set_date(item.series->date());
  req.mutable_series()->set_code(item.series->code());
  req.set_hand_pos(hand_pos);
  SendProtocol(req);
}

void RoleCtrl::PushServerAction(int type, int id) {
  // The oldest action sits at the front, and one is dropped per push once the queue is full: the
  // 33rd push forgets the first.
  if (server_actions_.size() >= kMaxServerActions) server_actions_.pop_front();
  server_actions_.push_back({type, id});
}

void RoleCtrl::OnMainRoleAttrChange(const SCMainRoleAttrChange& msg) {
  // Values are stored in message order, and SetAttr gives notice of one before the next is stored,
  // so a listener cannot count on the whole message being in place.
  for (const auto& a : msg.attrs()) role_data_->SetAttr(a.key(), a.value());
}

void RoleCtrl::OnRoleChargeInfo(const SCRoleChargeInfo& msg) {
  // The counters are overwritten, not added to, and no event follows.
  role_data_->charge_gold_today = msg.charge_gold_today();
  role_data_->real_charge_gold_today = msg.real_charge_gold_today();
  role_data_->consume_gold_today = msg.consume_gold_today();
  role_data_->charge_day = msg.charge_day();
}

void RoleCtrl::OnSimpleProperty(const SCSimpleProperty& msg) {
  // The value is passed on without being kept, so a listener that missed the event has to ask
  // again through SendReqSimplePropertyData.
  Fire(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, msg.kind(), msg.value());
}
