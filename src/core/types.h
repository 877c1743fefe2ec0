// Shared vocabulary of the game: tile codes, meld codes, seats, winds,
// characters, scenes and the sizes of the fixed tables.
#pragma once

#include <array>
#include <cstdint>

namespace kokuhyo {

// TileCode: 1-9 characters, 11-19 dots, 21-29 bamboo, 31-34 East South West
// North, 35 white, 36 green, 37 red dragon, 41-48 flowers, 0 an empty slot.
// suit = code / 10, number = code % 10. Codes 10, 20, 30 never hold a tile, so
// a neighbour one rank past either end of a suit reads as absent.
using TileCode = int;

inline constexpr int kNoTile = 0;
inline constexpr int kEast = 31;
inline constexpr int kWhiteDragon = 35;
inline constexpr int kGreenDragon = 36;
inline constexpr int kRedDragon = 37;
inline constexpr int kFirstFlower = 41;
inline constexpr int kLastFlower = 48;

constexpr int tile_suit(int t) { return t / 10; }
constexpr int tile_number(int t) { return t % 10; }
constexpr bool is_suit_tile(int t) { return t >= 1 && t <= 29 && t % 10 != 0; }
constexpr bool is_honour(int t) { return t >= 31 && t <= 37; }
constexpr bool is_wind(int t) { return t >= 31 && t <= 34; }
constexpr bool is_dragon(int t) { return t >= 35 && t <= 37; }
constexpr bool is_flower(int t) { return t >= kFirstFlower && t <= kLastFlower; }
// A playable (non-flower) tile 1..37.
constexpr bool is_playing_tile(int t) { return is_suit_tile(t) || is_honour(t); }
constexpr bool is_terminal(int t) {
  return is_suit_tile(t) && (t % 10 == 1 || t % 10 == 9);
}
// A suit tile of rank 2..8.
constexpr bool is_simple(int t) { return is_suit_tile(t) && !is_terminal(t); }
// A suit tile of rank first..last.
constexpr bool suit_rank_in(int t, int first, int last) {
  return is_suit_tile(t) && tile_number(t) >= first && tile_number(t) <= last;
}

// MeldType: the hundreds digit a hand slot carries when its tile belongs to a
// declared meld.
enum MeldType : int {
  kMeldNone = 0,
  kMeldChow = 1,
  kMeldPung = 2,
  kMeldConcealedKong = 3,
  kMeldMeldedKong = 4,
};

// MeldCode: source * 1000 + MeldType * 100 + tile (a chow's lowest tile).
using MeldCode = int;
constexpr int meld_type(MeldCode code) { return (code % 1000) / 100; }
constexpr int meld_tile(MeldCode code) { return code % 100; }
constexpr int meld_source(MeldCode code) { return code / 1000; }
constexpr MeldCode make_meld(int source, int type, int tile) {
  return source * 1000 + type * 100 + tile;
}

// A hand slot: a tile code, plus 100 x MeldType for tiles of declared melds.
constexpr int slot_tile(int slot_value) { return slot_value % 100; }
constexpr int slot_meld_type(int slot_value) { return slot_value / 100; }
constexpr bool slot_is_concealed(int slot_value) { return slot_value < 100; }

inline constexpr int kSeats = 4;
inline constexpr int kHandSlots = 14;
inline constexpr int kDrawnSlot = 13;
inline constexpr int kMaxMelds = 4;
// Room for every discard a hand can produce. Of the 144 tiles 52 are dealt,
// so a hand has at most 92 draws from the wall, kong and flower replacements
// among them. A seat discards once a turn, and a turn starts with a draw or
// with a claim (at most 4 claims a seat, one per meld). A seat draws only
// after a discard of the seat before it that nobody claimed, which stays in
// that seat's river, the dealer's first draw aside.
// Discards of one seat: drawing N times, it leaves the seats before it at
// least N - 5, N - 9 and N - 13 draws (the worst case, when it deals), so
// 4 N - 27 <= 92 and N <= 29; with its 4 claims, at most 33 discards.
// Discards left in one river, R = draws + claims - discards claimed away:
// summed the same way, 4 R <= 95 + 4 e0 + 3 e1 + 2 e2 + e3 with e the net
// claims of the seat and of the seats one, two and three before it. A claim
// moves 1 from the discarder's e to the claimer's, so each of the 16 claims
// adds at most 3, 2 or 1 by the claimer (0 for the seat after it): 4 R <=
// 95 + 24, and R <= 29.
inline constexpr int kMaxSeatDiscards = 33;
inline constexpr int kRiverCapacity = 29;
inline constexpr int kDiscardHistoryCapacity = kMaxSeatDiscards;
inline constexpr int kMaxFlowers = 8;
inline constexpr int kWallCapacity = 144;
inline constexpr int kTileCountSize = 38;   // TileCounts: indexed by code 0..37
inline constexpr int kTileTableSize = 49;   // tables indexed by any code 0..48
inline constexpr int kPatterns = 81;        // PatternId 0..80, 80 the flowers
inline constexpr int kFlowerPattern = 80;
inline constexpr int kCharacters = 7;       // CharacterId 0 player, 1..6 COM
inline constexpr int kComCharacters = 6;

// Wind: 0 East .. 3 North. A seat's wind is (seat - dealer + 4) mod 4.
constexpr int seat_wind(int seat, int dealer_seat) {
  return (seat - dealer_seat + 4) % 4;
}
constexpr int wind_tile(int wind) { return 31 + wind; }

enum HandForm : int {
  kFormStandard = 0,
  kFormSevenPairs = 1,
  kFormThirteenOrphans = 2,
  kFormKnittedStraight = 3,
  kFormHonoursAndKnitted = 4,
};

enum WinType : int { kSelfDrawn = 0, kOnDiscard = 1 };

using TileCounts = std::array<int, kTileCountSize>;
using HandSlots = std::array<int, kHandSlots>;
// One seat's declared melds in the order declared, 0 for an unused entry.
using MeldSlots = std::array<MeldCode, kMaxMelds>;

// SoundEffect indices of se_request.
enum SoundEffect : int {
  kSeOk = 0,
  kSeSelect = 1,
  kSeCut = 2,
  kSeOpen = 3,
  kSeNaki = 4,
  kSeHana = 5,
  kSoundEffects = 6,
};

// VoiceCall within a voice set; a slot is 4 x set + call.
enum VoiceCall : int {
  kVoiceWin = 0,
  kVoiceChow = 1,
  kVoicePung = 2,
  kVoiceKong = 3,
};
inline constexpr int kVoiceSlots = 32;

// BitmapId 101..139; sheet index = id - 101.
inline constexpr int kFirstBitmapId = 101;
inline constexpr int kBitmapSheets = 39;

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 720;

}  // namespace kokuhyo
