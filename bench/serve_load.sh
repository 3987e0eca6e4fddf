#!/bin/sh
# The explorer over loopback with wrk, the server pinned to cores 0-7 and wrk to 8-14: design
# requests from one connection (target: p99 within 1 ms) and from 64 (target: at least 10,000 a
# second on 8 cores), and SVG plots from one connection (target: within 10 ms) and from 16.
#   bench/serve_load.sh build/mccabe-thiele
#
# Notes (December 2026, 15 cores shared with other builds at load average 25-31, so that the
# server had about 3 of its 8 cores; before and after measured in the same minutes):
# - Designs: one loop shared by 32 threads (one a core of the machine, not of the affinity)
#   answered 250-350 us p50, 6.7-7.7 ms p99 from one connection and 14,600-14,900 a second
#   from 64; a worker process a core, each one loop on one thread (no request handed between
#   threads), 155-162 us, 4.0-5.0 ms and 20,000-22,000. The p99 here is the scheduler's; run
#   it on an idle machine for the target. In the process a design answer is 50 us
#   (BM_ExplorerDesign): CLI11's parse, the JSON and their allocations, nothing dominant.
# - Plots: 7 ms in the process (BM_ExplorerPlotSvg), 12-15 ms p50 over loopback either way.
#   Threads of one process plotted at 120-230 a second however many cores: Cairo's SVG surface
#   writes each glyph's outline (two thirds of the file's 220 KB) holding the scaled font's
#   lock, and every thread's Pango font map reaches the same cairo scaled font (stacks under
#   load: the other threads wait on a mutex in cairo_show_glyphs while one prints outlines in
#   cairo_surface_finish); the waiting took CPU too, 14 ms a plot. Worker processes share
#   nothing: 236-286 a second from 16 connections against 146-184, 8.9 ms of CPU a plot
#   (350 a second on the 3.1 cores left to them against 170 on 2.4 at load 35).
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
