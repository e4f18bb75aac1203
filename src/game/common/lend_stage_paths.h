#pragma once
// Lends the stage (core) the game's picture and UI-effect path rules.
void LendStagePaths();
