#!/usr/bin/env python3
"""The translator's way into a .ts file without Qt Linguist.

    translations.py export TSFILE > TEXTS.tsv     the texts with no finished translation
    translations.py import TSFILE TEXTS.tsv       puts the translations of TEXTS.tsv in

A line of TEXTS.tsv is CONTEXT<TAB>SOURCE<TAB>TRANSLATION, or for a text with a count (%n)
CONTEXT<TAB>SOURCE<TAB>FORM1<TAB>FORM2... (the language's plural forms, singular first). A
line end in a text is written \\n, a tab \\t, a backslash \\\\. Import fills only the texts the
file has, marks them finished, and says which lines matched no text. A line left with no
translation leaves its text as it was, unfinished. The .ts file is replaced whole, only once
the new one is written.
"""

import os
import sys
import tempfile
import xml.etree.ElementTree as ET


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message


def export(path):
    root = ET.parse(path).getroot()
    for name, message in messages(root):
        translation = message.find("translation")
        if translation is not None and translation.get("type") in ("vanished", "obsolete"):
            continue
        if translation is not None and translation.get("type") != "unfinished":
            continue
        fields = [name, message.findtext("source") or ""]
        if message.get("numerus") == "yes":
            fields += ["", ""]
        else:
            fields.append("")
        print("\t".join(escape(f) for f in fields))


def importfile(path, tsv):
    tree = ET.parse(path)
    root = tree.getroot()
    wanted = {}
    with open(tsv, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            fields = [unescape(x) for x in line.split("\t")]
            if len(fields) < 3:
                print(f"{tsv}:{number}: fewer than three fields", file=sys.stderr)
                continue
            if not any(fields[2:]):
                continue  # not translated yet: the text stays unfinished
            wanted[(fields[0], fields[1])] = (number, fields[2:])
    used = set()
    for name, message in messages(root):
        key = (name, message.findtext("source") or "")
        if key not in wanted:
            continue
        number, forms = wanted[key]
        used.add(key)
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        for child in list(translation):
            translation.remove(child)
        translation.text = None
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in forms:
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = forms[0]
    for key, (number, _) in sorted(wanted.items(), key=lambda kv: kv[1][0]):
        if key not in used:
            print(f"{tsv}:{number}: no such text: [{key[0]}] {key[1]!r}", file=sys.stderr)
    # Beside the file and then renamed over it: a failed write leaves the translator's file
    # whole. The document type line is kept, as Qt's tools write it.
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".translations-", suffix=".ts")
    try:
        with os.fdopen(fd, "wb") as out:
            out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            out.write(ET.tostring(root, encoding="utf-8"))
            out.write(b"\n")
        os.chmod(temporary, os.stat(path).st_mode & 0o7777)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
    print(f"{path}: {len(used)} translations put in", file=sys.stderr)


def main(argv):
    if len(argv) == 3 and argv[1] == "export":
        export(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "import":
        importfile(argv[2], argv[3])
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
