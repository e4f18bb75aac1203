#pragma once
// The cross 3v3's controller: stores each server push in the model, opens the line-up and result
// windows where a push calls for them, fires one event per push, and walks the main role to a
// monster the server located.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "runtime/singleton_slot.h"

class SCIn3v3MapInfo;
class SC3v3LeftPeanInfo;
class SC3v3FindMonster;
class SC3v3MapInfo;
class SC3v3ResultInfo;
class SC3v3PiPeiRoleNumInfo;
class CrossService3v3View;
class CrossService3v3RankView;
class CrossService3v3JoInView;

class CrossService3v3Ctrl : public BaseController,
                            public Singleton<CrossService3v3Ctrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossService3v3Ctrl]:Attempt to create singleton twice!";

  CrossService3v3Ctrl();
  ~CrossService3v3Ctrl() override;

  void FindMonsterPos(std::int64_t obj_id);

  void OnIn3v3MapInfo(const SCIn3v3MapInfo& msg);
  void On3v3LeftPeanInfo(const SC3v3LeftPeanInfo& msg);
  void On3v3FindMonster(const SC3v3FindMonster& msg);
  void On3v3MapInfo(const SC3v3MapInfo& msg);
  void On3v3ResultInfo(const SC3v3ResultInfo& msg);
  void On3v3PiPeiRoleNumInfo(const SC3v3PiPeiRoleNumInfo& msg);

  CrossService3v3Data* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<CrossService3v3Data> data_;
  ViewPtr<CrossService3v3View> crossService3v3View;
  ViewPtr<CrossService3v3RankView> crossService3v3RankView;
  ViewPtr<CrossService3v3JoInView> crossService3v3JoInView;
};
