#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the romaji rules of the lessons as C++ from ibus-anthy's table.

Usage: make_romaji_rules.py TABLES_PY OUTPUT_INC

TABLES_PY is ibus-anthy's engine/tables.py (Debian package ibus-anthy,
GPL-2.0-or-later). Its dictionaries are read as Python literals, never run:
romaji_typing_rule_static (keys -> kana) and symbol_rule (, -> 、), the
doubled consonants of romaji_double_consonat_typing_rule (kk -> っk) and the
keys after which n alone ends ん in romaji_correction_rule (nk -> んk).
"""

import ast
import sys

WANTED = (
    "romaji_typing_rule_static",
    "symbol_rule",
    "romaji_double_consonat_typing_rule",
    "romaji_correction_rule",
)


def read_tables(path):
    with open(path, encoding="utf-8") as source:
        tree = ast.parse(source.read(), filename=path)
    tables = {}
    for node in tree.body:
        if isinstance(node, ast.Assign) and len(node.targets) == 1:
            target = node.targets[0]
            if isinstance(target, ast.Name) and target.id in WANTED:
                tables[target.id] = ast.literal_eval(node.value)
    missing = [name for name in WANTED if name not in tables]
    if missing:
        sys.exit(f"{path}: no {', '.join(missing)}")
    return tables


def cpp_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    return f'"{escaped}"'


def doubled_consonants(rule):
    letters = []
    for keys, (kana, rest) in rule.items():
        if len(keys) == 2 and keys[0] == keys[1] == rest and kana == "っ":
            letters.append(rest)
    return "".join(letters)


def nasal_enders(rule):
    keys_after_n = []
    for keys, (kana, rest) in rule.items():
        # "n\0" ends ん at the end of the input; a lesson asks for nn there.
        if len(keys) == 2 and keys[0] == "n" and kana == "ん" and keys[1] == rest:
            keys_after_n.append(rest)
    return "".join(keys_after_n)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, output = sys.argv[1:]
    tables = read_tables(source)
    lines = [
        f"// Made from {source} (ibus-anthy, GPL-2.0-or-later) by",
        "// lessons/tools/make_romaji_rules.py at build time.",
        "constexpr RomajiRuleText kTypingRules[] = {",
    ]
    rules = {**tables["romaji_typing_rule_static"], **tables["symbol_rule"]}
    for keys, kana in rules.items():
        lines.append(f"    {{{cpp_string(keys)}, {cpp_string(kana)}}},")
    lines.append("};")
    doubled = doubled_consonants(tables["romaji_double_consonat_typing_rule"])
    enders = nasal_enders(tables["romaji_correction_rule"])
    lines.append(f"constexpr std::string_view kDoubledConsonants = {cpp_string(doubled)};")
    lines.append(f"constexpr std::string_view kNasalEnders = {cpp_string(enders)};")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
