/*
 * Checks how request flags on the shell become the names of started sound files. Tests set flags
 * in se_request and voice_request, run frames and compare the list; a frame starts at most one
 * voice and one effect, so leftover flags carry over to the next. The last two tests check the
 * files on disk and need no game.
 */
#include <gtest/gtest.h>

#include "shell/frame_loop.h"
#include "shell/game_setup.h"
#include "shell/headless.h"
#include "platform/files.h"
#include "shell/sounds.h"
#include "support/temp_dir.h"

namespace kokuhyo {
namespace {

class Sounds : public ::testing::Test {
 protected:
  void SetUp() override { game_ = new_game(HeadlessGame::shared_assets(), 1, dir_.path()); }
  // Runs a frame on a scene without a step and returns the files it started.
  std::vector<std::string> frame() {
    game_->shell.scene_id = 5;  // no step: only the sounds matter here
    run_frame(*game_);
    return game_->shell.sounds_started;
  }
  // Declared before game_, so the folder outlives a game still held here: members are destroyed in
  // reverse order.
  test::TempDir dir_;
  std::unique_ptr<Game> game_;
};

using Files = std::vector<std::string>;

TEST_F(Sounds, FileNamesFollowTheVoiceSets) {
  EXPECT_EQ(sound_effect_file(0), "wave/ok.wav");
  EXPECT_EQ(sound_effect_file(5), "wave/hana.wav");
  // A voice index is four times the set plus the call: 26 is set 6, call 2 (pon). Set 7, from
  // index 28, maps to char2.
  EXPECT_EQ(voice_file(0), "voice/char1_fuu.wav");
  EXPECT_EQ(voice_file(5), "voice/char3_chi.wav");
  EXPECT_EQ(voice_file(26), "voice/char8_pon.wav");
  EXPECT_EQ(voice_file(31), "voice/char2_kan.wav");
}

TEST_F(Sounds, OneVoiceAndOneEffectPerFrameLowestFirst) {
  // Flags are raised in the reverse of the expected order, so the result shows that the index
  // decides, not the time of the request.
  game_->shell.se_request[kSeCut] = 1;
  game_->shell.se_request[kSeSelect] = 1;
  game_->shell.voice_request[9] = 1;
  game_->shell.voice_request[4] = 1;
  // The voice starts first and the effect right after it.
  EXPECT_EQ(frame(), (Files{"voice/char3_fuu.wav", "wave/select.wav"}));
  EXPECT_EQ(frame(), (Files{"voice/char4_chi.wav", "wave/cut.wav"}));
  // Both queues are empty by now, and the list does not keep the previous frame's names.
  EXPECT_EQ(frame(), Files{});
}

// A driver reads what its latest frames() call started; nothing older is
// kept, so a long headless run does not grow with its sounds.
TEST_F(Sounds, HeadlessKeepsOnlyTheLatestCallsSounds) {
  // game_ is null after the move, so frame() can't be used here; go through h.
  HeadlessGame h(std::move(game_));
  h.game().shell.scene_id = 5;
  for (int round = 0; round < 3; ++round) {
    h.game().shell.se_request[kSeCut] = 1;
    h.game().shell.se_request[kSeSelect] = 1;
    // Two effects need two frames, and the list spans both frames of the call.
    h.frames(2);
    EXPECT_EQ(h.sounds(), (Files{"wave/select.wav", "wave/cut.wav"})) << round;
  }
  h.frames(1);
  EXPECT_EQ(h.sounds(), Files{});
}

TEST_F(Sounds, RequestsAreConsumedSilentlyWhenSoundIsOff) {
  game_->settings.options.sound_effects = 0;
  game_->settings.options.voices = 0;
  game_->shell.se_request[kSeOk] = 1;
  game_->shell.se_request[kSeHana] = 1;
  game_->shell.voice_request[0] = 1;
  EXPECT_EQ(frame(), Files{});
  EXPECT_EQ(game_->shell.se_request[kSeOk], 0);
  // Only the lower effect was dropped; this one is still pending and plays once sound is on.
  EXPECT_EQ(game_->shell.se_request[kSeHana], 1) << "one request per frame";
  EXPECT_EQ(game_->shell.voice_request[0], 0);
  game_->settings.options.sound_effects = 1;
  EXPECT_EQ(frame(), Files{"wave/hana.wav"}) << "switching on does not replay consumed requests";
}

TEST_F(Sounds, FemaleVoiceReplacesOnlyThePlayersSlots) {
  game_->settings.options.player_voice_female = 1;
  // Slots 0 and 3 are set 0 and play as 28 and 31; slot 4 is in set 1 and keeps its own voice.
  for (int slot : {0, 3}) game_->shell.voice_request[slot] = 1;
  game_->shell.voice_request[4] = 1;
  EXPECT_EQ(frame(), Files{"voice/char2_fuu.wav"});
  EXPECT_EQ(frame(), Files{"voice/char2_kan.wav"});
  EXPECT_EQ(frame(), Files{"voice/char3_fuu.wav"});
}

TEST_F(Sounds, RequestVoiceUsesTheSeatsCharacter) {
  game_->table.seat_character = {0, 4, 2, 6};
  request_voice(*game_, 1, kVoicePung);
  request_voice(*game_, 0, kVoiceWin);
  // Seat 1 has character 4, so its pung lands in slot 18, not in one based on the seat number.
  EXPECT_EQ(game_->shell.voice_request[4 * 4 + 2], 1);
  EXPECT_EQ(game_->shell.voice_request[0], 1);
}

TEST(SoundFiles, AllThirtyEightAreMadeByTheBuild) {
  // An empty result means that no file was faulted.
  EXPECT_EQ(check_sound_files(asset_dir()), "");
}

TEST(SoundFiles, AMissingOrShortFileIsNamed) {
  test::TempDir dir;
  // The folder is empty, so the file named is the first one checked, with its full path.
  EXPECT_EQ(check_sound_files(dir.path()), dir.path() + "/wave/ok.wav");
}

}  // namespace
}  // namespace kokuhyo
