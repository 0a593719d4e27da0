#pragma once
// Builds WAV files byte by byte, so tests can break them in exact places.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace audio_test {

inline void put16(std::string& s, uint16_t v) {
  s += char(v & 0xff);
  s += char(v >> 8);
}
inline void put32(std::string& s, uint32_t v) {
  put16(s, uint16_t(v & 0xffff));
  put16(s, uint16_t(v >> 16));
}

// A chunk: id, declared size (the payload's unless given), payload, pad byte when odd.
inline std::string chunk(std::string_view id, std::string_view payload, int64_t declared = -1) {
  std::string s(id);
  put32(s, uint32_t(declared < 0 ? payload.size() : uint64_t(declared)));
  s += payload;
  if (payload.size() % 2) s += '\0';
  return s;
}

inline std::string fmt_payload(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string s;
  uint16_t align = uint16_t(channels * bits / 8);
  put16(s, format);
  put16(s, channels);
  put32(s, rate);
  put32(s, rate * align);
  put16(s, align);
  put16(s, bits);
  return s;
}

inline std::string samples16(const std::vector<int16_t>& samples) {
  std::string s;
  for (int16_t v : samples) put16(s, uint16_t(v));
  return s;
}

inline std::string riff(std::string_view chunks, std::string_view type = "WAVE") {
  std::string s = "RIFF";
  put32(s, uint32_t(4 + chunks.size()));
  s += type;
  s += chunks;
  return s;
}

inline std::string pcm16(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
  return riff(chunk("fmt ", fmt_payload(1, channels, rate, 16)) + chunk("data", samples16(samples)));
}

}  // namespace audio_test
