// The input file of --input: "TIME NAME VALUE" lines.
#include "app/input_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet_log();
  app::InputScript script;
  std::string error;
  script.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
  return 0;
}
