#include <gtest/gtest.h>

#include "support/hand_notation.h"
#include "tools/play_checks.h"

namespace kokuhyo {
namespace {

// The player's hand and the discard on offer of seat discarder.
Game offered(std::string_view hand, int discarder, int tile) {
  Game g;
  g.table.seat_hands[0] = test::hand(hand);
  g.table.rivers[discarder][0] = tile;
  g.table.river_counts[discarder] = 1;
  g.table.wall_count = 40;
  return g;
}

using Options = std::array<int, 4>;

struct OfferCase {
  const char* name;
  const char* hand;
  int discarder, tile, win_points;
  int false_win_option;
  Options want;
};

class PlayerOffersOn : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PlayerOffersOn, FollowTheHand) {
  const OfferCase& c = GetParam();
  Game g = offered(c.hand, c.discarder, c.tile);
  g.settings.options.false_win = c.false_win_option;
  EXPECT_EQ(player_offers(g, c.discarder, c.win_points).options, c.want);
}

INSTANTIATE_TEST_SUITE_P(
    PlayChecks, PlayerOffersOn,
    ::testing::Values(
        OfferCase{"PungOfTwoCopies", "55p 129m 19s 123456z", 1, 15, -1, 1, {0, 1, 0, 0}},
        OfferCase{"KongOfThreeCopies", "555p 19m 19s 123456z", 2, 15, -1, 1, {0, 1, 0, 1}},
        OfferCase{"ChowOnlyFromSeatThree", "46p 129m 19s 123456z", 3, 15, -1, 1, {0, 0, 1, 0}},
        OfferCase{"NoChowFromSeatTwo", "46p 129m 19s 123456z", 2, 15, -1, 1, {0, 0, 0, 0}},
        OfferCase{"NoChowOfHonours", "11z 19m 19p 19s 23457z", 3, 31, -1, 1, {0, 1, 0, 0}},
        OfferCase{"WinBelowEightWithFalseWins", "46p 129m 19s 123456z", 1, 15, 5, 1, {1, 0, 0, 0}},
        OfferCase{"WinBelowEightWithout", "46p 129m 19s 123456z", 1, 15, 5, 0, {0, 0, 0, 0}},
        OfferCase{"WinOfEightWithout", "46p 129m 19s 123456z", 3, 15, 8, 0, {1, 0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerOffers, ChowShapesOfTheHand) {
  // 3 4 6 7 of dots around a 5: every shape.
  Game g = offered("3467p 19m 19s 12345z", 3, 15);
  EXPECT_EQ(player_offers(g, 3, -1).chow_shapes, (std::array<int, 3>{1, 1, 1}));
  // 8 and 9 beside a 7: only the 7 as the lowest; the run never leaves the suit.
  g = offered("89p 19m 19s 1234567z", 3, 17);
  EXPECT_EQ(player_offers(g, 3, -1).chow_shapes, (std::array<int, 3>{0, 0, 1}));
  g = offered("12s 19m 19p 1234567z", 3, 19);  // 1 2 of bamboo do not run to 9 of dots
  EXPECT_EQ(player_offers(g, 3, -1).options[kCallChow], 0);
}

TEST(PlayerOffers, NothingAfterAFalseWin) {
  Game g = offered("555p 19m 19s 123456z", 1, 15);
  g.table.seat_hand_records[0].false_win = 1;
  EXPECT_EQ(player_offers(g, 1, 9).options, (Options{0, 0, 0, 0}));
}

TEST(PlayerOffers, EmptyWallLeavesOnlyTheWin) {
  Game g = offered("555p 19m 19s 123456z", 1, 15);
  g.table.wall_count = 0;
  EXPECT_EQ(player_offers(g, 1, 9).options, (Options{1, 0, 0, 0}));
}

TEST(PlayerOffers, FlowersKeptInHandWithdrawTheMelds) {
  // One meld and seven flowers: only a win.
  Game g = offered("55p 1234567f", 1, 15);
  g.table.seat_melds[0][0] = 1200 + 21;
  EXPECT_EQ(player_offers(g, 1, 8).options, (Options{1, 0, 0, 0}));
  g.table.seat_hands[0] = test::hand("55p 123456z 1f");  // six honours, one flower
  EXPECT_EQ(player_offers(g, 1, -1).options, (Options{0, 1, 0, 0}));
}

// The claims on a COM discard just run: the window open or not, the COM
// flags as decided.
struct WindowCase {
  const char* name;
  Options offers;
  int discarder;
  int flag_seat, flag_kind;  // a COM flag; seat -1 none
  bool opened;
  bool violation;
};

class CallWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CallWindow, OpensExactlyWhenThePlayerIsFirst) {
  const WindowCase& c = GetParam();
  Game g = offered("46p 129m 19s 123456z", c.discarder, 15);
  PlayerOffers offers;
  offers.options = c.offers;
  offers.chow_shapes = {0, c.offers[kCallChow], 0};
  if (c.flag_seat >= 0) g.table.call_flags[c.flag_seat][c.flag_kind] = 1;
  if (c.opened) {
    g.shell.scene_id = kScenePlayerCallWindow;
    g.table.player_options = c.offers;
    g.table.player_chow_shapes = offers.chow_shapes;
    g.table.rivers[c.discarder][0] += 200;
  } else {
    g.shell.scene_id = 200 + 90 * c.discarder + 20;
  }
  const std::string v = check_call_window(offers, c.discarder, g);
  EXPECT_EQ(!v.empty(), c.violation) << v;
}

INSTANTIATE_TEST_SUITE_P(
    PlayChecks, CallWindow,
    ::testing::Values(
        WindowCase{"OfferOpens", {0, 1, 0, 0}, 1, -1, 0, true, false},
        WindowCase{"OfferNotOpened", {0, 1, 0, 0}, 1, -1, 0, false, true},
        WindowCase{"NothingOffered", {0, 0, 0, 0}, 2, -1, 0, false, false},
        WindowCase{"NothingOfferedButOpened", {0, 0, 0, 0}, 2, -1, 0, true, true},
        // Seat 1 discards; seat 3 wins before the player.
        WindowCase{"ComWinBetween", {1, 0, 0, 0}, 1, 3, kCallWin, false, false},
        WindowCase{"ComWinBetweenOpened", {1, 0, 0, 0}, 1, 3, kCallWin, true, true},
        // Seat 3 discards: the player comes first, seat 1 wins only after a pass.
        WindowCase{"PlayerBeforeComWin", {1, 0, 0, 0}, 3, 1, kCallWin, true, false},
        WindowCase{"PlayerBeforeComWinShut", {1, 0, 0, 0}, 3, 1, kCallWin, false, true},
        // Any COM win beats the player's pung.
        WindowCase{"ComWinBeatsPung", {0, 1, 0, 0}, 3, 1, kCallWin, false, false},
        WindowCase{"ComWinBeatsPungOpened", {0, 1, 0, 0}, 3, 1, kCallWin, true, true},
        // A COM pung beats a chow offered alone, not a chow beside a pung.
        WindowCase{"ComPungBeatsChow", {0, 0, 1, 0}, 3, 1, kCallPung, false, false},
        WindowCase{"ComPungBeatsChowOpened", {0, 0, 1, 0}, 3, 1, kCallPung, true, true},
        WindowCase{"ComChowDoesNotBeatChow", {0, 0, 1, 0}, 3, 2, kCallChow, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CallWindow, OffersWhatThePlayerMayDo) {
  Game g = offered("55p 129m 19s 123456z", 1, 15);
  PlayerOffers offers;
  offers.options = {0, 1, 0, 0};
  g.shell.scene_id = kScenePlayerCallWindow;
  g.table.rivers[1][0] += 200;
  g.table.player_options = {0, 1, 0, 1};  // a kong offered without three copies
  EXPECT_FALSE(check_call_window(offers, 1, g).empty());
  g.table.player_options = {0, 1, 0, 0};
  EXPECT_TRUE(check_call_window(offers, 1, g).empty());
  g.table.rivers[1][0] -= 200;  // the discard not shown as offered
  EXPECT_FALSE(check_call_window(offers, 1, g).empty());
}

}  // namespace
}  // namespace kokuhyo
