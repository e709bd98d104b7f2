#!/usr/bin/python3
"""Counts the instructions of one decode with callgrind, beside the literal transcription of the
algorithm and a memset of the same bitmap, and prints the figures.

    bench/decode/count_instructions.py BUILD_DIR/bench/decode/decode_once
"""
import re
import subprocess
import sys

OPERATIONS = {
    "fast": "load_hires_picture(char const*, bool*)",
    "literal": "literal_load_hires_picture(char const*)",
    "memset": "fill_with_memset(BITMAP*, int)",
}
PICTURES = {0: "noise, 9009 bytes", 1: "real picture, 9009 bytes"}


def instructions(decode_once, operation, picture):
    run = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
         "--toggle-collect=" + OPERATIONS[operation], decode_once, operation, str(picture)],
        capture_output=True, text=True)
    if run.returncode != 0:
        return None
    found = re.search(r"Collected : (\d+)", run.stderr)
    return int(found.group(1)) if found else None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    decode_once = sys.argv[1]
    print(f"{'picture':28} {'operation':10} {'instructions':>14} {'of literal':>11}")
    for picture, title in PICTURES.items():
        counts = {operation: instructions(decode_once, operation, picture) for operation in OPERATIONS}
        if counts["literal"] is None:
            continue
        for operation, count in counts.items():
            print(f"{title:28} {operation:10} {count:>14,} {count / counts['literal']:>10.1%}")


if __name__ == "__main__":
    main()
