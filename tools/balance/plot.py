#!/usr/bin/env python3
"""Balance plots of a bot playthrough.

Usage: tools/balance/plot.py TIMELINE.csv OUTDIR

TIMELINE.csv is written by `seven_sim --bot --until-island 7 --timeline FILE.csv`. Writes to
OUTDIR: gold.png (gold and ship level over time), island_time.png (active play per island against
the target bands), purchase_wait.png (the longest wait for the next purchase per island, against
the two-minute target) and summary.txt (the same figures as text).

Needs matplotlib (Debian: apt-get install python3-matplotlib, or scripts/setup --balance).
"""

import csv
import os
import sys

# Active play to finish each island, in minutes (the pacing targets).
TARGET_BANDS = [(10, 15), (20, 30), (25, 35), (30, 40), (30, 45), (35, 50), (40, 60)]
# The longest a player should wait for the next thing to buy, in minutes.
PURCHASE_WAIT_TARGET = 2.0


def read_rows(path):
    with open(path, newline="") as handle:
        rows = list(csv.DictReader(handle))
    if not rows:
        raise SystemExit(f"plot.py: {path} holds no rows")
    needed = {"time", "island", "island_time", "gold", "ship_level", "since_purchase"}
    missing = needed - set(rows[0].keys())
    if missing:
        raise SystemExit(f"plot.py: {path} lacks the columns {', '.join(sorted(missing))}")
    return rows


def per_island(rows):
    """island -> (minutes of play, longest wait for a purchase in minutes)."""
    figures = {}
    for row in rows:
        island = int(row["island"])
        played = float(row["island_time"]) / 60.0
        wait = float(row["since_purchase"]) / 60.0
        old = figures.get(island, (0.0, 0.0))
        figures[island] = (max(old[0], played), max(old[1], wait))
    return figures


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        import matplotlib

        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("plot.py: matplotlib is missing (apt-get install python3-matplotlib)",
              file=sys.stderr)
        return 2
    rows = read_rows(argv[1])
    out = argv[2]
    os.makedirs(out, exist_ok=True)
    minutes = [float(r["time"]) / 60.0 for r in rows]

    fig, gold_axis = plt.subplots(figsize=(11, 5))
    gold_axis.plot(minutes, [int(r["gold"]) for r in rows], color="goldenrod", label="gold")
    gold_axis.set_xlabel("active play (min)")
    gold_axis.set_ylabel("gold")
    level_axis = gold_axis.twinx()
    level_axis.step(minutes, [int(r["ship_level"]) for r in rows], color="navy", where="post",
                    label="ship level")
    level_axis.set_ylabel("ship level")
    previous = None
    for m, r in zip(minutes, rows):
        if r["island"] != previous:
            gold_axis.axvline(m, color="grey", linestyle=":", linewidth=0.8)
            gold_axis.text(m, gold_axis.get_ylim()[1] * 0.95, f" {r['island']}", color="grey")
            previous = r["island"]
    fig.legend(loc="upper left")
    gold_axis.set_title("Gold and ship level over the playthrough (islands marked)")
    fig.tight_layout()
    fig.savefig(os.path.join(out, "gold.png"), dpi=100)
    plt.close(fig)

    figures = per_island(rows)
    islands = sorted(figures)
    fig, axis = plt.subplots(figsize=(9, 5))
    for i in islands:
        if i < len(TARGET_BANDS):
            low, high = TARGET_BANDS[i]
            axis.bar(i, high - low, bottom=low, color="lightgreen", width=0.8,
                     label="target band" if i == islands[0] else None)
    axis.bar(islands, [figures[i][0] for i in islands], width=0.4, color="steelblue",
             label="bot's active play")
    axis.set_xlabel("island")
    axis.set_ylabel("minutes")
    axis.set_xticks(islands)
    axis.set_title("Active play per island against the target bands")
    axis.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "island_time.png"), dpi=100)
    plt.close(fig)

    fig, axis = plt.subplots(figsize=(9, 5))
    axis.bar(islands, [figures[i][1] for i in islands], color="indianred",
             label="longest wait for a purchase")
    axis.axhline(PURCHASE_WAIT_TARGET, color="black", linestyle="--", label="target")
    axis.set_xlabel("island")
    axis.set_ylabel("minutes")
    axis.set_xticks(islands)
    axis.set_title("Longest active play without a purchase, per island")
    axis.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "purchase_wait.png"), dpi=100)
    plt.close(fig)

    with open(os.path.join(out, "summary.txt"), "w") as summary:
        for i in islands:
            band = TARGET_BANDS[i] if i < len(TARGET_BANDS) else None
            played, wait = figures[i]
            verdict = ""
            if band:
                verdict = "in band" if band[0] <= played <= band[1] else f"outside {band[0]}-{band[1]}"
            summary.write(f"island {i}: {played:.1f} min ({verdict}), longest wait for a purchase "
                          f"{wait:.1f} min\n")
    print(f"plots written to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
