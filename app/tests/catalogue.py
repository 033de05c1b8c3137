#!/usr/bin/env python3
"""What a test of the real program looks for in a language: a text's translation, read from
the catalogue's .ts source, so that one script checks every shipped language.

    catalogue.py TSFILE CONTEXT SOURCE          the translation (the first plural form)
    catalogue.py TSFILE CONTEXT SOURCE letter   its accelerator, the letter after "&", lower case

Exits 1, saying so, when the text has no finished translation.
"""

import sys
import xml.etree.ElementTree as ET


def translation(path, context, source):
    for c in ET.parse(path).getroot().iter("context"):
        if c.findtext("name") != context:
            continue
        for m in c.iter("message"):
            if m.findtext("source") != source:
                continue
            t = m.find("translation")
            if t is None or t.get("type") in ("unfinished", "vanished", "obsolete"):
                return None
            forms = t.findall("numerusform")
            return forms[0].text if forms else t.text
    return None


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    text = translation(argv[1], argv[2], argv[3])
    if not text:
        print(f"catalogue.py: no translation of [{argv[2]}] {argv[3]!r} in {argv[1]}",
              file=sys.stderr)
        return 1
    if len(argv) == 5:
        at = text.find("&")
        if at < 0 or at + 1 >= len(text):
            print(f"catalogue.py: {text!r} has no accelerator", file=sys.stderr)
            return 1
        text = text[at + 1].lower()
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
