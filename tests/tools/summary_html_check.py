#!/usr/bin/env python3
"""tovaro-cli summary on a small program folder: the CSV, its refusals, and
the HTML page read back with a strict parser (every element closed in order,
no script, UTF-8, the names escaped and decoded, cells coloured by status).

usage: summary_html_check.py TOVARO_CLI FIXTURE_FOLDER"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile
from html.parser import HTMLParser

VOID = {"meta", "br", "hr", "img", "link", "input"}


class Strict(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.errors, self.doctype = [], [], False
        self.tags, self.table, self.rows, self.classes, self.text = [], None, {}, {}, []

    def handle_decl(self, decl):
        self.doctype = decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        attrs = dict(attrs)
        if tag == "table":
            self.table = attrs.get("id")
            self.rows.setdefault(self.table, 0)
        if tag == "tr" and self.table in ("dx", "ja") and "tbody" in self.stack:
            self.rows[self.table] += 1
        if tag == "td" and attrs.get("class"):
            key = (self.table, attrs["class"])
            self.classes[key] = self.classes.get(key, 0) + 1
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.errors.append("self-closing <%s/>" % tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.errors.append("</%s> closes %s" % (tag, self.stack[-1] if self.stack else "nothing"))
            return
        self.stack.pop()

    def handle_data(self, data):
        self.text.append(data)


def run(cli, *args):
    return subprocess.run([cli, "summary", *args], capture_output=True)


def status_line(code, prefix, name, cells):
    fields = [code.ljust(6), prefix.ljust(7), name.ljust(28)] if prefix is not None else [code.ljust(6), name.ljust(28)]
    line = [" "] * 90
    for (band, mode), value in cells.items():
        line[6 * (band - 1) + mode - 1] = value
    return (",".join(fields + line) + "\r\n").encode("cp932")


def main():
    cli, fixture = sys.argv[1], sys.argv[2]
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(os.path.join(fixture, "expected_JA_qsos.csv"), os.path.join(folder, "JA_qsos.csv"))
        with open(os.path.join(folder, "DX_qsos.csv"), "wb") as dx:
            dx.write(status_line("500A", "JA", "Japan", {(3, 1): "1"}))
            dx.write(status_line("601A", "K", "A<b>&\"'", {(5, 5): "0", (3, 1): "x"}))
            dx.write(status_line("779A", "VK", "Australia", {}))

        result = run(cli, folder, "--csv")
        check(result.returncode == 0, "--csv exits 0: %r" % result.stderr)
        rows = list(csv.reader(io.StringIO(result.stdout.decode())))
        check(rows[0] == ["band", "dx_worked", "dx_confirmed", "ja_worked", "ja_confirmed"], "CSV header")
        check(rows[3][:3] == ["7", "1", "1"], "7 MHz: JA confirmed, the 'x' not worked: %r" % rows[3])
        check(rows[-1][:3] == ["all", "2", "1"], "all: %r" % rows[-1])
        psk = list(csv.reader(io.StringIO(run(cli, folder, "--csv", "--mode", "PSK").stdout.decode())))
        check(psk[-1][:3] == ["all", "1", "0"], "PSK only: %r" % psk[-1])
        check(run(cli, folder, "--mode", "FT8").returncode == 2, "unknown mode refused with the usage")

        page = os.path.join(folder, "summary.html")
        result = run(cli, folder, "--html", page)
        check(result.returncode == 0, "--html exits 0: %r" % result.stderr)
        raw = open(page, "rb").read()
        text = raw.decode("utf-8")  # fails on anything but UTF-8
        parser = Strict()
        parser.feed(text)
        parser.close()
        check(parser.doctype, "doctype html")
        check(not parser.errors, "well-formed: %r" % parser.errors)
        check(not parser.stack, "unclosed: %r" % parser.stack)
        check("script" not in parser.tags and b"src=" not in raw and b"href=" not in raw, "self-contained")
        check('<meta charset="utf-8">' in text, "declares UTF-8")
        check(parser.rows.get("dx") == 3 and parser.rows.get("ja") == 3, "matrix rows: %r" % parser.rows)
        check(parser.classes.get(("dx", "c")) == 1 and parser.classes.get(("dx", "w")) == 1,
              "DX cells coloured: %r" % parser.classes)
        body = "".join(parser.text)
        check("A<b>&\"'" in body, "a name with markup characters shows as written")
        japanese = open(os.path.join(fixture, "expected_JA_qsos.csv"), "rb").read().split(b",")[1]
        check(japanese.decode("cp932").strip() in body, "Japanese area names decoded")

        os.remove(os.path.join(folder, "JA_qsos.csv"))
        result = run(cli, folder)
        check(result.returncode != 0 and b"JA_qsos.csv" in result.stderr, "missing JA file named")

    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
