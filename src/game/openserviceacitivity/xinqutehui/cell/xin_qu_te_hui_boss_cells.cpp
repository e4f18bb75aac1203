/*
 * Draws the bosses on the strip and the teleport buttons of the location pop-up. A click on a
 * boss's map button turns the cell's index into a group and a position within it, and asks the
 * controller for that boss's details. A click on a teleport button sends the scene request, closes
 * the window, hands the link to the controller and asks for tracking after a delay. Both kinds of
 * cell take their content from the data set on them, and do nothing while there is none.
 */
#include "game/openserviceacitivity/xinqutehui/cell/xin_qu_te_hui_boss_cells.h"

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/model_animate.h"
#include "game/common/name_text.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/scene/scene.h"

namespace {
constexpr int kDownLeft = 5;
constexpr double kStandFrame = 0.15;

using node_util::SetText;
engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }
}  // namespace

// ---- the boss on the strip ----

XinQuTeHuiBossCell::XinQuTeHuiBossCell(nlohmann::json layout) : LayoutCell(std::move(layout), {170, 300}) {}

XinQuTeHuiBossCell::~XinQuTeHuiBossCell() = default;

void XinQuTeHuiBossCell::CreateChild() {
  BuildFromLayout();
  engine::Node* pane = FindNode("bossPane");
  if (!pane) return;
  const engine::Size s = pane->GetContentSize();
  // Built once with the cell; flushes only switch the model shown and its grey state. The feet
  // point is the middle of the pane, 40 above its bottom edge.
  monster_display = std::make_unique<ModelAnimate>(
      pane, engine::Vec2{s.width / 2, 40}, 1.0, kDownLeft, kStandFrame,
      [](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); });
  XUI::AddClickEventListener(FindNode("btn_map"), [this](engine::Node*) { OnClickMap(); });
}

void XinQuTeHuiBossCell::OnFlush() {
  const XQTHBoss* boss = GetDataAs<XQTHBoss>();
  if (!boss) return;
  SetName("xqth_boss_" + std::to_string(GetIndex()));
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(boss->monster_id);
  if (auto* name = FindNode<engine::Text>("bossName")) {
    // A boss the monster table lacks shows no name and no model.
    name->SetString(m ? DelNumByString(m->name) : std::string());
    // The colour is read from entries 1 to 3, so a list shorter than four leaves the text colour
    // as it was.
    if (m && m->monstercolor.size() >= 4)
      name->SetTextColor({static_cast<std::uint8_t>(m->monstercolor[1]), static_cast<std::uint8_t>(m->monstercolor[2]),
                          static_cast<std::uint8_t>(m->monstercolor[3])});
  }
  if (monster_display && m) monster_display->Show(m->modelid);
  // A killed boss keeps its model but turns grey under the kill picture; both are set on each
  // flush, so a boss that is back loses them again.
  const bool killed = boss->is_kill == 1;
  if (engine::Node* pic = FindNode("killPic")) pic->SetVisible(killed);
  if (monster_display) monster_display->SetGrey(killed);
}

std::optional<XinQuTeHuiBossCell::Place> XinQuTeHuiBossCell::PlaceOnStrip(
    const std::vector<OpenServerBossGroup>& groups, int cell_index) {
  // The strip numbers its cells from 1 straight through all groups, and first is the number of the
  // current group's first cell. With groups of 3 and 2, cell 4 fails 4 < 1 + 3, first becomes 4,
  // and the second group matches with position 4 - 4 + 1 = 1. An empty group matches no cell, and
  // an index past the end gives nothing.
  int first = 1;
  for (const OpenServerBossGroup& g : groups) {
    const int n = static_cast<int>(g.boss_info.size());
    if (cell_index >= first && cell_index < first + n) return Place{g.index, cell_index - first + 1};
    first += n;
  }
  return std::nullopt;
}

void XinQuTeHuiBossCell::OnClickMap() {
  OpenServiceAcitivityCtrl* ctrl = OpenServiceAcitivityCtrl::Instance;
  // The data is tested only for presence; the place comes from the cell's index and the
  // controller's current groups.
  if (!ctrl || !ctrl->GetData() || !GetDataAs<XQTHBoss>()) return;
  // The group by its config index, as the claim names it: a re-sort cannot move it.
  if (const std::optional<Place> p = PlaceOnStrip(ctrl->GetData()->GetBossInfo(), GetIndex()))
    ctrl->GetXQTHBossDetail(p->group_index, p->position);
}

// ---- the teleport button of the location pop-up ----

XinQuTeHuiBossTeleBtn::~XinQuTeHuiBossTeleBtn() { delay_timer.Cancel(); }

void XinQuTeHuiBossTeleBtn::CreateChild() {
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("btn"), [this](engine::Node*) { OnClickTele(); });
  XUI::AddClickEventListener(FindNode("btn2"), [this](engine::Node*) { OnClickTele(); });
  // Both button pairs stay hidden until a flush brings a link, which then shows the first pair
  // only.
  for (const char* n : {"btn", "btnText", "btn2", "btnText2"})
    if (engine::Node* node = FindNode(n)) node->SetVisible(false);
  XUI::RichTextSetCenter(FindNode("rich_condition"));
}

void XinQuTeHuiBossTeleBtn::OnFlush() {
  const XinQuTeHuiTrackLink* link = GetDataAs<XinQuTeHuiTrackLink>();
  if (!link) return;
  SetName("xqth_tele_" + std::to_string(GetIndex()));
  SetText(FindNode("btnText"), link->btnName);
  SetText(FindNode("btnText2"), link->btnName);
  const std::optional<TeleportCheck> check =
      BossData::Instance ? BossData::Instance->CheckWorldBossCanGo(link->teleId, "\n") : std::nullopt;
  // No check result counts as met: the button keeps its colours and the condition line stays
  // empty.
  const bool met = !check || check->all_met;
  if (auto* rich = FindNode<engine::RichText>("rich_condition")) {
    // Cleared on each flush, or the condition would be appended once more after the old one.
    rich->ClearElements();
    if (check && !check->last_text.empty())
      rich->PushBackElement(engine::RichSegment::MakeText("进入条件: " + check->last_text,
                                                          ToEngine(met ? COLOR3B::GREEN : COLOR3B::RED), 20));
  }
  // The button stays clickable when greyed: the server decides the teleport.
  XUI::SetLayoutImgsGrey(FindNode("btn"), !met);
  for (const char* n : {"btn", "btnText"})
    if (engine::Node* node = FindNode(n)) node->SetVisible(true);
  for (const char* n : {"btn2", "btnText2"})
    if (engine::Node* node = FindNode(n)) node->SetVisible(false);
}

void XinQuTeHuiBossTeleBtn::OnClickTele() {
  const XinQuTeHuiTrackLink* row = GetDataAs<XinQuTeHuiTrackLink>();
  if (!row) return;
  // Copied because row points into this cell's data, which closing the window below may release;
  // the later steps use the copy alone.
  const XinQuTeHuiTrackLink link = *row;
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(link.teleId);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::XinQuTeHuiView);
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->SetXinQuTeHuiTrackBoss(link);
  // The timer's function holds its own copy of the link and looks up the controller when it fires,
  // so it touches neither this cell nor a controller that has gone by then.
  delay_timer = GlobalTimerQuest::AddDelayTimer(
      [link] {
        if (OpenServiceAcitivityCtrl::Instance)
          OpenServiceAcitivityCtrl::Instance->SendTrackBossReq(0, link.sceneId, link.monsterId);
      },
      kTrackDelay);
}
