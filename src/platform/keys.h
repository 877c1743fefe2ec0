// The keys the game reacts to; every other key is Other.
#pragma once

namespace kokuhyo {

enum class Key { Enter, Escape, Left, Right, Up, Down, Z, X, C, V, Other };

}  // namespace kokuhyo
