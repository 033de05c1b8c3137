"""kelvora-tool quiz export, each format read back as a learning platform reads it.

A class set of three versions on the default lists is exported in every format; Moodle XML
and the QTI package's XML are parsed with lxml and held to the elements of the formats'
published examples, GIFT is read by its grammar, CSV by the csv module; every answer of
`quiz key` must be among each question's accepted answers. Also: the spellings the judge
takes are accepted, and a file that cannot be written is named and nothing is left.

    export_parse.py KELVORA_TOOL IONS_FOLDER
"""

import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import zipfile

from lxml import etree

tool, ions = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def run(*words, cwd, status=0):
    done = subprocess.run([tool, *words], cwd=cwd, capture_output=True, text=True)
    if done.returncode != status:
        sys.exit(f"{' '.join(words)}: status {done.returncode}, {done.stderr}")
    return done


def keyof(quiz, cwd):
    """The key as `quiz key` gives it: (number, question, [answers])."""
    out = run("quiz", "key", "--cations", "kelvora.cat", "--anions", "kelvora.ani", quiz,
              cwd=cwd).stdout
    return [(int(n), q, a.split(" or ")) for n, q, a in
            (line.split("\t") for line in out.splitlines())]


QTI = "{http://www.imsglobal.org/xsd/imsqti_v2p1}"
CP = "{http://www.imsglobal.org/xsd/imscp_v1p1}"


def moodle(path, keys, categories):
    root = etree.parse(path).getroot()
    check(root.tag == "quiz", f"{path}: root {root.tag}")
    category = None
    asked = {}
    for q in root.findall("question"):
        if q.get("type") == "category":
            category = q.findtext("category/text")
            asked[category] = []
            continue
        check(q.get("type") == "shortanswer", f"{path}: a question of type {q.get('type')}")
        text = q.find("questiontext")
        check(text is not None and text.get("format") == "html", f"{path}: questiontext")
        answers = [a.findtext("text") for a in q.findall("answer")]
        check(all(a.get("fraction") == "100" for a in q.findall("answer")), f"{path}: fractions")
        asked[category].append((q.findtext("name/text"), text.findtext("text"),
                                q.findtext("usecase"), answers))
    check(list(asked) == categories, f"{path}: categories {list(asked)}")
    for category, key in zip(categories, keys):
        questions = asked.get(category, [])
        check(len(questions) == len(key), f"{category}: {len(questions)} questions")
        for (name, html, usecase, answers), (n, question, right) in zip(questions, key):
            check(name == f"{n}. {question}", f"{category}: name {name!r}")
            # A compound's name (words) asks for its formula, whose case matters; a formula
            # shown has its digits in <sub>.
            formula = " " in question
            check(usecase == ("1" if formula else "0"), f"{category} {n}: usecase {usecase}")
            shown = question if formula else re.sub(r"(\d+)", r"<sub>\1</sub>", question)
            check(f"<p>{n}. {shown}</p>" in html, f"{category} {n}: {html!r}")
            for a in right:
                check(a in answers, f"{category} {n}: {a!r} not accepted in {answers}")


GIFT = re.compile(r"::((?:[^:\\]|\\.)*)::\[html\]((?:[^{\\]|\\.)*)\{((?:[^}\\]|\\.)*)\}")


def unescaped(text):
    return re.sub(r"\\(.)", r"\1", text)


def gift(path, key):
    text = open(path, encoding="utf-8").read()
    blocks = [b for b in text.split("\n\n") if b.strip() and not b.startswith("$CATEGORY")]
    check(len(blocks) == len(key), f"{path}: {len(blocks)} questions")
    for block, (n, question, right) in zip(blocks, key):
        found = GIFT.fullmatch(block.strip())
        check(found is not None, f"{path}: not GIFT: {block!r}")
        if not found:
            continue
        title, _, answers = found.groups()
        check(unescaped(title) == f"{n}. {question}", f"{path}: title {title!r}")
        accepted = [unescaped(a).strip() for a in re.split(r"(?<!\\)=", answers)[1:]]
        for a in right:
            check(a in accepted, f"{path} {n}: {a!r} not in {accepted}")


def qti(path, key):
    with zipfile.ZipFile(path) as z:
        check(z.testzip() is None, f"{path}: a bad CRC")
        names = z.namelist()
        check("imsmanifest.xml" in names, f"{path}: no manifest")
        manifest = etree.fromstring(z.read("imsmanifest.xml"))
        check(manifest.tag == CP + "manifest", f"{path}: manifest {manifest.tag}")
        items = [r for r in manifest.iter(CP + "resource") if r.get("type") == "imsqti_item_xmlv2p1"]
        check(len(items) == len(key), f"{path}: {len(items)} items")
        for resource in manifest.iter(CP + "resource"):
            for f in resource.iter(CP + "file"):
                check(f.get("href") in names, f"{path}: {f.get('href')} not in the package")
        for resource, (n, question, right) in zip(items, key):
            item = etree.fromstring(z.read(resource.get("href")))
            check(item.tag == QTI + "assessmentItem", f"{path}: item {item.tag}")
            check(item.get("title") == f"{n}. {question}", f"{path}: title {item.get('title')}")
            declared = item.find(QTI + "responseDeclaration")
            check(declared.get("baseType") == "string" and declared.get("cardinality") == "single",
                  f"{path} {n}: response")
            entries = {e.get("mapKey"): e.get("caseSensitive") for e in declared.iter(QTI + "mapEntry")}
            for a in right:
                check(a in entries, f"{path} {n}: {a!r} not mapped in {list(entries)}")
            check(len(set(entries.values())) == 1, f"{path} {n}: mixed caseSensitive")
            interaction = item.find(f"{QTI}itemBody//{QTI}textEntryInteraction")
            check(interaction is not None and interaction.get("responseIdentifier") == "RESPONSE",
                  f"{path} {n}: no text entry")
            processing = item.find(QTI + "responseProcessing")
            check(processing is not None and processing.get("template", "").endswith("map_response"),
                  f"{path} {n}: response processing")


def csvfile(path, key):
    rows = list(csv.reader(io.open(path, encoding="utf-8", newline="")))
    check(rows[0] == ["number", "question", "answer"], f"{path}: header {rows[0]}")
    check([(int(n), q) for n, q, _ in rows[1:]] == [(n, q) for n, q, _ in key], f"{path}: rows")
    for (_, _, answer), (n, _, right) in zip(rows[1:], key):
        for a in right:
            check(a in answer.split(" or "), f"{path} {n}: {a!r} not in {answer!r}")


with tempfile.TemporaryDirectory() as work:
    run("ions", "build", os.path.join(ions, "cations.tsv"), "kelvora.cat", cwd=work)
    run("ions", "build", os.path.join(ions, "anions.tsv"), "kelvora.ani", cwd=work)
    with open(os.path.join(work, "heading.txt"), "w") as f:
        f.write("Unit 4\nName:\n")
    run("quiz", "set", "--cations", "kelvora.cat", "--anions", "kelvora.ani", "--limits", "30",
        "30", "--heading", "heading.txt", "--versions", "3", "--seed", "4", "period4", cwd=work)
    versions = ["period-a.quz", "period-b.quz", "period-c.quz"]
    keys = [keyof(v, work) for v in versions]

    said = run("quiz", "export", "--format", "moodle", "--out", "set.xml", *versions, cwd=work)
    check(said.stdout == "set.xml\n", f"moodle wrote {said.stdout!r}")
    moodle(os.path.join(work, "set.xml"), keys, [f"$course$/top/period-{v}" for v in "abc"])

    for fmt, ext, read in (("gift", ".txt", gift), ("qti", ".zip", qti), ("csv", ".csv", csvfile)):
        said = run("quiz", "export", "--format", fmt, "--out", "set" + ext, *versions, cwd=work)
        files = [f"set-{v}{ext}" for v in "abc"]
        check(said.stdout.split() == files, f"{fmt} wrote {said.stdout!r}")
        for f, key in zip(files, keys):
            read(os.path.join(work, f), key)

    # Without --out each quiz is written beside itself.
    said = run("quiz", "export", "--format", "moodle", versions[1], cwd=work)
    check(said.stdout == "period-b.xml\n", f"beside: {said.stdout!r}")
    moodle(os.path.join(work, "period-b.xml"), [keys[1]], ["$course$/top/period-b"])

    # The spellings a student may give and the judge takes, accepted; not case-sensitive.
    alum = os.path.join(work, "alum")
    os.mkdir(alum)
    for name, rows in (("c.tsv", "aluminum\tAl\t3\n"), ("a.tsv", "sulfate\tSO4\t2\n")):
        with open(os.path.join(alum, name), "w") as f:
            f.write(rows)
    run("ions", "build", "c.tsv", "kelvora.cat", cwd=alum)
    run("ions", "build", "a.tsv", "kelvora.ani", cwd=alum)
    with open(os.path.join(alum, "h.txt"), "w") as f:
        f.write("Alum\n")
    run("quiz", "make", "--cations", "kelvora.cat", "--anions", "kelvora.ani", "--limits", "1",
        "1", "--heading", "h.txt", "alum.quz", cwd=alum)
    run("quiz", "export", "--format", "moodle", "alum.quz", cwd=alum)
    question = etree.parse(os.path.join(alum, "alum.xml")).getroot().find("question[@type='shortanswer']")
    answers = [a.findtext("text").lower() for a in question.findall("answer")]
    for spelling in ("aluminum sulfate", "aluminium sulfate", "aluminum sulphate",
                     "aluminium sulphate"):
        check(spelling in answers, f"{spelling!r} not accepted: {answers}")
    check(question.findtext("usecase") == "0", "a name is not case-sensitive")
    check("Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>" in question.findtext("questiontext/text"),
          "the formula shown without <sub>")

    # A file that cannot be written is named, and nothing of it is left.
    said = run("quiz", "export", "--format", "qti", "--out", "missing/set.zip", versions[0],
               cwd=work, status=1)
    check("missing/set.zip" in said.stderr, f"the failure names no file: {said.stderr!r}")
    check(not os.path.exists(os.path.join(work, "missing")), "a folder was made")
    leftovers = [f for f in os.listdir(work) if f.endswith(".tmp")]
    check(not leftovers, f"left behind: {leftovers}")

if failures:
    print("\n".join(failures[:40]))
    sys.exit(1)
print("export_parse: passed")
