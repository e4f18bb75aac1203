#include "game/grade_test/grade_test_ctrl.h"

#include "runtime/singleton_slot.h"

GradeTestCtrl* GradeTestCtrl::Instance = nullptr;

GradeTestCtrl::GradeTestCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GradeTestCtrl] Attemp to create a singleton twice !");
}

GradeTestCtrl::~GradeTestCtrl() { SingletonSlot::Release(Instance, this); }
