#!/usr/bin/env python3
"""Writes the entity masters that lie beside Tovaro.exe.

    data/mkmasters.py [CTY_DAT] [CTY_CSV]

Reads the country file of Debian's hamradio-files (default
/usr/share/hamradio-files/cty.dat and cty.csv) and writes, next to this
script, DX_cfm.mas, Master_DX.csv, l_cty_thw.mas and JA_cfm.mas, in Shift-JIS
with CR LF line ends. README.md describes the files and the code scheme.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
JAPAN_PREFIX = "JA"
JAPAN_CODE = "500A"

# JARL prefecture numbers (the numbering of the ALL JA contest and the first
# two digits of JCC city numbers), with Ogasawara as 48.
PREFECTURES = [
    "北海道", "青森県", "岩手県", "秋田県", "山形県", "宮城県", "福島県", "新潟県",
    "長野県", "東京都", "神奈川県", "千葉県", "埼玉県", "茨城県", "栃木県", "群馬県",
    "山梨県", "静岡県", "岐阜県", "愛知県", "三重県", "京都府", "滋賀県", "奈良県",
    "大阪府", "和歌山県", "兵庫県", "富山県", "福井県", "石川県", "岡山県", "島根県",
    "山口県", "鳥取県", "広島県", "香川県", "徳島県", "愛媛県", "高知県", "福岡県",
    "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県", "小笠原",
]


def entities(cty_dat, cty_csv):
    """(name, prefix, continent, cq, itu, dxcc) of every current DXCC entity,
    in file order. Entries whose prefix starts with '*' are not DXCC entities
    of their own (they are kept apart for contests) and are left out."""
    dxcc = {}
    with open(cty_csv, encoding="ascii") as f:
        for line in f:
            fields = line.split(",")
            if len(fields) > 2:
                dxcc[fields[0]] = int(fields[2])
    result = []
    with open(cty_dat, encoding="ascii") as f:
        for line in f:
            if line.startswith((" ", "\t")) or ":" not in line:
                continue
            fields = [x.strip() for x in line.split(":")]
            name, cq, itu, cont, prefix = fields[0], fields[1], fields[2], fields[3], fields[7]
            if prefix.startswith("*"):
                continue
            # The status files and Master_DX.csv are split at commas.
            name = name.replace(", ", " & ").replace(",", " ")
            result.append((name, prefix, cont, cq, itu, dxcc.get(prefix, 0)))
    return result


def with_codes(rows):
    """Japan is 500A; every other entity k = 1, 2, ... in file order is
    (500 + k) as three digits followed by A."""
    coded, k = [], 0
    for row in rows:
        if row[1] == JAPAN_PREFIX:
            code = JAPAN_CODE
        else:
            k += 1
            code = "%03dA" % (500 + k)
        coded.append((code,) + row)
    coded.sort(key=lambda r: r[0])
    return coded


def fit(text, width):
    if len(text) > width:
        sys.exit("%r does not fit in %d columns" % (text, width))
    return text.ljust(width)


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as f:
        for line in lines:
            f.write(line.encode("cp932") + b"\r\n")


def main():
    cty_dat = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/hamradio-files/cty.dat"
    cty_csv = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/hamradio-files/cty.csv"
    rows = with_codes(entities(cty_dat, cty_csv))

    # DX_cfm.mas: two header lines; code 2-7, prefix 8-14, name 54-81.
    dx = [" DX_cfm.mas: current DXCC entities from cty.dat (hamradio-files); code, prefix, name",
          " code  prefix DXCC cont  CQ  ITU" + " " * 21 + "entity name"]
    for code, name, prefix, cont, cq, itu, number in rows:
        middle = "%4d  %-2s  %3s  %3s" % (number, cont, cq, itu)
        dx.append(" " + fit(code, 6) + fit(prefix, 7) + fit(middle, 39) + fit(name, 28))
    write("DX_cfm.mas", dx)

    # Master_DX.csv: prefix, code (6 wide, as the logbook gives it), name,
    # then DXCC number and continent.
    write("Master_DX.csv", ["%s,%s,%s,%d,%s" % (prefix, fit(code, 6), name, number, cont)
                            for code, name, prefix, cont, cq, itu, number in rows])

    # l_cty_thw.mas: DXCC number in 1-4 and continent in 6-7, prefix in
    # 16-22, code in 23-28, a blank and the name from 30.
    write("l_cty_thw.mas", ["%4d %-2s" % (number, cont) + " " * 8 + fit(prefix, 7) +
                            fit(code, 6) + " " + name
                            for code, name, prefix, cont, cq, itu, number in rows])

    # JA_cfm.mas: "code","name".
    write("JA_cfm.mas", ['"%02d","%s"' % (i + 1, name) for i, name in enumerate(PREFECTURES)])


if __name__ == "__main__":
    main()
