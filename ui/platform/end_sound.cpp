// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/end_sound.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <sndfile.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/join_path.h"
#include "base/regular_file.h"

namespace tamoro {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The functions of libsndfile and libasound the sound uses. Both libraries
// are loaded at the first sound, not at start: libsndfile brings its codec
// libraries along, and the window does not need any of them to come up.
struct SoundLibrary {
  decltype(&::sf_open_fd) sf_open_fd;
  decltype(&::sf_readf_short) sf_readf_short;
  decltype(&::sf_close) sf_close;
  decltype(&::snd_pcm_open) snd_pcm_open;
  decltype(&::snd_pcm_nonblock) snd_pcm_nonblock;
  decltype(&::snd_pcm_set_params) snd_pcm_set_params;
  decltype(&::snd_pcm_writei) snd_pcm_writei;
  decltype(&::snd_pcm_recover) snd_pcm_recover;
  decltype(&::snd_pcm_drain) snd_pcm_drain;
  decltype(&::snd_pcm_close) snd_pcm_close;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Loads both libraries and looks their functions up; nullopt when either is
// missing, and then the program plays no sound. The libraries stay loaded.
std::optional<SoundLibrary> LoadSoundLibrary() {
  void* sndfile = dlopen("libsndfile.so.1", RTLD_NOW | RTLD_LOCAL);
  void* asound = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!sndfile || !asound) return std::nullopt;
  SoundLibrary f{};
  decltype(&::snd_lib_error_set_handler) setErrorHandler = nullptr;
  const bool found = Find(sndfile, "sf_open_fd", f.sf_open_fd) &&
                     Find(sndfile, "sf_readf_short", f.sf_readf_short) &&
                     Find(sndfile, "sf_close", f.sf_close) &&
                     Find(asound, "snd_pcm_open", f.snd_pcm_open) &&
                     Find(asound, "snd_pcm_nonblock", f.snd_pcm_nonblock) &&
                     Find(asound, "snd_pcm_set_params", f.snd_pcm_set_params) &&
                     Find(asound, "snd_pcm_writei", f.snd_pcm_writei) &&
                     Find(asound, "snd_pcm_recover", f.snd_pcm_recover) &&
                     Find(asound, "snd_pcm_drain", f.snd_pcm_drain) &&
                     Find(asound, "snd_pcm_close", f.snd_pcm_close) &&
                     Find(asound, "snd_lib_error_set_handler", setErrorHandler);
  if (!found) return std::nullopt;
  setErrorHandler(IgnoreAlsaError);
  return f;
}

const SoundLibrary* Library() {
  static const std::optional<SoundLibrary> library = LoadSoundLibrary();
  return library ? &*library : nullptr;
}

struct SoundFileCloser {
  void operator()(SNDFILE* file) const { Library()->sf_close(file); }
};
struct PcmCloser {
  void operator()(snd_pcm_t* pcm) const { Library()->snd_pcm_close(pcm); }
};
// The sound file's descriptor, closed after libsndfile is done with it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  explicit operator bool() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

constexpr unsigned kLatencyMicroseconds = 100000;
constexpr sf_count_t kChunkFrames = 4096;

Pcm OpenPlayback(const SoundLibrary& f, const SF_INFO& info) {
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so a device held by another program fails at
  // once instead of holding the window up; then written to blocking.
  if (f.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  Pcm opened(pcm);
  if (f.snd_pcm_nonblock(pcm, 0) < 0) return nullptr;
  if (f.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(info.channels),
                           static_cast<unsigned>(info.samplerate), 1, kLatencyMicroseconds) < 0) {
    return nullptr;
  }
  return opened;
}

// Writes all `frames` frames, recovering from an underrun or an interrupted
// call; false when the device gives up.
bool WriteFrames(const SoundLibrary& f, snd_pcm_t* pcm, const short* samples, sf_count_t frames,
                 int channels) {
  while (frames > 0) {
    snd_pcm_sframes_t written =
        f.snd_pcm_writei(pcm, samples, static_cast<snd_pcm_uframes_t>(frames));
    if (written < 0) {
      if (f.snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    samples += written * channels;
    frames -= written;
  }
  return true;
}

void Play(const SoundLibrary& f, SNDFILE* file, const SF_INFO& info) {
  Pcm pcm = OpenPlayback(f, info);
  if (!pcm) return;
  std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
  sf_count_t frames;
  while ((frames = f.sf_readf_short(file, chunk.data(), kChunkFrames)) > 0) {
    if (!WriteFrames(f, pcm.get(), chunk.data(), frames, info.channels)) return;
  }
  f.snd_pcm_drain(pcm.get());
}

}  // namespace

void AlsaEndSound::PlayAndWait(const std::string& fileName) {
  const SoundLibrary* f = Library();
  if (!f) return;
  std::string path = fileName;
  if (!fileName.starts_with('/')) path = JoinPath(directory_, fileName);
  // Only a regular file is played: a FIFO or a device under the sound's name
  // would block or never end the finish.
  const Descriptor fd(OpenRegularFile(path));
  if (!fd) return;
  SF_INFO info{};
  SoundFile file(f->sf_open_fd(fd.get(), SFM_READ, &info, SF_FALSE));
  if (!file || info.channels <= 0 || info.samplerate <= 0) return;
  Play(*f, file.get(), info);
}

}  // namespace tamoro
