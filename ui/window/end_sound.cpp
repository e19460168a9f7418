/*
 * Plays a sound file through ALSA's default device and returns when it has been heard. PlayAndWait
 * resolves the name and opens the file, then Play opens a device matching its channels and rate
 * and moves the samples across in chunks. Any failure ends the call silently, and the file and
 * device are closed by their owning pointers on every way out.
 */
#include "ui/window/end_sound.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <memory>
#include <vector>

namespace tamoro {

namespace {

// Takes the place of ALSA's default handler, which prints to standard error.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

constexpr unsigned kLatencyMicroseconds = 100000;
constexpr sf_count_t kChunkFrames = 4096;

Pcm OpenPlayback(const SF_INFO& info) {
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so a device held by another program fails at
  // once instead of holding the window up; then written to blocking.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  // Owned from here on, so the early returns below close the device.
  Pcm opened(pcm);
  if (snd_pcm_nonblock(pcm, 0) < 0) return nullptr;
  // The 1 lets ALSA resample when the device doesn't support the file's rate.
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                         static_cast<unsigned>(info.channels),
                         static_cast<unsigned>(info.samplerate), 1, kLatencyMicroseconds) < 0) {
    return nullptr;
  }
  return opened;
}

// Writes all `frames` frames, recovering from an underrun or an interrupted
// call; false when the device gives up.
bool WriteFrames(snd_pcm_t* pcm, const short* samples, sf_count_t frames, int channels) {
  while (frames > 0) {
    snd_pcm_sframes_t written =
        snd_pcm_writei(pcm, samples, static_cast<snd_pcm_uframes_t>(frames));
    // A negative count is an error code. After a recovery the same samples are tried again, since
    // neither pointer nor count has moved.
    if (written < 0) {
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    // The pointer steps in samples, the count in frames: 1000 stereo frames written move it by
    // 2000.
    samples += written * channels;
    frames -= written;
  }
  return true;
}

void Play(SNDFILE* file, const SF_INFO& info) {
  Pcm pcm = OpenPlayback(info);
  if (!pcm) return;
  std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
  sf_count_t frames;
  while ((frames = sf_readf_short(file, chunk.data(), kChunkFrames)) > 0) {
    if (!WriteFrames(pcm.get(), chunk.data(), frames, info.channels)) return;
  }
  // Waits until the queued frames have played; closing the device straight away would cut off the
  // end.
  snd_pcm_drain(pcm.get());
}

}  // namespace

AlsaEndSound::AlsaEndSound() { snd_lib_error_set_handler(IgnoreAlsaError); }

void AlsaEndSound::PlayAndWait(const std::string& fileName) {
  std::string path = fileName;
  // An absolute name is used as it is. With directory "/a", the name "b.wav" becomes "/a/b.wav";
  // without a directory it stays relative to the working directory.
  if (!fileName.starts_with('/') && !directory_.empty()) {
    path = directory_ + (directory_.ends_with('/') ? "" : "/") + fileName;
  }
  SF_INFO info{};
  SoundFile file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file || info.channels <= 0 || info.samplerate <= 0) return;
  Play(file.get(), info);
}

}  // namespace tamoro
