// The relaxation stages of the discard chooser: which group protectors each
// stage runs. Stage 0 runs the decomposition and protects nothing; stage 7
// runs seven fallback sub-steps, each with its own set; later stages protect
// nothing.
#pragma once

#include "core/game.h"

namespace kokuhyo {

inline constexpr int kFallbackStage = 7;
inline constexpr int kFallbackSubSteps = 7;
// The stages after the fallback stage all restore the same hand and protect
// nothing, so a second one could only repeat the first; one is run.
inline constexpr int kLastStage = 8;

// Runs the group protectors of stage 1..6 (style decides whether stage 1
// keeps the pair blocks) on com.working_hand.
void run_stage_protectors(Game& g, int stage, const ComStyle& style);

// Runs the group protectors of stage-7 sub-step 0..6.
void run_fallback_protectors(Game& g, int sub_step);

}  // namespace kokuhyo
