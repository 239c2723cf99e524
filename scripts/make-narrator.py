#!/usr/bin/env python3
"""Speaks the narrator's sentences into the small Ogg files the match screen plays.

Reads assets/sounds/narrator/lines.tsv and writes assets/sounds/narrator/<list>_<n>.ogg,
n counting the recordings of each list from 0 in the order of the file. The files are
committed, so only someone who changes a sentence runs this. It needs espeak-ng (with
its Persian voice), sox and oggenc (Debian: espeak-ng, sox, vorbis-tools):

    python3 scripts/make-narrator.py
"""

import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "assets", "sounds", "narrator")


def read_lines(path):
    with open(path, encoding="utf-8") as source:
        for raw in source:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, sentence = line.split("\t", 1)
            yield name, sentence


def speak(sentence, target):
    with tempfile.TemporaryDirectory() as work:
        spoken = os.path.join(work, "spoken.wav")
        narrow = os.path.join(work, "narrow.wav")
        subprocess.run(["espeak-ng", "-v", "fa", "-s", "150", "-w", spoken, sentence], check=True)
        # Mono at 16 kHz, trimmed of leading silence: a clip starts when it is played.
        subprocess.run(["sox", spoken, "-r", "16000", "-c", "1", narrow, "gain", "-n", "-1",
                        "silence", "1", "0.02", "1%", "reverse", "silence", "1", "0.02", "1%",
                        "reverse"], check=True)
        subprocess.run(["oggenc", "--quiet", "-q", "0", "-o", target, narrow], check=True)


def main():
    counts = {}
    for name, sentence in read_lines(os.path.join(FOLDER, "lines.tsv")):
        n = counts.get(name, 0)
        counts[name] = n + 1
        speak(sentence, os.path.join(FOLDER, f"{name}_{n}.ogg"))
    print("narrator written to", FOLDER, sum(counts.values()), "clips")


if __name__ == "__main__":
    main()
