// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed data files as the program reads them: the course and sample
// practice files, the settings template and the end-of-challenge chime.
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/utf8_practice_text.h"

namespace {

std::string ReadFile(const std::string& name) {
  std::ifstream in(std::string(TAMORO_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPracticeByte(unsigned char b) { return (b >= 33 && b <= 126) || (b >= 161 && b <= 223); }

// The practice characters a load takes: up to a byte 26, everything else
// passed over. Not capped at 100, so a file that gives more shows it.
std::string PracticeCharacters(const std::string& bytes) {
  std::string chars;
  for (unsigned char b : bytes) {
    if (b == 26) break;
    if (IsPracticeByte(b)) chars += static_cast<char>(b);
  }
  return chars;
}

struct PracticeFile {
  const char* name;
  std::string alphabet;  // every character the file is meant to train
};

void PrintTo(const PracticeFile& file, std::ostream* out) { *out << file.name; }

class PracticeFileTest : public testing::TestWithParam<PracticeFile> {};

TEST_P(PracticeFileTest, HoldsAtMostOneHundredCharactersCoveringItsAlphabet) {
  const std::string chars = PracticeCharacters(ReadFile(GetParam().name));
  EXPECT_GE(chars.size(), 1u);
  EXPECT_LE(chars.size(), 100u);
  const std::set<char> have(chars.begin(), chars.end());
  const std::set<char> want(GetParam().alphabet.begin(), GetParam().alphabet.end());
  EXPECT_EQ(have, want);
}

std::string Range(unsigned char first, unsigned char last) {
  std::string s;
  for (unsigned c = first; c <= last; ++c) s += static_cast<char>(c);
  return s;
}

const std::string kLetters = Range('a', 'z');

INSTANTIATE_TEST_SUITE_P(
    Courses, PracticeFileTest,
    testing::Values(PracticeFile{"Vexla", "asdfghjkl;"}, PracticeFile{"Lidra", kLetters},
                    PracticeFile{"Qorin", kLetters + Range('0', '9') + ".,;:-/?!'\"()[]+=*&@#$%_"}),
    [](const auto& info) { return std::string(info.param.name); });

// None of them is taken for UTF-8: each is read byte for byte.
TEST(PracticeFiles, AreReadByteForByte) {
  for (const char* name : {"Vexla", "Lidra", "Qorin", "kana.txt"}) {
    EXPECT_EQ(tamoro::PracticeBytesOfUtf8(ReadFile(name), false), std::nullopt) << name;
  }
}

TEST(SampleFile, IsHalfWidthKatakanaOnly) {
  const std::string bytes = ReadFile("kana.txt");
  const std::string chars = PracticeCharacters(bytes);
  EXPECT_GE(chars.size(), 1u);
  EXPECT_LE(chars.size(), 100u);
  for (unsigned char b : bytes) {
    if (b != ' ' && b != '\n') {
      EXPECT_TRUE(b >= 161 && b <= 223) << int(b);
    }
  }
}

TEST(SettingsTemplate, HoldsEveryKeyOnceWithCrLfLineEnds) {
  const std::string text = ReadFile("ZANPEL.INI");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  for (const auto& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;

  const std::vector<std::string> expected = {
      "endsave=check", "kakutyousi=*.*",   "lastuser=",       "lastfile=",
      "lastcount=40",  "lastrandom=check", "setlastcount=20", "setlastrandom=check",
      "course=",       "usercount=1",      "user1=",          "user2=",
      "user3=",        "user4=",           "user5=",          "user6=",
      "user7=",        "user8=",           "user9=",          "user10="};
  EXPECT_EQ(lines, expected);
}

TEST(Chime, IsShortSixteenBitPcm) {
  SF_INFO info{};
  SNDFILE* file =
      sf_open((std::string(TAMORO_DATA_SOURCE_DIR) + "/chara.wav").c_str(), SFM_READ, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EXPECT_GT(info.frames, 0);
  EXPECT_LT(static_cast<double>(info.frames) / info.samplerate, 1.5);

  std::vector<short> samples(static_cast<std::size_t>(info.frames * info.channels));
  EXPECT_EQ(sf_read_short(file, samples.data(), static_cast<sf_count_t>(samples.size())),
            static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  // Neither clipped nor silent, and it ends quietly rather than with a click.
  short peak = 0;
  for (short s : samples) peak = std::max<short>(peak, static_cast<short>(std::abs(s)));
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32767);
  EXPECT_LT(std::abs(samples.back()), 64);
}

}  // namespace
