// Every harness runs its input thousands of times a second; the engine's console log would
// drown libFuzzer's own report, so it is switched off before the first input.
#include "platform/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gallows::log::set_console(false);
  return 0;
}
