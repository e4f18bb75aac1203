/*
 * Builds the loading screen in the constructor: a black, touch-swallowing layout with a centred
 * picture and a progress line, hung on the stage's top group. SetProgress rewrites the line, and
 * CloseView, also run by the destructor, takes the screen down. Without a scene both pointers stay
 * null and these calls do nothing.
 */
#include "app/main_loader.h"

#include <algorithm>
#include <string>

#include "core/render_group.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/res_path.h"

MainLoader::MainLoader(HandleRenderUnit& stage) {
  engine::GameScene* scene = stage.GetCoreScene();
  if (!scene) {
    ErrorLog("MainLoader: no stage to open on");
    return;
  }
  const engine::Size size = stage.GetSize();
  root_ = engine::Layout::Create();
  root_->SetName("main_loader");
  root_->SetContentSize(size);
  root_->SetBackGroundColor({0, 0, 0});
  // Touches stop here: nothing under the screen takes input before the game is up.
  root_->SetTouchEnabled(true);
  root_->SetSwallowTouches(true);
  auto bg = engine::ImageView::Create(ResPath::GetLoadingBgPath());
  bg->SetName("img_bg");
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition(size.width * 0.5, size.height * 0.5);
  root_->AddChild(bg);
  text_ = engine::Text::Create({}, 24);
  text_->SetName("txt_progress");
  text_->SetAnchorPoint({0.5, 0.5});
  text_->SetPosition(size.width * 0.5, 60);
  root_->AddChild(text_);
  scene->GetGroup(GRQ_UI_UP)->AddChild(root_);
  SetProgress(0, 0);
}

MainLoader::~MainLoader() { CloseView(); }

void MainLoader::SetProgress(int done, int total) {
  if (!text_) return;
  // Multiplies before dividing, so 3 of 8 gives 300 / 8 = 37; the clamp keeps the result within 0
  // to 100.
  const int percent = total > 0 ? std::clamp(done, 0, total) * 100 / total : 0;
  text_->SetString(Language::Text("Login", "PreloadProgress") + std::to_string(percent) + "%");
}

void MainLoader::CloseView() {
  if (!root_) return;
  // Detached while root_ still holds its reference.
  root_->RemoveFromParent();
  root_ = nullptr;
  text_ = nullptr;
}
