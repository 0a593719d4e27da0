#include "engine/audio/ogg_headers.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t kPageHeader = 27;
// A comment header is a few hundred bytes; beyond this the file is not worth decoding.
constexpr std::size_t kMaxCommentPacket = std::size_t(1) << 24;

uint32_t le32(std::string_view b, std::size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

// The second packet of the stream (the comment header), reassembled from its pages' segments;
// false when head ends (or stops being Ogg) first.
bool second_packet(std::string_view head, std::string& packet) {
  int packet_index = 0;
  std::size_t at = 0;
  packet.clear();
  while (at + kPageHeader <= head.size() && head.substr(at, 4) == "OggS") {
    const std::size_t segments = uint8_t(head[at + 26]);
    std::size_t body = at + kPageHeader + segments;
    if (body > head.size()) return false;
    for (std::size_t s = 0; s < segments; ++s) {
      const std::size_t length = uint8_t(head[at + kPageHeader + s]);
      if (body + length > head.size()) return false;
      if (packet_index == 1) {
        if (packet.size() + length > kMaxCommentPacket) return true;  // judged as is: too long
        packet.append(head.substr(body, length));
      }
      body += length;
      if (length < 255) {
        if (packet_index == 1) return true;
        ++packet_index;
      }
    }
    at = body;
  }
  return false;
}

}  // namespace

std::string check_vorbis_comment_lengths(std::string_view head) {
  std::string p;
  if (!second_packet(head, p)) return "";
  if (p.size() < 7 || p[0] != 3 || p.substr(1, 6) != "vorbis") return "";  // not a comment header: the decoder says so
  std::size_t at = 7;
  auto length_fits = [&](const char* what, std::string& problem) {
    if (at + 4 > p.size()) {
      problem = std::string("broken Vorbis comment header (") + what + " cut off)";
      return false;
    }
    const uint32_t n = le32(p, at);
    at += 4;
    if (n > p.size() - at) {
      problem = "broken Vorbis comment header (" + std::string(what) + " of " + std::to_string(n) + " bytes, " +
                std::to_string(p.size() - at) + " left in the header)";
      return false;
    }
    at += n;
    return true;
  };
  std::string problem;
  if (!length_fits("vendor text", problem)) return problem;
  if (at + 4 > p.size()) return "broken Vorbis comment header (comment count cut off)";
  const uint32_t count = le32(p, at);
  at += 4;
  if (count > (p.size() - at) / 4)
    return "broken Vorbis comment header (" + std::to_string(count) + " comments in " + std::to_string(p.size() - at) +
           " bytes)";
  for (uint32_t i = 0; i < count; ++i)
    if (!length_fits("a comment", problem)) return problem;
  return "";
}

}  // namespace engine
