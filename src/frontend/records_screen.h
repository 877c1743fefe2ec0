// The match-records screen (scene 140) and the delete-data screen (150).
// Both read only the saved record blocks, the records as of the last finished
// match or the last load; their clicks and keys are the shell's.
#pragma once

#include "core/game.h"
#include "frontend/screen_box.h"

namespace kokuhyo {

// RecordsView, the value of records_focus.
enum RecordsView : int { kViewResults = 0, kViewPatternCounts = 1, kViewRecentGames = 2 };
inline constexpr int kPatternCountPages = 4;

// The records screen's arrows (drawn at each box's top-left) and the delete
// button.
inline constexpr ScreenBox kRecordsRightArrow{680, 340, 700, 360};
inline constexpr ScreenBox kRecordsLeftArrow{20, 340, 40, 360};
inline constexpr ScreenBox kRecordsUpArrow{350, 20, 370, 40};
inline constexpr ScreenBox kRecordsDownArrow{350, 680, 370, 700};
inline constexpr ScreenBox kDeleteButton{230, 320, 320, 336};

// One frame of the records of character records_page_character in the view
// records_focus (pattern page screen_page): the view, the page mark, the
// arrows that lead somewhere and the key help.
void draw_records_screen(Game& g);

// One frame of the delete-data screen: the confirming button while
// records_deleted is 0 (marked under the pointer), the done line once it is 1.
void draw_delete_data_screen(Game& g);

}  // namespace kokuhyo
