#pragma once
// The role's honour step, beside RoleData's honour readers.
class RoleData;

struct GloryStep {
  int grade = 0;
  int star = 0;
  int idx = 0;  // the ladder row
};

// The ladder row (ClientHonorStepStar) at the position of the last honour threshold the role's
// points reach; (0, 0) below the first threshold.
GloryStep GetActorGloryRule2(const RoleData& role);
