#!/usr/bin/env python3
"""Checks the starting lists of a new data folder before they are committed.

Usage: python3 check.py [folder]   (default: the folder of this script)
Prints one line per fault and exits 1 when there is any, else prints a summary.
"""
import re
import sys
from pathlib import Path

FILES = {
    "familie.tsv": ["Familie"],
    "plantetype.tsv": ["Plantetype"],
    "navne.tsv": ["Navn", "Latin"],
}

# Genus, then species/infraspecific words, rank markers, hybrid signs and
# cultivar names in single quotes ('Karl Foerster').
LATIN_WORD = re.compile(r"[a-zæø]+(-[a-zæø]+)*")
RANKS = {"subsp.", "var.", "f."}


def latin_faults(latin):
    faults = []
    cultivar = re.findall(r"'[^']+'", latin)
    rest = re.sub(r"'[^']+'", "", latin).split()
    if not rest or not re.fullmatch(r"[A-Z][a-z]+", rest[0]):
        faults.append("genus must be one capitalised word")
    for word in rest[1:]:
        if word != "×" and word not in RANKS and not LATIN_WORD.fullmatch(word):
            faults.append(f"unexpected word {word!r}")
    if latin.count("'") != 2 * len(cultivar):
        faults.append("unbalanced single quotes")
    return faults


def check_file(path, header):
    faults = []
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        return [f"{path.name}: not valid UTF-8 ({err})"], 0
    if text.startswith("\ufeff"):
        faults.append(f"{path.name}: starts with a byte-order mark")
    if "\r" in text:
        faults.append(f"{path.name}: has carriage returns")
    if not text.endswith("\n"):
        faults.append(f"{path.name}: last line has no line feed")

    lines = text.split("\n")[:-1] if text.endswith("\n") else text.split("\n")
    if not lines or lines[0].split("\t") != header:
        faults.append(f"{path.name}: header must be {chr(9).join(header)!r}")

    seen_rows, seen_first = {}, {}
    rows = lines[1:]
    for number, line in enumerate(rows, start=2):
        where = f"{path.name}:{number}"
        cells = line.split("\t")
        if len(cells) != len(header):
            faults.append(f"{where}: {len(cells)} columns, expected {len(header)}")
            continue
        for cell in cells:
            if not cell:
                faults.append(f"{where}: empty value")
            elif cell != cell.strip():
                faults.append(f"{where}: leading or trailing space in {cell!r}")
            elif "  " in cell:
                faults.append(f"{where}: double space in {cell!r}")
        # Keys compare without regard to letter case, so duplicates do too.
        key = tuple(c.casefold() for c in cells)
        if key in seen_rows:
            faults.append(f"{where}: duplicate of line {seen_rows[key]}")
        seen_rows.setdefault(key, number)
        first = cells[0].casefold()
        if len(cells) > 1 and first in seen_first:
            faults.append(f"{where}: name {cells[0]!r} also on line {seen_first[first]}")
        seen_first.setdefault(first, number)
        if header[-1] == "Latin" and cells[-1]:
            faults.extend(f"{where}: {f}" for f in latin_faults(cells[-1]))
    return faults, len(rows)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    faults, counts = [], []
    for name, header in FILES.items():
        path = folder / name
        if not path.is_file():
            faults.append(f"{name}: missing")
            continue
        file_faults, count = check_file(path, header)
        faults.extend(file_faults)
        counts.append(f"{name}: {count} rows")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("OK - " + ", ".join(counts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
