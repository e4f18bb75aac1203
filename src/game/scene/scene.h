#pragma once
#include "game/common/base_controller.h"

class Scene : public BaseController {
 public:
  Scene();
  ~Scene() override;

  static Scene* Instance;
};
