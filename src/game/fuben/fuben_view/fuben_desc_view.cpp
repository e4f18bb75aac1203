/*
 * Fills a text line with the current scene's description and places the window from the screen
 * size. The table lookup behind the text also answers whether a scene has one at all.
 */
#include "game/fuben/fuben_view/fuben_desc_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/common/rich_text_util.h"
#include "game/scene/scene.h"

namespace {

// A missing table, row or non-string value all give an empty string, which HasDesc takes as no
// description.
std::string DescOf(int scene_id) {
  TablePtr t = NamedTables::Get("ClientShowDescScene");
  if (!t || !t->is_object()) return {};
  auto it = t->find(std::to_string(scene_id));
  return it != t->end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

FuBenDescView::FuBenDescView() {
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"common_gonggao_ui_cfg", 2, {0}}};
}

FuBenDescView::~FuBenDescView() = default;

bool FuBenDescView::HasDesc(int scene_id) { return !DescOf(scene_id).empty(); }

void FuBenDescView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::GameScene* scene = engine::GameScene::Current();
  // With no scene running, the 1136 by 640 fallback puts the root at x 568, y 160.
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  if (engine::Layout* root = GetRootNode()) {
    root->SetPosition(screen.width / 2, 160);
    root->SetTouchEnabled(false);
  }
  if (auto* rich = GetNode<engine::RichText>("rich_desc")) rich->SetTouchEnabled(false);
}

void FuBenDescView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FuBenDescView::ShowIndexCallBack(int /*tab*/) {
  // Read at each show, not at load, because the window loads once while the scene can change.
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (auto* rich = GetNode<engine::RichText>("rich_desc"))
    RichTextUtil::ParseRichText(rich, DescOf(scene_id), kFontSize);
}
