// The process entry point: hands the command line to the start-up sequence.
#include "shell/Startup.h"

int main(int argc, char** argv) { return RunOrlanvis(argc, argv); }
