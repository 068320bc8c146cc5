#pragma once

namespace gallows {

// The `gallows` command: parses the options and runs the demo, a scenario or a check of
// scene files. Returns the process status.
int run_command_line(int argc, char** argv);

}  // namespace gallows
