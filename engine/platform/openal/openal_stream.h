#pragma once
// A streamed clip on one OpenAL source: a few small buffers queued on the source and refilled
// from the Ogg decoder as they finish playing, looping by going back to the start of the file.
// Only openal_backend.cpp uses it; the AL context must be current for every call.
#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class OggStream;

class OpenAlStream {
 public:
  // Enough queued sound to ride over a slow frame or a scene load: 8 buffers of 1/8 s.
  static constexpr int kBuffers = 8;
  static constexpr int kBuffersPerSecond = 8;

  OpenAlStream();
  ~OpenAlStream();
  OpenAlStream(OpenAlStream&&) noexcept;
  OpenAlStream& operator=(OpenAlStream&&) noexcept;

  bool active() const { return decoder_ != nullptr; }
  // Opens the clip's file at that offset (seconds) and starts the source; false when the file
  // cannot be decoded (said once per file) or a one-shot's offset is past its end.
  bool start(ALuint source, const AudioClip& clip, double offset_seconds, bool loop);
  // Unqueues the buffers that played, decodes into them and queues them again; restarts a
  // source that ran dry before its stream ended. Call often (every frame).
  void refill(ALuint source);
  // Stops the source, empties its queue and closes the decoder.
  void stop(ALuint source);
  bool seek(ALuint source, double offset_seconds);
  void set_loop(bool loop);
  bool loop() const { return loop_; }
  // True once a one-shot stream has played to its end.
  bool finished(ALuint source) const;
  // Seconds into the clip.
  double position(ALuint source) const;
  // Frees the buffers; only while the context that made them is current.
  void delete_buffers();

 private:
  struct Queued {
    ALuint buffer = 0;
    std::size_t start = 0;   // the clip frame its first sample is
    std::size_t frames = 0;
  };
  bool fill_queue(ALuint source);
  std::size_t decode(std::size_t frames);
  void clear_queue(ALuint source);

  const AudioClip* clip_ = nullptr;
  std::unique_ptr<OggStream> decoder_;
  std::vector<ALuint> buffers_;  // made at the first start, kept for the source's life
  std::vector<ALuint> free_;
  std::vector<Queued> queue_;    // in play order
  std::vector<int16_t> scratch_;
  std::size_t next_frame_ = 0;   // the decoder's position
  std::size_t buffer_frames_ = 0;
  bool loop_ = false;
  bool ended_ = false;           // a one-shot's decoder reached the end
};

}  // namespace engine
