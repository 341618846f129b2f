#!/bin/sh
# Measures the medal times at a person's pace: five careers (seeds 1-5) play levels 1 to LAST (48 unless
# given) side by side, and times.txt beside this script gets, per level, its goals, the median game
# time of the five runs, and the gold (about the median) and silver (about 1.5 of it) times, rounded to
# 5 s, which the level files in data/Data/Levels then take for every level that all the runs won. Not
# part of the tests: a full run takes a few minutes.
#   tools/pacetimes/measure.sh [build folder] [last level]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
last=${2:-48}
cmake --build "$build" --parallel 4 --target quorvale_pace_times
# The null drawing device: without it a run is some fifty times slower.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KYR_RENDER=null
runs=$(mktemp -d)
for seed in 1 2 3 4 5; do
  "$build/tests/quorvale_pace_times" "$seed" "$last" >"$runs/$seed.txt" 2>"$runs/$seed.err" &
done
wait
python3 - "$runs" "$here/times.txt" <<'PY'
import statistics, sys, glob
runs, out = sys.argv[1], sys.argv[2]
levels = {}
for name in sorted(glob.glob(runs + "/*.txt")):
    for line in open(name):
        level, money, hearts, earned, seconds, won = line.split()
        levels.setdefault(int(level), []).append((int(money), int(hearts), int(earned), float(seconds), int(won)))
def five(s): return int(5 * round(s / 5))
with open(out, "w") as f:
    f.write("# Medal times at a person's pace (tools/pacetimes/measure.sh): median of the runs' game time\n")
    f.write("# hearts met: the runs whose hearts earned reached the hearts goal; won: both goals met\n")
    f.write("# level\tmoney\thearts\truns\theartsmet\twon\tmedian\tgold\tsilver\n")
    for level in sorted(levels):
        rows = levels[level]
        median = statistics.median(r[3] for r in rows)
        met = sum(r[2] >= r[1] for r in rows)
        won = sum(r[4] for r in rows)
        f.write(f"{level}\t{rows[0][0]}\t{rows[0][1]}\t{len(rows)}\t{met}\t{won}\t{median:.0f}\t{five(median)}\t{five(1.5 * median)}\n")
PY
# The level files take the new times, where every run won the level.
python3 - "$here/times.txt" "$here/../../data/Data/Levels" <<'PY'
import re, sys
table, folder = sys.argv[1], sys.argv[2]
for line in open(table):
    if line.startswith("#"):
        continue
    level, money, hearts, runs, met, won, median, gold, silver = map(int, line.split())
    if won < runs:
        continue
    name = f"{folder}/{level:02d}.xml"
    text = open(name).read()
    text = re.sub(r'<TimeGold Value="[^"]*"/>', f'<TimeGold Value="{gold}"/>', text)
    text = re.sub(r'<TimeSilver Value="[^"]*"/>', f'<TimeSilver Value="{silver}"/>', text)
    open(name, "w").write(text)
PY
# What stopped a career short.
cat "$runs"/*.err >&2
rm -r "$runs"
cat "$here/times.txt"
