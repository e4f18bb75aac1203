/*
 * Gives the stage two callbacks that resolve names through ResPath.
 */
#include "game/common/lend_stage_paths.h"

#include "core/stage_paths.h"
#include "game/common/res_path.h"

void LendStagePaths() {
  StagePaths::Lend({
      [](std::string_view name) { return ResPath::GetBigPainting(std::string(name)); },
      [](std::string_view id) {
        AnimPath p = ResPath::GetEffectUiAnimPath(std::string(id));
        // The two AnimPath types are distinct, so the fields are moved over singly.
        return HandleRenderUnit::AnimPath{std::move(p.path), std::move(p.name)};
      },
  });
}
