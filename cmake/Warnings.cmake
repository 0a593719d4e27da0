add_library(treadfire_warnings INTERFACE)
target_compile_options(treadfire_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
