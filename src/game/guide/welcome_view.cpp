/*
 * Builds the welcome screen from its layout's placeholders and ends it exactly once per opening.
 * LoadCallBack fills in models, gift cells and the title effect, and ties three triggers to
 * OnClickStart: a tap on the root, the start button and the automatic task event. OnClickStart
 * runs the owner's callback, starts the fade and notifies the server, and the view closes when the
 * fade is over. ReleaseCallBack drops all that loading made, so the view can be loaded again.
 */
#include "game/guide/welcome_view.h"

#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/xui.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_data.h"
#include "game/scene/obj/scene_obj.h"
#include "game/task/task_event_type.h"

namespace {

struct ModelRow {
  int model_id;
  bool monster;  // the monster path; the UI effect path otherwise
  double scale;
};
constexpr ModelRow kModels[3] = {{1007, true, 0.95}, {1006, false, 0.45}, {402, false, 0.4}};

}  // namespace

WelcomeView::WelcomeView() {
  is_modal = true;
  background_opacity = 200;
  config_tab = {XuiConfigEntry{"welcome_ui_cfg", 1, {0}}};
}

WelcomeView::~WelcomeView() = default;

// Counts from 1 to match the placeholder names. Null for an index out of range, and also before
// loading, after release or when the layout has no such placeholder.
BaseCell* WelcomeView::GetItemCell(int index) const {
  return index >= 1 && index <= kItemCells ? cells_[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

ModelAnimate* WelcomeView::GetModel(int index) const {
  return index >= 1 && index <= 3 ? models_[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

std::optional<std::pair<engine::Node*, std::function<void()>>> WelcomeView::GetGuideUI() {
  if (!IsLoaded()) return std::nullopt;
  engine::Node* btn = GetNode(kStartButton);
  if (!btn) return std::nullopt;
  // The returned action holds a plain `this`, so it must not be called once the view is gone.
  return std::pair<engine::Node*, std::function<void()>>{btn, [this] { OnClickStart(); }};
}

void WelcomeView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  if (engine::Layout* root = GetRootNode()) {
    root->SetTouchEnabled(true);
    XUI::AddClickEventListener(root, [this](engine::Node*) { OnClickStart(); });
  }
  XUI::AddClickEventListener(GetNode(kStartButton), [this](engine::Node*) { OnClickStart(); });
  // The binding lives in a member so that ReleaseCallBack can end it; until then the event can
  // call into this view.
  auto_task_binding_ = ScopedBinding(GlobalEventSystem::Bind(TaskEvent::StartAutoTask, [this] { OnClickStart(); }));

  engine::Node* layout = GetNode("layout_welcome");
  if (!layout) return;
  for (int i = 1; i <= 3; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_model_" + std::to_string(i));
    if (!ph) continue;
    const ModelRow& row = kModels[i - 1];
    auto path =
        row.monster
            ? ModelAnimate::PathFn([](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); })
            : ModelAnimate::PathFn([](int model, int) { return ResPath::GetEffectUiAnimPath(model); });
    auto model = std::make_unique<ModelAnimate>(layout, engine::Vec2{ph->x + ph->w / 2, ph->y + ph->h / 2}, row.scale,
                                                ObjDir::Down, FrameTime::RoleStand, std::move(path));
    model->Show(row.model_id);
    models_[static_cast<std::size_t>(i - 1)] = std::move(model);
  }
  for (int i = 1; i <= kItemCells; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_item_" + std::to_string(i));
    if (!ph) continue;
    engine::RefPtr<BaseCell> cell = engine::MakeRef<BaseCell>();
    cell->SetIndex(i);
    cell->SetName("welcome_item_" + std::to_string(i));
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    // Cells stay hidden until an award fills them, so fewer than four awards leave no empty
    // frames.
    cell->SetVisible(false);
    layout->AddChild(cell, kCellZOrder);
    cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
  if (std::optional<AchieveConfig> cfg = AchieveData::GetAchieveConfig(GuideData::WelcomeAchieveId)) {
    std::size_t i = 0;
    for (const AchieveAward& award : cfg->awards) {
      if (i >= cells_.size()) break;
      if (cells_[i]) {
        AwardRecord record;
        record.id = award.id;
        record.count = award.count;
        record.bind = award.bind;
        cells_[i]->SetData(ItemData::AwardToItem(record));
        cells_[i]->SetVisible(true);
      }
      // Counts even when the cell is missing: without ph_item_2 the second award is not shown, and
      // the third still goes to cell 3.
      ++i;
    }
  }
  title_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kTitleEffect), layout, 1000, FrameTime::Effect,
                                                 COMMON_CONSTS::MAX_LOOPS, 150, 500);
  if (title_effect_) title_effect_->SetVisible(true);
}

void WelcomeView::OnClickStart() {
  // A closed screen waiting for its release has nothing left to end.
  if (closing_ || !IsOpen()) return;
  // Set before the callback runs, so a second trigger during the callback or the fade, such as the
  // task event, returns at the check above.
  closing_ = true;
  if (click_callback_) click_callback_();
  if (engine::Layout* root = GetRootNode()) {
    root->RunAction(engine::Sequence::Create({engine::FadeOut::Create(kFadeSeconds), engine::CallFunc::Create([this] {
                                                Close();
                                                // Lets the same view be opened and ended again.
                                                closing_ = false;
                                              })}));
  } else {
    Close();
    closing_ = false;
  }
  // Sent as soon as the fade starts, without waiting for the view to close.
  SendWelcomeFinish();
}

void WelcomeView::SendWelcomeFinish() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SendWelcomeStart();
}

void WelcomeView::ReleaseCallBack() {
  auto_task_binding_ = ScopedBinding();
  for (auto& model : models_) model.reset();
  for (auto& cell : cells_) {
    // The layout holds the cells too, so dropping the reference alone would leave them attached to
    // it.
    if (cell) cell->RemoveFromParent();
    cell = nullptr;
  }
  title_effect_ = nullptr;
}
