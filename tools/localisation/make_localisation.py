"""Writes the game's localisation files from our token tables.

make_localisation.py <tokens file> <file prefix> <output folder> <language>...

Each language gets "<prefix><language>.txt": UTF-16LE with a byte-order mark
and CR LF line ends, the layout the game reads ("lang" with "Language" and
"Tokens"). A token without a text of the language takes its english text.
"""

import pathlib
import sys


def read_tokens(path):
    tokens = []
    for number, raw in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        if not raw.startswith("\t"):
            tokens.append((raw.strip(), {}))
            continue
        parts = raw.strip("\t").split("\t")
        if not tokens or len(parts) != 2:
            sys.exit(f"{path}:{number}: expected <tab>language<tab>text under a token")
        language, text = parts
        if '"' in text or "\\" in text:
            sys.exit(f"{path}:{number}: quotes and backslashes cannot stand in a token's text")
        tokens[-1][1][language] = text
    for name, texts in tokens:
        if "english" not in texts:
            sys.exit(f"{path}: token {name} has no english text")
    return tokens


def quoted(text):
    return '"' + text + '"'


def localisation_text(tokens, language):
    width = max(len(name) for name, _ in tokens) + 3
    lines = ['"lang"', "{", '\t"Language"\t' + quoted(language.capitalize()), '\t"Tokens"', "\t{"]
    for name, texts in tokens:
        lines.append("\t\t" + quoted(name).ljust(width) + quoted(texts.get(language, texts["english"])))
    lines += ["\t}", "}"]
    return "\r\n".join(lines) + "\r\n"


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    tokens_file, prefix, out_dir, languages = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]), sys.argv[4:]
    tokens = read_tokens(tokens_file)
    out_dir.mkdir(parents=True, exist_ok=True)
    for language in languages:
        data = "\ufeff" + localisation_text(tokens, language)
        (out_dir / f"{prefix}{language}.txt").write_bytes(data.encode("utf-16-le"))


if __name__ == "__main__":
    main()
