#!/usr/bin/env python3
"""tovaro-cli contacts and needed against the status files of a generated
log: every cell's contacts agree with the cell (it is "1" exactly when a
counted contact is confirmed, "0" or "1" exactly when a counted contact
exists), the needed list is the status files' rows not confirmed on the
chosen bands and modes, and bad arguments and missing files are refused.

usage: contacts_needed_check.py TOVARO_CLI LOGTOOL DATA_FOLDER"""
import collections
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

BANDS = ["1.9", "3.5", "7", "10", "14", "18", "21", "24", "28", "50", "144", "430", "1200", "2400", "5600"]
MODES = ["CW", "SSB", "RTTY", "FM", "PSK", "SSTV"]
CONTACT_HEADER = ["date", "time", "call", "frequency", "mode", "qsl", "confirmed", "counted"]
NEEDED_HEADER = ["kind", "code", "prefix", "name", "need"]


def read_status(path, has_prefix):
    """(code, prefix, name, {(band, mode): cell}) per line, cells trimmed."""
    rows = []
    with open(path, "rb") as f:
        for raw in f.read().decode("cp932").split("\r\n"):
            if not raw:
                continue
            fields = raw.split(",")
            head = 3 if has_prefix else 2
            cells = {}
            for i, value in enumerate(fields[head:]):
                cells[(i // 6 + 1, i % 6 + 1)] = value.strip()
            rows.append((fields[0].strip(), fields[1].strip() if has_prefix else "", fields[head - 1].strip(), cells))
    return rows


def main():
    cli, logtool, data = sys.argv[1:4]
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    def run(*args):
        return subprocess.run([cli, *args], capture_output=True)

    def csv_rows(result, what):
        check(result.returncode == 0, "%s exits 0: %r" % (what, result.stderr[-300:]))
        return list(csv.reader(io.StringIO(result.stdout.decode("utf-8"))))

    with tempfile.TemporaryDirectory() as root:
        log, prog = os.path.join(root, "log"), os.path.join(root, "prog")
        os.makedirs(log)
        os.makedirs(prog)
        database = os.path.join(log, "Hamlog.hdb")
        subprocess.run([logtool, "gen", database, "--qsos", "3000", "--seed", "7"], check=True, capture_output=True)
        for master in ("DX_cfm.mas", "JA_cfm.mas"):
            shutil.copy(os.path.join(data, master), prog)
        # Route mark "N" is skipped: those contacts are listed, never counted.
        with open(os.path.join(prog, "Tovaro.ini"), "wb") as ini:
            ini.write(("[DX_cfm]\r\nHamlog_hdb_dir=%s\r\nQSL_Q_moji=N\r\n" % database).encode())
        built = run("build", prog)
        check(built.returncode == 0, "build: %r" % built.stderr)
        # The snapshot the program keeps of the database, beside it.
        for name in os.listdir(log):
            shutil.copy(os.path.join(log, name), prog)

        dx = read_status(os.path.join(prog, "DX_qsos.csv"), True)
        ja = read_status(os.path.join(prog, "JA_qsos.csv"), False)

        # The contacts: busy codes, rarely worked ones and never worked ones.
        worked = lambda row: sum(v in ("0", "1") for v in row[3].values())
        by_use = sorted(dx + ja, key=worked, reverse=True)
        used = [r for r in by_use if worked(r) > 0]
        sample = used[:4] + used[-4:] + [r for r in by_use if worked(r) == 0][:2]
        seen_skipped = seen_confirmed = 0
        for code, _, _, cells in sample:
            everything = csv_rows(run("contacts", prog, "--code", code, "--csv"), "contacts " + code)
            check(everything[:1] == [CONTACT_HEADER], "contacts header: %r" % everything[:1])
            everything = everything[1:]
            by_band = {b: csv_rows(run("contacts", prog, "--code", code, "--band", BANDS[b - 1], "--csv"),
                                   "contacts %s band %s" % (code, BANDS[b - 1]))[1:] for b in range(1, 16)}
            by_mode = {m: csv_rows(run("contacts", prog, "--code", code, "--mode", MODES[m - 1], "--csv"),
                                   "contacts %s mode %s" % (code, MODES[m - 1]))[1:] for m in range(1, 7)}
            key = lambda rows: collections.Counter(tuple(r) for r in rows)
            check(key(everything) == sum((key(r) for r in by_band.values()), collections.Counter()),
                  "%s: the bands' lists make up the whole list" % code)
            check(key(everything) == sum((key(r) for r in by_mode.values()), collections.Counter()),
                  "%s: the modes' lists make up the whole list" % code)
            for (band, mode), status in cells.items():
                listed = list((key(by_band[band]) & key(by_mode[mode])).elements())
                counted = [r for r in listed if r[7] == "1"]
                seen_skipped += len(listed) - len(counted)
                seen_confirmed += sum(r[6] == "1" for r in counted)
                where = "%s %s %s (cell %r, %d listed)" % (code, BANDS[band - 1], MODES[mode - 1], status, len(listed))
                check((status in ("0", "1")) == bool(counted), where + ": worked iff a counted contact")
                check((status == "1") == any(r[6] == "1" for r in counted), where + ": confirmed iff a counted one is")
        check(seen_skipped > 0 and seen_confirmed > 0, "the sample holds skipped and confirmed contacts")

        # A few cells asked for directly, both filters at once.
        code, _, _, cells = used[0]
        for band, mode in [(3, 1), (5, 2), (7, 2), (15, 6)]:
            rows = csv_rows(run("contacts", prog, "--code", code, "--band", BANDS[band - 1], "--mode",
                                MODES[mode - 1], "--csv"), "one cell")[1:]
            check((cells[(band, mode)] in ("0", "1")) == any(r[7] == "1" for r in rows),
                  "%s %d %d asked directly" % (code, band, mode))

        # By call: every listed contact is of that call.
        call = csv_rows(run("contacts", prog, "--code", code, "--csv"), "contacts " + code)[1][2]
        rows = csv_rows(run("contacts", prog, "--call", call, "--csv"), "contacts --call")[1:]
        check(rows and all(r[2] == call for r in rows), "--call %s lists its contacts only: %r" % (call, rows[:3]))

        # What is needed, for all bands and modes, one band, one mode, and both.
        for band, mode in [(None, None), ("7", None), (None, "CW"), ("14", "SSB"), ("5600", "SSTV")]:
            args = ["needed", prog, "--csv"] + (["--band", band] if band else []) + (["--mode", mode] if mode else [])
            rows = csv_rows(run(*args), " ".join(args[2:]))
            expected = [NEEDED_HEADER]
            for kind, table in (("DX", dx), ("JA", ja)):
                for code, prefix, name, cells in table:
                    chosen = [v for (b, m), v in cells.items()
                              if (not band or BANDS[b - 1] == band) and (not mode or MODES[m - 1] == mode)]
                    if "1" not in chosen:
                        expected.append([kind, code, prefix, name, "unconfirmed" if "0" in chosen else "new"])
            check(rows == expected, "needed %s %s: %d rows, %d expected; first difference %r" % (
                band, mode, len(rows), len(expected),
                next(((a, b) for a, b in zip(rows, expected) if a != b), None)))
        table = run("needed", prog, "--band", "7")
        check(table.returncode == 0 and ("沖縄県".encode() in table.stdout or "北海道".encode() in table.stdout),
              "the table names the areas in UTF-8")

        # Refusals: bad arguments with the usage (2), missing files (1).
        for args in (["contacts", prog], ["contacts", prog, "--code", "500A", "--call", "JA1AAA"],
                     ["contacts", prog, "--code", "500A", "--band", "9"],
                     ["contacts", prog, "--code", "500A", "--mode", "FT8"],
                     ["contacts", prog, "--code", "500A", "--band"], ["contacts", prog, "--code", " "],
                     ["needed", prog, "--code", "500A"], ["needed", prog, "--band", "2"], ["needed", prog, "--x"]):
            result = run(*args)
            check(result.returncode == 2 and b"usage:" in result.stderr, "refused with 2: %r" % args)
        os.remove(os.path.join(prog, "Hamlog.hdb"))
        result = run("contacts", prog, "--code", "500A")
        check(result.returncode == 1 and b"Hamlog.hdb" in result.stderr, "missing snapshot: %r" % result.stderr)
        os.remove(os.path.join(prog, "JA_qsos.csv"))
        result = run("needed", prog)
        check(result.returncode == 1 and b"JA_qsos.csv" in result.stderr, "missing status file: %r" % result.stderr)

    for failure in failures[:30]:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
