#!/usr/bin/env python3
"""The translator's export and import over a small .ts file in a temporary folder: a text
translated comes back finished, one left blank stays unfinished and is exported again, and
the file keeps its document type line and its mode."""

import contextlib
import importlib.util
import io
import os
import stat
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location(
    "translations", os.path.join(HERE, "..", "translations.py"))
translations = importlib.util.module_from_spec(found)
found.loader.exec_module(translations)

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quiz</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line
and a tab\there</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n versions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
"""


class TranslationsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.ts = os.path.join(self.folder.name, "kelvora_es.ts")
        with open(self.ts, "w", encoding="utf-8") as f:
            f.write(TS)
        os.chmod(self.ts, 0o644)

    def tearDown(self):
        self.folder.cleanup()

    def exported(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            translations.export(self.ts)
        return out.getvalue().splitlines()

    def imported(self, rows):
        tsv = os.path.join(self.folder.name, "texts.tsv")
        with open(tsv, "w", encoding="utf-8") as f:
            f.write("".join(row + "\n" for row in rows))
        said = io.StringIO()
        with contextlib.redirect_stderr(said):
            translations.importfile(self.ts, tsv)
        return said.getvalue()

    def test_a_blank_row_stays_unfinished_and_a_translated_one_is_finished(self):
        rows = self.exported()
        self.assertEqual(rows, ["quiz\tUntitled\t",
                                "quiz\tA line\\nand a tab\\there\t",
                                "quiz\t%n versions\t\t"])
        said = self.imported(["quiz\tUntitled\tSin título",
                              "quiz\tA line\\nand a tab\\there\t",
                              "quiz\t%n versions\t%n versión\t%n versiones",
                              "quiz\tNo such text\tNada"])
        self.assertIn("texts.tsv:4: no such text", said)
        self.assertIn("2 translations put in", said)
        # Only the blank row is left to translate, its line end and tab as they were.
        self.assertEqual(self.exported(), ["quiz\tA line\\nand a tab\\there\t"])
        with open(self.ts, encoding="utf-8") as f:
            text = f.read()
        self.assertTrue(text.startswith('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'))
        self.assertIn("<translation>Sin título</translation>", text)
        self.assertIn("<numerusform>%n versiones</numerusform>", text)
        self.assertEqual(stat.S_IMODE(os.stat(self.ts).st_mode), 0o644)
        self.assertEqual([n for n in os.listdir(self.folder.name) if n.startswith(".")], [])


if __name__ == "__main__":
    unittest.main()
