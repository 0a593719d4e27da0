#include "engine/audio/ogg_vorbis.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/audio/ogg_headers.h"
#include "engine/io/read_file.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

constexpr int kMaxOggSampleRate = 384000;
// A stream longer than this (more than three hours at 48 kHz) is taken as a broken length.
constexpr std::size_t kMaxFrames = std::size_t(1) << 29;

std::string describe(int code) {
  switch (code) {
    case VORBIS_outofmem: return "not enough memory to decode it";
    case VORBIS_feature_not_supported: return "uses a Vorbis feature the decoder lacks (floor 0)";
    case VORBIS_too_many_channels: return "has too many channels";
    case VORBIS_file_open_failure: return "cannot be opened";
    case VORBIS_unexpected_eof: return "is truncated";
    case VORBIS_invalid_setup: return "has a broken Vorbis setup header";
    case VORBIS_invalid_stream: return "is not a valid Vorbis stream";
    case VORBIS_missing_capture_pattern: return "is not an Ogg file (no 'OggS' page)";
    case VORBIS_invalid_stream_structure_version: return "has an unknown Ogg page version";
    case VORBIS_continued_packet_flag_invalid: return "has a broken Ogg page (continued packet)";
    case VORBIS_incorrect_stream_serial_number: return "mixes Ogg streams";
    case VORBIS_invalid_first_page: return "does not start with a Vorbis header page";
    case VORBIS_bad_packet_type: return "has a broken Vorbis header packet";
    case VORBIS_cant_find_last_page: return "has no last page, so its length is unknown";
    case VORBIS_seek_failed: return "cannot be searched for its length";
    case VORBIS_ogg_skeleton_not_supported: return "is an Ogg Skeleton stream, not Vorbis";
    default: return "cannot be decoded (stb_vorbis error " + std::to_string(code) + ")";
  }
}

}  // namespace

std::unique_ptr<OggStream> OggStream::finish_open(stb_vorbis* v, int code, const std::string& file,
                                                  std::string& error) {
  if (!v) {
    error = file + ": " + describe(code);
    return nullptr;
  }
  std::unique_ptr<OggStream> s(new OggStream());
  s->v_ = v;
  stb_vorbis_info info = stb_vorbis_get_info(v);
  s->sample_rate_ = int(info.sample_rate);
  s->channels_ = info.channels;
  if (s->channels_ != 1 && s->channels_ != 2) {
    error = file + ": " + std::to_string(s->channels_) + " channels; expected 1 (mono) or 2 (stereo)";
    return nullptr;
  }
  if (s->sample_rate_ <= 0 || s->sample_rate_ > kMaxOggSampleRate) {
    error = file + ": sample rate " + std::to_string(info.sample_rate) + " Hz; expected 1 to " +
            std::to_string(kMaxOggSampleRate);
    return nullptr;
  }
  unsigned length = stb_vorbis_stream_length_in_samples(v);
  if (length == 0 || length == UINT_MAX || std::size_t(length) > kMaxFrames) {
    int why = stb_vorbis_get_error(v);
    error = file + ": " + (length == 0 && why != 0 ? describe(why) : "has no usable length (" + std::to_string(length) + " frames)");
    return nullptr;
  }
  s->frames_ = length;
  if (!stb_vorbis_seek_start(v)) {
    error = file + ": " + describe(stb_vorbis_get_error(v));
    return nullptr;
  }
  return s;
}

// The decoder takes all its memory from one block we own: its error paths then cannot leak,
// and a playing track's cost is known. A stream whose setup needs more is opened again in a
// larger block, up to a bound that hostile files cannot push past.
constexpr std::size_t kFirstArena = std::size_t(256) << 10;
constexpr std::size_t kLargestArena = std::size_t(16) << 20;


template <class Open>
std::unique_ptr<OggStream> OggStream::open_with_arena(Open open, const std::string& file, std::string& error) {
  for (std::size_t size = kFirstArena;; size *= 4) {
    // Zeroed: after a failed setup the decoder walks what it had allocated, set or not.
    auto arena = std::make_unique<char[]>(size);
    stb_vorbis_alloc alloc{arena.get(), int(size)};
    int code = 0;
    stb_vorbis* v = open(&alloc, &code);
    if (!v && code == VORBIS_outofmem && size < kLargestArena) continue;
    auto stream = finish_open(v, code, file, error);  // closes a decoder it refuses
    if (stream) stream->arena_ = std::move(arena);
    return stream;
  }
}

std::unique_ptr<OggStream> OggStream::open_file(const std::string& file, std::string& error) {
  // Checked whole (one bulk read, half a megabyte for a track), then decoded from the file as it
  // plays, so only the decoder stays in memory.
  std::string bytes, why;
  if (!read_regular_file(file, bytes, why)) {
    error = file + ": cannot be opened (" + why + ")";
    return nullptr;
  }
  if (std::string problem = check_vorbis_comment_lengths(bytes); !problem.empty()) {
    error = file + ": " + problem;
    return nullptr;
  }
  return open_with_arena(
      [&](const stb_vorbis_alloc* alloc, int* code) { return stb_vorbis_open_filename(file.c_str(), code, alloc); },
      file, error);
}

std::unique_ptr<OggStream> OggStream::open_memory(std::string_view bytes, const std::string& file, std::string& error) {
  if (bytes.size() > std::size_t(INT_MAX)) {
    error = file + ": too large";
    return nullptr;
  }
  if (std::string problem = check_vorbis_comment_lengths(bytes); !problem.empty()) {
    error = file + ": " + problem;
    return nullptr;
  }
  return open_with_arena(
      [&](const stb_vorbis_alloc* alloc, int* code) {
        return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), code,
                                      alloc);
      },
      file, error);
}

OggStream::~OggStream() {
  if (v_) stb_vorbis_close(v_);
}

std::size_t OggStream::read(int16_t* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t want = std::min<std::size_t>(frames - done, std::size_t(INT_MAX / 4));
    int got = stb_vorbis_get_samples_short_interleaved(v_, channels_, out + done * std::size_t(channels_),
                                                       int(want * std::size_t(channels_)));
    if (got <= 0) break;
    done += std::size_t(got);
  }
  return done;
}

bool OggStream::seek(std::size_t frame) {
  if (frame == 0) return stb_vorbis_seek_start(v_) != 0;
  if (frame >= frames_) frame = frames_ - 1;
  return stb_vorbis_seek(v_, unsigned(frame)) != 0;
}

std::optional<AudioClip> probe_ogg(const std::string& file, const std::string& name, std::string& error) {
  // One bulk read: finding the last page through the decoder's file reading goes byte by byte.
  std::string bytes, why;
  if (!read_regular_file(file, bytes, why)) {
    error = file + ": cannot be opened (" + why + ")";
    return std::nullopt;
  }
  auto stream = OggStream::open_memory(bytes, file, error);
  if (!stream) return std::nullopt;
  return AudioClip::streamed(name, file, stream->sample_rate(), stream->channels(), stream->frames());
}

std::optional<AudioClip> read_ogg(std::string_view bytes, const std::string& file, const std::string& name,
                                  std::string& error) {
  auto stream = OggStream::open_memory(bytes, file, error);
  if (!stream) return std::nullopt;
  // Grown as it decodes: the length in the last page is only a claim.
  const std::size_t ch = std::size_t(stream->channels());
  std::vector<int16_t> samples;
  std::size_t got = 0;
  constexpr std::size_t kChunk = 4096;
  while (got < stream->frames()) {
    samples.resize((got + kChunk) * ch);
    std::size_t n = stream->read(samples.data() + got * ch, std::min(kChunk, stream->frames() - got));
    got += n;
    if (n == 0) break;
  }
  samples.resize(got * ch);
  if (got < stream->frames()) {
    error = file + ": " + describe(VORBIS_unexpected_eof) + " (" + std::to_string(got) + " of " +
            std::to_string(stream->frames()) + " frames decode)";
    return std::nullopt;
  }
  return AudioClip(name, stream->sample_rate(), stream->channels(), std::move(samples));
}

}  // namespace engine
