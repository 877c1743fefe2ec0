// Runs decide and then reset on one variable; reset comes last and sets x to 0, so main returns 0.
void decide(int& x);
void reset(int& x);
int main() {
  int x = 1;
  decide(x);
  reset(x);
  return x;
}
