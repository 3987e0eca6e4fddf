#!/bin/sh
# The explorer over loopback with wrk: design requests (target: p99 within 1 ms, at least 10,000
# a second on 8 cores) and SVG plots (target: within 10 ms), 8 threads, 64 connections.
#   bench/serve_load.sh build/mccabe-thiele
set -eu
program=$1
out=$(mktemp)
taskset -c 0-7 "$program" serve --port 0 > "$out" &
server=$!
sleep 1
url=$(head -n 1 "$out")
design="${url}api/design?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5"
echo "design:"; taskset -c 8-14 wrk -t 6 -c 64 -d 10s --latency "$design" | grep -E "Requests/sec|50%|90%|99%"
echo "plot.svg:"; taskset -c 8-14 wrk -t 6 -c 16 -d 10s --latency "${url}api/plot.svg?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5" | grep -E "Requests/sec|50%|90%|99%"
kill -TERM "$server"
wait "$server"
rm -f "$out"
