// The floor for any run: a process that starts and ends.
int main() { return 0; }
