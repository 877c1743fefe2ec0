// Adds the results of both functions for 1 and returns the sum as the exit status.
int use_a(int x);
int use_b(int x);
int main() { return use_a(1) + use_b(1); }
