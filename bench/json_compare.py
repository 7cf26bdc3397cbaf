#!/usr/bin/env python3
"""Runs bench_json with interleaved repetitions and prints MB/s (best repetition, the least
disturbed by other load on the machine) and the ratios of the framework's serializer to the two
peer libraries, per corpus and direction; the backend client's codec, on the same core, beside."""
import json
import subprocess
import sys

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_json"
repetitions = sys.argv[2] if len(sys.argv) > 2 else "7"
out = subprocess.run(
    [binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
     "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.2"],
    check=True, capture_output=True, text=True).stdout
rates = {}
for b in json.loads(out)["benchmarks"]:
    if b.get("run_type") == "iteration":
        name = b["run_name"]
        rates[name] = max(rates.get(name, 0.0), b["bytes_per_second"] / 1e6)

print(f"{'':18}{'ours':>9}{'nlohmann':>10}{'rapidjson':>11}{'x nlohmann':>12}{'/ rapidjson':>13}{'backend':>9}")
for direction in ("Decode", "Encode"):
    for corpus in ("settings", "numbers", "strings", "nested"):
        ours = rates.get(f"{direction}Ours/{corpus}")
        peers = [rates.get(f"{direction}{peer}/{corpus}") for peer in ("Nlohmann", "RapidJson")]
        cells = "".join(f"{v:>10.0f}" if v else f"{'-':>10}" for v in peers)
        ratios = "".join(f"{ours / v:>12.2f}" if v else f"{'-':>12}" for v in peers)
        backend = rates.get(f"{direction}Backend/{corpus}")
        backend_cell = f"{backend:>9.0f}" if backend else f"{'-':>9}"
        print(f"{direction + ' ' + corpus:18}{ours:>9.0f}{cells}{ratios}{backend_cell}")
