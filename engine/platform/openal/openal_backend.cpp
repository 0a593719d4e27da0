/*
 * Plays clips on a fixed set of OpenAL sources. A voice number indexes sources_, streams_ and
 * voice_lengths_ alike, and create_buffer hands out indexes into buffers_ that start() takes.
 * Short clips are uploaded once and attached to a source whole, while streamed ones go through the
 * voice's OpenAlStream, which needs advance() called regularly to keep its queue filled. Play
 * state, gain and pitch are not stored here but read back from OpenAL, with the stream consulted
 * where the source alone would give the wrong answer.
 */
#include "engine/platform/openal/openal_backend.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/platform/openal/openal_device.h"
#include "engine/platform/openal/openal_stream.h"

namespace engine {

namespace {

constexpr int kWantedVoices = kDefaultVoiceCount;

class OpenAlBackend : public AudioBackend {
 public:
  OpenAlBackend() : generation_(openal_device_generation()) {
    // Clears any older error, so that the checks in the loop see only their own calls.
    alGetError();
    for (int i = 0; i < kWantedVoices; ++i) {
      ALuint s = 0;
      alGenSources(1, &s);
      if (alGetError() != AL_NO_ERROR) break;  // the device has fewer sources to give
      // Placed relative to the listener, at distance zero and without rolloff, a source is heard
      // at its plain gain.
      alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(s, AL_POSITION, 0, 0, 0);
      alSourcef(s, AL_ROLLOFF_FACTOR, 0);
      sources_.push_back(s);
    }
    streams_.resize(sources_.size());
  }

  ~OpenAlBackend() override {
    // Names from an older context could belong to other objects in the present one, so nothing may
    // be deleted after the generation has changed.
    if (generation_ != openal_device_generation()) return;  // its context is gone with its objects
    // OpenAL refuses to delete a buffer that a source still holds, so every source is stopped and
    // emptied before the stream and clip buffers go.
    for (ALuint s : sources_) {
      alSourceStop(s);
      alSourcei(s, AL_BUFFER, 0);
    }
    for (auto& stream : streams_) stream.delete_buffers();
    if (!sources_.empty()) alDeleteSources(ALsizei(sources_.size()), sources_.data());
    for (auto& b : buffers_)
      if (b.name) alDeleteBuffers(1, &b.name);
  }

  std::string name() const override { return "OpenAL Soft (" + audio_device_name() + ")"; }
  bool has_device() const override { return true; }
  int voice_count() const override { return int(sources_.size()); }

  int create_buffer(const AudioClip& clip) override {
    Buffer b;
    b.length = clip.length();
    if (clip.streamed()) {
      // Only the address is kept: a streamed clip must stay alive and in place for as long as its
      // index may be started or is playing.
      b.stream = &clip;
    } else if (clip.frames() > 0) {
      alGetError();
      alGenBuffers(1, &b.name);
      // A failed upload gives -1, which start() takes as nothing to play. An empty clip still gets
      // a valid index, with name 0.
      if (alGetError() != AL_NO_ERROR) return -1;
      ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
      alBufferData(b.name, format, clip.samples().data(), ALsizei(clip.samples().size() * sizeof(int16_t)),
                   ALsizei(clip.sample_rate()));
      if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b.name);
        return -1;
      }
    }
    buffers_.push_back(b);
    return int(buffers_.size()) - 1;
  }

  void start(int voice, int buffer, const VoiceParams& params, double offset_seconds) override {
    if (!valid(voice)) return;
    ALuint s = sources_[std::size_t(voice)];
    // Stopping comes before the buffer check, so a bad index still silences the voice. It is also
    // needed for what follows, since OpenAL does not let the buffer of a playing source be
    // changed.
    stop(voice);
    if (buffer < 0 || buffer >= int(buffers_.size())) return;
    const Buffer& b = buffers_[std::size_t(buffer)];
    voice_lengths_[std::size_t(voice)] = b.length;
    if (b.stream) {
      // The first call sets gain and pitch before any sound comes out. The stream is not active
      // yet at that point, so a loop also switches AL_LOOPING on; the second call, with the stream
      // active, switches it off again.
      set_params(voice, params);
      if (streams_[std::size_t(voice)].start(s, *b.stream, offset_seconds, params.loop)) set_params(voice, params);
      return;
    }
    if (b.name == 0) return;
    alSourcei(s, AL_BUFFER, ALint(b.name));
    set_params(voice, params);
    double offset = clamp_offset(voice, offset_seconds, params.loop);
    if (offset < 0) return;
    if (offset > 0) alSourcef(s, AL_SEC_OFFSET, float(offset));
    alSourcePlay(s);
  }

  void set_params(int voice, const VoiceParams& params) override {
    if (!valid(voice)) return;
    ALuint s = sources_[std::size_t(voice)];
    alSourcef(s, AL_GAIN, params.gain);
    alSourcef(s, AL_PITCH, params.pitch);
    OpenAlStream& stream = streams_[std::size_t(voice)];
    // A streamed source loops by going back in its file; looping its queue would replay it.
    stream.set_loop(params.loop);
    alSourcei(s, AL_LOOPING, params.loop && !stream.active() ? AL_TRUE : AL_FALSE);
  }

  void pause(int voice) override {
    if (valid(voice) && state(voice) == VoiceState::Playing) alSourcePause(sources_[std::size_t(voice)]);
  }

  void resume(int voice) override {
    // alSourcePlay would restart a playing source from its beginning and replay a stopped one, so
    // only a paused voice gets through.
    if (valid(voice) && state(voice) == VoiceState::Paused) alSourcePlay(sources_[std::size_t(voice)]);
  }

  void stop(int voice) override {
    if (!valid(voice)) return;
    ALuint s = sources_[std::size_t(voice)];
    // Does nothing for a voice without an active stream; the two calls after it stop a plain clip.
    streams_[std::size_t(voice)].stop(s);
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);  // frees the buffer for deletion
  }

  void seek(int voice, double offset_seconds) override {
    if (!valid(voice) || state(voice) == VoiceState::Stopped) return;
    if (OpenAlStream& stream = streams_[std::size_t(voice)]; stream.active()) {
      // A stream that cannot go on from the new offset, such as a one-shot sent past its end, ends
      // the voice.
      if (!stream.seek(sources_[std::size_t(voice)], offset_seconds)) stop(voice);
      return;
    }
    ALint looping = AL_FALSE;
    // The loop setting of a plain clip lives only in its source, so it is asked for there.
    alGetSourcei(sources_[std::size_t(voice)], AL_LOOPING, &looping);
    double offset = clamp_offset(voice, offset_seconds, looping == AL_TRUE);
    if (offset < 0) stop(voice);
    else alSourcef(sources_[std::size_t(voice)], AL_SEC_OFFSET, float(offset));
  }

  // The device keeps its own time; streams top up their queues.
  void advance(double) override {
    // Paused streams are topped up too. The queue holds about one second of sound, so a longer gap
    // between calls lets a source run dry.
    for (std::size_t i = 0; i < streams_.size(); ++i)
      if (streams_[i].active()) streams_[i].refill(sources_[i]);
  }

  VoiceState state(int voice) const override {
    if (!valid(voice)) return VoiceState::Stopped;
    ALint st = AL_STOPPED;
    alGetSourcei(sources_[std::size_t(voice)], AL_SOURCE_STATE, &st);
    if (st == AL_PLAYING) return VoiceState::Playing;
    if (st == AL_PAUSED) return VoiceState::Paused;
    // A stream that ran dry plays on at the next refill.
    const OpenAlStream& stream = streams_[std::size_t(voice)];
    if (stream.active() && !stream.finished(sources_[std::size_t(voice)])) return VoiceState::Playing;
    return VoiceState::Stopped;
  }

  double position(int voice) const override {
    if (!valid(voice) || state(voice) == VoiceState::Stopped) return 0.0;
    const OpenAlStream& stream = streams_[std::size_t(voice)];
    if (stream.active()) return stream.position(sources_[std::size_t(voice)]);
    ALfloat seconds = 0;
    alGetSourcef(sources_[std::size_t(voice)], AL_SEC_OFFSET, &seconds);
    return seconds;
  }

  VoiceParams params(int voice) const override {
    VoiceParams p;
    if (!valid(voice)) return p;
    ALuint s = sources_[std::size_t(voice)];
    ALint looping = AL_FALSE;
    alGetSourcef(s, AL_GAIN, &p.gain);
    alGetSourcef(s, AL_PITCH, &p.pitch);
    alGetSourcei(s, AL_LOOPING, &looping);
    const OpenAlStream& stream = streams_[std::size_t(voice)];
    // AL_LOOPING is kept off for streams, so their loop setting has to come from the stream
    // itself.
    p.loop = stream.active() ? stream.loop() : looping == AL_TRUE;
    return p;
  }

 private:
  struct Buffer {
    ALuint name = 0;  // 0 for an empty clip, which plays as already ended
    double length = 0;
    const AudioClip* stream = nullptr;  // a streamed clip: decoded into its voice's own buffers
  };

  bool valid(int voice) const { return voice >= 0 && voice < int(sources_.size()); }

  // An offset OpenAL accepts (inside the clip); -1 when a one-shot would already be over.
  double clamp_offset(int voice, double offset, bool loop) const {
    double length = voice_lengths_[std::size_t(voice)];
    if (!std::isfinite(offset) || offset <= 0) return 0.0;
    // With a clip of 3 seconds, an offset of 2 is kept; 3.5 gives -1 for a one-shot and 0 for a
    // loop, which starts over instead of wrapping to 0.5.
    if (offset < length) return offset;
    return loop ? 0.0 : -1.0;
  }

  // The device generation at construction, compared again in the destructor.
  uint64_t generation_;
  std::vector<ALuint> sources_;
  std::vector<Buffer> buffers_;
  std::vector<OpenAlStream> streams_;  // one per source
  // Seconds of the clip last started on each voice, for clamp_offset. Sized for the wanted voices,
  // so it covers every source even when the device gave fewer.
  std::vector<double> voice_lengths_ = std::vector<double>(kWantedVoices, 0.0);
};

}  // namespace

std::unique_ptr<AudioBackend> make_openal_backend() {
  if (!audio_device_open()) return nullptr;
  auto backend = std::make_unique<OpenAlBackend>();
  // Without a single source nothing could be played, so the caller gets null, just as with no
  // device.
  if (backend->voice_count() == 0) return nullptr;
  return backend;
}

}  // namespace engine
