/*
 * Handles rankings and the inspire state of the tower and the endless battle. Requests leave
 * through the Req methods; each answer is stored in TumotaData first and announced by event after,
 * so listeners read the new values. For inspires, a request also marks its InspireRun, and
 * OpensRun uses that mark to tell an answer from a server push, which opens the overlay. Scene
 * changes drop stale marks and close overlays whose scene has been left.
 */
#include "game/tumota/tumota_ctrl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/scene_event_type.h"
#include "engine/platform/utf8.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/scene/scene.h"
#include "tumota.pb.h"

TumotaCtrl::TumotaCtrl() {
  data_ = std::make_unique<TumotaData>();
  REGISTER_PROTOCOL(SCTumotaRankList, OnTumotaRankList);
  REGISTER_PROTOCOL(SCCommonMyRankData, OnCommonMyRankData);
  REGISTER_PROTOCOL(SCTumotaInfo, OnTumotaInfo);
  REGISTER_PROTOCOL(SCEndlessBattleInfo, OnEndlessBattleInfo);
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int scene_id, int) { OnSceneChange(scene_id); });
  // Only the instance holding the slot sets the guide condition, matching the check in the
  // destructor. The lambda looks the model up on each call, so without a model or a known floor it
  // compares with 0.
  if (Instance == this)
    GuideConditions::Set(ClientGuideConditionType::KillDevilFloor, [](const ClientGuideCondition& c) {
      return GuideConditions::Compared(c, TumotaData::Instance ? TumotaData::Instance->GetMaxFloor().value_or(0) : 0);
    });
}

TumotaCtrl::~TumotaCtrl() {
  if (Instance == this) GuideConditions::Clear(ClientGuideConditionType::KillDevilFloor);
  // The overlays go before the model, so the model still exists while they are torn down.
  endless_inspire_.reset();
  tumota_inspire_.reset();
  data_.reset();
}

void TumotaCtrl::ReqGetTumotaRankInfo(int rank_type) {
  last_rank_type = rank_type;
  auto& req = NewProtocol<CSTumotaRankReq>();
  req.set_rank_type(rank_type);
  SendProtocol(req);
}

void TumotaCtrl::OnTumotaRankList(const SCTumotaRankList& msg) {
  std::vector<TumotaRankRow> rows;
  rows.reserve(static_cast<std::size_t>(msg.rank_list_size()));
  for (const auto& r : msg.rank_list()) rows.push_back({r.rank(), engine::utf8::Valid(r.player_name()), r.score()});
  // The message brings both the rows and the own entry, which is why both events follow.
  if (data_) data_->SetRankData(msg.rank_type(), std::move(rows), {msg.my_rank(), msg.my_score()});
  Fire(TumotaEvent::RankDataChange, msg.rank_type());
  Fire(TumotaEvent::MyRankDataChange, msg.rank_type());
}

void TumotaCtrl::OnCommonMyRankData(const SCCommonMyRankData& msg) {
  if (data_) data_->SetMyRankData(msg.type(), {msg.my_rank(), msg.my_score()});
  Fire(TumotaEvent::MyRankDataChange, msg.type());
}

namespace {
std::optional<int> CurrentScene() {
  return Scene::Instance ? std::optional<int>(Scene::Instance->GetSceneId()) : std::nullopt;
}
}  // namespace

bool TumotaCtrl::OpensRun(InspireRun& run, bool has_count) {
  // The mark is taken off before any test, so a message without a count uses it up too. Example:
  // with asked_in = 5 the first message returns false; a next one with a count, and no request in
  // between, returns true.
  const bool answer = std::exchange(run.asked_in, std::nullopt).has_value();
  if (!has_count || answer) return false;
  run.scene = CurrentScene();
  // Without a Scene there is no scene to tie the overlay to, so it stays shut.
  return run.scene.has_value();
}

void TumotaCtrl::OnSceneChange(int scene_id) {
  // A request asked in a scene left since has had its chance of an answer.
  for (InspireRun* run : {&tower_run_, &endless_run_})
    if (run->asked_in && *run->asked_in != scene_id) run->asked_in.reset();
  // An overlay opened in scene 100 closes on a change to 200, while a completed change to 100
  // itself leaves it open.
  if (tower_run_.scene && *tower_run_.scene != scene_id) {
    tower_run_.scene.reset();
    CloseTumotaInspireView();
  }
  if (endless_run_.scene && *endless_run_.scene != scene_id) {
    endless_run_.scene.reset();
    CloseEndlessBattleInspireView();
  }
}

void TumotaCtrl::ReqGetTumotaInfo(int op) {
  if (!Instance) return;
  // The mark is set before sending, so it is already there when the answer arrives.
  Instance->tower_run_.asked_in = CurrentScene();
  auto& req = Instance->NewProtocol<CSTumotaInfoReq>();
  req.set_op(op);
  Instance->SendProtocol(req);
}

void TumotaCtrl::ReqEndlessBattleInspire(int op) {
  if (!Instance) return;
  Instance->endless_run_.asked_in = CurrentScene();
  auto& req = Instance->NewProtocol<CSEndlessBattleInspire>();
  req.set_op(op);
  Instance->SendProtocol(req);
}

const TumotaTowerData& TumotaCtrl::GetData() const {
  static const TumotaTowerData kNone;
  return data_ ? data_->GetTowerData() : kNone;
}

void TumotaCtrl::OnTumotaInfo(const SCTumotaInfo& msg) {
  if (!data_) return;
  TumotaTowerData& d = data_->GetTowerData();
  d.leftTimes = std::max(0, msg.lefttimes());
  // A missing count is kept as nothing, distinct from a count of 0.
  d.curTimes = msg.has_curtimes() ? std::optional<int>(msg.curtimes()) : std::nullopt;
  Fire(TumotaEvent::TumotaDataChange);
  // Runs last, so the overlay opens on state already stored and announced.
  if (OpensRun(tower_run_, msg.has_curtimes())) OpenTumotaInspireView();
}

void TumotaCtrl::OnEndlessBattleInfo(const SCEndlessBattleInfo& msg) {
  if (!data_) return;
  TumotaTowerData& d = data_->GetTowerData();
  d.endless_leftTimes = std::max(0, msg.endless_lefttimes());
  d.endless_curTimes = msg.has_endless_curtimes() ? std::optional<int>(msg.endless_curtimes()) : std::nullopt;
  Fire(TumotaEvent::EndlessBattleDataChange);
  if (OpensRun(endless_run_, msg.has_endless_curtimes())) OpenEndlessBattleInspireView();
}

void TumotaCtrl::OpenTumotaInspireView() {
  // Built on first opening and kept after Close, so later openings reuse the same view.
  if (!tumota_inspire_) tumota_inspire_ = MakeView<FubenTuMoTaInspireView>();
  tumota_inspire_->Open();
}

void TumotaCtrl::CloseTumotaInspireView() {
  if (tumota_inspire_) tumota_inspire_->Close();
}

void TumotaCtrl::OpenEndlessBattleInspireView() {
  if (!endless_inspire_) endless_inspire_ = MakeView<FubenEndlessBattleInspireView>();
  endless_inspire_->Open();
}

void TumotaCtrl::CloseEndlessBattleInspireView() {
  if (endless_inspire_) endless_inspire_->Close();
}
