/*
 * Picks the pattern a seat plays towards by running evaluators in groups of falling priority until
 * a group leaves a target. Each cascade row holds a pattern id and arguments; kEvaluatorIndex
 * turns the id into a row of kEvaluators, whose wrapper unpacks the arguments into the evaluator's
 * own signature. Evaluators return nothing: they report through the seat's target fields in g.com,
 * so a later call of a group sees what an earlier one chose. The tile counts are rebuilt and those
 * fields cleared before the first call, since both steer the outcome.
 */
#include <array>
#include <span>

#include "analysis/analysis.h"
#include "analysis/pattern_table.h"
#include "com/target/chow_frame.h"
#include "com/target/target.h"
#include "com/target/target_evaluators.h"
#include "core/hand_queries.h"

namespace kokuhyo {

namespace {

using namespace pattern;

// One call of the cascade: the evaluator's pattern id and its arguments
// after the seat.
using Args = std::array<int, 5>;
struct EvaluatorCall {
  int pattern;
  // Values left out of a row are zero, so {3} arrives as 3, 0, 0, 0, 0. A value beyond those the
  // wrapper reads is silently ignored.
  Args args;
};

// Every evaluator is run with the seat's hand as the chow evaluators read it,
// gathered once per selection; the others ignore it.
using Evaluator = void (*)(Game&, int, const Args&, const ChowHand&);

// The wrappers give evaluators of different signatures one function type, so that a constant table
// can hold them. The evaluator is a template argument, so a wrapper that does not fit its
// signature fails to compile.
template <void (*F)(Game&, int)>
void call0(Game& g, int seat, const Args&, const ChowHand&) {
  F(g, seat);
}
template <void (*F)(Game&, int, int)>
void call1(Game& g, int seat, const Args& a, const ChowHand&) {
  F(g, seat, a[0]);
}
template <void (*F)(Game&, int, const ChowHand&, int)>
void chow1(Game& g, int seat, const Args& a, const ChowHand& hand) {
  F(g, seat, hand, a[0]);
}
template <void (*F)(Game&, int, int, int)>
void call2(Game& g, int seat, const Args& a, const ChowHand&) {
  F(g, seat, a[0], a[1]);
}
// The second argument here is the mode, while chow4 and chow5 pass the mode third. The same
// setting is therefore written {8, 1} for Pure Shifted Chows and {8, 0, 1, 0} for Pure Straight.
template <void (*F)(Game&, int, const ChowHand&, int, int)>
void chow2(Game& g, int seat, const Args& a, const ChowHand& hand) {
  F(g, seat, hand, a[0], a[1]);
}
template <void (*F)(Game&, int, const ChowHand&, int, int, int, int)>
void chow4(Game& g, int seat, const Args& a, const ChowHand& hand) {
  F(g, seat, hand, a[0], a[1], a[2], a[3]);
}
// The one wrapper that reads a[4]; it sets the size of Args.
template <void (*F)(Game&, int, const ChowHand&, int, int, int, int, int)>
void chow5(Game& g, int seat, const Args& a, const ChowHand& hand) {
  F(g, seat, hand, a[0], a[1], a[2], a[3], a[4]);
}

// The evaluator of each pattern id that has one.
struct EvaluatorEntry {
  int pattern;
  Evaluator run;
};
// Row order has no effect on priority, because rows are found through kEvaluatorIndex. A pattern
// id must stand in one row only: with two, the index would keep the later.
constexpr EvaluatorEntry kEvaluators[] = {
    {outside_hand, call1<target_eval_outside_hand>},
    {fully_concealed_hand, call0<target_eval_open_hand_fallback>},
    {mixed_shifted_chows, chow4<target_eval_mixed_shifted_chows>},
    {all_pungs, call0<target_eval_all_pungs>},
    {all_types, call1<target_eval_all_types>},
    {half_flush, call1<target_eval_half_flush>},
    {mixed_triple_chow, chow5<target_eval_mixed_triple_chow>},
    {mixed_shifted_pungs, call1<target_eval_mixed_shifted_pungs>},
    {mixed_straight, chow4<target_eval_mixed_straight>},
    {chicken_hand, call0<target_eval_chicken_hand>},
    {reversible_tiles, call1<target_eval_reversible_tiles>},
    {knitted_straight, call1<target_eval_knitted_straight>},
    {pure_shifted_chows, chow2<target_eval_pure_shifted_chows>},
    {three_suited_terminal_chows, call1<target_eval_three_suited_terminal_chows>},
    {pure_straight, chow4<target_eval_pure_straight>},
    {triple_pung, call1<target_eval_triple_pung>},
    {three_concealed_pungs, call0<target_eval_three_concealed_pungs>},
    {all_fives, call0<target_eval_all_fives>},
    {pure_triple_chow, call1<target_eval_pure_triple_chow>},
    {pure_shifted_pungs, call1<target_eval_pure_shifted_pungs>},
    {full_flush, call1<target_eval_full_flush>},
    {seven_pairs, call1<target_eval_seven_pairs>},
    {greater_honours_and_knitted_tiles, call1<target_eval_greater_honours_and_knitted_tiles>},
    {all_even_pungs, call0<target_eval_all_even_pungs>},
    {upper_tiles, call1<target_eval_upper_tiles>},
    {middle_tiles, call1<target_eval_middle_tiles>},
    {lower_tiles, call1<target_eval_lower_tiles>},
    {four_pure_shifted_chows, chow1<target_eval_four_pure_shifted_chows>},
    {all_terminals_and_honours, call1<target_eval_all_terminals_and_honours>},
    {quadruple_chow, call1<target_eval_quadruple_chow>},
    {four_pure_shifted_pungs, call0<target_eval_four_pure_shifted_pungs>},
    {pure_terminal_chows, call1<target_eval_pure_terminal_chows>},
    {all_honours, call0<target_eval_all_honours>},
    {four_concealed_pungs, call0<target_eval_four_concealed_pungs>},
    {all_terminals, call1<target_eval_all_terminals>},
    {big_four_winds, call1<target_eval_big_four_winds>},
    {big_three_dragons, call1<target_eval_big_three_dragons>},
    {seven_shifted_pairs, call1<target_eval_seven_shifted_pairs>},
    {thirteen_orphans, call2<target_eval_thirteen_orphans>},
    {all_green, call0<target_eval_all_green>},
    {nine_gates, call1<target_eval_nine_gates>},
};
static_assert(std::size(kEvaluators) == 41);

// Index into kEvaluators by pattern id, -1 for a pattern without one.
constexpr std::array<int, kPatterns> kEvaluatorIndex = [] {
  std::array<int, kPatterns> index{};
  // Zero is a valid row, that of outside_hand, so absence needs a value of its own.
  index.fill(-1);
  for (int i = 0; i < static_cast<int>(std::size(kEvaluators)); ++i) {
    // Evaluated at compile time, so an id outside 0..kPatterns-1 stops the build instead of
    // writing past the array.
    index[kEvaluators[i].pattern] = i;
  }
  return index;
}();

// The priority cascade: the first group after which the seat has a target
// ends the selection; inside a group every call runs. The chow evaluators
// take (threshold, rerank, mode, two_per_chow), Mixed Triple Chow also
// inner_runs_only, Pure Shifted Chows (threshold, mode).
constexpr EvaluatorCall kGroup1[] = {{big_three_dragons, {3}}, {big_four_winds, {3}}};
// The 24-point patterns come before the 16-point ones. As the points test asks for strictly more
// points than the current target has, the first of equals to succeed keeps the target.
constexpr EvaluatorCall kGroup2[] = {{pure_shifted_pungs, {9}},
                                     {pure_triple_chow, {9}},
                                     {three_concealed_pungs, {}},
                                     {triple_pung, {9}}};
// Not in order of points, so a later call can still take over: Knitted Straight, at 12 points, may
// replace Mixed Triple Chow at 8 but not Pure Straight at 16.
constexpr EvaluatorCall kGroup3[] = {
    {pure_straight, {9, 0, 0, 0}},        {pure_shifted_chows, {9, 0}},
    {mixed_triple_chow, {9, 0, 0, 0, 0}}, {mixed_shifted_pungs, {9}},
    {mixed_straight, {9, 0, 0, 0}},       {knitted_straight, {9}},
    {mixed_shifted_chows, {9, 0, 0, 0}}};
constexpr EvaluatorCall kGroup4[] = {{big_three_dragons, {2}}, {big_four_winds, {2}}};
// Lower, Middle and Upper Tiles precede Full Flush because all four are worth 24 points: a hand
// that passes for both Lower Tiles and Full Flush keeps Lower Tiles.
constexpr EvaluatorCall kGroup5[] = {
    {lower_tiles, {13}}, {middle_tiles, {13}},    {upper_tiles, {13}}, {full_flush, {13}},
    {half_flush, {13}},  {reversible_tiles, {1}}, {all_types, {3}}};
// A call with rerank 1 needs a target already set, and every group starts without one. Such calls
// must therefore follow the primary calls of their own group; placed first, they would do nothing.
constexpr EvaluatorCall kGroup6[] = {
    {pure_shifted_chows, {8, 1}},         {pure_straight, {8, 0, 1, 0}},
    {mixed_triple_chow, {8, 0, 1, 0, 0}}, {mixed_straight, {8, 0, 1, 0}},
    {mixed_shifted_chows, {8, 0, 1, 0}},  {pure_straight, {8, 1, 1, 0}}};
constexpr EvaluatorCall kGroup7[] = {
    {pure_shifted_chows, {7, 1}},         {pure_straight, {7, 0, 1, 1}},
    {mixed_triple_chow, {7, 0, 1, 1, 0}}, {mixed_straight, {7, 0, 1, 1}},
    {mixed_shifted_chows, {7, 0, 1, 1}},  {pure_straight, {7, 1, 1, 1}},
    {mixed_triple_chow, {7, 1, 1, 1, 0}}, {mixed_straight, {7, 1, 1, 1}},
    {mixed_shifted_chows, {7, 1, 1, 1}}};
// Group 7's primary calls again with two_per_chow cleared. Pure Shifted Chows takes no such
// argument, and its {7, 1} has already run there, so it is not repeated.
constexpr EvaluatorCall kGroup8[] = {{pure_straight, {7, 0, 1, 0}},
                                     {mixed_triple_chow, {7, 0, 1, 0, 0}},
                                     {mixed_straight, {7, 0, 1, 0}},
                                     {mixed_shifted_chows, {7, 0, 1, 0}}};
constexpr EvaluatorCall kGroup9[] = {{big_three_dragons, {1}}, {big_four_winds, {1}}};
constexpr EvaluatorCall kGroup10[] = {{lower_tiles, {12}},
                                      {middle_tiles, {12}},
                                      {upper_tiles, {12}},
                                      {nine_gates, {12}},
                                      {four_pure_shifted_chows, {11}},
                                      {full_flush, {12}},
                                      {half_flush, {12}},
                                      {outside_hand, {3}}};
constexpr EvaluatorCall kGroup11[] = {
    {pure_shifted_pungs, {8}}, {triple_pung, {8}}, {mixed_shifted_pungs, {8}}};
// Mixed Triple Chow is tried with inner_runs_only set, then without. If the first call succeeds,
// the second meets a target of equal points and is turned away, so the inner run stands.
constexpr EvaluatorCall kGroup12[] = {{pure_triple_chow, {8}},
                                      {pure_shifted_chows, {8, 0}},
                                      {mixed_triple_chow, {8, 0, 0, 0, 1}},
                                      {pure_straight, {8, 0, 0, 0}},
                                      {mixed_triple_chow, {8, 0, 0, 0, 0}},
                                      {mixed_straight, {8, 0, 0, 0}},
                                      {mixed_shifted_chows, {8, 0, 0, 0}},
                                      {pure_straight, {8, 1, 0, 0}},
                                      {mixed_triple_chow, {8, 1, 0, 0, 0}},
                                      {mixed_straight, {8, 1, 0, 0}},
                                      {mixed_shifted_chows, {8, 1, 0, 0}}};
// Seven Shifted Pairs at 10 counts at most two copies of each of seven neighbouring numbers:
// holdings of 2, 2, 2, 2, 1, 1, 0 make 10 and pass, unless one of those tiles has three or more
// copies visible.
constexpr EvaluatorCall kGroup13[] = {{nine_gates, {11}},
                                      {all_green, {}},
                                      {thirteen_orphans, {10, 11}},
                                      {seven_shifted_pairs, {10}},
                                      {big_three_dragons, {0}},
                                      {big_four_winds, {0}},
                                      {all_terminals, {0}},
                                      {four_concealed_pungs, {}},
                                      {all_honours, {}}};
constexpr EvaluatorCall kGroup14[] = {{pure_terminal_chows, {11}},
                                      {four_pure_shifted_pungs, {}},
                                      {quadruple_chow, {11}},
                                      {four_pure_shifted_chows, {11}},
                                      {all_terminals_and_honours, {0}}};
// Seven Pairs may replace Greater Honours and Knitted Tiles despite equal points, by an exception
// in its own entry test. Its threshold counts pairs, with four of a kind as two: three pairs and
// one such set make 5.
constexpr EvaluatorCall kGroup15[] = {{greater_honours_and_knitted_tiles, {11}},
                                      {seven_pairs, {5}},
                                      {knitted_straight, {8}},
                                      {all_types, {1}}};
constexpr EvaluatorCall kGroup16[] = {{outside_hand, {2}}};
constexpr EvaluatorCall kGroup17[] = {
    {pure_shifted_chows, {7, 2}},   {mixed_triple_chow, {7, 0, 2, 1, 1}},
    {pure_straight, {7, 0, 2, 1}},  {mixed_triple_chow, {7, 0, 2, 1, 0}},
    {mixed_straight, {7, 0, 2, 1}}, {mixed_shifted_chows, {7, 0, 2, 1}},
    {pure_straight, {7, 1, 2, 1}},  {mixed_triple_chow, {7, 1, 2, 1, 0}},
    {mixed_straight, {7, 1, 2, 1}}, {mixed_shifted_chows, {7, 1, 2, 1}}};
// The rows of group 17 with mode 0 in place of 2. Groups 24 and 25, and 29 and 30, are paired the
// same way, so an edit to one list usually concerns its partner.
constexpr EvaluatorCall kGroup18[] = {
    {pure_shifted_chows, {7, 0}},   {mixed_triple_chow, {7, 0, 0, 1, 1}},
    {pure_straight, {7, 0, 0, 1}},  {mixed_triple_chow, {7, 0, 0, 1, 0}},
    {mixed_straight, {7, 0, 0, 1}}, {mixed_shifted_chows, {7, 0, 0, 1}},
    {pure_straight, {7, 1, 0, 1}},  {mixed_triple_chow, {7, 1, 0, 1, 0}},
    {mixed_straight, {7, 1, 0, 1}}, {mixed_shifted_chows, {7, 1, 0, 1}}};
constexpr EvaluatorCall kGroup19[] = {
    {mixed_triple_chow, {7, 0, 0, 0, 1}}, {pure_straight, {7, 0, 0, 0}},
    {mixed_triple_chow, {7, 0, 0, 0, 0}}, {mixed_straight, {7, 0, 0, 0}},
    {mixed_shifted_chows, {7, 0, 0, 0}},  {pure_straight, {7, 1, 0, 0}},
    {mixed_triple_chow, {7, 1, 0, 0, 0}}, {mixed_straight, {7, 1, 0, 0}},
    {mixed_shifted_chows, {7, 1, 0, 0}}};
constexpr EvaluatorCall kGroup20[] = {{pure_shifted_pungs, {7}}, {triple_pung, {7}}};
constexpr EvaluatorCall kGroup21[] = {
    {pure_terminal_chows, {10}}, {quadruple_chow, {10}}, {four_pure_shifted_chows, {10}},
    {lower_tiles, {11}},         {middle_tiles, {11}},   {upper_tiles, {11}}};
// Listed from 24 points down to 6, so the first success cannot be displaced by a later row.
constexpr EvaluatorCall kGroup22[] = {{all_even_pungs, {}},    {full_flush, {11}},
                                      {all_fives, {}},         {three_suited_terminal_chows, {11}},
                                      {reversible_tiles, {0}}, {mixed_shifted_pungs, {7}},
                                      {all_types, {0}},        {half_flush, {11}},
                                      {all_pungs, {}}};
constexpr EvaluatorCall kGroup23[] = {{chicken_hand, {}}};
constexpr EvaluatorCall kGroup24[] = {
    {pure_straight, {6, 0, 2, 1}},  {mixed_triple_chow, {6, 0, 2, 1, 0}},
    {mixed_straight, {6, 0, 2, 1}}, {mixed_shifted_chows, {6, 0, 2, 1}},
    {pure_straight, {6, 1, 2, 1}},  {mixed_triple_chow, {6, 1, 2, 1, 0}},
    {mixed_straight, {6, 1, 2, 1}}, {mixed_shifted_chows, {6, 1, 2, 1}}};
constexpr EvaluatorCall kGroup25[] = {
    {pure_straight, {6, 0, 0, 1}},  {mixed_triple_chow, {6, 0, 0, 1, 0}},
    {mixed_straight, {6, 0, 0, 1}}, {mixed_shifted_chows, {6, 0, 0, 1}},
    {pure_straight, {6, 1, 0, 1}},  {mixed_triple_chow, {6, 1, 0, 1, 0}},
    {mixed_straight, {6, 1, 0, 1}}, {mixed_shifted_chows, {6, 1, 0, 1}}};
constexpr EvaluatorCall kGroup26[] = {{triple_pung, {6}}, {outside_hand, {0}}};
// 99 is a switch, not a tile count: the evaluator first requires a distance below 5 for this form,
// then goes on with a threshold of 9. Passing 9 directly would skip the distance test.
constexpr EvaluatorCall kGroup27[] = {{greater_honours_and_knitted_tiles, {99}}};
constexpr EvaluatorCall kGroup28[] = {{full_flush, {10}}, {half_flush, {10}}, {all_types, {2}}};
constexpr EvaluatorCall kGroup29[] = {
    {pure_straight, {6, 0, 2, 0}},  {mixed_triple_chow, {6, 0, 2, 0, 0}},
    {mixed_straight, {6, 0, 2, 0}}, {mixed_shifted_chows, {6, 0, 2, 0}},
    {pure_straight, {6, 1, 2, 0}},  {mixed_triple_chow, {6, 1, 2, 0, 0}},
    {mixed_straight, {6, 1, 2, 0}}, {mixed_shifted_chows, {6, 1, 2, 0}}};
constexpr EvaluatorCall kGroup30[] = {
    {pure_straight, {6, 0, 0, 0}},  {mixed_triple_chow, {6, 0, 0, 0, 0}},
    {mixed_straight, {6, 0, 0, 0}}, {mixed_shifted_chows, {6, 0, 0, 0}},
    {pure_straight, {6, 1, 0, 0}},  {mixed_triple_chow, {6, 1, 0, 0, 0}},
    {mixed_straight, {6, 1, 0, 0}}, {mixed_shifted_chows, {6, 1, 0, 0}}};
constexpr EvaluatorCall kGroup31[] = {{fully_concealed_hand, {}}};

// Position here is the priority, and it outranks points: Outside Hand in group 16 ends the
// selection before Pure Shifted Pungs in group 20 is tried at 7, though the latter is worth far
// more. When one evaluator recurs with falling thresholds, as Full Flush does with 13, 12, 11 and
// 10, the stricter call must come first or it would never decide anything.
constexpr std::span<const EvaluatorCall> kCascade[] = {
    kGroup1,  kGroup2,  kGroup3,  kGroup4,  kGroup5,  kGroup6,  kGroup7,  kGroup8,
    kGroup9,  kGroup10, kGroup11, kGroup12, kGroup13, kGroup14, kGroup15, kGroup16,
    kGroup17, kGroup18, kGroup19, kGroup20, kGroup21, kGroup22, kGroup23, kGroup24,
    kGroup25, kGroup26, kGroup27, kGroup28, kGroup29, kGroup30, kGroup31,
};

// Catches a group that is defined above but left out of the list.
static_assert(std::size(kCascade) == 31);
// The undefined-behaviour sanitizer cannot evaluate function-pointer tests as
// constants; the normal build checks them.
#ifndef KOKUHYO_SANITIZE
constexpr bool every_call_has_an_evaluator() {
  for (auto group : kCascade) {
    for (const EvaluatorCall& call : group) {
      // The selection loop indexes with this value unchecked, so -1 has to be ruled out here. The
      // number of arguments in a row is not checked.
      if (kEvaluatorIndex[call.pattern] < 0) return false;
    }
  }
  return true;
}
static_assert(every_call_has_an_evaluator());
#endif

bool has_four_melds(const Game& g, int seat) {
  // Looking at the last slot alone is enough as long as melds fill the slots from 0 without gaps;
  // a zero slot is empty.
  return g.table.seat_melds[seat][kMaxMelds - 1] != 0;
}

}  // namespace

void rebuild_own_tile_count(Game& g, int seat) {
  // The table is shared by all seats and replaced whole, so it describes the seat last passed in.
  g.analysis.own_tile_count = count_tiles(g.table.seat_hands[seat]);
}

void select_target_pattern(Game& g, int seat) {
  count_visible_tiles(g, seat);
  rebuild_own_tile_count(g, seat);
  // Four melds freeze the target for the rest of the hand; the counts above
  // are still those of this seat, which the discard rules read next.
  if (has_four_melds(g, seat)) return;

  ComState& com = g.com;
  // Zero means no target. A target left from the previous selection would make the points test
  // refuse cheaper patterns, and would end the cascade after group 1 whether or not anything there
  // passed.
  com.target_pattern[seat] = 0;
  com.target_param[seat] = 0;
  // Only chow evaluators fill the alternatives, so without this a target of another kind would
  // keep those of an earlier selection.
  com.target_candidates[seat] = {};
  com.target_candidate_params[seat] = {};
  // A lock left over would bar the chow evaluators' primary passes.
  com.chow_target_lock[seat] = 0;

  // No evaluator changes the table, so one gathering serves the cascade.
  const ChowHand hand = chow_hand(g, seat);
  for (auto group : kCascade) {
    for (const EvaluatorCall& call : group) {
      kEvaluators[kEvaluatorIndex[call.pattern]].run(g, seat, call.args, hand);
    }
    // Tested after the whole group, not after each call, so that a later call can still replace or
    // re-rank an earlier choice. If no group succeeds, the target stays 0.
    if (com.target_pattern[seat] != 0) return;
  }
}

}  // namespace kokuhyo
