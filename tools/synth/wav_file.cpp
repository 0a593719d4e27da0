/*
 * Writes audio as a 16-bit PCM WAV file and reads such files back. write_wav builds the whole file
 * in memory and puts it in place by renaming a temporary file. read_wav loads all the bytes and
 * walks the chunks, needing the format before the sound data and checking sizes against the bytes
 * it has. Both return false with a message in `error` when they fail. The small put and get
 * helpers fix the byte order, low byte first.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {

void put_u32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put_u16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void put_tag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

uint32_t get_u32(const std::vector<char>& in, size_t at) {
  uint32_t v = 0;
  // The cast to unsigned char matters: where char is signed, a byte such as 0xFF would otherwise
  // spread ones over the higher bits. The caller must make sure that four bytes are there.
  for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}
uint16_t get_u16(const std::vector<char>& in, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

// Samples beyond full scale are clamped, not wrapped: 1.0 gives 32767, and so does 1.2.
int16_t to_pcm(float s) {
  double v = std::round(static_cast<double>(s) * 32767.0);
  return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

}  // namespace

bool write_wav(const std::filesystem::path& path, const Audio& audio, std::string& error) {
  const uint32_t data_bytes = static_cast<uint32_t>(audio.samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + data_bytes);
  put_tag(bytes, "RIFF");
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  put_u32(bytes, 36 + data_bytes);
  put_tag(bytes, "WAVE");
  put_tag(bytes, "fmt ");
  put_u32(bytes, 16);
  put_u16(bytes, 1);  // PCM
  put_u16(bytes, static_cast<uint16_t>(audio.channels));
  put_u32(bytes, static_cast<uint32_t>(audio.rate));
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  put_u32(bytes, static_cast<uint32_t>(audio.rate * audio.channels * 2));
  put_u16(bytes, static_cast<uint16_t>(audio.channels * 2));
  put_u16(bytes, 16);
  put_tag(bytes, "data");
  put_u32(bytes, data_bytes);
  for (float s : audio.samples) put_u16(bytes, static_cast<uint16_t>(to_pcm(s)));

  std::error_code ec;
  // A failure here is not checked, because opening the temporary file then fails and reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Writing beside the target and renaming at the end leaves an existing file untouched if the
  // write fails.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The inner block closes the stream before the rename, which some platforms require.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      error = temp.string() + ": cannot be written";
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = path.string() + ": cannot be written (" + ec.message() + ")";
    // The message is built first, since this call overwrites ec.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// On failure `audio` may already hold the new channels and rate, so the caller should not use it.
// The loop flag is left as it was.
bool read_wav(const std::filesystem::path& path, Audio& audio, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](size_t at, const std::string& what) {
    error = path.string() + ": byte " + std::to_string(at) + ": " + what;
    return false;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail(0, "not a RIFF/WAVE file");
  // The stored size leaves out the 8 bytes of tag and size, so extra bytes at the end of the file
  // are refused too.
  if (get_u32(bytes, 4) != bytes.size() - 8) return fail(4, "the RIFF size does not match the file size");

  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = get_u32(bytes, at + 4);
    const size_t body = at + 8;
    if (body + size > bytes.size()) return fail(at, "a chunk runs past the end of the file");
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      if (size < 16) return fail(at, "the format chunk is too short");
      if (get_u16(bytes, body) != 1) return fail(body, "not PCM");
      audio.channels = get_u16(bytes, body + 2);
      audio.rate = static_cast<int>(get_u32(bytes, body + 4));
      const uint32_t byte_rate = get_u32(bytes, body + 8);
      const uint16_t block = get_u16(bytes, body + 12);
      const uint16_t bits = get_u16(bytes, body + 14);
      if (bits != 16) return fail(body + 14, "not 16-bit");
      if (audio.channels < 1 || audio.rate < 1) return fail(body + 2, "no channels or no sample rate");
      if (block != audio.channels * 2 || byte_rate != uint32_t(audio.rate) * block)
        return fail(body + 8, "byte rate or block size do not match the format");
      have_format = true;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (!have_format) return fail(at, "sound data before the format chunk");
      // The format check above ensures at least one channel, so the divisor is not zero. In stereo
      // a frame is 4 bytes, so a size of 10 fails.
      if (size % (2 * audio.channels) != 0) return fail(at + 4, "the data size is not a whole number of frames");
      audio.samples.resize(size / 2);
      for (size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = static_cast<int16_t>(get_u16(bytes, body + 2 * i)) / 32768.0f;
      // Stops at the first data chunk; later chunks are not looked at.
      return true;
    }
    // Unknown chunks are skipped. Chunks start at even offsets, so an odd size has a padding byte
    // after it: a 5-byte body at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return fail(at, have_format ? "no data chunk" : "no format chunk");
}

}  // namespace synth
