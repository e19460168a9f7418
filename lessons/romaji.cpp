// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/romaji.h"

#include <array>

#include "base/utf8_decode.h"

namespace tamoro::lessons {
namespace {

// Turns a katakana word into romaji by walking it from left to right and taking one table entry at
// a time, the first entry that matches winning. ッ and ン write nothing when they are met. Each sets
// a flag, and the next syllable, or the end of the word, decides which letters it becomes. What
// cannot be spelled ends the walk with nullopt, so a partial spelling is never returned.
struct Syllable {
  std::u32string_view kana;
  std::string_view romaji;
};

// Two-kana syllables first: they are matched before their first kana alone.
constexpr std::array kSyllables = std::to_array<Syllable>({
    {U"キャ", "kya"}, {U"キュ", "kyu"}, {U"キョ", "kyo"}, {U"シャ", "sha"}, {U"シュ", "shu"},
    {U"ショ", "sho"}, {U"シェ", "she"}, {U"チャ", "cha"}, {U"チュ", "chu"}, {U"チョ", "cho"},
    {U"チェ", "che"}, {U"ニャ", "nya"}, {U"ニュ", "nyu"}, {U"ニョ", "nyo"}, {U"ヒャ", "hya"},
    {U"ヒュ", "hyu"}, {U"ヒョ", "hyo"}, {U"ミャ", "mya"}, {U"ミュ", "myu"}, {U"ミョ", "myo"},
    {U"リャ", "rya"}, {U"リュ", "ryu"}, {U"リョ", "ryo"}, {U"ギャ", "gya"}, {U"ギュ", "gyu"},
    {U"ギョ", "gyo"}, {U"ジャ", "ja"},  {U"ジュ", "ju"},  {U"ジョ", "jo"},  {U"ジェ", "je"},
    {U"ヂャ", "dya"}, {U"ヂュ", "dyu"}, {U"ヂョ", "dyo"}, {U"ビャ", "bya"}, {U"ビュ", "byu"},
    {U"ビョ", "byo"}, {U"ピャ", "pya"}, {U"ピュ", "pyu"}, {U"ピョ", "pyo"}, {U"ティ", "thi"},
    {U"ディ", "dhi"}, {U"デュ", "dhu"}, {U"ファ", "fa"},  {U"フィ", "fi"},  {U"フェ", "fe"},
    {U"フォ", "fo"},  {U"ウィ", "wi"},  {U"ウェ", "we"},  {U"ヴァ", "va"},  {U"ヴィ", "vi"},
    {U"ヴェ", "ve"},  {U"ヴォ", "vo"},  {U"ア", "a"},     {U"イ", "i"},     {U"ウ", "u"},
    {U"エ", "e"},     {U"オ", "o"},     {U"カ", "ka"},    {U"キ", "ki"},    {U"ク", "ku"},
    {U"ケ", "ke"},    {U"コ", "ko"},    {U"ガ", "ga"},    {U"ギ", "gi"},    {U"グ", "gu"},
    {U"ゲ", "ge"},    {U"ゴ", "go"},    {U"サ", "sa"},    {U"シ", "shi"},   {U"ス", "su"},
    {U"セ", "se"},    {U"ソ", "so"},    {U"ザ", "za"},    {U"ジ", "ji"},    {U"ズ", "zu"},
    {U"ゼ", "ze"},    {U"ゾ", "zo"},    {U"タ", "ta"},    {U"チ", "chi"},   {U"ツ", "tsu"},
    {U"テ", "te"},    {U"ト", "to"},    {U"ダ", "da"},    {U"ヂ", "di"},    {U"ヅ", "du"},
    {U"デ", "de"},    {U"ド", "do"},    {U"ナ", "na"},    {U"ニ", "ni"},    {U"ヌ", "nu"},
    {U"ネ", "ne"},    {U"ノ", "no"},    {U"ハ", "ha"},    {U"ヒ", "hi"},    {U"フ", "fu"},
    {U"ヘ", "he"},    {U"ホ", "ho"},    {U"バ", "ba"},    {U"ビ", "bi"},    {U"ブ", "bu"},
    {U"ベ", "be"},    {U"ボ", "bo"},    {U"パ", "pa"},    {U"ピ", "pi"},    {U"プ", "pu"},
    {U"ペ", "pe"},    {U"ポ", "po"},    {U"マ", "ma"},    {U"ミ", "mi"},    {U"ム", "mu"},
    {U"メ", "me"},    {U"モ", "mo"},    {U"ヤ", "ya"},    {U"ユ", "yu"},    {U"ヨ", "yo"},
    {U"ラ", "ra"},    {U"リ", "ri"},    {U"ル", "ru"},    {U"レ", "re"},    {U"ロ", "ro"},
    {U"ワ", "wa"},    {U"ヲ", "wo"},    {U"ヴ", "vu"},
});

// The syllable that starts at `at`, or nullptr.
const Syllable* SyllableAt(std::u32string_view word, std::size_t at) {
  // The first match wins, so キャ gives "kya" and not "ki" followed by a small ャ that has no entry.
  // The pointer returned is into the constant table and stays valid.
  for (const Syllable& s : kSyllables) {
    if (word.substr(at).starts_with(s.kana)) return &s;
  }
  return nullptr;
}

// These are the first letters before which a single n would be read wrongly or run together: コンヤ
// needs "konnya", since "konya" reads as コニャ. The same letters are refused after ッ.
bool StartsWithVowelOrYOrN(std::string_view romaji) {
  return !romaji.empty() && std::string_view("aiueoyn").find(romaji[0]) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> RomajiFromKatakana(std::string_view utf8) {
  const std::optional<std::u32string> word = DecodeUtf8(utf8);
  if (!word || word->empty()) return std::nullopt;
  std::string out;
  bool doubleNext = false;    // a ッ waits for the next syllable's consonant
  bool nasalPending = false;  // a ン waits to see what follows
  // There is no step in the loop header: each pass moves `at` itself, by one for ッ or ン and by one
  // or two for a syllable.
  for (std::size_t at = 0; at < word->size();) {
    const char32_t c = (*word)[at];
    if (c == U'ッ' || c == U'ン') {
      // Because of this check at most one of the two flags is set when a syllable is reached.
      if (doubleNext || nasalPending) return std::nullopt;  // ッッ, ンッ, ッン: no one spelling
      (c == U'ッ' ? doubleNext : nasalPending) = true;
      ++at;
      continue;
    }
    const Syllable* s = SyllableAt(*word, at);
    if (s == nullptr) return std::nullopt;
    if (nasalPending) out += StartsWithVowelOrYOrN(s->romaji) ? "nn" : "n";
    if (doubleNext) {
      // A doubled vowel would be two vowels, and a doubled n would read as ン, so neither can stand
      // for ッ.
      if (StartsWithVowelOrYOrN(s->romaji)) return std::nullopt;
      // Only the first letter is doubled: マッチ gives "ma", then "c", then "chi", so "macchi".
      out.push_back(s->romaji[0]);
    }
    nasalPending = doubleNext = false;
    out += s->romaji;
    at += s->kana.size();
  }
  // At the end of the word ッ has no consonant left to double, while ン can still be written out in
  // full.
  if (doubleNext) return std::nullopt;
  if (nasalPending) out += "nn";
  return out;
}

}  // namespace tamoro::lessons
