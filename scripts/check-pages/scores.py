"""Prints one line of scores from Lighthouse reports of one page, and the audits that cost points.

Usage: scores.py GALLERY MODE PAGE MIN_PERFORMANCE REPORT.json [REPORT.json ...]

With several reports of the same page, the run with the median performance score counts (a
page's performance varies from run to run with the machine's load; its other scores do not).
Exit status: 0 when the goals are reached, 1 when accessibility, best practices or SEO is below
100, 3 when only performance is below MIN_PERFORMANCE.
"""
import json
import sys

gallery, mode, page, min_performance = sys.argv[1:5]
order = ["performance", "accessibility", "best-practices", "seo"]
runs = []
for path in sys.argv[5:]:
    with open(path, encoding="utf-8") as f:
        lhr = json.load(f)
    scores = {c: round(100 * (lhr["categories"][c]["score"] or 0)) for c in order}
    runs.append((scores["performance"], scores, lhr))
# Lighthouse itself warns that a host whose CPU benchmark is below 1000 lowers the performance
# score; on a machine busy with other work many runs are such.
slow = sum(1 for _, _, lhr in runs if lhr["environment"]["benchmarkIndex"] < 1000)
runs.sort(key=lambda run: run[0])
_, scores, lhr = runs[len(runs) // 2]
line = "%-15s %-5s %-20s %5d %5d %5d %5d" % ((gallery, mode, page) + tuple(scores[c] for c in order))
if len(runs) > 1:
    line += "   (performance of %d runs: %s)" % (len(runs), " ".join(str(r[0]) for r in runs))
if slow:
    line += "   [host CPU slow in %d of %d runs]" % (slow, len(runs))
print(line)
# Failed audits of the three categories that must reach 100, and the performance metrics that
# scored below 90.
for c in order:
    limit = 0.9 if c == "performance" else 1
    for ref in lhr["categories"][c]["auditRefs"]:
        audit = lhr["audits"][ref["id"]]
        score = audit.get("score")
        if ref.get("weight", 0) > 0 and score is not None and score < limit:
            print("    %s: %s (%s)" % (c, audit["title"], audit.get("displayValue", score)))
if any(scores[c] < 100 for c in order[1:]):
    sys.exit(1)
sys.exit(3 if scores["performance"] < int(min_performance) else 0)
