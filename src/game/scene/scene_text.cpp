/*
 * Turns a change of battle power into a label in GRQ_UI_UP that rises, fades and then drops
 * itself. The list of shown labels holds weak references only, so it never keeps one alive, and
 * ClearNum resets both the list and the baseline.
 */
#include "game/scene/scene_text.h"

#include <string>

#include "core/render_group.h"
#include "engine/game_scene.h"
#include "engine/node_cleaner.h"
#include "game/common/colours.h"
#include "runtime/script_globals.h"

namespace {

struct SceneTextState {
  std::vector<engine::WeakRef<engine::Text>> shown;
};

SceneTextState& State() { return Globals().Slot<SceneTextState>(); }

// The cleaner takes a counted reference, so a label dropped from its own action is not freed under
// it; without a cleaner the node is detached at once.
void Drop(engine::Node* node) {
  if (!node) return;
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(engine::RefPtr<engine::Node>(node));
  } else {
    node->RemoveFromParent();
  }
}

}  // namespace

CapabilityEffect& SceneText::GetCapabilityEffect() { return Globals().Slot<CapabilityEffect>(); }

void SceneText::PlayCapabilityChangeEffect(std::int64_t new_capability) {
  CapabilityEffect& effect = GetCapabilityEffect();
  std::int64_t old = effect.old_role_capability;
  // The baseline moves even when there is no scene to draw in: 100 to 150 unseen, then 170, shows
  // +20 and not +70.
  effect.old_role_capability = new_capability;
  if (old < 0 || old == new_capability) return;
  engine::GameScene* scene = engine::GameScene::Current();
  if (!scene) return;
  std::int64_t diff = new_capability - old;
  // to_string writes the minus itself, so only a gain needs a sign added.
  std::string text = "战力 " + std::string(diff > 0 ? "+" : "") + std::to_string(diff);
  auto label = engine::Text::Create(text, kFontSize);
  label->SetName(kCapabilityNodeName);
  const COLOR3B& c = diff > 0 ? COLOR3B::GREEN : COLOR3B::RED;
  label->SetTextColor({c.r, c.g, c.b});
  label->EnableOutline({0, 0, 0}, 1);
  engine::Size screen = scene->GetScreenSize();
  label->SetPosition(screen.width / 2, screen.height / 2 + 60);
  scene->GetGroup(GRQ_UI_UP)->AddChild(label, 0);
  // A counted pointer in the callback would make the label own itself through its action.
  engine::Text* raw = label.get();
  label->RunAction(engine::Sequence::Create({
      engine::Spawn::Create(
          {engine::MoveBy::Create(kFloatSeconds, {0, kRise}), engine::FadeOut::Create(kFloatSeconds)}),
      engine::CallFunc::Create([raw] { Drop(raw); }),
  }));
  auto& shown = State().shown;
  // Finished labels are pruned only here, when the next one is shown, so readers of the list must
  // test for a parent themselves.
  std::erase_if(shown, [](const engine::WeakRef<engine::Text>& w) { return w.Expired() || !w.Get()->GetParent(); });
  shown.emplace_back(label);
}

void SceneText::ClearNum() {
  for (auto& w : State().shown) {
    if (engine::Text* t = w.Get()) {
      // Stopped first so that the closing callback cannot drop the label a second time.
      t->StopAllActions();
      Drop(t);
    }
  }
  State().shown.clear();
  GetCapabilityEffect().old_role_capability = -1;
}

std::vector<engine::Text*> SceneText::GetShownTexts() {
  std::vector<engine::Text*> out;
  for (auto& w : State().shown) {
    if (engine::Text* t = w.Get(); t && t->GetParent()) out.push_back(t);
  }
  return out;
}
