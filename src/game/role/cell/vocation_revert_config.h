#pragma once
// The job-revert table (VocationRevertConfig): for a skill the first job change replaces, the
// level its new skill takes from the old skill's level.
struct VocationRevertConfig {
  // The new skill's level for the old skill at that level: the place of the first equal value
  // in the old skill's `oldLevel` list, read in `newLevel`; 0 without an entry or a match.
  static int NewSkillLevel(int old_skill_id, int old_level);
};
