#!/usr/bin/env bash
# Tells whether a suggestion of what would pass is the smallest: the room
# with the suggested value passes and the room with one less (the quantity
# − 1, or the distance 1 cm shorter) does not, each checked by sorami-check
# itself on a changed copy of the project file.
#
#   bench/check_suggestion.sh SORAMI_CHECK ROOM.srm BASIS CHECK ROW BOX VALUE
#
# BASIS classic or law; CHECK daylight, ventilation or smoke; ROW from 1;
# BOX quantity or distance (daylighting, VALUE in metres). Passing is what
# a suggestion of the basis must pass: the law basis's ＯＫ, or in the
# classic basis its ＯＫ with no law ＮＧ and, in a fire-use room's
# ventilation, a sum of at least 0.8 ㎡ as printed. Prints one line per
# value and exits 0 when the value passes and one less does not (a
# distance of 0.01 m, the shortest offered, need only pass).
set -eu
[ $# -eq 7 ] || { sed -n '2,15p' "$0" >&2; exit 2; }
program=$1 room=$2 basis=$3 check=$4 row=$5 box=$6 value=$7
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The box's line in the file: the fields follow the fitting list, whose
# first line counts its lines with the field line 0 (see
# project/document_fields.cpp).
case $check/$box in
daylight/quantity) field=$((6 + 3 * (row - 1))) ;;
daylight/distance) field=$((4 + 3 * (row - 1))) ;;
ventilation/quantity) field=$((122 + row - 1)) ;;
smoke/quantity) field=$((174 + row - 1)) ;;
*) echo "no box $box for $check" >&2; exit 2 ;;
esac

less=$(python3 -c "import sys; from decimal import Decimal as D; v=D(sys.argv[1]); print(v - (D('0.01') if sys.argv[2] == 'distance' else 1))" "$value" "$box")

verdict() { # TEXT -> "ok"/"ng" of the changed room
    python3 - "$room" "$field" "$1" "$work/room.srm" <<'EOF'
import sys
room, field, text, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
lines = open(room, 'rb').read().split(b'\r\n')
offset = int(lines[0])
lines[field + offset - 1] = text.encode()
open(out, 'wb').write(b'\r\n'.join(lines))
EOF
    fire=$(python3 -c "import sys; l=open(sys.argv[1],'rb').read().split(b'\r\n'); print(l[101 + int(l[0]) - 1].decode())" "$work/room.srm")
    (cd "$work" && "$program" --summary --format json --basis "$basis" room.srm || true) >"$work/out.json" 2>/dev/null
    python3 - "$work/out.json" "$check" "$basis" "$fire" <<'EOF'
import json, sys
from decimal import Decimal
out, kind, basis, fire = sys.argv[1:5]
room = json.load(open(out))["rooms"][0]
check = next(c for c in room["checks"] if c["check"] == kind)
passes = check["verdict"] == "ok"
if basis == "classic":
    passes = passes and check.get("lawVerdict") != "ng"
    if kind == "ventilation" and fire == "TRUE":
        passes = passes and Decimal(format(check["total"], ".15g")) >= Decimal("0.8")
print("ok" if passes else "ng")
EOF
}

at=$(verdict "$value")
if [ "$box" = distance ] && python3 -c "import sys; from decimal import Decimal as D; sys.exit(D(sys.argv[1]) > D('0.01'))" "$value"; then
    # A distance of 0 ends the classic list of rows: 0.01 m is the shortest offered.
    echo "$room $basis $check ①..⑩[$row] $box $value: $at; the shortest distance offered"
    [ "$at" = ok ]
    exit
fi
below=$(verdict "$less")
echo "$room $basis $check ①..⑩[$row] $box $value: $at; $less: $below"
[ "$at" = ok ] && [ "$below" = ng ]
