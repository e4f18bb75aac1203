/*
 * Builds a title as a touchable holder with an effect at its centre and takes both down again. The
 * holder, the effect and the id are set together by Create and emptied together by Delete, which
 * the destructor also runs.
 */
#include "game/common/title.h"

#include <utility>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/common/xui.h"

void Title::Create(engine::Node* parent, double x, double y, std::string_view effect_id, Style style,
                   std::function<void()> on_tap) {
  // Runs before the parent check, so a call with a null parent still removes the former title.
  Delete();
  if (!parent) return;
  holder_ = engine::Layout::Create();
  holder_->SetName(style.name);
  holder_->SetContentSize(style.size);
  holder_->SetAnchorPoint({0.5, 0.5});
  holder_->SetPosition({x, y});
  holder_->SetScale(style.scale);
  holder_->SetTouchEnabled(true);
  XUI::AddClickEventListener(holder_.get(), [fn = std::move(on_tap)](engine::Node*) {
    if (fn) fn();
  });
  parent->AddChild(holder_.get(), style.z);
  effect_id_ = std::string(effect_id);
  // Half the holder's size is its middle: the default 160 x 80 puts the effect at (80, 40).
  effect_ = HandleRenderUnit::CreateEffect(effect_id_, holder_.get(), 1, FrameTime::Effect, COMMON_CONSTS::MAX_LOOPS,
                                           style.size.width / 2, style.size.height / 2);
}

void Title::Delete() {
  if (holder_) holder_->RemoveFromParent();
  holder_.reset();
  effect_.reset();
  effect_id_.clear();
}
