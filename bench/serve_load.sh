#!/bin/sh
# The explorer over loopback with wrk, the server pinned to cores 0-7 and wrk to 8-14: design
# requests from one connection (target: p99 within 1 ms) and from 64 (target: at least 10,000 a
# second on 8 cores), and SVG plots from one connection (target: within 10 ms) and from 16.
#   bench/serve_load.sh build/mccabe-thiele
#
# Notes (December 2026, 15 cores shared with other builds, load average 17-25):
# - One event loop a thread (no request handed between threads) took designs from 210-290 us
#   p50 with one connection to 90-160 us, and from 16,000-18,000 a second on 64 connections to
#   35,000-44,000. The p99 on this shared machine is the scheduler's (2-8 ms either way); run
#   it on an idle machine for the target. In the process a design answer is 50 us
#   (BM_ExplorerDesign): CLI11's parse, the JSON and their allocations, nothing dominant.
# - A plot is 7 ms in the process (BM_ExplorerPlotSvg), 10-13 ms p50 over loopback, but plots
#   from many connections come at about 200 a second however many cores: Cairo's SVG surface
#   writes each glyph's outline (two thirds of the file's 220 KB) holding the scaled font's
#   lock, and every thread's Pango font map reaches the same cairo scaled font. Writing text as
#   SVG text, or a process per core, lifts that bound.
set -eu
program=$1
out=$(mktemp)
taskset -c 0-7 "$program" serve --port 0 > "$out" &
server=$!
sleep 1
url=$(head -n 1 "$out")
design="${url}api/design?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5"
plot="${url}api/plot.svg?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5"
figures() { grep -E "Requests/sec|50%|90%|99%"; }
echo "design, 1 connection:"; taskset -c 8-14 wrk -t 1 -c 1 -d 10s --latency "$design" | figures
echo "design, 64 connections:"; taskset -c 8-14 wrk -t 6 -c 64 -d 10s --latency "$design" | figures
echo "plot.svg, 1 connection:"; taskset -c 8-14 wrk -t 1 -c 1 -d 10s --latency "$plot" | figures
echo "plot.svg, 16 connections:"; taskset -c 8-14 wrk -t 6 -c 16 -d 10s --latency "$plot" | figures
kill -TERM "$server"
wait "$server"
rm -f "$out"
