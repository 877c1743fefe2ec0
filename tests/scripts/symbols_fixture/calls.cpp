// The table's action.
void take(int& x) { x = 0; }
void reset(int& x) { take(x); }
