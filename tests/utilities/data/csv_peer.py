"""Writes and checks pet tables with Python's csv module, the peer of the CSV tests.

write PATH TERMINATOR  writes the table below ("crlf", "lf" or "cr" line ends)
check PATH             reads PATH and exits 0 when it holds exactly the saved rows below
"""
import csv
import sys

HEADER = [["id", "level", "speed", "weight", "wild", "name"],
          ["string", "int", "float", "double", "bool", "string"]]
ROWS = [["p1", "3", "1.5", "0.1", "TRUE", "Kit"],
        ["p2", "-7", "2.25e3", "12345.6789", " false ", ""],
        ["p3", "+12", "0.1", "1e-300", "True", "\u6c34\u6bcd"]]
SAVED = [["id", "level", "speed", "weight", "wild", "name"],
         ["string", "int", "float", "double", "bool", "string"],
         ["a", "1", "0.5", "0.1", "True", "Kit"],
         ["b", "-2147483648", "3.4028235e+38", "1e-300", "False", ""],
         ["c", "2147483647", "0.1", "12345.6789", "True", "\u6c34\u6bcd"]]


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "write":
        ends = {"crlf": "\r\n", "lf": "\n", "cr": "\r"}[sys.argv[3]]
        with open(path, "w", newline="", encoding="utf-8") as f:
            writer = csv.writer(f, lineterminator=ends)
            writer.writerows(HEADER)
            writer.writerow([])  # empty lines are skipped by the reader
            writer.writerows(ROWS)
        return 0
    with open(path, newline="", encoding="utf-8") as f:
        raw = f.read()
    if not raw.endswith("\r\n") or raw.count("\r\n") != len(SAVED):
        print("line ends:", repr(raw[-20:]))
        return 1
    rows = list(csv.reader(raw.splitlines()))
    # Floats: the same value, whatever digits the writer chose.
    ok = len(rows) == len(SAVED)
    for got, want in zip(rows, SAVED):
        for i, (g, w) in enumerate(zip(got, want)):
            if g == w:
                continue
            try:
                if float(g) == float(w):
                    continue
            except ValueError:
                pass
            ok = False
        ok = ok and len(got) == len(want)
    if not ok:
        print("rows:", rows)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
