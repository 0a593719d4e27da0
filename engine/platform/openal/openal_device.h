#pragma once
// The process's sound device, through OpenAL Soft. The platform opens it when it is not
// headless; every audio system then plays through it (running ones switch at their next
// update). Without it, audio systems use the null output. No OpenAL header leaks from here.
#include <string>

namespace engine {

// Opens the default device (ALSOFT_DRIVERS picks OpenAL Soft's backends, "null" included).
// False, with one log line, when no device can be opened: play goes on silently.
bool open_audio_device();
// Back to the null output. Close after the runtimes that played through it have ended.
void close_audio_device();
bool audio_device_open();
// The device's name as OpenAL reports it; empty when none is open.
std::string audio_device_name();

}  // namespace engine
