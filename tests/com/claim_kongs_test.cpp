#include <gtest/gtest.h>

#include <cstring>

#include "com/claim/claim.h"
#include "com/claim/com_kongs.h"
#include "com/discard_fixture.h"
#include "support/hand_notation.h"

namespace kokuhyo {
namespace {

constexpr int kSeat = 1;

// The hand flow's robbing round, as a stand-in: it notes where it was called
// from and opens the player's robbing window.
void open_robbing_window(Game& g, int declarer) {
  g.table.discarder_seat = declarer;
  g.table.resume_scene = g.shell.scene_id;
  g.shell.scene_id = kScenePlayerRobKongWindow;
}
void no_self_draw(Game&, int) {}
constexpr ComTurnHooks kHooks{&no_self_draw, &open_robbing_window};

// Seat 1 with the staged tile in slot 13.
std::unique_ptr<Game> staged(const char* hand, const char* x, const std::vector<MeldCode>& melds = {}) {
  auto g = test::com_game();
  g->table.seat_character = {0, 3, 2, 1};
  g->shell.scene_id = 300;
  test::set_hand(*g, kSeat, hand, melds);
  g->table.seat_hands[kSeat][kDrawnSlot] = test::tiles(x)[0];
  return g;
}

TEST(AddedKong, TurnsThePungIntoAKongAndOpensTheRobbing) {
  auto g = staged("123p 456s 78s", "5m", {make_meld(2, kMeldPung, 5), test::chow_meld(11)});
  g->settings.options.voice_balloons = 1;
  // Arrange the pung second so the kong's meld slot shows.
  std::swap(g->table.seat_melds[kSeat][0], g->table.seat_melds[kSeat][1]);
  const SeatHandRecord counts = g->table.seat_hand_records[kSeat];
  com_added_kong(*g, kSeat, kHooks);
  const TableState& t = g->table;
  EXPECT_EQ(g->com.kong_declared, 1);
  EXPECT_EQ(t.seat_melds[kSeat][1], make_meld(2, kMeldMeldedKong, 5));
  EXPECT_EQ(std::count(t.seat_hands[kSeat].begin(), t.seat_hands[kSeat].end(), 405), 3);
  EXPECT_EQ(t.seat_hands[kSeat][kDrawnSlot], 0);
  EXPECT_EQ(t.declared_kong, 105);
  EXPECT_EQ(t.kong_replacement_turn, 1);
  EXPECT_EQ(t.resume_scene, 910) << "the robbing round starts from the replacement scene";
  EXPECT_EQ(t.balloon_resume_scene, kScenePlayerRobKongWindow);
  EXPECT_EQ(g->shell.scene_id, kSceneBalloonPause);
  EXPECT_EQ(t.balloon_type[kSeat], kBalloonKong);
  EXPECT_EQ(g->shell.voice_request[4 * 3 + kVoiceKong], 1);
  // Turning a pung into a kong adds no meld: both counters stay.
  EXPECT_EQ(t.seat_hand_records[kSeat].declared_count, counts.declared_count);
  EXPECT_EQ(t.seat_hand_records[kSeat].claimed_count, counts.claimed_count);
}

TEST(AddedKong, NeedsAPungOfTheStagedTile) {
  auto g = staged("123p 456s 78s", "6m", {test::pung_meld(5), test::chow_meld(11)});
  const Game before = *g;
  com_added_kong(*g, kSeat, kHooks);
  EXPECT_EQ(g->com.kong_declared, 0);
  EXPECT_EQ(g->table.seat_hands, before.table.seat_hands);
  EXPECT_EQ(g->table.seat_melds, before.table.seat_melds);
  EXPECT_EQ(g->shell.scene_id, 300);
}

struct ConcealedKongCase {
  const char* name;
  const char* hand;  // slots 0..12
  const char* x;
  std::vector<MeldCode> melds;
  int target;
  int dealer;
  // The ready_evals of this turn's discard choice: one entry of slot 0.
  ReadyDiscardEval eval;
  bool declares;
};

class ConcealedKong : public testing::TestWithParam<ConcealedKongCase> {};

TEST_P(ConcealedKong, DeclaresWhatTheHandAndTargetAllow) {
  const ConcealedKongCase& c = GetParam();
  auto g = staged(c.hand, c.x, c.melds);
  g->com.target_pattern[kSeat] = c.target;
  g->table.dealer_seat = c.dealer;
  g->table.seat_hand_records[kSeat].ready_evals[0] = c.eval;
  const HandSlots hand = g->table.seat_hands[kSeat];
  com_concealed_kong(*g, kSeat);
  EXPECT_EQ(g->com.kong_declared, c.declares ? 1 : 0);
  if (!c.declares) {
    EXPECT_EQ(g->table.seat_hands[kSeat], hand);
  }
}

// Ready evals {tile, max, min, max_live, min_live, live_8, live_7, live_6}:
// the worst win worth six and live four times; the same live three times;
// nothing live at 8 but something at 6; eight points live three times.
constexpr ReadyDiscardEval kSixLiveFour{5, 8, 6, 2, 4, 2, 2, 6, 0};
constexpr ReadyDiscardEval kSixLiveThree{5, 8, 6, 2, 3, 2, 2, 5, 0};
constexpr ReadyDiscardEval kLiveAtSixOnly{0, 0, 0, 0, 0, 0, 0, 2, 0};
constexpr ReadyDiscardEval kLiveAtEight{5, 8, 8, 3, 3, 3, 3, 3, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, ConcealedKong,
    testing::Values(
        ConcealedKongCase{"UnreadySuitTile", "111m 2m 4p 6p 8p 1s 3s 5s 7s 9s 1z", "1m", {}, 28, 0, {}, false},
        ConcealedKongCase{"UnreadyHonourBesideAnotherHonourTriplet", "555z 666z 2m 4p 6p 8p 1s", "5z", {}, 0, 0, {}, true},
        ConcealedKongCase{"UnreadyHonourBesideADeclaredHonourPung", "555z 2m 4p 6p 8p 1s 3s", "5z", {test::pung_meld(36)}, 0, 0, {}, true},
        ConcealedKongCase{"UnreadyHonourForAnHonourTarget", "555z 2m 4p 6p 8p 1s 3s 5s 7s 9s", "5z", {}, 28, 0, {}, true},
        ConcealedKongCase{"UnreadyHonourWithoutReason", "555z 2m 4p 6p 8p 1s 3s 5s 7s 9s", "5z", {}, 0, 0, {}, false},
        ConcealedKongCase{"UnreadyDoubleWind", "222z 2m 4p 6p 8p 1s 3s 5s 7s 9s", "2z", {}, 0, 3, {}, false},
        ConcealedKongCase{"UnreadyDoubleWindOfTheDealer", "111z 2m 4p 6p 8p 1s 3s 5s 7s 9s", "1z", {}, 0, 1, {}, true},
        ConcealedKongCase{"UnreadyDoubleWindOnlyWithNothingDeclared", "111z 2m 4p 6p 8p 1s 3s", "1z", {test::chow_meld(23)}, 0, 1, {}, false},
        ConcealedKongCase{"ChickenHandNever", "555z 666z 2m 4p 6p 8p 1s", "5z", {}, 40, 0, {}, false},
        ConcealedKongCase{"ReadySameWaitsWorthSixLiveFour", "111m 234p 567s 789s 5z", "1m", {}, 0, 0, kSixLiveFour, true},
        ConcealedKongCase{"ReadySameWaitsTooFewLive", "111m 234p 567s 789s 5z", "1m", {}, 0, 0, kSixLiveThree, false},
        ConcealedKongCase{"ReadyChangedWaitsEarlyInTheHand", "11123m 567s 789s 55z", "1m", {}, 0, 0, kLiveAtSixOnly, true},
        ConcealedKongCase{"ReadyChangedWaitsOtherwiseNot", "11123m 567s 789s 55z", "1m", {}, 0, 0, kSixLiveFour, false},
        ConcealedKongCase{"ReadyChangedWaitsNotWhileLiveAtEight", "11123m 567s 789s 55z", "1m", {}, 0, 0, kLiveAtEight, false},
        ConcealedKongCase{"ReadyHandTheKongBreaks", "23445677789m 34p", "7m", {}, 0, 0, kLiveAtSixOnly, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With 3 tiles or fewer in the wall the discard choice makes no ready-hand
// evaluations, and the record holds an earlier turn's: the kong is judged on
// the hand held now, whatever that record says. The kong changes the waits
// (5z is lost), and no throw of this hand wins 8 points with live copies
// while some win 6: the kong is declared.
TEST(ConcealedKong, NearTheWallsEndJudgesTheHandHeldNow) {
  for (const ReadyDiscardEval& earlier : {kLiveAtSixOnly, kLiveAtEight}) {
    auto g = staged("11123m 567s 789s 55z", "1m");
    g->table.wall_count = 2;
    g->table.seat_hand_records[kSeat].ready_evals = {};
    g->table.seat_hand_records[kSeat].ready_evals[0] = earlier;
    const auto record = g->table.seat_hand_records[kSeat].ready_evals;
    com_concealed_kong(*g, kSeat);
    EXPECT_EQ(g->com.kong_declared, 1) << earlier.live_8;
    EXPECT_EQ(std::memcmp(&g->table.seat_hand_records[kSeat].ready_evals, &record, sizeof record), 0)
        << "the record stays";
  }
}

TEST(ConcealedKong, DeclarationMarksTheKongBehindTheConcealedTiles) {
  auto g = staged("555z 666z 2m 4p 6p 8p 1s 3s 5s", "5z");
  g->settings.options.voice_balloons = 0;
  g->table.rob_kong_flags = {1, 1, 1, 1};
  com_concealed_kong(*g, kSeat);
  const TableState& t = g->table;
  const HandSlots expected = {2, 14, 16, 18, 21, 23, 25, 36, 36, 36, 335, 335, 335, 0};
  EXPECT_EQ(t.seat_hands[kSeat], expected);
  EXPECT_EQ(t.seat_melds[kSeat][0], make_meld(1, kMeldConcealedKong, 35));
  EXPECT_EQ(t.meld_slide[kSeat][0], 14);
  EXPECT_EQ(t.declared_kong, 35);
  EXPECT_EQ(t.seat_hand_records[kSeat].declared_count, 1);
  EXPECT_EQ(t.seat_hand_records[kSeat].claimed_count, 0);
  EXPECT_EQ(t.rob_kong_flags, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(g->shell.scene_id, 910);
  EXPECT_EQ(t.kong_replacement_turn, 1);
  EXPECT_EQ(g->shell.voice_request[4 * 3 + kVoiceKong], 1);
}

// The COM turn's kong vetoes on a ready hand with the fourth 5m drawn to a
// pung: waiting on 3s the hand scores a Short Straight, on 6s nothing but
// Chicken Hand. A character that scores only the first wait declares the
// kong; one that scores every wait finds the Chicken Hand and throws the 5m.
struct KongVetoCase {
  const char* name;
  int character;
  bool kong;
};

class KongVetoOnAReadyHand : public testing::TestWithParam<KongVetoCase> {};

TEST_P(KongVetoOnAReadyHand, ScoresTheWaitsTheCharacterReads) {
  const KongVetoCase& c = GetParam();
  auto g = staged("234p 45s 678s 11z", "5m", {test::pung_meld(5)});
  g->settings.options.voice_balloons = 0;
  play_com_turn(*g, kSeat, c.character, kHooks);
  const TableState& t = g->table;
  EXPECT_EQ(g->com.kong_declared, c.kong ? 1 : 0);
  if (c.kong) {
    EXPECT_EQ(t.seat_melds[kSeat][0], make_meld(0, kMeldMeldedKong, 5));
  } else {
    EXPECT_EQ(t.seat_melds[kSeat][0], test::pung_meld(5));
    EXPECT_EQ(t.river_counts[kSeat], 1);
    EXPECT_EQ(t.seat_hands[kSeat][kDrawnSlot], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Characters, KongVetoOnAReadyHand,
                         testing::Values(KongVetoCase{"FirstWaitOnly", 1, true},
                                         KongVetoCase{"EveryWait", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kokuhyo
