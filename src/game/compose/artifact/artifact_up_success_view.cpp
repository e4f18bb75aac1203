/*
 * Builds a modal pop-up on its first load and refills it from the "success" object of a flush.
 * LoadCallBack adds the backdrop and the model display in code and centres the layout; ShowSuccess
 * then picks the pictures, the model and their places from the page type and step. The two share
 * model_, which exists when the layout has a host node for it and is dropped on release. Flushes
 * without a "success" object change nothing.
 */
#include "game/compose/artifact/artifact_up_success_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

namespace {

// A parameter sent as a number or as text, as text.
std::string Field(const nlohmann::json& params, const char* key) {
  // The caller has to pass an object. The integer 7 and the text "7" both give "7"; a missing key,
  // a fraction or a boolean gives empty text.
  auto it = params.find(key);
  if (it == params.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}

}  // namespace

ArtifaceUpSuccessView::ArtifaceUpSuccessView() : XuiBaseView(ViewName::ArtifaceUpSuccess) {
  is_modal = true;
  texture_path_list = {"res/xui/role.png", "res/xui/artifact.png", "res/xui/wing.png"};
  config_tab = {XuiConfigEntry{"artifact_ui_cfg", 9, {0}}};
}

ArtifaceUpSuccessView::~ArtifaceUpSuccessView() = default;

void ArtifaceUpSuccessView::LoadCallBack(int, int loaded_times) {
  // A later pass would add a second backdrop and a second model, so it stops here.
  if (loaded_times > 1) return;
  engine::Layout* root = GetRootNode();
  engine::Node* layout = GetNode("layout_up_success");
  const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                        HandleRenderUnit::Instance->GetHeight()}
                                                         : engine::Size{1280, 720};
  if (root) {
    auto backdrop = engine::ImageView::Create();
    backdrop->SetName("up_success_backdrop");
    backdrop->SetScale9Enabled(true);
    backdrop->SetCapInsets({20, 19, 21, 17});
    backdrop->LoadTexture(ResPath::GetCommon("cell_105"));
    // With the anchor in the middle, the extra 10000 puts 5000 beyond each screen edge, so the
    // backdrop still covers the screen if the root is off centre.
    backdrop->SetContentSize({screen.width + 10000, screen.height + 10000});
    backdrop->SetAnchorPoint({0.5, 0.5});
    // The screen centre has to be converted because a child's position is relative to its parent,
    // and the root need not start at the screen's corner.
    backdrop->SetPosition(root->ConvertToNodeSpace({screen.width / 2, screen.height / 2}));
    backdrop->SetOpacity(200);
    root->AddChild(backdrop, -100);
  }
  if (layout && layout->GetParent()) {
    layout->SetAnchorPoint({0.5, 0.5});
    // Uses the layout's own parent for the conversion, which may be a different node from the
    // root.
    layout->SetPosition(layout->GetParent()->ConvertToNodeSpace({screen.width / 2, screen.height / 2}));
  }
  if (engine::Node* host = GetNode("current_artifact_model")) {
    model_ = ModelDisplay::Create();
    model_->SetName("up_success_model");
    host->AddChild(model_, 5);
    model_->StartBob({0, 20});
  }
  XUI::AddClickEventListener(GetNode("btn_close"), [this](engine::Node*) { Close(); });
}

void ArtifaceUpSuccessView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArtifaceUpSuccessView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArtifaceUpSuccessView::OnFlush(const nlohmann::json& param_t, int) {
  if (!param_t.is_object()) return;
  auto it = param_t.find("success");
  if (it != param_t.end() && it->is_object()) ShowSuccess(*it);
}

void ArtifaceUpSuccessView::ShowSuccess(const nlohmann::json& params) {
  const int page_type = LooseInt<int>(params, "page_type");
  const int step_id = LooseInt<int>(params, "step_id");
  const std::string name_id = Field(params, "name_id");
  auto* name = GetNode<engine::ImageView>("img_name");
  double model_x = 0;
  // Type 12 takes its name picture from the double-knife folder and moves the model 100 to the
  // left; type 14 has no name picture; the other types use the artifact names. Each branch sets
  // visibility again because the view may be refilled for another type.
  if (page_type == 12) {
    if (name) {
      name->LoadTexture(ResPath::GetDoubleKnifePath("big_sd_name_" + name_id));
      name->SetVisible(true);
    }
    model_x = -100;
  } else if (page_type == 14) {
    if (name) name->SetVisible(false);
  } else if (name) {
    name->LoadTexture(ResPath::GetArtifactName(name_id));
    name->SetVisible(true);
  }
  if (model_) model_->SetPosition(model_x, 0);
  if (auto* step = GetNode<engine::ImageView>("img_step"))
    step->LoadTexture(ResPath::GetCommon("step_" + std::to_string(step_id)));
  // Returns the name to its base place before the shift below, so one made for an earlier step is
  // not carried over.
  if (name) name->SetPosition(880, 451);
  if (model_) model_->Show(Field(params, "model_id"));
  auto* god = GetNode<engine::ImageView>("img_up_god");
  // Steps 11 to 20 show "god" and steps from 21 show "sheng". The name then moves down from 451:
  // to 404 for page type 4 and to 421 for the others that get here.
  if (step_id > 10 && page_type != 12 && page_type != 14) {
    if (god) {
      god->LoadTexture(ResPath::GetArtifactName(step_id > 20 ? "sheng" : "god"));
      god->SetVisible(true);
    }
    if (name) name->SetPositionY(451 - NameShift(page_type));
  } else if (god) {
    god->SetVisible(false);
  }
}

void ArtifaceUpSuccessView::ReleaseCallBack() { model_ = nullptr; }
