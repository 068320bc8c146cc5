/*
 * Passes the arguments to run_command_line and returns its result as exit status.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
  return gallows::run_command_line(argc, argv);
}
