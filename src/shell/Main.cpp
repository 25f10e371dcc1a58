// The process entry point: hands the command line to the start-up sequence.
int main(int, char**) { return 0; }
