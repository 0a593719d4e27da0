#include "engine/audio/ogg_headers.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t kPageHeader = 27;
// A comment header is a few hundred bytes. These bounds keep what the decoder allocates for it
// well inside its first memory block: it cannot clean up after running out there.
constexpr std::size_t kMaxCommentPacket = std::size_t(64) << 10;
constexpr uint32_t kMaxComments = 1024;

uint32_t le32(std::string_view b, std::size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

enum class Packet { kComplete, kCutShort, kTooLong };

// The second packet of the stream (the comment header), reassembled from its pages' segments.
Packet second_packet(std::string_view head, std::string& packet) {
  int packet_index = 0;
  std::size_t at = 0;
  packet.clear();
  while (at + kPageHeader <= head.size() && head.substr(at, 4) == "OggS") {
    const std::size_t segments = uint8_t(head[at + 26]);
    std::size_t body = at + kPageHeader + segments;
    if (body > head.size()) return Packet::kCutShort;
    for (std::size_t s = 0; s < segments; ++s) {
      const std::size_t length = uint8_t(head[at + kPageHeader + s]);
      if (body + length > head.size()) return Packet::kCutShort;
      if (packet_index == 1) {
        if (packet.size() + length > kMaxCommentPacket) return Packet::kTooLong;
        packet.append(head.substr(body, length));
      }
      body += length;
      if (length < 255) {
        if (packet_index == 1) return Packet::kComplete;
        ++packet_index;
      }
    }
    at = body;
  }
  return Packet::kCutShort;
}

}  // namespace

std::string check_vorbis_comment_lengths(std::string_view head) {
  // Not Ogg at all: the decoder says so.
  if (head.substr(0, 4) != "OggS") return "";
  std::string p;
  switch (second_packet(head, p)) {
    case Packet::kComplete: break;
    case Packet::kCutShort: return "is truncated (its headers end early)";
    case Packet::kTooLong: return "has a Vorbis comment header over " + std::to_string(kMaxCommentPacket >> 10) + " KB";
  }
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
  if (count > kMaxComments) return "has " + std::to_string(count) + " Vorbis comments (at most " + std::to_string(kMaxComments) + ")";
  if (count > (p.size() - at) / 4)
    return "broken Vorbis comment header (" + std::to_string(count) + " comments in " + std::to_string(p.size() - at) +
           " bytes)";
  for (uint32_t i = 0; i < count; ++i)
    if (!length_fits("a comment", problem)) return problem;
  return "";
}

}  // namespace engine
