// The discard chooser: it sorts the hand, refreshes the target, builds the
// working hand and the safe-mark snapshot, runs the early deciders, then the
// once-only protectors and (for most characters) the defence filters, then
// the relaxation stages, each keeping fewer groups of the best decomposition
// before the rule cascade, until a rule appends a candidate.
#include <algorithm>

#include "com/discard/decomposition.h"
#include "com/discard/discard.h"
#include "com/discard/discard_rules.h"
#include "com/discard/discard_stages.h"
#include "com/discard/group_protectors.h"
#include "com/discard/hand_sort.h"
#include "com/discard/rule_support.h"
#include "com/target/target.h"

namespace kokuhyo {

namespace {

// Every rule of the cascade in one shape: the game, the seat, the
// character's switches.
using Rule = void (*)(Game&, int, const ComStyle&);

template <void (*F)(Game&, int)>
void plain(Game& g, int seat, const ComStyle&) {
  F(g, seat);
}
template <void (*F)(Game&, int, int)>
void with_flush_flag(Game& g, int seat, const ComStyle& style) {
  F(g, seat, style.late_honours_in_flush_rules);
}
template <void (*F)(Game&, int, int), int Mode>
void with_mode(Game& g, int seat, const ComStyle&) {
  F(g, seat, Mode);
}

constexpr Rule kEarlyDeciders[] = {
    plain<rule_flower>,
    plain<ready_hand_discard>,
    plain<decide_defence>,
    plain<rule_safe_tile>,
};

// The chow-shape protectors, run after the pattern protectors.
constexpr Protector kChowShapeProtectors[] = {
    protect_chow_shape_90,
    protect_chow_shape_91,
    protect_chow_shape_93,
};

// The cascade of every stage: pattern rules, chow-target rules, honour and
// isolated-tile rules.
constexpr Rule kEveryStageRules[] = {
    plain<discard_rule_outside_hand>,
    plain<discard_rule_all_pungs>,
    plain<discard_rule_all_types>,
    with_flush_flag<discard_rule_half_flush>,
    plain<discard_rule_chicken_hand>,
    plain<discard_rule_reversible_tiles>,
    plain<discard_rule_all_fives>,
    with_flush_flag<discard_rule_full_flush>,
    plain<discard_rule_seven_pairs>,
    plain<discard_rule_greater_honours_and_knitted_tiles>,
    plain<discard_rule_all_even_pungs>,
    plain<discard_rule_upper_tiles>,
    plain<discard_rule_middle_tiles>,
    plain<discard_rule_lower_tiles>,
    plain<discard_rule_all_terminals_and_honours>,
    plain<discard_rule_pure_terminal_chows>,
    plain<discard_rule_all_honours>,
    plain<discard_rule_four_concealed_pungs>,
    plain<discard_rule_all_terminals>,
    plain<discard_rule_seven_shifted_pairs>,
    plain<discard_rule_thirteen_orphans>,
    plain<discard_rule_all_green>,
    plain<discard_rule_nine_gates>,

    plain<rule_chow_target_two_pairs>,
    plain<rule_chow_target_partial>,
    plain<rule_chow_target_split>,
    plain<rule_chow_target_seven>,
    plain<rule_chow_target_blocks>,

    plain<rule_dead_honour>,
    plain<rule_honour_held_four>,
    plain<rule_single_honours>,
    plain<rule_single_wind>,
    plain<rule_break_honour_pair>,
    with_mode<rule_isolated_suit_tile, 1>,
    plain<rule_isolated_terminal>,
    plain<rule_isolated_edge_tile>,
    with_mode<rule_isolated_suit_tile, 0>,
    plain<rule_adjacent_pairs>,
    with_mode<rule_pair_count, 3>,
};

// The late shape rules, held back at stage 0.
constexpr Rule kLaterStageRules[] = {
    plain<rule_gap_shape>,           plain<rule_gap_shape_near_pair>,
    plain<rule_gap_shape_far_pair>,  with_mode<rule_pair_count, 2>,
    with_mode<rule_pair_count, 1>,   plain<rule_edge_partial_chow>,
    plain<rule_single_next_to_pair>, plain<rule_single_gap_pair>,
    plain<rule_single_beside_pair>,  plain<rule_edge_closed_wait>,
    plain<rule_closed_wait>,         with_mode<rule_pair_count, 0>,
    plain<rule_two_sided>,
};

// Group protector sets, always run in this bit order.
enum GroupSet : unsigned {
  kChows = 1,
  kPungs = 2,
  kPairs = 4,
  kTwoSided = 8,
  kClosed = 16,
  kPairsIfEarly = 32,  // pairs only for a character that protects them early
};
constexpr void (*kGroupProtectorOrder[])(Game&) = {
    protect_chows,         protect_pungs, protect_pair_blocks, protect_two_sided_blocks,
    protect_closed_blocks,
};

// By stage 1..6 (entry 0 unused).
constexpr unsigned kStageGroups[] = {
    0,
    kChows | kPungs | kPairsIfEarly | kTwoSided | kClosed,
    kChows | kPungs | kPairs | kTwoSided,
    kChows | kPungs | kPairs,
    kChows | kPungs,
    kChows,
    kPungs,
};

// By stage-7 sub-step.
constexpr unsigned kFallbackGroups[kFallbackSubSteps] = {
    kChows | kPungs | kPairs | kTwoSided | kClosed,
    kChows | kPungs | kPairs | kTwoSided,
    kChows | kPungs | kPairs,
    kChows | kPungs,
    kChows,
    kPungs,
    0,
};

void run_groups(Game& g, unsigned set) {
  for (int k = 0; k < 5; ++k) {
    if (set & (1u << k)) kGroupProtectorOrder[k](g);
  }
}

bool decided(const Game& g) { return g.com.discard_candidate_count > 0; }

void run_rules(Game& g, int seat, const ComStyle& style, const auto& rules) {
  for (Rule rule : rules) {
    if (decided(g)) return;
    rule(g, seat, style);
  }
}

int declared_pungs_and_kongs(const Game& g, int seat) {
  const auto& melds = g.table.seat_melds[seat];
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [](MeldCode m) {
    const int type = meld_type(m);
    return type == kMeldPung || type == kMeldConcealedKong || type == kMeldMeldedKong;
  }));
}

void record_decision_groups(Game& g, int seat) {
  auto& out = g.com.decision_groups[seat];
  const DecompositionRow& row = g.com.best_decomposition_row;
  std::copy(row.begin(), row.end(), out.begin());
  std::copy(g.com.working_hand.begin(), g.com.working_hand.end(), out.begin() + row.size());
}

// Stage 7: two passes (tie-filtered, then not) of seven sub-steps that keep
// fewer and fewer groups before the fallback rule.
void run_fallback_stage(Game& g, int seat) {
  ComState& com = g.com;
  for (int pass : {1, 0}) {
    com.stage7_pass = pass;
    for (int k = 0; k < kFallbackSubSteps; ++k) {
      com.working_hand = com.saved_working_hand;
      run_fallback_protectors(g, k);
      rule_fallback(g, seat, k, pass);
      if (decided(g)) return;
    }
  }
}

// Ends every decision with a candidate even when no rule could take a tile
// (counts that do not match the hand, or protectors that left only flowers
// in the turn after a claim): the highest concealed tile 1..37 of the hand,
// a flower only when the hand holds nothing else.

void take_last_resort(Game& g, int seat) {
  const HandSlots& hand = g.table.seat_hands[seat];
  int tile = 0;
  for (int v : hand) {
    if (is_playing_tile(v)) tile = std::max(tile, v);
  }
  if (tile == 0) {
    for (int v : hand) {
      if (is_flower(v)) tile = std::max(tile, v);
    }
  }
  if (tile == 0) return;
  ComState& com = g.com;
  const auto it = std::find(com.working_hand.begin(), com.working_hand.end(), tile);
  if (it != com.working_hand.end()) *it = 0;
  com.discard_candidates[com.discard_candidate_count++] = tile;
  com.decision_records[seat].discard_rule = kFallbackRule;
  com.decision_records[seat].discard_case = kLastResortCase;
}

}  // namespace

void run_stage_protectors(Game& g, int stage, const ComStyle& style) {
  unsigned set = kStageGroups[stage];
  if ((set & kPairsIfEarly) && style.protect_pairs_early == 1) set |= kPairs;
  run_groups(g, set);
}

void run_fallback_protectors(Game& g, int sub_step) { run_groups(g, kFallbackGroups[sub_step]); }

void choose_discard(Game& g, int seat, int character) {
  // An unknown character plays with every switch off.
  const ComStyle& style = com_styles[character >= 1 && character < kCharacters ? character : 0];
  ComState& com = g.com;
  DecisionRecord& trace = com.decision_records[seat];
  trace.discard_pattern = 0;
  trace.discard_rule = 0;
  trace.discard_case = 0;
  trace.decided_stage = 0;
  com.prefer_pungs = 0;
  com.defence_holds = {};
  sort_ascending(g.table.seat_hands[seat]);

  select_target_pattern(g, seat);

  com.discard_candidates = {};
  com.discard_candidate_count = 0;
  for (int i = 0; i < kHandSlots; ++i) {
    const int v = g.table.seat_hands[seat][i];
    com.working_hand[i] = slot_is_concealed(v) ? v : 0;
  }
  sort_empty_last(com.working_hand);

  snapshot_safe_marks(g, seat);

  for (Rule rule : kEarlyDeciders) {
    rule(g, seat, style);
    if (decided(g)) return;
  }

  protect_chow_target_runs(g, seat);
  for (Protector protect : pattern_protectors()) protect(g, seat);
  for (Protector protect : kChowShapeProtectors) protect(g, seat);
  if (style.defends_limit_hands == 1) {
    for (Protector filter : defence_filters()) filter(g, seat);
  }
  com.saved_working_hand = com.working_hand;

  for (int stage = 0; stage <= kLastStage && !decided(g); ++stage) {
    com.discard_stage = stage;
    trace.decided_stage = stage;
    com.pung_count = declared_pungs_and_kongs(g, seat);
    com.working_hand = com.saved_working_hand;
    if (stage == 0) {
      find_best_decomposition(g, seat);
    } else if (stage < kFallbackStage) {
      run_stage_protectors(g, stage, style);
    } else if (stage == kFallbackStage) {
      run_fallback_stage(g, seat);
    }
    record_decision_groups(g, seat);
    run_rules(g, seat, style, kEveryStageRules);
    if (stage >= 1) run_rules(g, seat, style, kLaterStageRules);
  }
  if (!decided(g)) take_last_resort(g, seat);
}

}  // namespace kokuhyo
