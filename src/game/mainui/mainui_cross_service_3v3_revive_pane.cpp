/*
 * Builds the lower HUD pane of the 3v3 arena and drives its two parts, which share one container
 * but are shown by separate rules. SetShowRevivePane starts a timed fill whose callback moves both
 * bars and hides the revive part when the wait is over. Role moves and object events lead to
 * OnMainRolePosChange, which switches the call-monster button by distance, and a click on it sends
 * the role to the spot given in the arena table. Before Init has built the nodes, and again after
 * DeleteMe, the methods that touch them return early or skip them.
 */
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"

#include <cmath>
#include <string>

#include "config/named_tables.h"
#include "core/stage_consts.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/obj/monster.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

namespace {

constexpr double kBarW = 170;
constexpr double kPaneW = 682;

// Plain copies of the table's numbers, so a result stays valid after the table pointer is
// released.
struct CallMonster {
  int monsterId = 0;
  int x = 0;
  int y = 0;
};

// `CallMonster` of the arena table; nothing when the table lacks it.
std::optional<CallMonster> ReadCallMonster() {
  TablePtr cfg = NamedTables::Get("CrossMutilArenaCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("CallMonster")) return std::nullopt;
  const nlohmann::json& c = (*cfg)["CallMonster"];
  // The order of the tests matters: `value` needs an object and turns a missing `monsterId` into
  // null, which fails the integer test, while a const json may not be indexed by a key it lacks,
  // so `contains` comes before the reads of `pos`.
  if (!c.is_object() || !c.value("monsterId", nlohmann::json()).is_number_integer() || !c.contains("pos") ||
      !c["pos"].is_array() || c["pos"].size() != 2 || !c["pos"][0].is_number_integer() ||
      !c["pos"][1].is_number_integer())
    return std::nullopt;
  return CallMonster{c["monsterId"].get<int>(), c["pos"][0].get<int>(), c["pos"][1].get<int>()};
}

engine::RefPtr<engine::ImageView> AddImage(engine::Node* parent, const std::string& path, double x, double y,
                                           int z = 1) {
  auto img = engine::ImageView::Create(path);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition(x, y);
  parent->AddChild(img, z);
  return img;
}

}  // namespace

void MainuiCrossService3v3RevivePane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  // Monsters can appear or vanish while the role stands still, so object events rerun the distance
  // check as well as moves.
  Bind(ObjectEventType::OBJ_CREATE, [this](std::int64_t) { OnMainRolePosChange(); });
  Bind(ObjectEventType::OBJ_DELETE, [this](std::int64_t) { OnMainRolePosChange(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int, int) { OnMainRolePosChange(); });
  const GlobalData& g = Globals().Slot<GlobalData>();
  container_ = engine::Layout::Create();
  container_->SetName("MainuiCrossService3v3RevivePane");
  container_->SetAnchorPoint({0, 0});
  container_->SetContentSize({kPaneW, 160});
  container_->SetPosition(g.screen_w - kPaneW - VIEW_BORDER_RECT.r, 120);
  container_->SetVisible(false);
  root->TextLayout()->AddChild(container_, 999);

  pane_ = engine::Layout::Create();
  pane_->SetName("revive_pane_3v3");
  pane_->SetContentSize({420, 90});
  pane_->SetPosition(40, 0);
  pane_->SetVisible(false);
  container_->AddChild(pane_, 1);
  AddImage(pane_.get(), ResPath::GetCommon("crossService_3v3_revive"), 210, 70);
  AddImage(pane_.get(), ResPath::GetCommon("prog_1"), 210, 25)->SetContentSize({412, 24});
  for (int i = 0; i < 2; ++i) {
    bars_[i] = engine::LoadingBar::Create(ResPath::GetCommon("prog_1_progress"), 0);
    bars_[i]->SetContentSize({kBarW, 20});
    // The left bar grows leftwards from the skull, the right one rightwards.
    bars_[i]->SetDirection(i == 0 ? engine::LoadingBar::Direction::Right : engine::LoadingBar::Direction::Left);
    // Each bar is pinned at its inner end: the left one covers x 25 to 195, the right one 225 to
    // 395, which leaves 30 for the skull centred on 210.
    bars_[i]->SetAnchorPoint({i == 0 ? 1.0 : 0.0, 0.5});
    bars_[i]->SetPosition(i == 0 ? 195 : 225, 25);
    pane_->AddChild(bars_[i], 2);
  }
  AddImage(pane_.get(), ResPath::GetMainui("cross_activity_3v3_pic7"), 210, 25, 3);

  monster_pane_ = engine::Layout::Create();
  monster_pane_->SetName("call_monster");
  monster_pane_->SetContentSize({90, 110});
  // Left of the countdown: the pane's right end lies over the skill bar.
  monster_pane_->SetPosition(-95, 0);
  container_->AddChild(monster_pane_, 1);
  auto frame = AddImage(monster_pane_.get(), ResPath::GetCommon("cross_activity_3v3_pane2"), 45, 65);
  auto pic = AddImage(monster_pane_.get(), ResPath::GetMainui("cross_activity_3v3_pic2"), 45, 65, 2);
  frame->SetName("call_monster_frame");
  pic->SetName("call_monster_pic");
  for (engine::ImageView* n : {frame.get(), pic.get()}) {
    n->SetTouchEnabled(true);
    XUI::AddClickEventListener(n, [this](engine::Node*) { OnCallMonster(); });
  }
  AddImage(monster_pane_.get(), ResPath::GetMainui("cross_activity_3v3_text2"), 45, 12, 3);
}

void MainuiCrossService3v3RevivePane::DeleteMe() {
  // The fill's callback captures this pane, so it is stopped before the nodes it moves are
  // released.
  fill_.Stop();
  if (container_) container_->RemoveFromParent();
  container_ = pane_ = monster_pane_ = nullptr;
  bars_[0] = bars_[1] = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossService3v3RevivePane::SetShowRevivePane(double seconds) {
  if (!pane_) return;
  if (seconds <= 0) {
    // Nothing to wait for: the revive part goes at once rather than staying up forever.
    fill_.Stop();
    pane_->SetVisible(false);
    return;
  }
  pane_->SetVisible(true);
  // `done` is the elapsed share, so 0.25 sets both bars to 25 percent; at 1 the revive part hides
  // itself.
  fill_.Start(seconds, [this](double done) {
    for (auto& b : bars_)
      if (b) b->SetPercent(done * 100);
    if (done >= 1 && pane_) pane_->SetVisible(false);
  });
}

void MainuiCrossService3v3RevivePane::SetShow(bool show) {
  if (container_) container_->SetVisible(show);
  if (show || !pane_) return;
  fill_.Stop();
  pane_->SetVisible(false);
}

void MainuiCrossService3v3RevivePane::OnMainRolePosChange() {
  if (!monster_pane_ || !Scene::Instance || Scene::Instance->GetSceneId() != CrossMutilArenaCfg::SceneId()) return;
  // Hidden first, so that a missing role, a missing table entry or no monster within reach all
  // leave the button off.
  monster_pane_->SetVisible(false);
  const MainRole* role = Scene::Instance->GetMainRole();
  const std::optional<CallMonster> call = ReadCallMonster();
  if (!role || !call) return;
  const TilePoint me = role->GetLogicPos();
  for (const Monster* m : Scene::Instance->GetMonsterList()) {
    if (!m || m->GetMonsterId() != call->monsterId) continue;
    const TilePoint p = m->GetLogicPos();
    // Widened before subtracting so that coordinates far apart can't overflow an int. With a reach
    // of 8, offsets of 8 and 3 show the button, 9 and 0 don't.
    const long long dx = std::llabs(static_cast<long long>(p.x) - me.x);
    const long long dy = std::llabs(static_cast<long long>(p.y) - me.y);
    if (std::max(dx, dy) <= kCallReach) {
      monster_pane_->SetVisible(true);
      return;
    }
  }
}

void MainuiCrossService3v3RevivePane::OnCallMonster() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const std::optional<CallMonster> call = ReadCallMonster();
  if (!role || !call) return;
  role->SetIsAutoFight(false);
  // The walk goes to the table's position, not to the tile where the monster was found, and
  // carries the monster's id for the fight on arrival.
  role->LeaveFor(Scene::Instance->GetSceneId(), call->x, call->y, MoveEndType::FightByMonsterIdNotAutoFight,
                 call->monsterId);
}
