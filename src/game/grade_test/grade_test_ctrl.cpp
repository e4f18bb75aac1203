/*
 * Passes the trial's server messages to the model and then refreshes or switches the windows that
 * read it, while the Send methods carry requests the other way. The in-scene panel does not wait
 * for a message: each completed scene change opens or closes it by the dungeon type.
 */
#include "game/grade_test/grade_test_ctrl.h"

#include "core/scene_event_type.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/grade_test/grade_test_data.h"
#include "game/grade_test/grade_test_fight_view.h"
#include "game/grade_test/grade_test_view.h"
#include "game/scene/scene_logic.h"
#include "grade_test.pb.h"

GradeTestCtrl::GradeTestCtrl() {
  // A controller that is not Instance gets no model, windows or handlers; the handlers use data_
  // without checking it, so they must not be registered without it.
  if (Instance != this) return;
  data_ = std::make_unique<GradeTestData>();
  view_ = MakeView<GradeTestView>();
  sweep_view_ = MakeView<GradeTestSweepView>();
  result_view_ = MakeView<GradeTestResultView>();
  REGISTER_PROTOCOL(SCGradeTestDataResp, OnSCGradeTestDataResp);
  REGISTER_PROTOCOL(SCGuardDataResp, OnSCGuardDataResp);
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
}

GradeTestCtrl::~GradeTestCtrl() {
  // The windows read the model until they go.
  fight_view_.reset();
  result_view_.reset();
  sweep_view_.reset();
  view_.reset();
  data_.reset();
}

void GradeTestCtrl::OnSCGradeTestDataResp(const SCGradeTestDataResp& msg) {
  // One message has two meanings: state 0 reports the entries used, any other state reports the
  // result's item count.
  if (msg.state() == 0) {
    data_->SetChallengeTimes(msg.use_count());
    if (view_) view_->Flush();
    return;
  }
  data_->SetAwardCount(msg.item_count());
  if (view_ && view_->IsOpen()) view_->Close();
  // The result shows the count just stored.
  if (result_view_) {
    result_view_->Open();
    result_view_->Flush();
  }
}

void GradeTestCtrl::OnSCGuardDataResp(const SCGuardDataResp& msg) {
  data_->SetNormalGuardNum(msg.lower_free_count());
  data_->SetSeniorGuardNum(msg.senior_free_count());
  // The panel exists only after its first opening; counts that arrive earlier wait in the model.
  if (fight_view_) fight_view_->Flush();
}

void GradeTestCtrl::SendGradeTestDataReq() { SendProtocol(NewProtocol<CSGradeTestDataReq>()); }

void GradeTestCtrl::SendEnterMapReq() { SendProtocol(NewProtocol<CSEnterMapReq>()); }

void GradeTestCtrl::SendRefreshMonsterReq() { SendProtocol(NewProtocol<CSRefreshMonsterReq>()); }

void GradeTestCtrl::SendSummonMonsterReq(int monster_index, int use_gold) {
  auto& req = NewProtocol<CSSummonMonsterReq>();
  req.set_monster_index(monster_index);
  req.set_use_gold(use_gold);
  SendProtocol(req);
}

void GradeTestCtrl::SendMultGetReq(int mult_index) {
  auto& req = NewProtocol<CSMultGetReq>();
  req.set_mult_index(mult_index);
  SendProtocol(req);
}

void GradeTestCtrl::SendGradeTestSweepReq(int index) {
  auto& req = NewProtocol<CSGradeTestSweepReq>();
  req.set_index(index);
  SendProtocol(req);
}

void GradeTestCtrl::OpenGradeTestFightView() {
  if (!fight_view_) fight_view_ = MakeView<GradeTestFightView>();
  fight_view_->Open();
}

void GradeTestCtrl::CloseGradeTestFightView() {
  if (fight_view_ && fight_view_->IsOpen()) fight_view_->Close();
}

void GradeTestCtrl::OnSceneChangeComplete() {
  if (SceneLogic::GetFubenType() == FubenType::GradeTest) {
    OpenGradeTestFightView();
  } else {
    // Any other scene closes the panel, so leaving the dungeon by whatever route takes it away.
    CloseGradeTestFightView();
  }
}
