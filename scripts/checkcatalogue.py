#!/usr/bin/env python3
"""Holds the catalogue's .ts sources to the program's marked texts.

    checkcatalogue.py LUPDATE SOURCELIST TSFILE...

Runs lupdate over the program's sources (SOURCELIST: one file a line, as the build lists
them) into a copy of each .ts file, with the update target's options (lupdate-options.lst
beside SOURCELIST, one a line, as the build writes them), and prints one line for each fault: a marked text that
the .ts file lacks (the update target, kelvora_qtcatalogue_lupdate, adds it), a text of the
.ts file that no source marks any more, and a text with no finished translation. Exits 1
when there is one, 0 when the catalogue is complete.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET



def lupdateoptions(sourcelist):
    path = os.path.join(os.path.dirname(os.path.abspath(sourcelist)), "lupdate-options.lst")
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def messages(path):
    """{(context, source): message element} of the texts lupdate keeps (not vanished)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("vanished", "obsolete"):
                continue
            found[(name, message.findtext("source") or "")] = message
    return found


def unfinished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") == "unfinished":
        return True
    forms = translation.findall("numerusform")
    if forms:
        return any(not (f.text or "").strip() for f in forms)
    return not (translation.text or "").strip()


def check(lupdate, sourcelist, tsfiles):
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for ts in tsfiles:
            name = os.path.basename(ts)
            copy = os.path.join(work, name)
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, *lupdateoptions(sourcelist), "@" + sourcelist,
                                  "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"{name}: lupdate failed: {run.stderr.strip()}")
                continue
            for line in run.stderr.splitlines():
                if "warning" in line.lower() or "error" in line.lower():
                    faults.append(f"{name}: lupdate: {line.strip()}")
            marked, kept = messages(copy), messages(ts)
            for key in sorted(marked.keys() - kept.keys()):
                faults.append(f"{name}: not in the catalogue: [{key[0]}] {key[1]!r}")
            for key in sorted(kept.keys() - marked.keys()):
                faults.append(f"{name}: marked nowhere any more: [{key[0]}] {key[1]!r}")
            for key in sorted(kept.keys() & marked.keys()):
                if unfinished(kept[key]):
                    faults.append(f"{name}: no finished translation: [{key[0]}] {key[1]!r}")
    return faults


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(argv[1], argv[2], argv[3:])
    for fault in faults:
        print(fault)
    if faults:
        print(f"checkcatalogue: {len(faults)} faults; after marking texts, run "
              "cmake --build BUILD --target kelvora_qtcatalogue_lupdate and translate what is "
              "unfinished", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
