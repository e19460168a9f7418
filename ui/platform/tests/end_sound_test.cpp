// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end sound: every frame played, and quiet where it cannot play.
#include <QTest>

#include <alsa/asoundlib.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "ui/platform/end_sound.h"
#include "ui/widgets/tests/standard_error.h"

using namespace tamoro;

class EndSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void endSoundPlaysEveryFrame();
  void endSoundQuietWithoutDevice();
};

namespace {

// A mono 16-bit tone of `frames` frames: sample i is i.
void WriteTone(const QString& path, int frames) {
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
  QVERIFY(file);
  std::vector<short> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<short>(i);
  sf_write_short(file, samples.data(), frames);
  sf_close(file);
}

using testing::StandardErrorOf;

}  // namespace

// Through an ALSA device that writes what it plays into a file, every frame
// of the sound arrives before the call returns (more frames than one chunk).
void EndSoundTest::endSoundPlaysEveryFrame() {
  QTemporaryDir home;
  const QString played = home.filePath("played.raw");
  QFile config(home.filePath(".asoundrc"));
  QVERIFY(config.open(QIODevice::WriteOnly));
  config.write("pcm.!default { type file slave.pcm \"null\" format \"raw\" file \"" +
               played.toLocal8Bit() + "\" }\n");
  config.close();
  constexpr int kFrames = 10000;
  WriteTone(home.filePath("chara.wav"), kFrames);

  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  snd_config_update_free_global();
  AlsaEndSound sound;
  sound.SetDirectory(home.path().toStdString());
  sound.PlayAndWait("chara.wav");
  qputenv("HOME", savedHome);
  snd_config_update_free_global();

  QFile output(played);
  QVERIFY(output.open(QIODevice::ReadOnly));
  const QByteArray bytes = output.readAll();
  QCOMPARE(bytes.size(), kFrames * 2);
  const auto* samples = reinterpret_cast<const short*>(bytes.constData());
  QCOMPARE(samples[kFrames - 1], short{kFrames - 1});
}

// With no file, with a FIFO or a device under the sound's name, and with a
// file but (in the test machines) no device, the sound returns at once and
// writes nothing to standard error.
void EndSoundTest::endSoundQuietWithoutDevice() {
  QTemporaryDir dir;
  WriteTone(dir.filePath("chara.wav"), 800);
  QVERIFY(mkfifo(QFile::encodeName(dir.filePath("fifo.wav")).constData(), 0600) == 0);
  QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.wav")));
  AlsaEndSound sound;
  sound.SetDirectory(dir.path().toStdString());
  const QByteArray said = StandardErrorOf(dir.filePath("stderr.txt"), [&sound] {
    sound.PlayAndWait("chara.wav");
    sound.PlayAndWait("missing.wav");
    sound.PlayAndWait("fifo.wav");
    sound.PlayAndWait("zero.wav");
  });
  QCOMPARE(said, QByteArray());
}

QTEST_MAIN(EndSoundTest)
#include "end_sound_test.moc"
