// Entry point of every test binary. GTK+ is not initialised here: the GUI
// fixture does that for the tests that need a display, so that listing and
// running the pure tests needs no X server.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
