// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice characters a typed or committed text stands for.
//
// A practice text holds katakana as the half-width forms of code page 932,
// one byte each (161..223), while keyboards and input methods deliver the
// full-width forms. Katakana and hiragana become their half-width forms, a
// voiced or semi-voiced one its base followed by the mark (ガ and が give
// ｶﾞ); the long-vowel mark and the Japanese punctuation 。「」、・ become ｰ
// and ｡｢｣､･; a full-width ASCII form (ａ, １, ！, the ideographic space)
// becomes the ASCII character. Any other character keeps its own code page
// 932 bytes, and one with no such form is left out.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace tamoro {

std::string PracticeBytes(const QString& text);

// The byte a key of the JIS kana layout stands for: its X keysym (kana_*,
// voicedsound, semivoicedsound, prolongedsound, kana_fullstop, ...) is the
// JIS X 0201 code plus 0x400. nullopt for any other keysym.
std::optional<std::uint8_t> KanaKeysymByte(quint32 keysym);

}  // namespace tamoro
