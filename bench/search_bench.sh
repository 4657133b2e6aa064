#!/bin/bash
# Times pellicora-tool search on a generated album against grep -c and SQLite.
# Usage: bench/search_bench.sh [BUILD_DIR] [CARDS]
# BUILD_DIR is configured with -DPELLICORA_BENCH=ON (default: build-bench); CARDS defaults
# to 100000. RUNS (default 5) sets how many runs each figure is the best of. The generated
# album, CSV and database live in a temporary folder removed at the end.
set -euo pipefail

build=${1:-build-bench}
cards=${2:-100000}
runs=${RUNS:-5}
tool=$build/bin/pellicora-tool
generator=$build/bench/pellicora_search_album

cmake --build "$build" --target pellicora-tool pellicora_search_album >/dev/null
command -v sqlite3 >/dev/null || { echo "sqlite3 non trovato (pacchetto sqlite3)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

echo "Generazione di $cards schede..."
"$generator" "$cards" "$work/Album.alb" "$work/schede.csv"
sqlite3 "$work/schede.db" <<SQL
CREATE TABLE schede(Titolo TEXT, Descrizione TEXT, Data TEXT, Location TEXT, Fotografo TEXT,
    Fotocamera TEXT, Fotoritocco TEXT, Abiti TEXT, Accessori TEXT, Trucco TEXT, Giudizio TEXT,
    Note TEXT, File01 TEXT, File02 TEXT, File03 TEXT, Desc01 TEXT, Desc02 TEXT, Desc03 TEXT);
.import --csv $work/schede.csv schede
SQL
rm "$work/schede.csv"
echo "album: $(stat -c %s "$work/Album.alb") byte; database: $(stat -c %s "$work/schede.db") byte"

# The fastest of the runs as "wall cpu" in milliseconds (cpu: user + system), the files
# already in the page cache; on a busy machine the cpu figures are the steadier. Output goes
# to a file: grep stops at the first match when it sees that it writes to /dev/null.
best() {
    local wall="" cpu="" TIMEFORMAT='%3R %3U %3S'
    for _ in $(seq "$runs"); do
        local r u s
        read -r r u s < <({ time "$@" >"$work/output" 2>/dev/null; } 2>&1 || true)
        r=$(awk -v x="$r" 'BEGIN { printf "%d", x * 1000 }')
        u=$(awk -v x="$u" -v y="$s" 'BEGIN { printf "%d", (x + y) * 1000 }')
        if [[ -z $wall || $r -lt $wall ]]; then wall=$r; fi
        if [[ -z $cpu || $u -lt $cpu ]]; then cpu=$u; fi
    done
    echo "$wall $cpu"
}

search() { "$tool" search "$work/Album.alb" "$@"; }
query() { sqlite3 "$work/schede.db" "$1"; }
hits() { search "$@" | tail -n 1 | tr -dc '0-9'; }

cat "$work/Album.alb" "$work/schede.db" >/dev/null

one=(--Location roma)
three=(--Titolo lago --Location roma --Note luce)
oneSql="SELECT Titolo, Data, Location, Note FROM schede WHERE Location LIKE '%roma%' ORDER BY Titolo"
threeSql="SELECT Titolo, Data, Location, Note FROM schede WHERE Titolo LIKE '%lago%'
    AND Location LIKE '%roma%' AND Note LIKE '%luce%' ORDER BY Titolo"

# SQLite's LIKE folds only A-Z, as the search does: both must find the same cards.
for check in "one|$oneSql" "three|$threeSql"; do
    name=${check%%|*}
    sql=${check#*|}
    declare -n criteria=$name
    found=$(hits "${criteria[@]}")
    expected=$(query "SELECT count(*) FROM (${sql%ORDER BY*})")
    if [[ $found != "$expected" ]]; then
        echo "Risultati diversi ($name): search $found, SQLite $expected" >&2
        exit 1
    fi
    echo "criteri $name: $found schede trovate"
done

read -r toolOneWall toolOneCpu < <(best search "${one[@]}")
read -r toolThreeWall toolThreeCpu < <(best search "${three[@]}")
read -r grepWall grepCpu < <(LC_ALL=C best grep -c roma "$work/Album.alb")
read -r sqlOneWall sqlOneCpu < <(best query "$oneSql")
read -r sqlThreeWall sqlThreeCpu < <(best query "$threeSql")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
row() {
    printf '%-26s %9s %9s %9s %9s %8s %8s %9s\n' "$1" "$2" "$3" "$4" "$5" \
        "$(ratio "$2" "$4")" "$(ratio "$3" "$5")" "$6"
}

echo
echo "Tempi in ms, il migliore di $runs esecuzioni (reale = tempo trascorso, cpu = user + system)"
printf '%-26s %9s %9s %9s %9s %8s %8s %9s\n' "caso" "search" "search" "rif." "rif." \
    "rapporto" "rapporto" "obiettivo"
printf '%-26s %9s %9s %9s %9s %8s %8s %9s\n' "" "reale" "cpu" "reale" "cpu" "reale" "cpu" ""
row "1 criterio / grep -c" "$toolOneWall" "$toolOneCpu" "$grepWall" "$grepCpu" "<= 2"
row "3 criteri / grep -c" "$toolThreeWall" "$toolThreeCpu" "$grepWall" "$grepCpu" "<= 2"
row "1 criterio / SQLite LIKE" "$toolOneWall" "$toolOneCpu" "$sqlOneWall" "$sqlOneCpu" "< 1"
row "3 criteri / SQLite LIKE" "$toolThreeWall" "$toolThreeCpu" "$sqlThreeWall" "$sqlThreeCpu" "< 1"
