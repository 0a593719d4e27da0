/*
 * Plays a long clip through a small ring of OpenAL buffers. start() opens the decoder and leaves
 * the rest to seek(), which empties the queue, places the decoder, fills the buffers and starts
 * the source. From then on refill() moves played buffers from queue_ to free_, and fill_queue()
 * decodes into them and queues them again. queue_ mirrors the source's own queue in the same
 * order, which is what lets position() turn a queue offset into a place in the clip.
 */
#include "engine/platform/openal/openal_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_vorbis.h"
#include "engine/core/log.h"

namespace engine {

// Defined here because the header only declares OggStream, and unique_ptr needs the full type to
// destroy it. Destruction frees no OpenAL buffers; delete_buffers() must be called for that.
OpenAlStream::OpenAlStream() = default;
OpenAlStream::~OpenAlStream() = default;
OpenAlStream::OpenAlStream(OpenAlStream&&) noexcept = default;
OpenAlStream& OpenAlStream::operator=(OpenAlStream&&) noexcept = default;

bool OpenAlStream::start(ALuint source, const AudioClip& clip, double offset_seconds, bool loop) {
  stop(source);
  std::string error;
  auto decoder = OggStream::open_file(clip.stream_file(), error);
  if (!decoder) {
    log_once("audio-stream:" + clip.stream_file(), "audio: " + error);
    return false;
  }
  if (buffers_.empty()) {
    buffers_.resize(kBuffers);
    alGetError();
    alGenBuffers(kBuffers, buffers_.data());
    if (alGetError() != AL_NO_ERROR) {
      // Left empty, so the next start tries again.
      buffers_.clear();
      log_once("audio-stream-buffers", "audio: OpenAL gave no buffers to stream music into");
      return false;
    }
  }
  clip_ = &clip;
  decoder_ = std::move(decoder);
  loop_ = loop;
  // At 44100 Hz this is 5512 frames, an eighth of a second; the floor of 256 matters only for
  // rates below 2048 Hz.
  buffer_frames_ = std::max<std::size_t>(256, std::size_t(clip.sample_rate() / kBuffersPerSecond));
  scratch_.resize(buffer_frames_ * std::size_t(clip.channels()));
  if (!seek(source, offset_seconds)) {
    stop(source);
    return false;
  }
  return true;
}

void OpenAlStream::clear_queue(ALuint source) {
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // a stopped source lets go of its whole queue
  queue_.clear();
  // With the source emptied, every buffer can be filled again.
  free_ = buffers_;
}

void OpenAlStream::stop(ALuint source) {
  if (!decoder_) return;
  clear_queue(source);
  decoder_.reset();
  clip_ = nullptr;
  ended_ = false;
}

bool OpenAlStream::seek(ALuint source, double offset_seconds) {
  if (!decoder_) return false;
  ALint state = AL_STOPPED;
  // Read before clear_queue stops the source, so that a paused stream can be paused again at its
  // new place.
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  clear_queue(source);
  const std::size_t frames = clip_->frames();
  std::size_t frame = 0;
  // 2.5 seconds at 44100 Hz is frame 110250. At or past the last frame a loop starts over and a
  // one-shot fails, leaving the queue empty for the caller to stop.
  if (std::isfinite(offset_seconds) && offset_seconds > 0) frame = std::size_t(offset_seconds * clip_->sample_rate());
  if (frame >= frames) {
    if (!loop_) return false;
    frame = 0;
  }
  if (!decoder_->seek(frame)) frame = decoder_->seek(0) ? 0 : frames;
  next_frame_ = frame;
  ended_ = false;
  if (!fill_queue(source)) return false;
  alSourcePlay(source);
  // Pausing has no effect on a stopped source, so it has to be played first.
  if (state == AL_PAUSED) alSourcePause(source);
  return true;
}

// Decodes into scratch_, going round to the start for a loop; sets ended_ at a one-shot's end.
std::size_t OpenAlStream::decode(std::size_t frames) {
  std::size_t got = 0;
  bool rewound = false;
  while (got < frames && !ended_) {
    // A loop can cross the seam inside one buffer: with 5512 frames wanted and 2000 left in the
    // file, the first read gives 2000 and, after the rewind, the next is asked for 3512.
    std::size_t n = decoder_->read(scratch_.data() + got * std::size_t(clip_->channels()), frames - got);
    got += n;
    next_frame_ += n;
    if (got == frames) break;
    // The end of the file, or a decoding error: a loop goes round once, a broken file ends.
    if (!loop_ || (n == 0 && rewound) || !decoder_->seek(0)) {
      ended_ = true;
      break;
    }
    // Set only when the read gave nothing. A second empty read right after the rewind then ends
    // the stream instead of looping here forever.
    rewound = n == 0;
    next_frame_ = 0;
  }
  return got;
}

bool OpenAlStream::fill_queue(ALuint source) {
  const ALenum format = clip_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  while (!free_.empty() && !ended_) {
    // Noted before decode() moves next_frame_. A decoder standing at the end is about to wrap, so
    // the buffer's first sample will be frame 0.
    const std::size_t start = next_frame_ >= clip_->frames() ? 0 : next_frame_;
    std::size_t frames = decode(buffer_frames_);
    if (frames == 0) break;
    ALuint buffer = free_.back();
    free_.pop_back();
    alBufferData(buffer, format, scratch_.data(), ALsizei(frames * std::size_t(clip_->channels()) * sizeof(int16_t)),
                 ALsizei(clip_->sample_rate()));
    alSourceQueueBuffers(source, 1, &buffer);
    queue_.push_back({buffer, start, frames});
  }
  return !queue_.empty();
}

void OpenAlStream::refill(ALuint source) {
  if (!decoder_) return;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  // OpenAL hands back the oldest buffer first, so dropping the front of queue_ keeps both in step.
  for (; processed > 0 && !queue_.empty(); --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    queue_.erase(queue_.begin());
    free_.push_back(buffer);
  }
  fill_queue(source);
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Ran dry (a long frame): carry on from where the queue is now.
  if (state == AL_STOPPED && !queue_.empty()) alSourcePlay(source);
}

void OpenAlStream::set_loop(bool loop) {
  loop_ = loop;
  // The decoder may have reached the end while its last buffers still play. Rewinding it lets the
  // next refill queue the start of the clip behind them.
  if (loop && ended_ && decoder_ && decoder_->seek(0)) {
    ended_ = false;
    next_frame_ = 0;
  }
}

bool OpenAlStream::finished(ALuint source) const {
  if (!decoder_) return true;
  // The decoder ends before the sound does, so the source must also have stopped with its whole
  // queue played.
  if (!ended_) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_STOPPED) return false;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  return std::size_t(processed) >= queue_.size();
}

double OpenAlStream::position(ALuint source) const {
  if (!decoder_ || queue_.empty() || clip_->frames() == 0) return 0.0;
  ALint offset = 0;
  // The offset counts from the front of the queue, including played buffers not yet taken off, so
  // the loop subtracts whole buffers until it falls inside one.
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  std::size_t left = std::size_t(std::max(offset, 0));
  std::size_t frame = queue_.back().start + queue_.back().frames;
  for (const Queued& q : queue_) {
    if (left < q.frames) {
      frame = q.start + left;
      break;
    }
    left -= q.frames;
  }
  // A buffer across the loop seam runs past the clip's end: in a clip of 10000 frames, start 9800
  // plus 500 is 10300, which wraps to 300.
  return double(frame % clip_->frames()) / clip_->sample_rate();
}

void OpenAlStream::delete_buffers() {
  // The source must have let go of these buffers already; the backend's destructor detaches them
  // first.
  if (!buffers_.empty()) alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
  buffers_.clear();
  free_.clear();
  queue_.clear();
  decoder_.reset();
}

}  // namespace engine
