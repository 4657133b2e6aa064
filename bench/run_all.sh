#!/bin/bash
# Runs every benchmark of Pellicora on data made for the run and prints one table: each
# figure, the reference measured in the same run, their ratio, the target and the outcome.
# Usage: bench/run_all.sh BUILD_DIR
# BUILD_DIR is configured with -DPELLICORA_BENCH=ON here when it is not yet. RUNS (default 5)
# sets how many runs each time is the best of. The album, its database, the photos and
# every output live in a temporary folder removed at the end.
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "uso: bench/run_all.sh BUILD_DIR" >&2
    exit 2
fi
build=$1
runs=${RUNS:-5}
source=$(cd "$(dirname "$0")/.." && pwd)
cards=100000

need() { # what, Debian package, test
    if ! eval "$3" >/dev/null 2>&1; then
        echo "Manca $1: installare il pacchetto Debian $2 (apt-get install $2)" >&2
        exit 1
    fi
}
need "Google Benchmark" libbenchmark-dev "test -f /usr/include/benchmark/benchmark.h"
need "sqlite3" sqlite3 "command -v sqlite3"
need "djpeg" libjpeg-turbo-progs "command -v djpeg"
need "GNU time" time "test -x /usr/bin/time"

if ! grep -qs '^PELLICORA_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPELLICORA_BENCH=ON >/dev/null
fi
echo "Compilazione..."
cmake --build "$build" --target pellicora-tool pellicora_perf pellicora_search_album \
    pellicora_bench_photos >/dev/null
started=$SECONDS

tool=$build/bin/pellicora-tool
perfexe=$build/bench/pellicora_perf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

echo "Generazione di $cards schede e delle foto da 24 megapixel..."
# Two sets of the same number of cards, each as an album and as a SQLite table: "piene", every
# field filled to half its width on average, and "comuni", short texts in the searchable
# fields only. The album is as large either way; the table of "comuni" is a fifth as large.
album=$work/Album.alb
albumComuni=$work/Comuni.alb
for kind in piene comuni; do
    kindAlbum=$album
    [[ $kind == comuni ]] && kindAlbum=$albumComuni
    "$build/bench/pellicora_search_album" "$kind" "$cards" "$kindAlbum" "$work/schede.csv"
    sqlite3 "$work/$kind.db" <<SQL
CREATE TABLE schede(Titolo TEXT, Descrizione TEXT, Data TEXT, Location TEXT, Fotografo TEXT,
    Fotocamera TEXT, Fotoritocco TEXT, Abiti TEXT, Accessori TEXT, Trucco TEXT, Giudizio TEXT,
    Note TEXT, File01 TEXT, File02 TEXT, File03 TEXT, Desc01 TEXT, Desc02 TEXT, Desc03 TEXT);
.import --csv $work/schede.csv schede
SQL
    rm "$work/schede.csv"
done
"$build/bench/pellicora_bench_photos" "$work"
head -c $((2 * 3548)) "$album" >"$work/Due.alb"
# The card sheet's photo, where the editor keeps the last card's.
mkdir "$work/Album_Fotografico"
cp "$work/foto_exif6.jpg" "$work/Album_Fotografico/Album_Foto_$cards.jpg"
albumKb=$(($(stat -c %s "$album") / 1024))
# Into a pipe, so that cat cannot skip the reading.
cat "$album" "$albumComuni" "$work"/*.db | wc -c >/dev/null

echo "Misure (il migliore di $runs)..."
# wallOf[key] and cpuOf[key] keep the fastest of the runs in milliseconds (cpu: user +
# system), given as the seconds of `time`: KEY REAL USER SYSTEM.
declare -A wallOf cpuOf
keep() {
    local key=$1 r=$2 u=$3 s=$4
    r=$(awk -v x="$r" 'BEGIN { printf "%.1f", x * 1000 }')
    u=$(awk -v x="$u" -v y="$s" 'BEGIN { printf "%.1f", (x + y) * 1000 }')
    if [[ -z ${wallOf[$key]:-} ]] || awk -v a="$r" -v b="${wallOf[$key]}" 'BEGIN { exit !(a < b) }'; then
        wallOf[$key]=$r
    fi
    if [[ -z ${cpuOf[$key]:-} ]] || awk -v a="$u" -v b="${cpuOf[$key]}" 'BEGIN { exit !(a < b) }'; then
        cpuOf[$key]=$u
    fi
}
# One timed run of a command, the files already in the page cache. Output goes to a file,
# never to /dev/null: grep stops at the first match when it sees that it writes there.
timed() {
    local key=$1 r u s TIMEFORMAT='%3R %3U %3S'
    shift
    read -r r u s < <({ time "$@" >"$work/output" 2>>"$work/log"; } 2>&1)
    keep "$key" "$r" "$u" "$s"
}
# The same with the output into a pipe that wc reads; only the command is timed.
piped() {
    local key=$1 r u s TIMEFORMAT='%3R %3U %3S'
    shift
    { time "$@" 2>>"$work/log"; } 2>"$work/times" | wc -c >"$work/output"
    read -r r u s <"$work/times"
    keep "$key" "$r" "$u" "$s"
}
fastest() { echo "${wallOf[$1]} ${cpuOf[$1]}"; }
# "wall cpu" of a command, the fastest of the runs.
best() {
    for _ in $(seq "$runs"); do timed "$*" "$@"; done
    fastest "$*"
}
# The peak memory of one run in KiB.
peak() {
    /usr/bin/time -f %M -o "$work/peak" "$@" >"$work/output" 2>>"$work/log"
    cat "$work/peak"
}
# A scenario inside the program, run in a process of its own: wallOf[key] and cpuOf[key]
# keep its fastest over the calls, peakOf[key] its highest peak memory in KiB.
declare -A peakOf
scenario() {
    local key=$1 wall cpu kb
    shift
    read -r wall cpu kb < <(RUNS=$runs "$perfexe" "$@" 2>>"$work/log")
    if [[ -z ${wallOf[$key]:-} ]] || awk -v a="$wall" -v b="${wallOf[$key]}" 'BEGIN { exit !(a < b) }'; then
        wallOf[$key]=$wall
    fi
    if [[ -z ${cpuOf[$key]:-} ]] || awk -v a="$cpu" -v b="${cpuOf[$key]}" 'BEGIN { exit !(a < b) }'; then
        cpuOf[$key]=$cpu
    fi
    if ((kb > ${peakOf[$key]:-0})); then peakOf[$key]=$kb; fi
}
# Figures that are compared with each other are measured in turns, this many rounds, so that
# a burst of load on the machine cannot fall on one of them only.
rounds=3

rows=()
# name, figure (wall cpu, or one value), reference name, reference (wall cpu, or one value),
# unit, target as "<= R", "< R" or "A..B" on the ratio of the CPU figures (of the values), or
# empty for a row shown for information.
row() { rows+=("$1|$2|$3|$4|$5|$6"); }

one=(--Location roma)
three=(--Titolo lago --Location roma --Note luce)
oneSql="SELECT Titolo, Data, Location, Note FROM schede WHERE Location LIKE '%roma%' ORDER BY Titolo"
threeSql="SELECT Titolo, Data, Location, Note FROM schede WHERE Titolo LIKE '%lago%'
    AND Location LIKE '%roma%' AND Note LIKE '%luce%' ORDER BY Titolo"
# SQLite's LIKE folds only A-Z, as the search does: both must find the same cards.
sameCards() { # ALBUM DATABASE SQL CRITERIA...
    local found expected
    found=$("$tool" search "$1" "${@:4}" | tail -n 1 | tr -dc '0-9')
    expected=$(sqlite3 "$2" "SELECT count(*) FROM (${3%ORDER BY*})")
    if [[ $found != "$expected" ]]; then
        echo "Risultati diversi in $1: search $found, SQLite $expected" >&2
        exit 1
    fi
}
for pair in "$album piene" "$albumComuni comuni"; do
    read -r cardsAlbum kind <<<"$pair"
    sameCards "$cardsAlbum" "$work/$kind.db" "$oneSql" "${one[@]}"
    sameCards "$cardsAlbum" "$work/$kind.db" "$threeSql" "${three[@]}"
done
# The commands take turns, twice as many rounds as elsewhere, so that each meets the
# machine's load as the others do. grep runs in the C locale, finds the term as the search
# does (A-Z folded) and reads the NUL bytes as text.
for _ in $(seq $((2 * runs))); do
    piped cat cat "$album"
    LC_ALL=C timed grep grep -a -c -i roma "$album"
    timed searchOne "$tool" search "$album" "${one[@]}"
    timed searchThree "$tool" search "$album" "${three[@]}"
    timed sqlOne sqlite3 "$work/piene.db" "$oneSql"
    timed sqlThree sqlite3 "$work/piene.db" "$threeSql"
    timed comuniOne "$tool" search "$albumComuni" "${one[@]}"
    timed comuniThree "$tool" search "$albumComuni" "${three[@]}"
    timed sqlComuniOne sqlite3 "$work/comuni.db" "$oneSql"
    timed sqlComuniThree sqlite3 "$work/comuni.db" "$threeSql"
done
row "search, 1 criterio" "$(fastest searchOne)" "cat dell'album in una pipe" "$(fastest cat)" ms \
    "<= 1"
row "search, 3 criteri" "$(fastest searchThree)" "cat dell'album in una pipe" "$(fastest cat)" ms \
    "<= 1"
row "search, 1 criterio" "$(fastest searchOne)" "grep -a -c -i di un termine" "$(fastest grep)" \
    ms "<= 2"
row "search, 3 criteri" "$(fastest searchThree)" "grep -a -c -i di un termine" "$(fastest grep)" \
    ms "<= 2"
# SQLite is shown, not a target: its table grows with the texts, the album does not.
row "search, 1 criterio" "$(fastest searchOne)" "SQLite, 1 campo, schede piene" \
    "$(fastest sqlOne)" ms ""
row "search, 3 criteri" "$(fastest searchThree)" "SQLite, 3 campi, schede piene" \
    "$(fastest sqlThree)" ms ""
row "search, 1 criterio, schede comuni" "$(fastest comuniOne)" "SQLite, 1 campo, schede comuni" \
    "$(fastest sqlComuniOne)" ms ""
row "search, 3 criteri, schede comuni" "$(fastest comuniThree)" "SQLite, 3 campi, schede comuni" \
    "$(fastest sqlComuniThree)" ms ""

scenario find-window find-window "$album"
row "ricerca: lista di $cards schede" "$(fastest find-window)" "limite" "1000 1000" ms "< 1"
scenario find-scroll find-scroll "$album"
row "ricerca: lista in fondo" "$(fastest find-scroll)" "limite di un fotogramma" "100 100" ms \
    "< 1"

scenario export-window export-window "$album"
row "esportazione: finestra aperta" "$(fastest export-window)" "limite" "1000 1000" ms "< 1"
for _ in $(seq "$rounds"); do
    scenario export-write export-write "$album" "$work/Album_Fotografico.xls"
    for _ in $(seq "$runs"); do timed cp cp "$work/Album_Fotografico.xls" "$work/copia.xls"; done
done
row "esportazione: file scritto" "$(fastest export-write)" "cp di un file uguale" \
    "$(fastest cp)" ms "<= 3"
rm "$work/Album_Fotografico.xls" "$work/copia.xls"

jpegs=(foto.jpg foto_exif6.jpg foto_progressiva.jpg)
for _ in $(seq "$rounds"); do
    for photo in "${jpegs[@]}" foto.bmp; do
        scenario "view $photo" photo-view "$work/$photo"
        scenario "full $photo" photo-full "$work/$photo"
    done
    for photo in "${jpegs[@]}"; do
        for _ in $(seq "$runs"); do
            timed "djpeg $photo" djpeg -scale 1/8 -outfile "$work/ridotta.ppm" "$work/$photo"
        done
    done
done
for photo in "${jpegs[@]}"; do
    row "editor: $photo 614x410" "$(fastest "view $photo")" "djpeg -scale 1/8" \
        "$(fastest "djpeg $photo")" ms "<= 1.3"
    row "editor: $photo 614x410" "$(fastest "view $photo")" "decodifica intera e riduzione" \
        "$(fastest "full $photo")" ms "<= 0.5"
done
row "editor: foto.bmp 614x410" "$(fastest "view foto.bmp")" "decodifica intera e riduzione" \
    "$(fastest "full foto.bmp")" ms "<= 1.3"

for _ in $(seq "$rounds"); do
    scenario next-far browse "$album" next $((cards - 1))
    scenario next-near browse "$album" next 1
    scenario last-far browse "$album" last 0
    scenario last-near browse "$work/Due.alb" last 0
done
row "editor: Avanti alla scheda $cards" "$(fastest next-far)" "Avanti alla scheda 2" \
    "$(fastest next-near)" ms "0.8..1.25"
row "editor: Ultima, scheda $cards" "$(fastest last-far)" "Ultima, scheda 2 di 2" \
    "$(fastest last-near)" ms "0.8..1.25"

# A shoot of 200 camera photos imported in the editor, against copying the same files into
# one folder; the import syncs every photo and card to the disk, so cp is followed by sync.
shoot=200
mkdir "$work/servizio" "$work/programma" "$work/copie"
for i in $(seq -w 1 $shoot); do ln "$work/foto_exif6.jpg" "$work/servizio/DSC_$i.jpg"; done
for _ in $(seq 2); do
    RUNS=1 scenario import-window import-window "$work/servizio" "$work/programma"
    rm -f "$work/copie"/*
    timed cp-shoot cp "$work/servizio"/*.jpg "$work/copie"
    rm -f "$work/copie"/*
    timed cp-sync-shoot sh -c 'cp "$0"/*.jpg "$1" && sync' "$work/servizio" "$work/copie"
done
row "importazione di $shoot foto" "$(fastest import-window)" "cp e sync delle stesse foto" \
    "$(fastest cp-sync-shoot)" ms "<= 2"
row "importazione di $shoot foto" "$(fastest import-window)" "cp delle stesse foto" \
    "$(fastest cp-shoot)" ms ""
rm -rf "$work/servizio" "$work/programma" "$work/copie"

row "scheda in PDF, foto 24 MP" "$(best "$tool" sheet "$album" "$cards" "$work/scheda.pdf")" \
    "limite" "1000 1000" ms "< 1"

# The overview, each in a program folder of its own: the first cards of the album, their photos
# links to one of the generated pictures, the given ones taken in turn.
overviewFolder() { # NAME CARDS PHOTO...
    local name=$1 count=$2 i
    shift 2
    local photos=("$@")
    mkdir -p "$work/$name/Album_Fotografico"
    head -c $((count * 3548)) "$album" >"$work/$name/$name.alb"
    for ((i = 1; i <= count; i++)); do
        ln "$work/${photos[$(((i - 1) % ${#photos[@]}))]}" \
            "$work/$name/Album_Fotografico/${name}_Foto_$i.jpg"
    done
}
overviewFolder Primi 40 foto.jpg
overviewFolder Miniature 40 foto_miniatura.jpg
overviewFolder Mille 1000 foto_piccola.jpg
overviewFolder Cento 100 foto.jpg foto_exif6.jpg
cores=$(nproc)
# djpeg -scale 1/8 of the first screen's 24 photos, the photos shared among the cores: what
# decoding them takes at the least, and on a shared machine under the same load.
djpegFirstScreen() {
    local core i
    for ((core = 0; core < cores; core++)); do
        (
            for ((i = core + 1; i <= 24; i += cores)); do
                djpeg -scale 1/8 -outfile "$work/ridotta$core.ppm" \
                    "$work/Primi/Album_Fotografico/Primi_Foto_$i.jpg"
            done
        ) &
    done
    wait
}
for _ in $(seq "$rounds"); do
    scenario overview-open overview-open "$album"
    scenario overview-end overview-end "$album"
    scenario overview-cold overview-photos "$work/Primi/Primi.alb" cold
    scenario overview-exif overview-photos "$work/Miniature/Miniature.alb" cold
    scenario overview-warm overview-photos "$work/Primi/Primi.alb" warm
    for _ in $(seq "$runs"); do timed djpeg24 djpegFirstScreen; done
done
row "provini: apertura, $cards schede" "$(fastest overview-open)" "limite" "200 200" ms "< 1"
row "provini: Fine, ultima schermata" "$(fastest overview-end)" "limite" "50 50" ms "< 1"
# Decoding runs on every core: wall time against wall time.
read -r coldWall _ <<<"$(fastest overview-cold)"
read -r djpegWall _ <<<"$(fastest djpeg24)"
row "provini: 24 foto 24 MP, cache vuota" "$coldWall" "24 djpeg -scale 1/8 su $cores core" \
    "$djpegWall" ms "<= 1.2"
row "provini: 24 foto, miniature EXIF" "$(fastest overview-exif)" "limite" "300 300" ms "< 1"
row "provini: 24 foto dalla cache" "$(fastest overview-warm)" "limite" "100 100" ms "< 1"
# Once: the longest pause of the run counts, not the shortest.
scenario overview-pause overview-pause "$work/Mille/Mille.alb"
row "provini: pausa massima, 1000 foto" "$(fastest overview-pause)" "limite" "50 50" ms "< 1"
read -r proviniWall _ <<<"$(best "$tool" provini "$work/Cento/Cento.alb" "$work/provini.pdf")"
row "provini in PDF, 100 foto 24 MP" "$proviniWall" "limite su $cores core" "10000" ms "< 1"
row "provini in PDF, dimensione" "$(($(stat -c %s "$work/provini.pdf") / 1024))" "limite" \
    "$((15 * 1024))" KB "< 1"

albumMb=$((albumKb / 1024))
mb() { echo $(($1 / 1024)); }
row "memoria: search, 1 criterio" "$(mb "$(peak "$tool" search "$album" "${one[@]}")")" \
    "album su disco" \
    "$albumMb" MB "< 0.25"
row "memoria: scheda in PDF" "$(mb "$(peak "$tool" sheet "$album" "$cards" "$work/scheda.pdf")")" \
    "album su disco" "$albumMb" MB "< 0.25"
row "memoria: editor, Avanti" "$(mb "${peakOf[next-far]}")" "album su disco" "$albumMb" MB "< 0.25"
row "memoria: editor, foto.jpg" "$(mb "${peakOf[view foto.jpg]}")" "album su disco" "$albumMb" MB "< 0.25"
row "memoria: finestra esportazione" "$(mb "${peakOf[export-window]}")" "album su disco" "$albumMb" MB "<= 1"
row "memoria: provini, apertura aggiunta" "$(mb "${peakOf[overview-open]}")" "limite" 50 MB "< 1"
# Every hit's line as the tool prints it, two bytes a character as the program holds it.
linesMb=$(($("$tool" search "$album" | wc -m) * 2 / 1048576))
row "memoria: search, ogni scheda" "$(mb "$(peak "$tool" search "$album")")" \
    "righe trovate (UTF-16)" "$linesMb" MB "<= 2"
row "memoria: finestra ricerca, aggiunta" "$(mb "${peakOf[find-window]}")" "righe trovate (UTF-16)" \
    "$linesMb" MB "<= 1.5"

echo
echo "Il migliore di $runs esecuzioni; rapporto ed esito sul tempo di CPU (user + system),"
echo "il tempo reale tra parentesi. Album: $cards schede, $albumMb MB; tabelle SQLite:"
mib() { echo $(($(stat -c %s "$1") / 1048576)); }
echo "$(mib "$work/piene.db") MB (schede piene), $(mib "$work/comuni.db") MB (schede comuni)."
echo
format='%-34s %20s  %-30s %20s  %8s  %-10s %s\n'
# shellcheck disable=SC2059
printf "$format" "caso" "cpu (reale)" "riferimento" "cpu (reale)" "rapporto" "obiettivo" "esito"
number() { awk -v x="$1" 'BEGIN { printf "%.4g", x }'; }
shown() { # "wall cpu" or one value, and the unit
    local a b
    read -r a b <<<"$1"
    if [[ -n $b ]]; then
        echo "$(number "$b") ($(number "$a")) $2"
    else
        echo "$(number "$a") $2"
    fi
}
measured() { # the CPU time of "wall cpu", or the one value
    local a b
    read -r a b <<<"$1"
    echo "${b:-$a}"
}
failed=0
for entry in "${rows[@]}"; do
    IFS='|' read -r name figure reference value unit target <<<"$entry"
    ratio=$(awk -v a="$(measured "$figure")" -v b="$(measured "$value")" \
        'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    if [[ -z $target ]]; then
        target=- status=info
    else
        status=$(awk -v r="$ratio" -v t="$target" 'BEGIN {
            if (t ~ /\.\.[0-9.]+$/) { split(t, p, /\.\./); ok = r >= p[1] && r <= p[2] }
            else if (t ~ /^<=/) ok = r <= substr(t, 3) + 0
            else ok = r < substr(t, 2) + 0
            print ok ? "ok" : "NO" }')
        [[ $status == ok ]] || failed=1
    fi
    # shellcheck disable=SC2059
    printf "$format" "$name" "$(shown "$figure" "$unit")" "$reference" "$(shown "$value" "$unit")" "$ratio" \
        "$target" "$status"
done
echo
echo "Durata delle misure: $((SECONDS - started)) s"
exit $failed
