/*
 * Turns the bytes of a RIFF/WAVE file into an AudioClip of 16-bit samples. load_wav reads the file
 * from disk and hands the bytes to read_wav, which runs a temporary WavParser over them. The
 * parser walks the chunks in file order, keeps the format from 'fmt ' and decodes at the first
 * 'data' chunk. A refusal writes its message into the caller's error string and comes back as an
 * empty optional.
 */
#include "engine/audio/wav_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/io/read_file.h"

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;

// Does no bounds check: the caller makes sure at + 1 lies inside b. The uint8_t casts matter where
// char is signed; without them a low byte of 0xFF would widen to -1 and swamp the high byte.
uint16_t u16(std::string_view b, std::size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
// Bytes are widened to uint32_t before the shift, because a top byte of 0x80 or more shifted by 24
// does not fit a signed int.
uint32_t u32(std::string_view b, std::size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

// A chunk id as a person reads it; bytes outside printable ASCII are shown as '?'.
std::string printable_id(std::string_view id) {
  std::string s;
  for (char c : id) s += (c >= 0x20 && c < 0x7f) ? c : '?';
  return s;
}

std::string format_name(uint16_t tag) {
  switch (tag) {
    case 2: return "ADPCM";
    case kFormatFloat: return "IEEE float";
    case 6: return "A-law";
    case 7: return "mu-law";
    case 0x55: return "MP3";
    default: return "format tag " + std::to_string(tag);
  }
}

struct Format {
  int channels = 0;
  int sample_rate = 0;
  int bits = 0;
};

// Holds a view and references, no copies, so it must not outlive the arguments of read_wav.
class WavParser {
 public:
  WavParser(std::string_view bytes, const std::string& file, std::string& error)
      : b_(bytes), file_(file), error_(error) {}

  std::optional<AudioClip> parse(const std::string& name) {
    if (b_.size() < 12) return fail("header", "not a WAV file (" + std::to_string(b_.size()) + " bytes, too short for a RIFF header)");
    if (b_.substr(0, 4) != "RIFF") {
      if (b_.substr(0, 4) == "RIFX" || b_.substr(0, 4) == "RF64")
        return fail("header", "'" + std::string(b_.substr(0, 4)) + "' files are not supported; expected a little-endian 'RIFF' WAV");
      return fail("header", "not a WAV file (no 'RIFF' at the start)");
    }
    if (b_.substr(8, 4) != "WAVE")
      return fail("header", "not a WAV file (RIFF type '" + printable_id(b_.substr(8, 4)) + "', expected 'WAVE')");

    std::optional<Format> format;
    std::size_t at = 12;
    while (true) {
      // An odd-sized last chunk without its pad byte leaves at one past the end; that counts as a
      // normal end, while 1 to 7 leftover bytes are a cut-off header.
      if (at + 8 > b_.size()) {
        if (at < b_.size()) return fail(place_at(at), "truncated: a chunk header is cut off");
        if (!format) return fail("header", "no 'fmt ' chunk");
        return fail("header", "no 'data' chunk");
      }
      std::string_view id = b_.substr(at, 4);
      uint32_t size = u32(b_, at + 4);
      std::size_t body = at + 8;
      std::size_t available = b_.size() - body;
      std::string place = "'" + printable_id(id) + "' chunk at byte " + std::to_string(at);
      if (id == "fmt ") {
        if (size > available) return fail(place, "truncated: declares " + std::to_string(size) + " bytes, " + std::to_string(available) + " follow");
        // A later 'fmt ' chunk ahead of the samples replaces an earlier one. When nothing comes
        // back, read_format has already written the error.
        format = read_format(b_.substr(body, size), place);
        if (!format) return std::nullopt;
      } else if (id == "data") {
        if (!format) return fail(place, "comes before the 'fmt ' chunk, so its samples cannot be read");
        if (size > available) return fail(place, "truncated: declares " + std::to_string(size) + " bytes of samples, " + std::to_string(available) + " follow");
        // Parsing ends here, so chunks after the samples are not looked at, truncated or not.
        return decode(*format, b_.substr(body, size), name);
      } else if (size > available) {
        return fail(place, "truncated: declares " + std::to_string(size) + " bytes, " + std::to_string(available) + " follow");
      }
      // The pad byte is not counted in size: a 5-byte chunk at 12 has its body at 20 and the next
      // header at 26, not 25.
      at = body + size + (size & 1);  // chunks are padded to an even length
    }
  }

 private:
  // The empty result lets parse return this call directly; read_format has another return type, so
  // it drops the value and returns its own nullopt.
  std::optional<AudioClip> fail(const std::string& place, const std::string& problem) {
    error_ = file_ + ": " + place + ": " + problem;
    return std::nullopt;
  }
  static std::string place_at(std::size_t at) { return "byte " + std::to_string(at); }

  std::optional<Format> read_format(std::string_view f, const std::string& place) {
    if (f.size() < 16) {
      fail(place, "is " + std::to_string(f.size()) + " bytes, expected at least 16");
      return std::nullopt;
    }
    uint16_t tag = u16(f, 0);
    if (tag == kFormatExtensible) {
      // The real format is the first two bytes of the sub-format GUID.
      if (f.size() < 40) {
        fail(place, "extensible format is " + std::to_string(f.size()) + " bytes, expected 40");
        return std::nullopt;
      }
      tag = u16(f, 24);
    }
    Format out;
    out.channels = u16(f, 2);
    uint32_t rate = u32(f, 4);
    uint16_t block_align = u16(f, 12);
    out.bits = u16(f, 14);
    // Checked before the bit depth so that 32-bit float, for example, is reported as float and not
    // as an unsupported sample size.
    if (tag != kFormatPcm) {
      fail(place, format_name(tag) + " samples are not supported; expected 8- or 16-bit integer PCM");
      return std::nullopt;
    }
    if (out.bits != 8 && out.bits != 16) {
      fail(place, std::to_string(out.bits) + "-bit samples are not supported; expected 8 or 16 bits");
      return std::nullopt;
    }
    if (out.channels != 1 && out.channels != 2) {
      fail(place, std::to_string(out.channels) + " channels; expected 1 (mono) or 2 (stereo)");
      return std::nullopt;
    }
    // Compared while still unsigned: a rate above INT_MAX could turn negative as an int and pass
    // under the limit.
    if (rate == 0 || rate > uint32_t(kMaxSampleRate)) {
      fail(place, "sample rate " + std::to_string(rate) + " Hz; expected 1 to " + std::to_string(kMaxSampleRate));
      return std::nullopt;
    }
    out.sample_rate = int(rate);
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes per frame; decode relies on samples being packed
    // this tightly.
    int frame_bytes = out.channels * out.bits / 8;
    if (block_align != frame_bytes) {
      fail(place, "block align " + std::to_string(block_align) + " does not match " + std::to_string(out.channels) +
                      " channel(s) of " + std::to_string(out.bits) + " bits (" + std::to_string(frame_bytes) + ")");
      return std::nullopt;
    }
    return out;
  }

  static std::optional<AudioClip> decode(const Format& f, std::string_view data, const std::string& name) {
    std::vector<int16_t> samples;
    if (f.bits == 16) {
      // The division drops an odd last byte: 5 bytes give 2 samples.
      samples.resize(data.size() / 2);
      // WAV samples are little-endian, as the machines we run on: one copy of the whole block.
      if constexpr (std::endian::native == std::endian::little) {
        // An empty vector may return a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!samples.empty()) std::memcpy(samples.data(), data.data(), samples.size() * 2);
      }
      else
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(u16(data, i * 2));
    } else {
      samples.resize(data.size());
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((int(uint8_t(data[i])) - 128) * 256);
    }
    return AudioClip(name, f.sample_rate, f.channels, std::move(samples));
  }

  std::string_view b_;
  const std::string& file_;
  std::string& error_;
};

}  // namespace

std::optional<AudioClip> read_wav(std::string_view bytes, const std::string& file, const std::string& name,
                                  std::string& error) {
  return WavParser(bytes, file, error).parse(name);
}

std::optional<AudioClip> load_wav(const std::string& file, const std::string& name, std::string& error) {
  std::string bytes, why;
  if (!read_regular_file(file, bytes, why)) {
    error = file + ": cannot be opened (" + why + ")";
    return std::nullopt;
  }
  return read_wav(bytes, file, name, error);
}

std::optional<AudioClip> load_wav(const std::string& file, std::string& error) {
  return load_wav(file, std::filesystem::path(file).stem().string(), error);
}

}  // namespace engine
