/*
 * Builds the buff tip as a screen-sized node holding a click layer and, above it, a panel of rows.
 * OpenBuffTip collects the rows of each object through BuffTipRows and passes them to
 * ShowBuffTipRows, which closes the tip in place, builds the new one and hangs it into the scene's
 * upper UI group. The scene graph owns the tip; the shared state is just a weak reference, through
 * which CloseBuffTip and GetBuffTipView find it.
 */
#include "game/tips/buff_tip.h"

#include <cmath>

#include "core/render_group.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

struct BuffTipState {
  // Weak, so a tip destroyed along with its parent reads as null and does not dangle.
  engine::WeakRef<engine::Node> view;
};

BuffTipState& State() { return Globals().Slot<BuffTipState>(); }

// The result points into the role's own list, so use it at once and do not keep it. Null stands
// for buffs that are not known, which BuffTipRows treats like none.
const std::vector<BuffVo>* BuffsOf(std::int64_t obj_id) {
  Scene* scene = Scene::Instance;
  if (!scene) return nullptr;
  MainRole* role = scene->GetMainRole();
  if (!role || role->GetObjId() != obj_id) return nullptr;  // only the own role's buffs are known
  const MainRoleVo* vo = role->GetVo();
  return vo ? &vo->buff_list : nullptr;
}

}  // namespace

std::vector<BuffTipRow> BuffTipRows(std::int64_t obj_id) {
  std::vector<BuffTipRow> rows;
  const std::vector<BuffVo>* buffs = BuffsOf(obj_id);
  if (!buffs) return rows;
  for (const BuffVo& buff : *buffs) {
    // Skipped before the group check, so a buff without a picture does not take its group's row:
    // the next buff of that group with a picture gets it.
    if (buff.icon == 0) continue;
    bool seen = false;
    for (const BuffTipRow& r : rows) seen = seen || r.group == buff.group;
    if (seen) continue;
    BuffTipRow row;
    row.group = buff.group;
    row.name = buff.name;
    row.icon = ResPath::GetBuff(buff.icon);
    if (buff.end_time > 0) {
      // Rounded up, so 2.4 s left shows as 3 and the text reaches 0 only when the time is over.
      double left = buff.end_time - Status::NowTime;
      row.left = TimeUtil::FormatSecond(left > 0 ? std::ceil(left) : 0);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void CloseBuffTip() {
  engine::Node* view = State().view.Get();
  // Reset before the removal, so a second close finds nothing and GetBuffTipView stops reporting
  // the tip at once.
  State().view.Reset();
  if (!view) return;
  // A touch on the tip closes it from inside its own callback.
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(engine::RefPtr<engine::Node>(view));
  } else {
    view->RemoveFromParent();
  }
}

engine::Node* GetBuffTipView() {
  engine::Node* view = State().view.Get();
  // A node that is still alive but has left its parent counts as closed.
  return view && view->GetParent() ? view : nullptr;
}

bool OpenBuffTip(const std::vector<std::int64_t>& obj_ids) {
  std::vector<BuffTipRow> rows;
  for (std::int64_t id : obj_ids) {
    std::vector<BuffTipRow> more = BuffTipRows(id);
    // Groups are unique within one object only; two objects, or one id given twice, can repeat a
    // group.
    rows.insert(rows.end(), more.begin(), more.end());
  }
  return ShowBuffTipRows(rows);
}

bool ShowBuffTipRows(const std::vector<BuffTipRow>& rows) {
  // Comes before the check for rows, so a call with nothing to show still takes down the open tip.
  CloseBuffTip();
  engine::GameScene* scene = engine::GameScene::Current();
  if (rows.empty() || !scene) {
    Log("OpenBuffTip: no buff to show");
    return false;
  }
  const engine::Size screen = scene->GetScreenSize();
  auto view = engine::Node::Create();
  view->SetName(BuffTip::kViewName);
  view->SetContentSize(screen);

  auto close_layer = engine::Layout::Create();
  close_layer->SetName(BuffTip::kCloseLayerName);
  close_layer->SetContentSize(screen);
  close_layer->SetTouchEnabled(true);
  close_layer->AddClickEventListener([](engine::Node*) { CloseBuffTip(); });
  view->AddChild(close_layer, 0);

  // Three rows give 48 * 3 + 16 = 160, which leaves a margin of 8 above and below.
  const double height = BuffTip::kRowHeight * static_cast<double>(rows.size()) + 16;
  auto panel = engine::ImageView::Create(ResPath::GetCommon("tips_bg"));
  panel->SetName("buff_tip_panel");
  panel->SetScale9Enabled(true);
  panel->SetContentSize({BuffTip::kWidth, height});
  // Anchored at its top left corner, so more rows extend the panel downwards.
  panel->SetAnchorPoint({0, 1});
  panel->SetPosition(120, screen.height - 120);
  view->AddChild(panel, 1);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BuffTipRow& row = rows[i];
    // The centre of row i, counted from the top: in a panel of 160 the three rows sit at 128, 80
    // and 32.
    const double y = height - 8 - BuffTip::kRowHeight * (static_cast<double>(i) + 0.5);
    auto icon = engine::ImageView::Create(row.icon);
    icon->SetName("buff_tip_icon_" + std::to_string(i + 1));
    icon->SetContentSize({40, 40});
    icon->SetPosition(32, y);
    icon->SetAnchorPoint({0.5, 0.5});
    panel->AddChild(icon);
    auto name = engine::Text::Create(row.name, BuffTip::kFontSize);
    name->SetName("buff_tip_name_" + std::to_string(i + 1));
    name->SetAnchorPoint({0, 0.5});
    name->SetPosition(60, y);
    panel->AddChild(name);
    auto left = engine::Text::Create(row.left, BuffTip::kFontSize);
    left->SetName("buff_tip_left_" + std::to_string(i + 1));
    left->SetAnchorPoint({1, 0.5});
    left->SetPosition(BuffTip::kWidth - 12, y);
    panel->AddChild(left);
  }
  // The group's reference keeps the tip alive once the local one ends with this function.
  scene->GetGroup(GRQ_UI_UP)->AddChild(view, 10);
  State().view = engine::WeakRef<engine::Node>(view.get());
  return true;
}
