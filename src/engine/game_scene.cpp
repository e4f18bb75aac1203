/*
 * Keeps the numbered groups in an ordered map, so Render walks them in ascending number and draws
 * later groups after earlier ones. The camera becomes a single transform per frame, handed to the
 * groups flagged as world; the rest get identity. ScreenToWorld undoes that transform for points
 * coming back from the screen.
 */
#include "engine/game_scene.h"

#include "engine/render.h"

namespace engine {
namespace {
GameScene* g_scene = nullptr;
}

GameScene* GameScene::Current() { return g_scene; }
void GameScene::SetCurrent(GameScene* s) { g_scene = s; }

GameScene::GameScene() : input_(*this) {}

GameScene::~GameScene() {
  // Another scene may have been made current since, and its pointer must survive this destructor.
  if (g_scene == this) g_scene = nullptr;
  for (auto& [n, g] : groups_) {
    g.root->RemoveAllChildren(true);
    g.root->MarkSceneRoot(false);
  }
}

Node* GameScene::GetGroup(int number) {
  auto it = groups_.find(number);
  if (it == groups_.end()) {
    Group g;
    g.root = Node::Create();
    g.root->SetName("group_" + std::to_string(number));
    g.root->MarkSceneRoot(true);
    it = groups_.emplace(number, std::move(g)).first;
  }
  return it->second.root.get();
}

Node* GameScene::FindGroup(int number) const {
  auto it = groups_.find(number);
  return it == groups_.end() ? nullptr : it->second.root.get();
}

void GameScene::SetWorldGroup(int number, bool world) {
  // Creates the root first: operator[] alone would insert a Group with a null root, which Render
  // and ClearWorldGroups dereference.
  GetGroup(number);
  groups_[number].world = world;
}

bool GameScene::IsWorldGroup(int number) const {
  auto it = groups_.find(number);
  return it != groups_.end() && it->second.world;
}

void GameScene::SetScreenSize(Size s) {
  // Compared against the old size, before screen_ changes. At 1136x640 an untouched camera is at
  // (568, 320), and a resize to 1280x720 moves it to (640, 360); a moved or scaled camera stays
  // put.
  bool centred = camera_pos_ == Vec2(screen_.width / 2, screen_.height / 2) && camera_scale_ == 1;
  screen_ = s;
  if (centred) ResetCamera();
}

void GameScene::ResetCamera() {
  camera_pos_ = {screen_.width / 2, screen_.height / 2};
  camera_scale_ = 1;
}

Transform GameScene::WorldToScreenTransform() const {
  return Transform::Translate(screen_.width / 2, screen_.height / 2) * Transform::Scale(camera_scale_, camera_scale_) *
         Transform::Translate(-camera_pos_.x, -camera_pos_.y);
}

Vec2 GameScene::ScreenToWorld(Vec2 s) const {
  return {(s.x - screen_.width / 2) / camera_scale_ + camera_pos_.x,
          (s.y - screen_.height / 2) / camera_scale_ + camera_pos_.y};
}

Vec2 GameScene::WorldToScreen(Vec2 w) const { return WorldToScreenTransform().Apply(w); }

void GameScene::ClearWorldGroups() {
  for (auto& [n, g] : groups_)
    if (g.world) g.root->RemoveAllChildren(true);
  ResetCamera();
}

void GameScene::Render(Renderer& r) const {
  r.BeginFrame();
  const Transform cam = WorldToScreenTransform();
  for (const auto& [n, g] : groups_) RenderTree(g.root.get(), g.world ? cam : Transform::Identity(), r);
  r.EndFrame();
}

}  // namespace engine
